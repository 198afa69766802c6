/*
 * Works out what is playing by arithmetic on a clock kept by each source, without asking the
 * back-end. Play notes the clock's reading as the clip's start and PlayOneShot stores an end
 * reading, so isPlaying and time only compare or subtract. The clock stands still during a pause,
 * which keeps those readings valid. State is changed before the AudioBackend is called, so a
 * back-end that queries the source sees the new values.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_REGISTER_TYPE(AudioSource) {
    t.Field("clip", &AudioSource::mClip);
    t.Field("playOnAwake", &AudioSource::mPlayOnAwake);
    t.Field("loop", &AudioSource::mLoop);
    t.Field("volume", &AudioSource::mVolume);
    t.Field("pitch", &AudioSource::mPitch);
    t.Field("mute", &AudioSource::mMute);
    t.Operation("Play", &AudioSource::Play);
    t.Operation("Stop", &AudioSource::Stop);
    t.Operation("Pause", &AudioSource::Pause);
    t.Operation("UnPause", &AudioSource::UnPause);
}

AudioSource::AudioSource() : mResumedAt(Time::unscaledTimeAsDouble()) {}

double AudioSource::Clock() const {
    // Running 5 s, pausing for 3 s and running 2 s more reads 5 + 2 = 7.
    return mClockBase + (mPaused ? 0.0 : Time::unscaledTimeAsDouble() - mResumedAt);
}

double AudioSource::PlayTime(const AudioClip* clip) const {
    // Near-zero pitch would blow up the division, so it shares the -1 of a missing clip or unknown
    // length. The pitch's sign is dropped: 6 s at -2 takes 3 s.
    if (!clip || clip->length() <= 0 || std::fabs(mPitch) < 1e-6f) return -1;
    return static_cast<double>(clip->length()) / std::fabs(mPitch);
}

// mPlaying stays true after a clip runs out, so callers ask here instead of reading the flag.
bool AudioSource::ClipPlaying() const {
    if (!mPlaying) return false;
    if (mLoop) return true;
    double length = PlayTime(mPlayingClip.get());
    return length < 0 || Clock() - mClipStart < length;
}

bool AudioSource::isPlaying() const {
    if (mPaused) return false;
    if (ClipPlaying()) return true;
    double now = Clock();
    return std::any_of(mOneShotEnds.begin(), mOneShotEnds.end(), [now](double end) { return end > now; });
}

float AudioSource::time() const {
    if (!ClipPlaying()) return 0;
    const AudioClip* c = mPlayingClip.get();
    double position = (Clock() - mClipStart) * std::fabs(mPitch);
    if (c && c->length() > 0) {
        position = mLoop ? std::fmod(position, static_cast<double>(c->length()))
                         : std::min(position, static_cast<double>(c->length()));
    }
    return static_cast<float>(position);
}

void AudioSource::Play() {
    AudioClip* c = mClip.get();
    if (!c) {
        Log::Format(LogLevel::Warning, "audio source '", name(), "': Play without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Format(LogLevel::Warning, "audio source '", name(), "': cannot play while disabled");
        return;
    }
    if (mPaused) {
        // Restarting the count from now keeps the paused time out of Clock, which mClipStart reads
        // below.
        mResumedAt = Time::unscaledTimeAsDouble();
        mPaused = false;
    }
    mPlaying = true;
    mPlayingClip = mClip;
    mClipStart = Clock();
    AudioBackend::Get().OnPlay(*this, *c, effectiveVolume(), mLoop);
}

void AudioSource::PlayOneShot(AudioClip* c, float volumeScale) {
    if (!c) {
        Log::Format(LogLevel::Warning, "audio source '", name(), "': PlayOneShot without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Format(LogLevel::Warning, "audio source '", name(), "': cannot play while disabled");
        return;
    }
    double now = Clock();
    std::erase_if(mOneShotEnds, [now](double end) { return end <= now; });
    double length = PlayTime(c);
    // An unknown length (-1) becomes 0, so such a one-shot never counts in isPlaying.
    mOneShotEnds.push_back(now + std::max(0.0, length));
    AudioBackend::Get().OnPlayOneShot(*this, *c, effectiveVolume() * std::max(0.0f, volumeScale));
}

void AudioSource::Stop() {
    // Must be read before the state is cleared. A second Stop, as from OnDestroy after OnDisable,
    // then finds nothing and sends nothing.
    bool sounding = mPlaying || mPaused || !mOneShotEnds.empty();
    mPlaying = false;
    mPlayingClip.Reset();
    mOneShotEnds.clear();
    if (mPaused) {
        mResumedAt = Time::unscaledTimeAsDouble();
        mPaused = false;
    }
    if (sounding) AudioBackend::Get().OnStop(*this);
}

void AudioSource::Pause() {
    if (mPaused || !isPlaying()) return;
    // Has to come before mPaused is set, because Clock would then leave out the time since
    // mResumedAt.
    mClockBase = Clock();
    mPaused = true;
    AudioBackend::Get().OnPause(*this, true);
}

void AudioSource::UnPause() {
    if (!mPaused) return;
    mResumedAt = Time::unscaledTimeAsDouble();
    mPaused = false;
    AudioBackend::Get().OnPause(*this, false);
}

void AudioSource::SetVolume(float v) {
    v = Mathf::Clamp01(v);
    if (v == mVolume) return;
    mVolume = v;
    AudioBackend::Get().OnVolume(*this, effectiveVolume());
}

void AudioSource::SetMute(bool v) {
    if (v == mMute) return;
    mMute = v;
    AudioBackend::Get().OnVolume(*this, effectiveVolume());
}

void AudioSource::SetPitch(float p) {
    p = Mathf::Clamp(p, -3.0f, 3.0f);
    if (p == mPitch) return;
    // Keep the positions reached: what is left of each sound now plays at the new rate.
    double now = Clock();
    float oldRate = std::fabs(mPitch), newRate = std::fabs(p);
    if (oldRate > 1e-6f && newRate > 1e-6f) {
        // Going from pitch 1 to 2 at 4 s in gives factor 0.5: the start moves to 2 s ago, and time
        // still returns 2 * 2 = 4. A one-shot with 3 s left now ends in 1.5 s.
        double factor = static_cast<double>(oldRate) / newRate;
        mClipStart = now - (now - mClipStart) * factor;
        for (double& end : mOneShotEnds)
            if (end > now) end = now + (end - now) * factor;
    }
    mPitch = p;
    AudioBackend::Get().OnPitch(*this, mPitch);
}

void AudioSource::SetLoop(bool v) {
    if (v == mLoop) return;
    // A clip that was looping keeps its place in the current pass when looping stops.
    if (!v && ClipPlaying()) {
        // With a 10 s clip looping for 23 s, the start moves to 3 s ago, leaving 7 s to play.
        // Otherwise 23 s would exceed the length and the clip would count as ended.
        double length = PlayTime(mPlayingClip.get());
        if (length > 0) mClipStart = Clock() - std::fmod(Clock() - mClipStart, length);
    }
    mLoop = v;
    AudioBackend::Get().OnLoop(*this, mLoop);
}

void AudioSource::OnEnable() {
    if (mPlayOnAwake && mClip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
