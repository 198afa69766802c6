// Remote-configuration defaults: the table itself and what every key reads as when the remote side has
// no value, as text, integer and flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkTest.h"
#include "engine/core/Log.h"
#include "sdk/ORXParams.h"
#include "sdk/ORXSDKManager.h"
#include "sdk/ORXSDKNative.h"

namespace {

// Compares the built-in defaults with one expected table, kKeys, first for names and order, then
// through the manager's three typed reads. The later tests look at how the table is built for the
// movie switch and, with a scripted back-end, at what default is passed down and whose answer is
// returned.
class ORXParamsTest : public SdkTest {};

// One default seen three ways. In these rows text that is no plain integer, such as a level list
// or an empty string, reads as 0 and false, while "4" reads as 4 and true.
struct KeyCase {
    ORXParamKey key;
    std::string text;
    int number;
    bool flag;
};

// Row order counts, because the first test compares it with the order of the default table. The
// last row, "0", matches the table built with false for the debug console.
const KeyCase kKeys[] = {
    {ORXParamKey::LevelList, std::string(ORXParams::DefaultLevelList), 0, false},
    {ORXParamKey::HasBlock, "0", 0, false},
    {ORXParamKey::SpecialLevel, "4", 4, true},
    {ORXParamKey::OnlineBasicLevels, "", 0, false},
    {ORXParamKey::ABTest_Group, "0", 0, false},
    {ORXParamKey::Level_InterSwitch, "2", 2, true},
    {ORXParamKey::SkinHideSwitch, "1", 1, true},
    {ORXParamKey::LineIsTrigger, "0", 0, false},
    {ORXParamKey::ShowReviewLevel, "6", 6, true},
    {ORXParamKey::Invitable, "0", 0, false},
    {ORXParamKey::ShareContent, std::string(ORXParams::DefaultShareContent), 0, false},
    {ORXParamKey::BonusLevel, std::string(ORXParams::DefaultBonusLevel), 0, false},
    {ORXParamKey::BonusDiamond, "5000", 5000, true},
    {ORXParamKey::InviteCount, "20", 20, true},
    {ORXParamKey::InviteLevel, "20", 20, true},
    {ORXParamKey::BubbleDelta, "3", 3, true},
    {ORXParamKey::MMOMovieSwitch, "0", 0, false},
};

TEST_F(ORXParamsTest, TheTableHoldsTheSeventeenKeysInOrder) {
    std::vector<std::string> names;
    for (const auto& [name, value] : ORXParams::DefaultParams()) names.push_back(name);
    std::vector<std::string> expected;
    // Expected names come from the enumerators, so renaming one without its table entry breaks the
    // match. Comparing whole lists also catches missing, extra and swapped keys.
    for (const KeyCase& k : kKeys) expected.push_back(engine::EnumName(k.key));
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ORXParams::FindDefault("Nothing"), nullptr);
}

TEST_F(ORXParamsTest, EveryKeyReadsItsDefaultAsTextNumberAndFlagWithoutARemoteValue) {
    ORXSDKManager* m = ORXSDKManager::Instance();  // no-device back-end
    // A null callback is accepted here: start-up can run with nobody waiting for it.
    m->InitSDK(nullptr);
    for (const KeyCase& k : kKeys) {
        const std::string name = engine::EnumName(k.key);
        EXPECT_EQ(m->GetConfigStr(k.key), k.text) << name;
        EXPECT_EQ(m->GetConfigInt(k.key), k.number) << name;
        EXPECT_EQ(m->GetConfigBool(k.key), k.flag) << name;
    }
}

TEST_F(ORXParamsTest, DefaultsServeAlsoBeforeTheSdkStarts) {
    // InitSDK is not called first, so the default must come without a started SDK.
    EXPECT_EQ(ORXSDKManager::Instance()->GetConfigInt(ORXParamKey::BonusDiamond), 5000);
}

TEST_F(ORXParamsTest, TheMovieSwitchDefaultFollowsTheDebugConsole) {
    auto find = [](const ORXParamTable& table) {
        for (const auto& [name, value] : table)
            if (name == "MMOMovieSwitch") return ORXParams::ToText(value);
        // A distinct text makes an absent key fail differently from a wrong value.
        return std::string("missing");
    };
    EXPECT_EQ(find(ORXParams::BuildDefaultParams(true)), "1");
    EXPECT_EQ(find(ORXParams::BuildDefaultParams(false)), "0");
}

TEST_F(ORXParamsTest, TheSdkIsHandedTheDefaultAndItsAnswerWins) {
    auto& native = UseScripted();
    // Differs from the built-in 5000, so the result shows which side won: the back-end is passed
    // 5000 and answers 7000.
    native.remoteValues["BonusDiamond"] = "7000";
    ORXSDKNative sdk;
    engine::LogCapture capture;
    EXPECT_EQ(sdk.GetConfigInt("BonusDiamond"), 7000);
    EXPECT_EQ(native.LastCall(), "GetConfigInt(BonusDiamond, 5000)");
    // Stops the test before the two indexed reads below if fewer lines were logged.
    ASSERT_GE(capture.Lines().size(), 2u);
    // The default is logged before the answer, so the order of these two lines is part of the
    // check.
    EXPECT_NE(capture.Lines()[0].text.find(ORXSDKNative::ConfigDefaultPrefix), std::string::npos);
    EXPECT_NE(capture.Lines()[1].text.find(ORXSDKNative::ConfigPrefix), std::string::npos);

    // A key outside the table is still passed on, with 0 as the integer default and empty text as
    // the string default, hence the blank after the comma in the recorded call.
    EXPECT_EQ(sdk.GetConfigInt("NoSuchKey"), 0);
    EXPECT_EQ(native.LastCall(), "GetConfigInt(NoSuchKey, 0)");
    EXPECT_EQ(sdk.GetConfigStr("NoSuchKey"), "");
    EXPECT_EQ(native.LastCall(), "GetConfigString(NoSuchKey, )");
}

}  // namespace
