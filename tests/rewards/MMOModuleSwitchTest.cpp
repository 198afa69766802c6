// The module's two switches and the road with both off.
#include <filesystem>
#include <fstream>

#include "RewardsTest.h"
#include "engine/core/Engine.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMOModule.h"
#include "rewards/MMOUILoading.h"
#include "rewards/MMOUIManager.h"
#include "sdk/ORXParams.h"

namespace {

// Checks how EnableMMO's two arguments become stored settings, which values the shipped settings
// carry, and how Init and StartGame behave when the module is off. The tests use a recording agent
// in place of the game and no server. With both switches off, control passes straight through Init
// and StartGame to the caller's callbacks, so those counts are checked before any frame runs.
class MMOModuleSwitchTest : public RewardsTest {};

TEST_F(MMOModuleSwitchTest, EnableMMOSetsTheSwitchesWithKeepLoadingOnWheneverTheModuleIs) {
    struct Case {
        bool enable, keepLoading, isEnabled, isKeepLoading;
    };
    // The third row is the special one: EnableMMO(true, false) still stores KeepLoading as true.
    // With the module off, the second argument is stored as given.
    for (const Case& c : {Case{false, true, false, true}, Case{false, false, false, false},
                          Case{true, false, true, true}, Case{true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "EnableMMO(" << c.enable << ", " << c.keepLoading << ")");
        MMOModule::Instance()->EnableMMO(c.enable, c.keepLoading);
        ASSERT_NE(MMOConstConfig::Instance(), nullptr);
        EXPECT_EQ(MMOConstConfig::Instance()->IsEnabled, c.isEnabled);
        EXPECT_EQ(MMOConstConfig::Instance()->KeepLoading, c.isKeepLoading);
    }
}

TEST_F(MMOModuleSwitchTest, ShippedSettingsCarryTheNewAssetValues) {
    const MMOConstConfig* config = MMOConstConfig::Instance();
    ASSERT_NE(config, nullptr);
    // A default-constructed config supplies the expected values, so the loaded settings must agree
    // with the class defaults; the upload interval and the two parameter names are also fixed as
    // literals.
    const MMOConstConfig fresh;
    EXPECT_EQ(config->IsEnabled, fresh.IsEnabled);
    EXPECT_EQ(config->KeepLoading, fresh.KeepLoading);
    EXPECT_EQ(config->ServerUrl, fresh.ServerUrl);
    EXPECT_EQ(config->UploadInterval, 20);
    EXPECT_EQ(config->EMail, fresh.EMail);
    EXPECT_EQ(config->MMOMovieSwitchParam, "MMOMovieSwitch");
    EXPECT_EQ(config->BubbleDeltaParam, "BubbleDelta");
}

TEST_F(MMOModuleSwitchTest, MovieSwitchDefaultFollowsTheDebugConsoleSettings) {
    // Nothing in the game sets the switch function, so the debug console's settings asset decides.
    ASSERT_FALSE(ORXParams::IsDebugConsoleEnabled);
    const ORXParamValue* value = ORXParams::FindDefault("MMOMovieSwitch");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(ORXParams::ToText(*value), ORXParams::DebugConsoleSettingEnabled() ? "1" : "0");
    EXPECT_FALSE(ORXParams::DebugConsoleSettingEnabled());  // the shipped settings
    // Kept so that the real asset roots can be put back after the loop. The checks inside are
    // EXPECTs, which do not leave the test early and skip that step.
    const auto roots = engine::Engine::AssetRoots();
    struct Case {
        const char* text;
        bool enabled;
    };
    // Only a JSON boolean true switches the console on: the number 1 and text that does not parse
    // both count as off.
    for (const Case& c : {Case{R"({"enabled": true})", true}, Case{R"({"enabled": 1})", false},
                          Case{"not json", false}}) {
        std::filesystem::create_directories(mFolder / "assets/resources/config");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the setting is read.
        std::ofstream(mFolder / "assets/resources/config/DebugConsoleSettings.json") << c.text;
        engine::Engine::SetAssetRoots({(mFolder / "assets").string()});
        EXPECT_EQ(ORXParams::DebugConsoleSettingEnabled(), c.enabled) << c.text;
    }
    engine::Engine::SetAssetRoots(roots);
}

TEST_F(MMOModuleSwitchTest, ModuleOffIsNotAccessibleEvenForAModuleUser) {
    RecordingAgent agent;
    agent.isMMOUser = true;
    MMOModule* module = MMOModule::Instance();
    module->EnableMMO(false, true);
    module->Init(&agent, [] {});
    EXPECT_FALSE(module->IsAccessible());
}

TEST_F(MMOModuleSwitchTest, BothOffRunsEveryCallbackAtOnceAndOpensNoScreen) {
    RecordingAgent agent;
    MMOModule* module = MMOModule::Instance();
    module->EnableMMO(false, false);
    int initOver = 0, startOver = 0;
    module->Init(&agent, [&initOver] { ++initOver; });
    // Init has already reported here, with no frame run. The later focus change and two seconds of
    // frames must not make it report again.
    EXPECT_EQ(initOver, 1);
    EXPECT_EQ(MMOAgentManager::Instance()->Agent(), &agent);

    module->StartGame([&startOver] { ++startOver; });
    EXPECT_EQ(startOver, 1);
    EXPECT_TRUE(module->UIMgr()->Stack().empty());
    EXPECT_FALSE(module->UIMgr()->GetUI<MMOUILoading>()->IsOpened());

    engine::Engine::SetApplicationFocus(false);
    engine::Engine::SetApplicationFocus(true);
    engine::Engine::RunFor(2.0f, 0.02f);
    EXPECT_EQ(initOver, 1);
    EXPECT_TRUE(agent.calls.empty());
}

TEST_F(MMOModuleSwitchTest, LogMMOUserSendsTheModulePrefixFollowedByTheFlag) {
    RecordingAgent agent;
    MMOAgentManager::Instance()->Init(&agent);
    MMOModule::Instance()->LogMMOUser(true);
    MMOModule::Instance()->LogMMOUser(false);
    // The flag is appended to the prefix in the first argument only, giving Outcoin_True and then
    // Outcoin_False; the other two carry the bare prefix.
    EXPECT_EQ(agent.calls, (std::vector<std::string>{"LogEvent Outcoin_True Outcoin_ Outcoin_",
                                                     "LogEvent Outcoin_False Outcoin_ Outcoin_"}));
}

}  // namespace
