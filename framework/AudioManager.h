#pragma once
// Plays every sound of the game on three audio sources of its object (music, game effects, UI sounds),
// looked up by clip name in the clip list set on the component. The music and effect volumes live in the
// preferences store; the player's sound switch forces both to 0 while it is off. Init runs once at
// start-up; everything else is static.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class AudioManager : public engine::Behaviour {
    ENGINE_TYPE(AudioManager, engine::Behaviour)
public:
    // The clips of the game, each known by its asset name (designer data).
    std::vector<engine::Ref<engine::AudioClip>> AudioClipArray;

    // Builds the clip table, finds the three sources, loads the volumes and applies them, and hands the
    // volume setters to the settings switch.
    void Init();

    static void PlayBackground(std::string_view strAudioName);
    // Plays `clip` as looping music; the clip that already plays goes on undisturbed, while a stopped
    // music source that holds it starts it again.
    static void PlayBackground(engine::AudioClip* clip);
    // Stops the music; its clip stays set. A pause (`resumable`, as around ads, focus losses and movies)
    // keeps the music it stopped for ResumePlayBackground, also through a pause inside a pause; a stop for
    // good (a scene change) keeps none.
    static void StopBackground(bool resumable = true);
    // Plays again the music a pause stopped: nothing when no music was playing when the pause came, after
    // a stop for good, or when other music was asked for since.
    static void ResumePlayBackground();

    static void PlayAudioEffectMusic(std::string_view strAudioEffctName);
    static void PlayAudioEffectMusic(engine::AudioClip* clip);
    static void PlayAudioEffectUI(std::string_view strAudioEffctName);
    static void PlayAudioEffectUI(engine::AudioClip* clip);
    static void PlayBtnClickAudio();

    // Set the volume (clamped to 0..1) on the source(s), keep it and save it in the preferences store.
    static void SetAudioBackgroundVolumns(float floAudioBGVolumns);
    static void SetAudioEffectVolumns(float floAudioEffectVolumns);

    // The clip of that name in the table, or nullptr.
    static engine::AudioClip* FindClip(std::string_view name);

    // Back to the state before Init (the engine's reset does this).
    static void ResetState();

    // Warning texts.
    static constexpr std::string_view EmptyBackgroundNameText =
        "AudioManager: PlayBackground given no clip name";
    static constexpr std::string_view NoBackgroundClipText = "AudioManager: PlayBackground has no clip ";
    static constexpr std::string_view EmptyEffectNameText =
        "AudioManager: PlayAudioEffectMusic given no clip name";
    static constexpr std::string_view NoEffectClipText = "AudioManager: PlayAudioEffectMusic has no clip ";
    static constexpr std::string_view EmptyUINameText = "AudioManager: PlayAudioEffectUI given no clip name";
    static constexpr std::string_view NoUIClipText = "AudioManager: PlayAudioEffectUI has no clip ";
    static constexpr std::string_view NoSourceText = "AudioManager: no audio source for ";
    static constexpr std::string_view TooFewSourcesText =
        "AudioManager: needs 3 audio sources (music, effects, UI), found ";
    static constexpr std::string_view DuplicateClipText = "AudioManager: clip name used twice, first kept: ";

    // Clip name -> clip, filled by Init.
    static inline std::map<std::string, engine::Ref<engine::AudioClip>, std::less<>> clipTable;
    // The sources of the object and its children in hierarchy order; entries 0, 1 and 2 are the music,
    // effect and UI sources.
    static inline std::vector<engine::Ref<engine::AudioSource>> audioSources;
    static inline engine::Ref<engine::AudioSource> musicSource;
    static inline engine::Ref<engine::AudioSource> effectSource;
    static inline engine::Ref<engine::AudioSource> uiSource;
    // Music volume, and the volume of the effect and UI sources (0..1; 1 until Init).
    static inline float AudioBackgroundVolumns = 1.0f;
    static inline float AudioEffectVolumns = 1.0f;

private:
    // The clip a pause stopped while it played; none when it stopped nothing, after a resume, a stop for
    // good and after other music was started.
    static inline engine::Ref<engine::AudioClip> mStoppedClip;
    static void PlayOnce(engine::AudioSource* source, engine::AudioClip* clip, std::string_view sourceName,
                         std::string_view noClipText, std::string_view requested);
    static float ReadVolume(std::string_view key, bool isSound);
};
