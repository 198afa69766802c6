// The settings pop-up and the coin pop-up, shown through the form manager from their real templates:
// switches that save, set the volumes and survive a restart, one close per click, the privacy and
// user-agreement hand-overs, and the coin button.
#include <gtest/gtest.h>

#include "data/UserInfo.h"
#include "engine/core/GameObject.h"
#include "engine/platform/IPlatform.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "common/GameConst.h"
#include "framework/NodeHelp.h"
#include "framework/SettingUtilty.h"
#include "screens/UIBuyKey.h"
#include "screens/UISetting.h"
#include "tests/screens/ScreensFixture.h"

namespace {

// Drives the settings and coin pop-ups by clicks and checks what each click leaves behind: the
// buttons shown, the saved volumes, the UserInfo values and the addresses handed to the platform.
// A test opens a form by its name, clicks buttons found on it and compares. After a close click a
// step runs before the form is expected to be inactive. Volumes are read from the stored
// preferences, not from the form, so a switch that only changes its picture fails.
class SettingsTest : public ScreensTest {
protected:
    UISetting* OpenSettings() { return dynamic_cast<UISetting*>(Open(UISetting::FormName)); }
    // An inactive parent counts as hidden too, and so does an empty reference.
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject()->activeInHierarchy();
    }
    // The default of -1 is neither of the expected volumes 0 and 1, so a key that was never
    // written fails the checks instead of passing as muted.
    static float Music() { return engine::Prefs::GetFloat(GameConst::MusicVolumeKey, -1); }
    static float Effect() { return engine::Prefs::GetFloat(GameConst::EffectVolumeKey, -1); }
};

TEST_F(SettingsTest, SwitchesSaveSetTheVolumesAndSurviveARestart) {
    UISetting* form = OpenSettings();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CurrentUIType().UIForms_Type, UIFormType::PopUp);
    // A new player: both on; opening writes the volumes back.
    EXPECT_TRUE(Shown(form->Button_SoundON));
    EXPECT_FALSE(Shown(form->Button_SoundOFF));
    EXPECT_TRUE(Shown(form->Button_ShakeON));
    EXPECT_TRUE(Shown(form->Button_Privacy));
    EXPECT_EQ(Music(), 1.0f);
    Shot("on");

    ASSERT_TRUE(Click(form->Button_SoundON.get()));  // the visible button switches to the other state
    EXPECT_FALSE(SettingUtilty::GetSoundIsON());
    EXPECT_EQ(Music(), 0.0f);
    EXPECT_EQ(Effect(), 0.0f);
    EXPECT_FALSE(Shown(form->Button_SoundON));
    EXPECT_TRUE(Shown(form->Button_SoundOFF));
    ASSERT_TRUE(Click(form->Button_ShakeON.get()));
    EXPECT_FALSE(UserInfo::IsShake());
    Shot("off");

    ASSERT_TRUE(Click(form->Button_Close.get()));
    Step();
    Restart();
    // Checked before the form opens again, because opening writes the volumes back and could hide
    // a value that was not saved.
    EXPECT_FALSE(SettingUtilty::GetSoundIsON());
    EXPECT_FALSE(SettingUtilty::GetShakeIsON());
    EXPECT_EQ(Music(), 0.0f);

    form = OpenSettings();
    EXPECT_TRUE(Shown(form->Button_SoundOFF));
    EXPECT_TRUE(Shown(form->Button_ShakeOFF));
    ASSERT_TRUE(Click(form->Button_SoundOFF.get()));  // sound saved off: one click turns it on
    EXPECT_TRUE(UserInfo::IsSound());
    EXPECT_EQ(Music(), 1.0f);
    EXPECT_EQ(Effect(), 1.0f);
    EXPECT_TRUE(Shown(form->Button_SoundON));
}

TEST_F(SettingsTest, EachClickActsOnceAfterSeveralOpenings) {
    UISetting* form = nullptr;
    for (int i = 0; i < 3; ++i) {
        form = OpenSettings();
        ASSERT_NE(form, nullptr);
        // Rounds 0 and 2 close with Button_Close and round 1 with Button_Exit, so both ways out
        // are covered.
        ASSERT_TRUE(Click(i % 2 ? form->Button_Exit.get() : form->Button_Close.get()));
        Step();
        EXPECT_FALSE(form->gameObject()->activeSelf()) << i;
    }
    // The fourth opening. If each opening added another switch handler, one click would toggle
    // four times and end at the starting value, which the comparison below catches.
    form = OpenSettings();
    const bool before = UserInfo::IsShake();
    ASSERT_TRUE(Click(form->Button_ShakeON.get()));
    EXPECT_EQ(UserInfo::IsShake(), !before);  // toggled exactly once, not once per earlier opening
    EXPECT_TRUE(Shown(form->Button_ShakeOFF));
    EXPECT_EQ(form->Button_ShakeOFF->onClick.listeners.Count(), 2u);  // the click sound and the switch
}

TEST_F(SettingsTest, TextsFollowTheLanguage) {
    mPlatform->SetLanguage(engine::SystemLanguage::ChineseSimplified);
    UISetting* form = OpenSettings();
    ASSERT_NE(form, nullptr);
    Step();
    EXPECT_EQ(TextOf(form, "Txt_Title"), "设置");
    EXPECT_EQ(TextOf(form, "Txt_Label"), "音效");
    Shot("zh");
}

TEST_F(SettingsTest, PrivacyAndUserAgreementHandOverTheAddress) {
    UISetting* form = OpenSettings();
    ASSERT_NE(form, nullptr);
    // Checked first, since an empty address would also satisfy the equality below.
    EXPECT_FALSE(form->UserUrl.empty());
    ASSERT_TRUE(Click(form->Button_User.get()));
    ASSERT_EQ(mPlatform->OpenedUrls().size(), 1u);
    EXPECT_EQ(mPlatform->OpenedUrls()[0], form->UserUrl);
    ASSERT_TRUE(Click(form->Button_Privacy.get()));  // the SDK's own pop-up; no browser
    // The list keeps the earlier address, so a browser opened by this click would make it 2.
    EXPECT_EQ(mPlatform->OpenedUrls().size(), 1u);
}

TEST_F(SettingsTest, CoinPopUpAddsOneCoinPerClickAndCloses) {
    auto* form = dynamic_cast<UIBuyKey*>(Open(UIBuyKey::FormName));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CurrentUIType().UIForms_Type, UIFormType::PopUp);
    Shot("coin");
    auto* get = NodeHelp::GetTheChildNodeComponentScripts<engine::Button>(form->gameObject(), "Button_Get");
    const int before = UserInfo::Key();
    ASSERT_TRUE(Click(get));
    ASSERT_TRUE(Click(get));
    EXPECT_EQ(UserInfo::Key(), before + 2);
    // The form opened earlier is used again below, so the restart must leave it alive; the second
    // count shows that both coins were saved.
    Restart();
    EXPECT_EQ(UserInfo::Key(), before + 2);
    auto* close =
        NodeHelp::GetTheChildNodeComponentScripts<engine::Button>(form->gameObject(), "Button_Close");
    ASSERT_TRUE(Click(close));
    Step();
    EXPECT_FALSE(form->gameObject()->activeSelf());
}

}  // namespace
