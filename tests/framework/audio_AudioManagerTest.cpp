// The audio manager: volumes from the preferences store and the sound switch, music play, stop and
// resume (a stopped music source asked for the clip it holds plays it again), effect and UI one-shots,
// the settings switch, bad names, and the shipped clip list built from generated sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/UserInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "framework/AudioManager.h"
#include "common/GameConst.h"
#include "framework/SettingUtilty.h"
#include "framework/SoundName.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::LogLevel;
using engine::Prefs;
using Kind = engine::RecordingAudioBackend::Kind;

namespace {

// Points the platform, the preferences and the save store at a temporary folder, so the tests
// neither depend on stored settings nor change them.
class AudioManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set returns the platform that was active before. It is kept so that TearDown can put it
        // back.
        previousPlatform = engine::Platform::Set(std::make_unique<engine::TestPlatform>(dir));
        Prefs::SetDirectory(dir);
        engine::SaveStore::SetRoot(dir);
    }
    // Undoes SetUp in reverse order: the stores let go of the folder first, then the earlier
    // platform returns, and the engine is torn down last.
    void TearDown() override {
        engine::SaveStore::SetRoot({});
        Prefs::SetDirectory({});
        engine::Platform::Set(std::move(previousPlatform));
        EngineTest::TearDown();
    }

    // An audio manager with the music, effect and UI sources on children and two clips of its own.
    AudioManager* MakeManager() {
        GameObject* root = GameObject::Create("Audio");
        // The object names matter, because the recorded events carry them and the effect test
        // compares them. Play on awake is off so that a source does not start by itself and add
        // events.
        for (const char* name : {"Music", "Effect", "UI"})
            GameObject::Create(name, root)->AddComponent<AudioSource>()->SetPlayOnAwake(false);
        // Init is left to the caller, so a test can first store volumes or open a recording.
        auto* manager = root->AddComponent<AudioManager>();
        // Each clip is 44100 mono samples at 22050 Hz, which is two seconds. The music test relies
        // on this when it plays for one second and expects to be still inside the clip.
        for (std::string_view clip :
             {SoundName::LevelMusic, SoundName::MainMusic, SoundName::BtnClickSound, SoundName::HitSound})
            manager->AudioClipArray.emplace_back(AudioClip::Create(std::string(clip), 22050 * 2, 1, 22050));
        return manager;
    }

    // Declared before dir, which is initialised from it.
    TempFolder mTemp{"framework_audio"};
    fs::path dir = mTemp.Path();
    std::unique_ptr<engine::IPlatform> previousPlatform;
};

}  // namespace

TEST_F(AudioManagerTest, InitTakesVolumesFromPrefsAndTheSoundSwitch) {
    struct Case {
        const char* what;
        // An empty optional means that the key is not stored at all, which differs from a stored
        // 0.
        std::optional<float> savedMusic, savedEffect;
        bool soundOn;
        float music, effect;
    };
    // With the sound on, a missing or zero volume becomes 1, as for the effects in the third case,
    // while 0.5 is kept. With the sound off both volumes become 0, whatever was stored.
    const Case cases[] = {
        {"first start, sound on", {}, {}, true, 1.0f, 1.0f},
        {"first start, sound off", {}, {}, false, 0.0f, 0.0f},
        {"saved 0.5 and 0, sound on", 0.5f, 0.0f, true, 0.5f, 1.0f},
        {"saved 0.5 and 0.7, sound off", 0.5f, 0.7f, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The volumes are static and would carry over from the previous case. The reset brings
        // them back to 1, which is checked before Init, and DeleteAll removes the stored values.
        engine::Engine::Reset();
        Prefs::DeleteAll();
        if (c.savedMusic) Prefs::SetFloat(GameConst::MusicVolumeKey, *c.savedMusic);
        if (c.savedEffect) Prefs::SetFloat(GameConst::EffectVolumeKey, *c.savedEffect);
        UserInfo::SetIsSound(c.soundOn);
        EXPECT_FLOAT_EQ(AudioManager::AudioBackgroundVolumns, 1.0f);  // before Init

        MakeManager()->Init();
        EXPECT_FLOAT_EQ(AudioManager::AudioBackgroundVolumns, c.music);
        EXPECT_FLOAT_EQ(AudioManager::AudioEffectVolumns, c.effect);
        EXPECT_FLOAT_EQ(AudioManager::musicSource->volume(), c.music);
        EXPECT_FLOAT_EQ(AudioManager::effectSource->volume(), c.effect);
        EXPECT_FLOAT_EQ(AudioManager::uiSource->volume(), c.effect);
        Prefs::ClearCache();  // read back what was written to the file
        // The default of -1 is not a volume, so a key that was not written cannot pass for a
        // stored 0. Init writes back the volume it settled on: with the sound off, the stored 0.5
        // is overwritten by 0.
        EXPECT_FLOAT_EQ(Prefs::GetFloat(GameConst::MusicVolumeKey, -1), c.music);
        EXPECT_FLOAT_EQ(Prefs::GetFloat(GameConst::EffectVolumeKey, -1), c.effect);
    }
}

TEST_F(AudioManagerTest, BackgroundMusicPlaysStopsResumesAndReplaysAfterAStop) {
    engine::RecordingAudioBackend::Scope audio;
    Prefs::SetFloat(GameConst::MusicVolumeKey, 0.5f);
    MakeManager()->Init();
    AudioSource* music = AudioManager::musicSource.get();
    ASSERT_NE(music, nullptr);

    AudioManager::PlayBackground(SoundName::LevelMusic);
    ASSERT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip()->name(), SoundName::LevelMusic);
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    EXPECT_EQ(audio->Count(Kind::Play), 1);

    // The same music while it plays goes on undisturbed.
    engine::Engine::RunFor(1.0f, 0.02f);
    AudioManager::PlayBackground(SoundName::LevelMusic);
    EXPECT_EQ(audio->Count(Kind::Play), 1);
    // A count of one play event shows that no new play was sent, and the time shows that the clip
    // was not moved back to its start.
    EXPECT_GT(music->time(), 0.9f);

    AudioManager::StopBackground();
    EXPECT_FALSE(music->isPlaying());
    // Stopping keeps the clip on the source, which is what lets the resume below continue without
    // a name.
    EXPECT_EQ(music->clip()->name(), SoundName::LevelMusic);
    AudioManager::ResumePlayBackground();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip()->name(), SoundName::LevelMusic);

    // A scene change stops the music, then the new state asks for the same level music: it plays again.
    AudioManager::StopBackground();
    // Having the same clip is not enough reason to ignore the request; the source must also be
    // playing. Otherwise the music would stay silent here.
    AudioManager::PlayBackground(SoundName::LevelMusic);
    EXPECT_TRUE(music->isPlaying());
    // The three are the first play, the resume and this replay. The request made while the music
    // was playing added none.
    EXPECT_EQ(audio->Count(Kind::Play), 3);

    // Another clip replaces it.
    AudioManager::PlayBackground(SoundName::MainMusic);
    EXPECT_EQ(music->clip()->name(), SoundName::MainMusic);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(audio->events().back().clipName, SoundName::MainMusic);
    EXPECT_TRUE(audio->events().back().flag);  // looping
}

TEST_F(AudioManagerTest, EffectAndUISoundsOverlapAtTheEffectVolume) {
    engine::RecordingAudioBackend::Scope audio;
    MakeManager()->Init();

    // Both hits go to one source as one-shots, so the second does not cut off the first.
    AudioManager::PlayAudioEffectMusic(SoundName::HitSound);
    AudioManager::PlayAudioEffectMusic(SoundName::HitSound);
    EXPECT_EQ(audio->Count(Kind::PlayOneShot), 2);
    for (const auto& e : audio->events()) {
        if (e.kind == Kind::PlayOneShot) {
            EXPECT_EQ(e.sourceName, "Effect");
        }
    }
    EXPECT_TRUE(AudioManager::effectSource->isPlaying());

    // The effect volume governs the UI source as well. At 0 the click is still sent as a one-shot,
    // with the value 0, so muting lowers the volume but does not skip the call.
    AudioManager::SetAudioEffectVolumns(0.0f);
    AudioManager::PlayBtnClickAudio();
    const auto& last = audio->events().back();
    EXPECT_EQ(last.kind, Kind::PlayOneShot);
    EXPECT_EQ(last.sourceName, "UI");
    EXPECT_EQ(last.clipName, SoundName::BtnClickSound);
    EXPECT_FLOAT_EQ(last.value, 0.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(GameConst::EffectVolumeKey, -1), 0.0f);

    // Music has its own volume and key. Both setters change the source and the stored preference
    // together.
    AudioManager::SetAudioBackgroundVolumns(0.25f);
    EXPECT_FLOAT_EQ(AudioManager::musicSource->volume(), 0.25f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(GameConst::MusicVolumeKey, -1), 0.25f);
}

TEST_F(AudioManagerTest, SoundSwitchMutesAndRestoresBothVolumes) {
    MakeManager()->Init();
    SettingUtilty::SetSound(false);
    EXPECT_FALSE(UserInfo::IsSound());
    EXPECT_FLOAT_EQ(AudioManager::musicSource->volume(), 0.0f);
    EXPECT_FLOAT_EQ(AudioManager::uiSource->volume(), 0.0f);
    // Switching off also stores 0, so switching on again has to replace that value instead of
    // reading it back. Both volumes return to 1.
    EXPECT_FLOAT_EQ(Prefs::GetFloat(GameConst::MusicVolumeKey, -1), 0.0f);

    SettingUtilty::SetSound(true);
    EXPECT_FLOAT_EQ(AudioManager::AudioBackgroundVolumns, 1.0f);
    EXPECT_FLOAT_EQ(AudioManager::effectSource->volume(), 1.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(GameConst::EffectVolumeKey, -1), 1.0f);
}

TEST_F(AudioManagerTest, EmptyOrUnknownNamesWarnAndPlayNothing) {
    engine::RecordingAudioBackend::Scope audio;
    MakeManager()->Init();
    // Music is started and its events are then cleared, so whatever is recorded from here on comes
    // from the bad requests.
    AudioManager::PlayBackground(SoundName::MainMusic);
    audio->Clear();

    struct Case {
        const char* what;
        // A plain function pointer is enough: the lambdas capture nothing and act through static
        // methods.
        void (*play)();
        std::string_view warning;
    };
    // The three ways to play, music, effect and UI, have their own texts for an empty name and for
    // an unknown one. The cast on the null clip selects the overload that takes a clip instead of
    // a name.
    const Case cases[] = {
        {"empty music name", [] { AudioManager::PlayBackground(""); }, AudioManager::EmptyBackgroundNameText},
        {"unknown music", [] { AudioManager::PlayBackground("Nope"); }, AudioManager::NoBackgroundClipText},
        {"no music clip", [] { AudioManager::PlayBackground(static_cast<AudioClip*>(nullptr)); },
         AudioManager::NoBackgroundClipText},
        {"empty effect name", [] { AudioManager::PlayAudioEffectMusic(""); },
         AudioManager::EmptyEffectNameText},
        {"unknown effect", [] { AudioManager::PlayAudioEffectMusic("Nope"); },
         AudioManager::NoEffectClipText},
        {"empty UI name", [] { AudioManager::PlayAudioEffectUI(""); }, AudioManager::EmptyUINameText},
        {"unknown UI sound", [] { AudioManager::PlayAudioEffectUI("Nope"); }, AudioManager::NoUIClipText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so that exactly one warning can be expected every time.
        engine::LogCapture log;
        c.play();
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(c.warning, LogLevel::Warning));
    }
    // Stop is counted as well: a request that cannot be met must not end the music that is already
    // playing.
    EXPECT_EQ(audio->Count(Kind::Play) + audio->Count(Kind::PlayOneShot) + audio->Count(Kind::Stop), 0);
    EXPECT_TRUE(AudioManager::musicSource->isPlaying());  // the music went on
}

TEST_F(AudioManagerTest, ShippedManagerHoldsAGeneratedClipForEverySoundName) {
    auto* original = engine::Resources::Load<GameObject>("audio/AudioManager");
    ASSERT_NE(original, nullptr);
    // The loaded object serves as the original to copy from, so the test works on an instance and
    // calls Init on that.
    auto* manager = engine::Instantiate(original)->GetComponent<AudioManager>();
    ASSERT_NE(manager, nullptr);
    engine::LogCapture log;
    manager->Init();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(AudioManager::audioSources.size(), 3u);
    // Ties the list of names to the shipped clips: a name added to SoundName::All without a clip
    // in the manager fails here.
    for (std::string_view name : SoundName::All) {
        SCOPED_TRACE(std::string(name));
        AudioClip* clip = AudioManager::FindClip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.0f);
        EXPECT_EQ(clip->channels(), 1);
    }
    AudioManager::PlayBackground(SoundName::MainMusic);
    EXPECT_TRUE(AudioManager::musicSource->isPlaying());
}
