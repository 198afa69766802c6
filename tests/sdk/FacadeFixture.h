#pragma once
// Fixture of the SDK facade and ad-component tests: the SDK fixture with the scripted back-end, a test
// platform, the save store in the test's own folder (no record loaded), and background music playing on
// the audio manager's music source, so that a pause and a resume of the game can be seen.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SdkTest.h"
#include "data/StorageBase.h"
#include "data/UserData.h"
#include "data/UserInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "framework/AudioManager.h"
#include "sdk/MMOManager.h"
#include "rewards/MMOUserData.h"

class FacadeTest : public SdkTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        SdkTest::SetUp();
        auto platform = std::make_unique<engine::TestPlatform>(mDir);
        mPlatform = platform.get();
        mPreviousPlatform = engine::Platform::Set(std::move(platform));
        engine::SaveStore::SetRoot(mDir);
        ForgetRecords();
        UserInfo::ResetForTests();
        MMOManager::ResetForTests();
        mNative = &UseScripted();

        engine::GameObject* music = engine::GameObject::Create("Music");
        mMusic = engine::Ref<engine::AudioSource>(music->AddComponent<engine::AudioSource>());
        mMusic->SetClip(engine::AudioClip::Create("theme", 44100 * 60, 1, 44100));
        mMusic->SetLoop(true);
        mMusic->Play();
        AudioManager::musicSource = mMusic;
    }

    void TearDown() override {
        ForgetRecords();
        UserInfo::ResetForTests();
        MMOManager::ResetForTests();
        SdkTest::TearDown();
        engine::SaveStore::SetRoot({});
        engine::Prefs::SetFile({});
        engine::Platform::Set(std::move(mPreviousPlatform));
    }

    static void ForgetRecords() {
        MMOUserData::ResetInstanceForTests();
        StorageBase<UserData>::ResetInstanceForTests();
    }

    // One frame of the loop (the main-thread queue drains in it).
    static void Frame() { engine::Engine::Tick(kStep); }

    // The game is paused for an ad or the background: music stopped and game time frozen.
    bool Paused() const { return engine::Time::timeScale() == 0.0f && !mMusic->isPlaying(); }
    bool Running() const { return engine::Time::timeScale() == 1.0f && mMusic->isPlaying(); }

    // The calls the scripted back-end recorded that start with `prefix`.
    std::vector<std::string> Sent(const std::string& prefix) const {
        return mNative->CallsStartingWith(prefix);
    }

    ScriptedNativeInterface* mNative = nullptr;
    engine::Ref<engine::AudioSource> mMusic;
    engine::TestPlatform* mPlatform = nullptr;

private:
    std::unique_ptr<engine::IPlatform> mPreviousPlatform;
};
