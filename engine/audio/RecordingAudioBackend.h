#pragma once
// An audio back-end for tests: it plays nothing and records every call in order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
public:
    enum class Kind { Play, PlayOneShot, Stop, Pause, Resume, Volume, Pitch, Loop, Listener };
    struct Event {
        Kind kind;
        int64_t sourceId = 0;
        std::string sourceName;
        std::string clipName;
        float value = 0;    // volume (play, one-shot, volume, listener) or pitch
        bool flag = false;  // loop (play, loop) or listener pause
    };

    void OnPlay(const AudioSource& source, const AudioClip& clip, float volume, bool loop) override;
    void OnPlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void OnStop(const AudioSource& source) override;
    void OnPause(const AudioSource& source, bool paused) override;
    void OnVolume(const AudioSource& source, float volume) override;
    void OnPitch(const AudioSource& source, float pitch) override;
    void OnLoop(const AudioSource& source, bool loop) override;
    void OnListener(float volume, bool paused) override;

    const std::vector<Event>& events() const { return mEvents; }
    int Count(Kind kind) const;
    void Clear() { mEvents.clear(); }

    // Installs a fresh recorder for the lifetime of the returned guard, restoring the previous back-end
    // afterwards.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        RecordingAudioBackend& operator*() const { return *mRecorder; }
        RecordingAudioBackend* operator->() const { return mRecorder.get(); }

    private:
        std::shared_ptr<RecordingAudioBackend> mRecorder;
        std::shared_ptr<AudioBackend> mPrevious;
    };

private:
    void Add(Kind kind, const AudioSource* source, const AudioClip* clip, float value, bool flag);
    std::vector<Event> mEvents;
};

}  // namespace engine
