/*
 * Turns each audio call into an Event and appends it to one list, so the list order is the call
 * order. The On... hooks differ only in what they pass to Add, which fills in whatever applies and
 * leaves the rest at its default. Count reads the list back by kind. Scope swaps a new recorder in
 * as the current back-end and puts the earlier one back when it ends.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RecordingAudioBackend::Add(Kind kind, const AudioSource* source, const AudioClip* clip, float value,
                                bool flag) {
    // Without a source the event keeps id 0 and an empty name, as for listener changes.
    Event e{kind};
    if (source) {
        e.sourceId = source->GetInstanceID();
        // Names are copied into the event, so it stays readable after the source or clip is
        // destroyed.
        e.sourceName = source->name();
    }
    if (clip) e.clipName = clip->name();
    e.value = value;
    e.flag = flag;
    mEvents.push_back(std::move(e));
}

void RecordingAudioBackend::OnPlay(const AudioSource& source, const AudioClip& clip, float volume,
                                   bool loop) {
    Add(Kind::Play, &source, &clip, volume, loop);
}
void RecordingAudioBackend::OnPlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) {
    Add(Kind::PlayOneShot, &source, &clip, volume, false);
}
void RecordingAudioBackend::OnStop(const AudioSource& source) { Add(Kind::Stop, &source, nullptr, 0, false); }
void RecordingAudioBackend::OnPause(const AudioSource& source, bool paused) {
    // One hook yields two kinds, so Count(Kind::Pause) leaves resumes out.
    Add(paused ? Kind::Pause : Kind::Resume, &source, nullptr, 0, paused);
}
void RecordingAudioBackend::OnVolume(const AudioSource& source, float volume) {
    Add(Kind::Volume, &source, nullptr, volume, false);
}
void RecordingAudioBackend::OnPitch(const AudioSource& source, float pitch) {
    Add(Kind::Pitch, &source, nullptr, pitch, false);
}
void RecordingAudioBackend::OnLoop(const AudioSource& source, bool loop) {
    Add(Kind::Loop, &source, nullptr, 0, loop);
}
void RecordingAudioBackend::OnListener(float volume, bool paused) {
    Add(Kind::Listener, nullptr, nullptr, volume, paused);
}

int RecordingAudioBackend::Count(Kind kind) const {
    return static_cast<int>(
        std::count_if(mEvents.begin(), mEvents.end(), [kind](const Event& e) { return e.kind == kind; }));
}

RecordingAudioBackend::Scope::Scope() : mRecorder(std::make_shared<RecordingAudioBackend>()) {
    // Set hands back the back-end it replaces. Nested scopes must therefore end in reverse order,
    // or an ended recorder is put back.
    mPrevious = AudioBackend::Set(mRecorder);
}

RecordingAudioBackend::Scope::~Scope() { AudioBackend::Set(mPrevious); }

}  // namespace engine
