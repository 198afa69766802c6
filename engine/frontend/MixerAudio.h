#pragma once
// The sound output: an AudioBackend over SDL2_mixer. Each audio source plays its clip on a mixer channel
// of its own, one-shots on further channels, at the source's volume times the listener's. Clips are
// decoded once from their file bytes (WAV, Ogg Vorbis). Without an audio device Open fails quietly and
// the game runs silently.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Object.h"

struct Mix_Chunk;

namespace engine {

class MixerAudio {
public:
    MixerAudio();
    ~MixerAudio();
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the audio device and installs the back-end; false (logged as information) when there is no
    // device, in which case the runtime keeps its silent back-end.
    bool Open();
    void Close();
    bool isOpen() const { return mOpen; }
    // Once per frame: forgets finished channels and clips that are gone.
    void Update();

    // Channels playing now, and those playing something of `sourceId` (tests).
    int PlayingChannels() const;
    int PlayingChannelsOf(int64_t sourceId) const;
    // The volume (0..1) of the source's clip channel, or -1 when it plays nothing.
    float ChannelVolumeOf(int64_t sourceId) const;

private:
    class Backend;
    friend class Backend;

    struct Voice {
        int channel = -1;
        uint64_t serial = 0;  // which start of that channel this voice is
    };
    struct SourceState {
        Voice clip;
        std::vector<Voice> oneShots;
        float volume = 1;
        bool paused = false;
    };
    struct ClipState {
        Ref<Object> clip;
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkFor(const AudioClip& clip);
    Voice Start(Mix_Chunk* chunk, int loops, float volume, int64_t sourceId);
    bool Owns(const Voice& voice) const;
    void SetVoiceVolume(const Voice& voice, float volume);
    void HaltVoice(const Voice& voice);
    void Play(int64_t sourceId, const AudioClip& clip, float volume, bool loop);
    void PlayOneShot(int64_t sourceId, const AudioClip& clip, float volume);
    void Stop(int64_t sourceId);
    void Pause(int64_t sourceId, bool paused);
    void Volume(int64_t sourceId, float volume);
    void Listener(float volume, bool paused);

    bool mOpen = false;
    bool mAudioStarted = false;
    std::shared_ptr<Backend> mBackend;
    std::shared_ptr<AudioBackend> mPrevious;
    std::unordered_map<int64_t, SourceState> mSources;
    std::unordered_map<int64_t, ClipState> mClips;
    // Per mixer channel: the serial of its last start and the source it was started for.
    std::vector<uint64_t> mChannelSerial;
    std::vector<int64_t> mChannelOwner;
    uint64_t mNextSerial = 1;
    float mListenerVolume = 1;
    bool mListenerPaused = false;
};

}  // namespace engine
