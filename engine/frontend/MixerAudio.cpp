/*
 * Plays the engine's audio sources on SDL_mixer channels. Open starts the device and installs a
 * Backend, which passes each runtime call on with the source's instance ID. Play and PlayOneShot
 * fetch a decoded chunk, start it on a free channel and remember the result as a Voice, a channel
 * paired with a serial number. Since channels are reused, later calls act on a voice only while
 * its serial still matches the channel's. Update must run regularly to drop finished voices and
 * free sound that is no longer needed.
 */
#include "engine/frontend/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;

// Maps 0..1 onto the mixer's 0..128 range, so 0.5 becomes 64; values outside are clamped.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME));
}
}  // namespace

// What the runtime calls; forwards to the mixer on the main thread.
class MixerAudio::Backend : public AudioBackend {
public:
    explicit Backend(MixerAudio& owner) : mOwner(owner) {}
    void OnPlay(const AudioSource& source, const AudioClip& clip, float volume, bool loop) override {
        mOwner.Play(source.GetInstanceID(), clip, volume, loop);
    }
    void OnPlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override {
        mOwner.PlayOneShot(source.GetInstanceID(), clip, volume);
    }
    void OnStop(const AudioSource& source) override { mOwner.Stop(source.GetInstanceID()); }
    void OnPause(const AudioSource& source, bool paused) override {
        mOwner.Pause(source.GetInstanceID(), paused);
    }
    void OnVolume(const AudioSource& source, float volume) override {
        mOwner.Volume(source.GetInstanceID(), volume);
    }
    void OnListener(float volume, bool paused) override { mOwner.Listener(volume, paused); }

private:
    MixerAudio& mOwner;
};

MixerAudio::MixerAudio() = default;

MixerAudio::~MixerAudio() { Close(); }

bool MixerAudio::Open() {
    if (mOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Format(LogLevel::Info, "no audio device (", SDL_GetError(), "); the game runs silently");
        return false;
    }
    // Tracked apart from mOpen because the SDL subsystem is already running while the mixer may
    // still fail to open; each successful start needs one matching quit.
    mAudioStarted = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Format(LogLevel::Info, "no audio output (", Mix_GetError(), "); the game runs silently");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mAudioStarted = false;
        return false;
    }
    const int channels = Mix_AllocateChannels(kChannels);
    // Sized by what the mixer actually granted. Serial 0 marks a channel with no voice, which is
    // why mNextSerial starts at 1.
    mChannelSerial.assign(static_cast<size_t>(std::max(channels, 0)), 0);
    mChannelOwner.assign(mChannelSerial.size(), 0);
    mOpen = true;
    // Installed last, so the first forwarded call finds the mixer open and the channel tables
    // ready.
    mBackend = std::make_shared<Backend>(*this);
    mPrevious = AudioBackend::Set(mBackend);
    return true;
}

// May be called repeatedly or after a failed Open, since each stage checks whether it has anything
// to undo. The backend is detached first, then playback stops, and chunks are freed while the
// mixer is still open.
void MixerAudio::Close() {
    if (mBackend) {
        // Put back what was installed before, unless someone replaced us since.
        if (&AudioBackend::Get() == mBackend.get()) AudioBackend::Set(mPrevious);
        mBackend.reset();
        mPrevious.reset();
    }
    if (mOpen) {
        Mix_HaltChannel(-1);
        for (auto& [id, state] : mClips)
            if (state.chunk) Mix_FreeChunk(state.chunk);
        Mix_CloseAudio();
        Mix_Quit();
    }
    mClips.clear();
    mSources.clear();
    mChannelSerial.clear();
    mChannelOwner.clear();
    if (mAudioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mAudioStarted = false;
    mOpen = false;
}

Mix_Chunk* MixerAudio::ChunkFor(const AudioClip& clip) {
    ClipState& state = mClips[clip.GetInstanceID()];
    // The ID alone is not enough: the entry must still refer to this very clip, otherwise its
    // chunk is freed and decoded anew. A null chunk is remembered as well, so a sound that fails
    // to decode is logged once rather than at each play.
    if (state.clip.get() == &clip) return state.chunk;
    if (state.chunk) Mix_FreeChunk(state.chunk);
    state = ClipState{};
    state.clip = Ref<Object>(const_cast<AudioClip*>(&clip));
    const std::vector<uint8_t>& bytes = clip.fileBytes();
    if (bytes.empty()) return nullptr;  // a generated clip of silence
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The argument 1 makes the mixer close the stream itself, on failure as well.
    state.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!state.chunk)
        Log::Format(LogLevel::Error, "cannot decode the sound '", clip.name(), "': ", Mix_GetError());
    return state.chunk;
}

MixerAudio::Voice MixerAudio::Start(Mix_Chunk* chunk, int loops, float volume, int64_t sourceId) {
    Voice voice;
    if (!chunk) return voice;
    // Channel -1 asks for the first free one. When all are busy the call fails and the returned
    // voice keeps channel -1, which Owns rejects.
    const int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0 || static_cast<size_t>(channel) >= mChannelSerial.size()) return voice;
    Mix_Volume(channel, MixerVolume(volume));
    voice.channel = channel;
    voice.serial = mNextSerial++;
    mChannelSerial[static_cast<size_t>(channel)] = voice.serial;
    mChannelOwner[static_cast<size_t>(channel)] = sourceId;
    return voice;
}

// If channel 3 was started with serial 7 and later reused with serial 12, the voice holding 7 no
// longer matches, so stopping or pausing its source cannot touch the newer sound.
bool MixerAudio::Owns(const Voice& voice) const {
    return voice.channel >= 0 && static_cast<size_t>(voice.channel) < mChannelSerial.size() &&
           mChannelSerial[static_cast<size_t>(voice.channel)] == voice.serial;
}

void MixerAudio::SetVoiceVolume(const Voice& voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

void MixerAudio::HaltVoice(const Voice& voice) {
    if (!Owns(voice)) return;
    Mix_HaltChannel(voice.channel);
    // Clearing the serial makes remaining copies of this voice stale at once, without waiting for
    // Update.
    mChannelSerial[static_cast<size_t>(voice.channel)] = 0;
    mChannelOwner[static_cast<size_t>(voice.channel)] = 0;
}

void MixerAudio::Play(int64_t sourceId, const AudioClip& clip, float volume, bool loop) {
    if (!mOpen) return;
    SourceState& state = mSources[sourceId];
    // Only the previous clip is cut off; one-shots of the same source play on.
    HaltVoice(state.clip);
    state.volume = volume;
    state.paused = false;
    state.clip = Start(ChunkFor(clip), loop ? -1 : 0, volume, sourceId);
    // A sound started while the listener is paused is held at once, and Listener resumes it later.
    if (mListenerPaused && state.clip.channel >= 0) Mix_Pause(state.clip.channel);
}

void MixerAudio::PlayOneShot(int64_t sourceId, const AudioClip& clip, float volume) {
    if (!mOpen) return;
    SourceState& state = mSources[sourceId];
    Voice voice = Start(ChunkFor(clip), 0, volume, sourceId);
    if (voice.channel < 0) return;
    if (mListenerPaused || state.paused) Mix_Pause(voice.channel);
    state.oneShots.push_back(voice);
}

// Silences the clip and the one-shots, then forgets the source along with its paused flag; an
// unknown ID is ignored.
void MixerAudio::Stop(int64_t sourceId) {
    auto it = mSources.find(sourceId);
    if (it == mSources.end()) return;
    HaltVoice(it->second.clip);
    for (const Voice& v : it->second.oneShots) HaltVoice(v);
    mSources.erase(it);
}

void MixerAudio::Pause(int64_t sourceId, bool paused) {
    auto it = mSources.find(sourceId);
    if (it == mSources.end()) return;
    it->second.paused = paused;
    auto apply = [&](const Voice& v) {
        if (!Owns(v)) return;
        // A voice resumes only when neither its source nor the listener is paused, so lifting one
        // pause leaves the other in force.
        if (paused || mListenerPaused)
            Mix_Pause(v.channel);
        else
            Mix_Resume(v.channel);
    };
    apply(it->second.clip);
    for (const Voice& v : it->second.oneShots) apply(v);
}

void MixerAudio::Volume(int64_t sourceId, float volume) {
    auto it = mSources.find(sourceId);
    if (it == mSources.end()) return;
    it->second.volume = volume;
    // Running one-shots keep the volume they were started with.
    SetVoiceVolume(it->second.clip, volume);
}

void MixerAudio::Listener(float volume, bool paused) {
    if (!mOpen) return;
    mListenerVolume = Mathf::Clamp01(volume);
    mListenerPaused = paused;
    // The listener's volume is applied as the master volume, leaving channel volumes at the
    // source's own level; ChannelVolumeOf therefore does not include it.
    Mix_MasterVolume(MixerVolume(mListenerVolume));
    // Passing each source its own flag changes no source state; it only reapplies the combined
    // pause rule to the voices.
    for (auto& [id, state] : mSources) Pause(id, state.paused);
}

void MixerAudio::Update() {
    if (!mOpen) return;
    // A channel that fell silent is free for the next start; forget the voices that used it.
    for (size_t ch = 0; ch < mChannelSerial.size(); ++ch) {
        // Mix_Playing also counts paused channels, so paused voices survive this sweep. It comes
        // first because the source cleanup below relies on Owns.
        if (mChannelSerial[ch] != 0 && !Mix_Playing(static_cast<int>(ch))) {
            mChannelSerial[ch] = 0;
            mChannelOwner[ch] = 0;
        }
    }
    for (auto it = mSources.begin(); it != mSources.end();) {
        auto& shots = it->second.oneShots;
        shots.erase(std::remove_if(shots.begin(), shots.end(), [this](const Voice& v) { return !Owns(v); }),
                    shots.end());
        if (!Owns(it->second.clip) && shots.empty())
            it = mSources.erase(it);
        else
            ++it;
    }
    // Free the decoded sound of clips that are gone, once nothing plays them.
    for (auto it = mClips.begin(); it != mClips.end();) {
        if (it->second.clip) {
            ++it;
            continue;
        }
        bool playing = false;
        // Mix_GetChunk can still report the last chunk of a finished channel, so the serial is
        // tested first. A chunk in use is left for a later Update.
        for (size_t ch = 0; ch < mChannelSerial.size() && !playing; ++ch)
            playing = mChannelSerial[ch] != 0 && Mix_GetChunk(static_cast<int>(ch)) == it->second.chunk;
        if (playing) {
            ++it;
            continue;
        }
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        it = mClips.erase(it);
    }
}

int MixerAudio::PlayingChannels() const { return mOpen ? Mix_Playing(-1) : 0; }

int MixerAudio::PlayingChannelsOf(int64_t sourceId) const {
    int n = 0;
    for (size_t ch = 0; ch < mChannelOwner.size(); ++ch)
        if (mChannelSerial[ch] != 0 && mChannelOwner[ch] == sourceId && Mix_Playing(static_cast<int>(ch)))
            ++n;
    return n;
}

float MixerAudio::ChannelVolumeOf(int64_t sourceId) const {
    auto it = mSources.find(sourceId);
    if (it == mSources.end() || !Owns(it->second.clip)) return -1;
    // Passing -1 queries the channel volume without changing it.
    return static_cast<float>(Mix_Volume(it->second.clip.channel, -1)) / MIX_MAX_VOLUME;
}

}  // namespace engine
