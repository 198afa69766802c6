/*
 * Turns requests for music and sounds into calls on three shared sources. Init must run first,
 * since it fills the static clip table, sources and volumes the static methods work on; before
 * that, play requests end in a warning. Music goes through PlayBackground, with `mStoppedClip`
 * linking StopBackground to ResumePlayBackground, while effects and UI sounds meet in PlayOnce. An
 * engine system calls ResetState on the engine's reset.
 */
#include "framework/AudioManager.h"

#include <memory>
#include <string>

#include "data/UserInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "common/GameConst.h"
#include "framework/SettingUtilty.h"
#include "framework/SoundName.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::Log;
using engine::LogLevel;

ENGINE_REGISTER_TYPE(AudioManager) {
    t.Field("AudioClipArray", &AudioManager::AudioClipArray);
    t.Operation("Init", &AudioManager::Init);
}

namespace {

class AudioManagerReset : public engine::EngineSystem {
public:
    void OnReset() override { AudioManager::ResetState(); }
};
const bool kRegistered = [] {
    engine::Engine::AddSystem(std::make_shared<AudioManagerReset>());
    return true;
}();

// 0..1; anything that is not a number above 0 counts as 0.
float ClampVolume(float v) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, ends up
    // as 0 too.
    if (!(v > 0.0f)) return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

constexpr std::string_view kMusicSourceName = "music";
constexpr std::string_view kEffectSourceName = "effects";
constexpr std::string_view kUISourceName = "UI";

}  // namespace

void AudioManager::Init() {
    clipTable.clear();
    mStoppedClip = nullptr;
    for (const auto& ref : AudioClipArray) {
        AudioClip* clip = ref.get();
        if (!clip) continue;
        // emplace doesn't replace an existing key, so of two clips with one name the earlier in
        // the list stays.
        if (!clipTable.emplace(clip->name(), ref).second)
            Log::Format(LogLevel::Warning, DuplicateClipText, clip->name());
    }

    // Inactive sources count too, so that a disabled one does not shift the roles of the others.
    audioSources.clear();
    for (AudioSource* source : GetComponentsInChildren<AudioSource>(true)) audioSources.emplace_back(source);
    // A role without a source gets an empty reference: with two sources found, `uiSource` is empty
    // and UI sounds only log a warning.
    auto entry = [](size_t i) {
        return i < audioSources.size() ? audioSources[i] : engine::Ref<AudioSource>();
    };
    musicSource = entry(0);
    effectSource = entry(1);
    uiSource = entry(2);
    if (audioSources.size() < 3) Log::Format(LogLevel::Error, TooFewSourcesText, audioSources.size());

    bool isSound = UserInfo::IsSound();
    AudioBackgroundVolumns = ReadVolume(GameConst::MusicVolumeKey, isSound);
    AudioEffectVolumns = ReadVolume(GameConst::EffectVolumeKey, isSound);
    if (musicSource) musicSource->SetVolume(AudioBackgroundVolumns);
    if (effectSource) effectSource->SetVolume(AudioEffectVolumns);
    if (uiSource) uiSource->SetVolume(AudioEffectVolumns);

    SettingUtilty::SetVolumes(
        {&AudioManager::SetAudioBackgroundVolumns, &AudioManager::SetAudioEffectVolumns});
}

// With the sound off, the result is 0 and 0 is written over the stored value; with it on, a stored
// 0 or a missing value becomes 1 and is saved. A stored 0.4 thus stays 0.4 with the sound on and
// turns into 0 with it off. A stored 3 is returned as 1 but not rewritten.
float AudioManager::ReadVolume(std::string_view key, bool isSound) {
    float volume = engine::Prefs::GetFloat(key, 0.0f);
    if (!(volume > 0.0f) || !isSound) {
        volume = isSound ? 1.0f : 0.0f;
        engine::Prefs::SetFloat(key, volume);
    }
    return ClampVolume(volume);
}

AudioClip* AudioManager::FindClip(std::string_view name) {
    auto it = clipTable.find(name);
    return it == clipTable.end() ? nullptr : it->second.get();
}

void AudioManager::PlayBackground(std::string_view strAudioName) {
    if (strAudioName.empty()) {
        Log::Warning(EmptyBackgroundNameText);
        return;
    }
    AudioClip* clip = FindClip(strAudioName);
    if (!clip) {
        Log::Format(LogLevel::Warning, NoBackgroundClipText, strAudioName);
        return;
    }
    PlayBackground(clip);
}

void AudioManager::PlayBackground(AudioClip* clip) {
    // A request that gets this far cancels a pending resume, even if no source or clip turns up
    // below. An empty or unknown name is turned away earlier and leaves the resume pending.
    mStoppedClip = nullptr;
    AudioSource* source = musicSource.get();
    if (!source) {
        Log::Format(LogLevel::Warning, NoSourceText, kMusicSourceName);
        return;
    }
    if (!clip) {
        // Nothing to play: the music that plays goes on.
        Log::Format(LogLevel::Warning, NoBackgroundClipText, GameConst::DefaultText);
        return;
    }
    if (source->clip() == clip) {
        if (source->isPlaying()) return;
        // The source was stopped (every scene change stops the music before the new state asks for
        // the same level music): start the clip it holds again.
        source->SetVolume(AudioBackgroundVolumns);
        source->SetLoop(true);
        source->Play();
        return;
    }
    source->Stop();
    source->SetVolume(AudioBackgroundVolumns);
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
}

// The playing test makes a pause inside a pause work: the first stores clip A and stops the
// source, so the second finds nothing playing and leaves A stored. The source is stopped last
// because that test needs it still running.
void AudioManager::StopBackground(bool resumable) {
    AudioSource* source = musicSource.get();
    if (!resumable)
        mStoppedClip = nullptr;
    else if (source && source->isPlaying())
        mStoppedClip = source->clip();
    // A pause while the music is already paused keeps what the first one stopped.
    if (source) source->Stop();
}

void AudioManager::ResumePlayBackground() {
    // Focus changes, ads and the intro movie resume what their stop interrupted, and nothing else: a
    // source that holds a clip nobody plays (the music of a mode left since) stays silent.
    AudioSource* source = musicSource.get();
    // The stored clip is taken and cleared before the checks, so one resume uses it up, however
    // many pauses came before, and a second call does nothing.
    AudioClip* clip = mStoppedClip.get();
    mStoppedClip = nullptr;
    if (source && clip && source->clip() == clip && !source->isPlaying()) source->Play();
}

// Shared by effects and UI sounds, which differ only in source and log texts. The volume is set
// before the clip is checked, so even a request without a clip brings the source to the current
// effect volume.
void AudioManager::PlayOnce(AudioSource* source, AudioClip* clip, std::string_view sourceName,
                            std::string_view noClipText, std::string_view requested) {
    if (!source) {
        Log::Format(LogLevel::Warning, NoSourceText, sourceName);
        return;
    }
    source->SetVolume(AudioEffectVolumns);
    if (!clip) {
        Log::Format(LogLevel::Warning, noClipText, requested);
        return;
    }
    source->SetClip(clip);
    source->PlayOneShot(clip);
}

void AudioManager::PlayAudioEffectMusic(std::string_view strAudioEffctName) {
    if (strAudioEffctName.empty()) {
        Log::Warning(EmptyEffectNameText);
        return;
    }
    // An unknown name arrives as a null clip, and PlayOnce logs it with the name asked for.
    PlayOnce(effectSource.get(), FindClip(strAudioEffctName), kEffectSourceName, NoEffectClipText,
             strAudioEffctName);
}

void AudioManager::PlayAudioEffectMusic(AudioClip* clip) {
    PlayOnce(effectSource.get(), clip, kEffectSourceName, NoEffectClipText, GameConst::DefaultText);
}

void AudioManager::PlayAudioEffectUI(std::string_view strAudioEffctName) {
    if (strAudioEffctName.empty()) {
        Log::Warning(EmptyUINameText);
        return;
    }
    PlayOnce(uiSource.get(), FindClip(strAudioEffctName), kUISourceName, NoUIClipText, strAudioEffctName);
}

void AudioManager::PlayAudioEffectUI(AudioClip* clip) {
    PlayOnce(uiSource.get(), clip, kUISourceName, NoUIClipText, GameConst::DefaultText);
}

void AudioManager::PlayBtnClickAudio() { PlayAudioEffectUI(SoundName::BtnClickSound); }

void AudioManager::SetAudioBackgroundVolumns(float floAudioBGVolumns) {
    // The clamped value is what is kept, applied and saved: 1.7 becomes 1 and -0.2 becomes 0.
    // Without a source it is still kept and saved.
    AudioBackgroundVolumns = ClampVolume(floAudioBGVolumns);
    if (musicSource) musicSource->SetVolume(AudioBackgroundVolumns);
    engine::Prefs::SetFloat(GameConst::MusicVolumeKey, AudioBackgroundVolumns);
}

void AudioManager::SetAudioEffectVolumns(float floAudioEffectVolumns) {
    AudioEffectVolumns = ClampVolume(floAudioEffectVolumns);
    if (effectSource) effectSource->SetVolume(AudioEffectVolumns);
    if (uiSource) uiSource->SetVolume(AudioEffectVolumns);
    engine::Prefs::SetFloat(GameConst::EffectVolumeKey, AudioEffectVolumns);
}

// These members are static and outlive the component, so they are emptied by hand; passing empty
// setters takes back the ones Init gave to SettingUtilty.
void AudioManager::ResetState() {
    clipTable.clear();
    audioSources.clear();
    musicSource.Reset();
    effectSource.Reset();
    uiSource.Reset();
    AudioBackgroundVolumns = 1.0f;
    AudioEffectVolumns = 1.0f;
    SettingUtilty::SetVolumes({});
}
