// The log switch, the sound and vibration settings, vibration requests, sharing and device tiers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/UserInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "framework/DevicePerformanceUtil.h"
#include "common/GameConst.h"
#include "framework/LogTool.h"
#include "framework/NativeTool.h"
#include "framework/SettingUtilty.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;
using engine::Engine;
using engine::LogLevel;

namespace {

// Checks logging, player settings, native calls and device tiers while keeping the engine's global
// state apart between tests. Logging tests can write their own constants file and make its folder
// the only asset root. Settings tests put preferences, saves and the platform in a temporary
// folder and undo this at tear-down. Vibration, sharing and audio are observed through recording
// functions placed in static hooks, so the order is to install the hook, call the setting and
// compare what was recorded.
class LogToolTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        // The asset roots are global, so without this later tests would look for assets in a
        // temporary folder.
        Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
    }
    // Replaces the whole list of roots, so no shipped constants can be found as a fallback. A
    // second call overwrites the file of the first.
    void UseConstants(const std::string& json) {
        fs::create_directories(dir / "resources/config");
        std::ofstream(dir / "resources/config/ConstConfig.json") << json;
        Engine::SetAssetRoots({dir.string()});
    }
    TempFolder mTemp{"framework_log"};
    // Initialised from mTemp, so it must stay declared after it.
    fs::path dir = mTemp.Path();
};

// Saved progress and preferences in a folder of the test's own.
class SettingsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set hands back the platform it replaces along with its ownership. It is kept here so
        // that TearDown can reinstall it.
        previousPlatform = engine::Platform::Set(std::make_unique<engine::TestPlatform>(dir));
        engine::Prefs::SetDirectory(dir);
        engine::SaveStore::SetRoot(dir);
        // With no audio hooks installed, volumes are written to the preferences instead.
        SettingUtilty::SetVolumes({});
    }
    void TearDown() override {
        SettingUtilty::SetVolumes({});
        // The hooks set by tests capture local variables by reference, so they must not outlive
        // the test body for long enough to be called.
        NativeTool::SdkShake = nullptr;
        NativeTool::SetNativeBridge({});
        engine::SaveStore::SetRoot({});
        engine::Prefs::SetDirectory({});
        engine::Platform::Set(std::move(previousPlatform));
        EngineTest::TearDown();
    }
    TempFolder mTemp{"framework_settings"};
    fs::path dir = mTemp.Path();
    std::unique_ptr<engine::IPlatform> previousPlatform;
};

}  // namespace

TEST_F(LogToolTest, ShippedConstantsSwitchLoggingOn) {
    engine::LogCapture capture;
    LogTool::Log("info line");
    LogTool::LogWarning(42);
    LogTool::LogError(std::string("error line"));
    // A fatal check, because the lines below index into the list and would read past its end if it
    // were shorter.
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].text, "info line");
    EXPECT_EQ(capture.Lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(capture.Lines()[1].text, "42");
    EXPECT_EQ(capture.Lines()[2].level, LogLevel::Error);
}

TEST_F(LogToolTest, SwitchOffSilencesAllLevelsAndIsReadOnce) {
    UseConstants(R"({"type": "ConstConfig", "isOpenLog": false})");
    engine::LogCapture capture;
    LogTool::Log("a");
    LogTool::LogWarning("b");
    LogTool::LogError("c");
    EXPECT_TRUE(capture.Lines().empty());
    // Once read, the asset is not read again: a switched-on asset changes nothing for this run.
    UseConstants(R"({"type": "ConstConfig", "isOpenLog": true})");
    LogTool::LogError("d");
    EXPECT_TRUE(capture.Lines().empty());
    // Only LogTool obeys the switch. This line also proves that the capture was working while the
    // others were silenced.
    engine::Log::Error("engine log is never silenced");
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(LogToolTest, MissingConstantsKeepLoggingOnWithOneWarning) {
    // The file exists and parses but holds another type, which counts as having no constants.
    UseConstants(R"({"type": "GameConfig", "TestName": "x"})");
    engine::LogCapture capture;
    LogTool::Log("still here");
    EXPECT_TRUE(capture.Contains("still here", LogLevel::Info));
    EXPECT_TRUE(capture.Contains(std::string(GameConst::ConstConfigMissingText), LogLevel::Warning));
}

TEST_F(SettingsTest, SoundSwitchIsSavedAndSetsBothVolumes) {
    EXPECT_TRUE(SettingUtilty::GetSoundIsON());  // on for a new player
    // Values other than 0 and 1, so the results below can only have been written by SetSound.
    engine::Prefs::SetFloat(GameConst::MusicVolumeKey, 0.3f);
    engine::Prefs::SetFloat(GameConst::EffectVolumeKey, 0.6f);
    SettingUtilty::SetSound(false);
    engine::Prefs::ClearCache();  // read back from the files, as after a restart
    // The settings span two stores, so both caches are dropped. Otherwise the checks could pass on
    // values that were never saved.
    engine::SaveStore::ClearCache();
    EXPECT_FALSE(SettingUtilty::GetSoundIsON());
    EXPECT_FALSE(UserInfo::IsSound());
    // The default of -1 tells a stored 0 from a key that is absent.
    EXPECT_EQ(engine::Prefs::GetFloat(GameConst::MusicVolumeKey, -1), 0.0f);
    EXPECT_EQ(engine::Prefs::GetFloat(GameConst::EffectVolumeKey, -1), 0.0f);
    // Switching on sets full volume and does not bring back the earlier 0.3 and 0.6.
    SettingUtilty::SetSound(true);
    EXPECT_TRUE(SettingUtilty::GetSoundIsON());
    EXPECT_EQ(engine::Prefs::GetFloat(GameConst::MusicVolumeKey, -1), 1.0f);
    EXPECT_EQ(engine::Prefs::GetFloat(GameConst::EffectVolumeKey, -1), 1.0f);
}

TEST_F(SettingsTest, VolumesGoThroughTheAudioHooksOnceInstalled) {
    std::vector<float> music, effects;
    SettingUtilty::SetVolumes({[&](float v) { music.push_back(v); }, [&](float v) { effects.push_back(v); }});
    SettingUtilty::SetSound(false);
    SettingUtilty::SetSound(true);
    EXPECT_EQ(music, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(effects, (std::vector<float>{0.0f, 1.0f}));
    // Once hooks are installed the volumes go to them alone, and nothing is stored under the key.
    EXPECT_FALSE(engine::Prefs::HasKey(GameConst::MusicVolumeKey));
}

TEST_F(SettingsTest, ShakeAsksTheSdkOnlyWhenVibrationIsOn) {
    std::vector<std::pair<int, float>> asked;
    NativeTool::SdkShake = [&](int type, float intensity) { asked.emplace_back(type, intensity); };
    EXPECT_TRUE(SettingUtilty::GetShakeIsON());  // on for a new player
    SettingUtilty::Shake(ShakeStrengthType::light);
    SettingUtilty::Shake(ShakeStrengthType::medium);
    SettingUtilty::Shake(ShakeStrengthType::heavy);
    // A value outside the known strengths asks for nothing, so four calls leave three entries.
    SettingUtilty::Shake(static_cast<ShakeStrengthType>(7));
    EXPECT_EQ(asked, (std::vector<std::pair<int, float>>{{0, 1.0f}, {1, 1.0f}, {2, 1.0f}}));
    asked.clear();
    SettingUtilty::SetShake(false);
    EXPECT_FALSE(UserInfo::IsShake());
    SettingUtilty::Shake(ShakeStrengthType::heavy);
    EXPECT_TRUE(asked.empty());
}

TEST_F(SettingsTest, ShareCallsTheNativeClassWithTheUrlOrReportsFailure) {
    std::vector<bool> results;
    // No bridge is installed yet, so the callback receives false, the first entry in the results.
    NativeTool::Share("title", "https://example.org/x", [&](bool ok) { results.push_back(ok); });
    std::vector<std::string> calls;
    int fetched = 0;
    // The first function fetches the native instance and the second calls a method on it. The
    // third is left null, as sharing works without it.
    NativeTool::SetNativeBridge({[&](std::string_view cls, std::string_view accessor) {
                                     ++fetched;
                                     calls.push_back(std::string(cls) + "." + std::string(accessor));
                                     return true;
                                 },
                                 [&](std::string_view method, std::string_view arg) {
                                     calls.push_back(std::string(method) + "(" + std::string(arg) + ")");
                                 },
                                 nullptr});
    NativeTool::Share("title", "https://example.org/x", [&](bool ok) { results.push_back(ok); });
    NativeTool::Share("title", "u2", [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, (std::vector<bool>{false, true, true}));
    // Two shares fetch the instance only once; it is kept for the second call.
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{std::string(GameConst::NativeClassName) + "." +
                                            std::string(GameConst::NativeInstanceMethod),
                                        std::string(GameConst::NativeShareMethod) + "(https://example.org/x)",
                                        std::string(GameConst::NativeShareMethod) + "(u2)"}));
}

// The rows sit on either side of each limit. With 6000 graphics MB and 8 cores, 8000 system MB
// gives High, 7999 gives Mid and 3999 gives Low. Four cores give Low however much memory there is,
// while five still allow High. The first row is Low because of its vendor alone, since its other
// figures would reach High.
TEST(DevicePerformanceUtilTest, Tiers) {
    using Specs = DevicePerformanceUtil::DeviceSpecs;
    struct Case {
        Specs specs;  // vendor, graphics MB, system MB, cores
        DevicePerformanceLevel expected;
    } cases[] = {
        {{0x8086, 8000, 16000, 8}, DevicePerformanceLevel::Low},
        {{0, 6000, 8000, 8}, DevicePerformanceLevel::High},
        {{0, 6000, 7999, 8}, DevicePerformanceLevel::Mid},
        {{0, 6000, 3999, 8}, DevicePerformanceLevel::Low},
        {{0, 5999, 8000, 8}, DevicePerformanceLevel::Mid},
        {{0, 2000, 4000, 8}, DevicePerformanceLevel::Mid},
        {{0, 1999, 8000, 8}, DevicePerformanceLevel::Low},
        {{0, 8000, 16000, 4}, DevicePerformanceLevel::Low},
        {{0, 8000, 16000, 5}, DevicePerformanceLevel::High},
    };
    // The specs are added to the failure text because the rows have no names of their own.
    for (const auto& c : cases)
        EXPECT_EQ(DevicePerformanceUtil::GetDevicePerformanceLevel(c.specs), c.expected)
            << c.specs.graphicsDeviceVendorID << " " << c.specs.graphicsMemorySize << " "
            << c.specs.systemMemorySize << " " << c.specs.processorCount;
}

TEST(DevicePerformanceUtilTest, QualityFollowsTheTier) {
    // Stands in for reading the real device. These figures match the row above that gives Mid.
    DevicePerformanceUtil::ReadDeviceSpecs = [] {
        return DevicePerformanceUtil::DeviceSpecs{0, 2000, 4000, 8};
    };
    DevicePerformanceUtil::ModifySettingsBasedOnPerformance();
    EXPECT_EQ(DevicePerformanceUtil::CurrentQuality().antiAliasing, 2);
    EXPECT_EQ(DevicePerformanceUtil::CurrentQuality().shadows, 1);
    // The arguments are the presets for Low, Mid and High in that order, so a Mid device gets 3.
    DevicePerformanceUtil::ModifySettingsBasedOnPerformance(0, 3, 5);
    EXPECT_EQ(DevicePerformanceUtil::CurrentQualityPreset(), 3);
    // This has to run before the High call below, which does not write the mipmap limit and so
    // keeps the 1 set here.
    DevicePerformanceUtil::SetQualitySettings(QualityLevel::Low);
    EXPECT_EQ(DevicePerformanceUtil::CurrentQuality().globalTextureMipmapLimit, 1);
    EXPECT_EQ(DevicePerformanceUtil::CurrentQuality().pixelLightCount, 2);
    DevicePerformanceUtil::SetQualitySettings(QualityLevel::High);
    EXPECT_EQ(DevicePerformanceUtil::CurrentQuality().globalTextureMipmapLimit, 1);  // left as it was
    EXPECT_TRUE(DevicePerformanceUtil::CurrentQuality().softParticles);
    // The reader is static, so leaving it set would give the same fixed specs to whatever runs
    // next.
    DevicePerformanceUtil::ReadDeviceSpecs = nullptr;
}
