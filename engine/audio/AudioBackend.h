#pragma once
// What an audio output is told about playback: the runtime keeps the state (AudioSource) and calls the
// installed back-end on the main thread whenever sound should start, stop or change. The front-end
// implements one over its sound output; the default one plays nothing.
#include <memory>

namespace engine {

class AudioClip;
class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // The source's clip starts from the beginning (replacing what the source's clip was playing).
    // `volume` is the source's effective volume (0 when muted).
    virtual void OnPlay(const AudioSource& /*source*/, const AudioClip& /*clip*/, float /*volume*/,
                        bool /*loop*/) {}
    // A clip plays once on top of whatever the source plays; `volume` includes the one-shot's scale.
    virtual void OnPlayOneShot(const AudioSource& /*source*/, const AudioClip& /*clip*/, float /*volume*/) {}
    // Everything the source plays stops (its clip and its one-shots).
    virtual void OnStop(const AudioSource& /*source*/) {}
    // Everything the source plays pauses or resumes.
    virtual void OnPause(const AudioSource& /*source*/, bool /*paused*/) {}
    // The source's effective volume changed (0 when muted).
    virtual void OnVolume(const AudioSource& /*source*/, float /*volume*/) {}
    virtual void OnPitch(const AudioSource& /*source*/, float /*pitch*/) {}
    virtual void OnLoop(const AudioSource& /*source*/, bool /*loop*/) {}
    // The listener's master volume or pause changed.
    virtual void OnListener(float /*volume*/, bool /*paused*/) {}

    // The installed back-end (a silent one until something is installed).
    static AudioBackend& Get();
    // Installs `backend` (empty: the silent one) and returns the previous one.
    static std::shared_ptr<AudioBackend> Set(std::shared_ptr<AudioBackend> backend);
};

}  // namespace engine
