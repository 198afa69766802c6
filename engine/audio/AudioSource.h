#pragma once
// Plays sounds from an object: its clip (started with Play, looping or once) and any number of one-shots
// on top. The source keeps the playback state on the unscaled clock (sound goes on while the time scale
// is 0) and tells the installed AudioBackend what to do. A non-looping clip stops playing by itself once
// its length has passed (its length divided by the pitch); a clip of unknown length plays until stopped.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Behaviour {
    ENGINE_TYPE(AudioSource, Behaviour)
public:
    AudioSource();

    AudioClip* clip() const { return mClip.get(); }
    // Changing the clip does not stop what plays; the next Play uses it.
    void SetClip(AudioClip* clip) { mClip = Ref<AudioClip>(clip); }

    // Starts the clip from its beginning (unpausing the source). Without a clip, or on a disabled
    // source, it logs a warning and does nothing.
    void Play();
    // Plays `clip` once at volume x `volumeScale` on top of what the source plays; the source's clip is
    // left as it is.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    // Something plays: the clip, or a one-shot, and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const { return mPaused; }
    // Seconds into the clip that plays (0 when it does not).
    float time() const;

    float volume() const { return mVolume; }
    void SetVolume(float v);  // clamped to 0..1
    float pitch() const { return mPitch; }
    void SetPitch(float p);  // clamped to -3..3
    bool loop() const { return mLoop; }
    void SetLoop(bool v);
    bool mute() const { return mMute; }
    void SetMute(bool v);
    bool playOnAwake() const { return mPlayOnAwake; }
    void SetPlayOnAwake(bool v) { mPlayOnAwake = v; }
    // The volume the back-end is given: 0 when muted.
    float effectiveVolume() const { return mMute ? 0.0f : mVolume; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Seconds the source has run unpaused, on the unscaled clock.
    double Clock() const;
    // Seconds a clip plays at the current pitch; negative for "until stopped".
    double PlayTime(const AudioClip* clip) const;
    bool ClipPlaying() const;

    Ref<AudioClip> mClip;
    bool mPlayOnAwake = true;
    bool mLoop = false;
    float mVolume = 1;
    float mPitch = 1;
    bool mMute = false;

    Ref<AudioClip> mPlayingClip;
    bool mPlaying = false;
    bool mPaused = false;
    double mClockBase = 0;
    double mResumedAt = 0;
    double mClipStart = 0;
    std::vector<double> mOneShotEnds;
};

}  // namespace engine
