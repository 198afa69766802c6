// The module's utilities and remote-configuration reads.
#include "RewardsTest.h"
#include "rewards/MMOBonusType.h"
#include "rewards/MMOInnerSDKManager.h"

namespace {

// Checks the helpers with their outside inputs replaced: a scripted source supplies the random
// draws, and a RecordingAgent supplies configuration text and records outgoing calls. The base
// fixture registers a null agent before each test, so a test that needs one calls Init first.
class MMOUtilsTest : public RewardsTest {};

TEST_F(MMOUtilsTest, GetMaskedIDMasksEveryOccurrenceOfThePieceAfterTheFirstCharacter) {
    EXPECT_EQ(MMOUtils::GetMaskedID("A"), "A");
    EXPECT_EQ(MMOUtils::GetMaskedID("AB"), "A***");
    EXPECT_EQ(MMOUtils::GetMaskedID("ABCDEF"), "A***EF");
    EXPECT_EQ(MMOUtils::GetMaskedID("ABCABC"), "A***BC");
    // The masked piece is up to three characters from index 1. Here it is BCA, found at 1 and 4,
    // so both are masked; in ABCABC the trailing BC is no full match and stays.
    EXPECT_EQ(MMOUtils::GetMaskedID("ABCABCA"), "A******");
}

TEST_F(MMOUtilsTest, RandomPickGivesEachKeyItsShareOfTheDraws) {
    const std::vector<std::pair<int, float>> weights{{7, 1.0f}, {9, 3.0f}};
    struct Case {
        float draw;
        int picked;
    };
    // The weights total 4: draws above 0 up to 1 pick 7, those above 1 up to 4 pick 9. A draw of
    // exactly 0 picks no key and gives 0.
    for (const Case& c : {Case{0.0f, 0}, Case{0.5f, 7}, Case{1.0f, 7}, Case{1.01f, 9}, Case{4.0f, 9}}) {
        MMOUtils::SetRandomSource([&c](float, float) { return c.draw; });
        EXPECT_EQ(MMOUtils::RandomPick(weights), c.picked) << c.draw;
    }
    EXPECT_EQ(MMOUtils::RandomPick(std::vector<std::pair<int, float>>{}), 0);
}

TEST_F(MMOUtilsTest, ConfigReadsParseDecimalIntegers) {
    RecordingAgent agent;
    MMOAgentManager::Instance()->Init(&agent);
    struct Case {
        const char* text;
        int number;
        bool flag;
    };
    // Surrounding spaces are accepted, but text that is not wholly an integer reads as 0, so 1.5
    // does not become 1. Only the number 1 gives a true flag.
    for (const Case& c :
         {Case{"1", 1, true}, Case{" 1 ", 1, true}, Case{"2", 2, false}, Case{"true", 0, false},
          Case{"", 0, false}, Case{"-3", -3, false}, Case{"1.5", 0, false}}) {
        agent.config = c.text;
        EXPECT_EQ(MMOInnerSDKManager::Instance()->GetConfigInt("BubbleDelta"), c.number) << c.text;
        EXPECT_EQ(MMOInnerSDKManager::Instance()->GetConfigBool("MMOMovieSwitch"), c.flag) << c.text;
    }
}

TEST_F(MMOUtilsTest, ReportsSendOneAgentEventEach) {
    RecordingAgent agent;
    MMOAgentManager::Instance()->Init(&agent);
    MMOInnerSDKManager::Instance()->LogInviteNum("Accept_Num", 7);
    MMOInnerSDKManager::Instance()->LogGeneralBonusRV(MMOBonusType::Bubble, true);
    MMOInnerSDKManager::Instance()->LogGeneralBonusRV(MMOBonusType::PerfectPass, false);
    MMOInnerSDKManager::Instance()->LogEvent("Outworld_Submit");
    // The whole list is compared, so order counts and an extra agent call fails the test.
    EXPECT_EQ(agent.calls, (std::vector<std::string>{
                               "LogEvent Invite_num Accept_Num 7",
                               "LogEvent Special_Bonus BonusAction Special_Bonus_Show",
                               "LogEvent Stage_Combo BonusAction Stage_Combo_RV",
                               "LogEvent Outworld_Submit Outcoin_ Outcoin_",
                           }));
}

TEST_F(MMOUtilsTest, AModuleWithoutAgentAnswersDefaults) {
    engine::LogCapture log;
    // Starts as true so that false below proves the callback ran before ShowRV returned.
    bool result = true;
    MMOAgentManager::Instance()->ShowRV("RV_Outworld_GetTask", [&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_EQ(MMOAgentManager::Instance()->Diamond(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
