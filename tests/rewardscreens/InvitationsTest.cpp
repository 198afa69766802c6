// Invitation codes against the loopback service: the entry pop-up shows the success or fail view as the
// service answers, refuses an empty code, and the code pop-up copies the code and shares it with the
// remote share text filled literally.
#include <cmath>
#include <variant>
#include <string>
#include <vector>

#include "RewardScreensTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "rewards/MMOInviteTask.h"
#include "rewards/MMORespondInviteProgress.h"
#include "rewards/MMOTaskCell.h"
#include "rewards/MMOTaskList.h"
#include "rewards/MMOUIInviteProgress.h"
#include "rewards/MMOUIMain.h"
#include "rewards/MMORequestLogin.h"
#include "rewards/MMOUIInviteCode.h"
#include "rewards/MMOUIInviteVerify.h"
#include "rewards/MMOUITip.h"
#include "rewards/MMOUIWaiting.h"
#include "rewards/MMOUserData.h"
#include "sdk/ORXParams.h"

namespace {

// Invitation codes and invited players are tested here from both ends: entering a code, showing
// and sharing one's own, and the widget that counts invitees. The entry tests get a real code by
// logging in a second player, submit it through the pop-up and wait for the service's answer,
// which sets the result view, the user data and the HUD together. The sharing tests feed the text
// through the agent's config and read back what the agent was given. The invitee test instead
// places its answer in the request manager's cache and makes the service fail, so the numbers stay
// fixed.
class InvitationsTest : public RewardScreensTest {
protected:
    // Another player's code: that player logs in from another device.
    std::string OtherPlayersCode() {
        // A different uid makes the service treat this as another player, whose code the first
        // player can then enter. The answer arrives later, so the function waits for it; on a
        // timeout it returns an empty string, which callers assert against.
        MMORequestLogin login;
        login.uid = "other-device";
        std::string code;
        MMOAPIRequestManager::Instance()->SendRequest<MMORequestLogin, MMORespondLogin>(
            login, [&code](MMORespondLogin answer) { code = answer.MyInviteCode(); });
        EXPECT_TRUE(WaitFor([&code] { return !code.empty(); }));
        return code;
    }
    // Needs the pop-up open on its entry view, as both the input field and the submit button
    // belong to that view.
    void Enter(const std::string& code) {
        auto* input = Part<engine::InputField, MMOUIInviteVerify>("Panel/Verify/IptCode");
        input->SetText(code);
        ASSERT_TRUE(Tap(Part<engine::Button, MMOUIInviteVerify>("Panel/Verify/BtnSubmit")));
    }
    bool Shown(const char* path) const { return Form<MMOUIInviteVerify>()->gameObject()->FindChild(path)->activeSelf(); }
};

TEST_F(InvitationsTest, EnteredCodeShowsTheSuccessOrFailViewAsTheServiceAnswers) {
    LogIn();
    const std::string code = OtherPlayersCode();
    ASSERT_FALSE(code.empty());
    int invited = 0;
    // Counts how often the module announces an accepted invitation: still 0 after the refused
    // code, 1 after the good one.
    module->OnInvited.Add([&invited] { ++invited; });
    // The HUD's invitation button is hidden for a module user; the controller's road opens the pop-up.
    MakeHud();
    btns->DelClickInvitation();
    RunFrames(0.4f);
    ASSERT_TRUE(Open<MMOUIInviteVerify>());
    EXPECT_TRUE(Shown("Panel/Verify"));

    // Empty: the tip, nothing sent.
    const int sent = mServer->RequestCount("setInvite");
    Enter("");
    EXPECT_TRUE(Open<MMOUITip>());
    EXPECT_EQ(Form<MMOUITip>()->Tip(), MMOLangText::Get(MMOUIInviteVerify::EnterCodeTipKey));
    // Gives a request time to reach the service, so the unchanged count shows that none was sent
    // and not merely that none had arrived.
    Pump(0.2);
    EXPECT_EQ(mServer->RequestCount("setInvite"), sent);

    struct Case {
        std::string code;
        bool success;
    };
    // The refused code goes first, because its OK button leads back to the entry view, where the
    // next code can be typed. After the accepted one, OK closes the pop-up, so nothing could
    // follow it.
    const Case cases[] = {{"NOSUCHCODE", false}, {code, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Enter(c.code);
        // The waiting form opens at the submit and closes when the answer arrives, so its closing
        // tells the test that the result view can be read.
        EXPECT_TRUE(Open<MMOUIWaiting>());
        ASSERT_TRUE(WaitFor([this] { return !Open<MMOUIWaiting>(); }));
        EXPECT_TRUE(Shown("Panel/Result"));
        EXPECT_EQ(Shown("Panel/Result/GobSuccess"), c.success);
        EXPECT_EQ(Shown("Panel/Result/GobFail"), !c.success);
        EXPECT_EQ(Form<MMOUIInviteVerify>()->IsSuccess(), c.success);
        EXPECT_EQ(MMOUserData::Instance()->HasBeenInvited(), c.success);
        EXPECT_EQ(invited, c.success ? 1 : 0);
        if (!c.success) Snapshot("invite_fail");
        ASSERT_TRUE(Tap(Part<engine::Button, MMOUIInviteVerify>("Panel/Result/BtnOK")));
        if (!c.success) {
            // Back to the entry view with the text kept.
            EXPECT_TRUE(Shown("Panel/Verify"));
            auto* input = Part<engine::InputField, MMOUIInviteVerify>("Panel/Verify/IptCode");
            EXPECT_EQ(input->text(), c.code);
        }
    }
    RunFrames(0.4f);
    EXPECT_FALSE(Open<MMOUIInviteVerify>());
    EXPECT_FALSE(module->IsOn());
}

// A player outside the module enters a code from the HUD: once the service accepts it the HUD shows
// the module's entry buttons and level bar at once, and the invitation button goes.
TEST_F(InvitationsTest, AnAcceptedCodeRefreshesTheHudAtOnce) {
    agent.configByKey["Invitable"] = "1";
    LogIn();
    const std::string code = OtherPlayersCode();
    ASSERT_FALSE(code.empty());
    // Switched off after the login and before MakeHud, so the HUD is built for a player outside
    // the module who nevertheless has a session to send the code with.
    agent.isMMOUser = false;
    MakeHud();
    ASSERT_FALSE(module->IsAccessible());
    EXPECT_FALSE(btns->HubButton()->gameObject()->activeSelf());
    EXPECT_FALSE(bar->IsShown());
    Snapshot("hud_before_invitation");
    ASSERT_TRUE(Tap(btns->InvitationButton()));
    RunFrames(0.4f);
    ASSERT_TRUE(Open<MMOUIInviteVerify>());
    Enter(code);
    ASSERT_TRUE(WaitFor([this] { return !Open<MMOUIWaiting>(); }));
    ASSERT_TRUE(Form<MMOUIInviteVerify>()->IsSuccess());
    // Checked while the result view is still up: the HUD follows the service's answer and does not
    // wait for the OK tap.
    EXPECT_TRUE(btns->HubButton()->gameObject()->activeSelf());
    EXPECT_TRUE(btns->SkinButton()->gameObject()->activeSelf());
    EXPECT_FALSE(btns->InvitationButton()->gameObject()->activeSelf());
    EXPECT_TRUE(bar->IsShown());
    ASSERT_TRUE(Tap(Part<engine::Button, MMOUIInviteVerify>("Panel/Result/BtnOK")));
    RunFrames(0.4f);
    EXPECT_FALSE(Open<MMOUIInviteVerify>());
    Snapshot("hud_after_invitation");
    // The new entry works straight away.
    ASSERT_TRUE(Tap(btns->HubButton()));
    RunFrames(0.4f);
    EXPECT_TRUE(Open<MMOUIMain>());
}

TEST_F(InvitationsTest, ShareTextIsFilledLiterally) {
    struct Case {
        std::string format;
        std::string shared;
    };
    // Only {0} is replaced, wherever it occurs. Percent signs and {1} pass through untouched,
    // which would fail if the remote text were handed to a printf-style formatter.
    const Case cases[] = {{"Join me with {0}!", "Join me with AB12!"},
                          {"100% fun: {0} %s %n {1}", "100% fun: AB12 %s %n {1}"},
                          {"{0} and {0}", "AB12 and AB12"},
                          {"no placeholder", "no placeholder"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(MMOUIInviteCode::ShareText(c.format, "AB12"), c.shared);
    }
}

TEST_F(InvitationsTest, CodePopupCopiesTheCodeAndSharesIt) {
    // The bare percent sign carries the literal filling through the whole path, from the config to
    // the share call.
    agent.configByKey["ShareContent"] = "Play with me, code {0} (100% free)";
    LogIn();
    module->Enter(0);
    MMOUIInviteCode* form = UI()->OpenUI<MMOUIInviteCode>();
    ASSERT_NE(form, nullptr);
    RunFrames(0.4f);
    const std::string code = MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>()->MyInviteCode();
    ASSERT_FALSE(code.empty());
    // The code is on the clipboard as soon as the pop-up has opened, before any button is tapped.
    EXPECT_EQ(mPlatform->ClipboardText(), code);
    ASSERT_TRUE(Tap(Part<engine::Button, MMOUIInviteCode>("Panel/BtnShare")));
    EXPECT_EQ(agent.Count("Share"), 1);
    EXPECT_EQ(agent.shared, "Play with me, code " + code + " (100% free)");
}

// With no remote value the SDK answers the shipped default, which must take the code.
TEST_F(InvitationsTest, TheShippedShareTextCarriesTheCode) {
    std::string shipped;
    // The defaults are variants, and std::get throws if this one ever stops being a string. A
    // missing key leaves the text empty, which the assertion below catches.
    for (const auto& [key, value] : ORXParams::DefaultParams())
        if (key == "ShareContent") shipped = std::get<std::string>(value);
    ASSERT_FALSE(shipped.empty());
    // Handing the default to the agent stands for the SDK's answer when no remote value is set.
    agent.configByKey["ShareContent"] = shipped;
    LogIn();
    module->Enter(0);
    ASSERT_NE(UI()->OpenUI<MMOUIInviteCode>(), nullptr);
    RunFrames(0.4f);
    const std::string code = MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>()->MyInviteCode();
    ASSERT_FALSE(code.empty());
    ASSERT_TRUE(Tap(Part<engine::Button, MMOUIInviteCode>("Panel/BtnShare")));
    EXPECT_EQ(agent.shared, MMOUIInviteCode::ShareText(shipped, code));
    // The check above would also pass for a default without {0}, since ShareText returns such a
    // text unchanged; this one makes sure the code is really in it.
    EXPECT_NE(agent.shared.find(code), std::string::npos) << agent.shared;
}

}  // namespace

namespace {

// Sets up the invite widget with known invitees: CacheInvitees stores an answer as if the service
// had sent it, and OpenWidget then enters the hub that shows it. The cache has to be filled before
// the hub opens.
class InviteTaskTest : public RewardScreensTest {
protected:
    // One invitee per level, in the given order, with the IDs OV900001, OV900002 and so on. The
    // order matters to the pop-up check, which finds invitees by cell index.
    static void CacheInvitees(const std::vector<int>& levels) {
        MMORespondInviteProgress answer;
        int n = 0;
        for (int level : levels) {
            MMORespondInvitedUser user;
            user.orvikID = "OV90000" + std::to_string(++n);
            user.level = level;
            answer.allUser.push_back(user);
        }
        MMOAPIRequestManager::Instance()->SetData(std::move(answer));
    }
    // Null when the task part is not an MMOTaskList or holds no invite widget. Whether the widget
    // is shown is for the caller to check.
    MMOInviteTask* OpenWidget() {
        module->Enter(0);
        RunFrames(0.4f);
        auto* list = dynamic_cast<MMOTaskList*>(Form<MMOUIMain>()->TaskPart());
        return list ? list->gameObject()->GetComponentInChildren<MMOInviteTask>(true) : nullptr;
    }
};

TEST_F(InviteTaskTest, QualifiedInviteesAgainstTheRemoteNeedsWithZeroOrJunkNeedsGuarded) {
    agent.configByKey["Invitable"] = "1";
    LogIn();
    // Only this one request fails, and only from after the login, so the session itself is set up
    // normally.
    mServer->SetFault("inviteProgress", RewardServer::Fault::Http500);  // the cached answer stays
    struct Case {
        std::string count, level;
        int qualified;
        float fill;
    };
    // With levels 12, 9 and 10 against a need of 10, two qualify, as 10 itself counts, and two of
    // three fill the bar to 2/3. A count of zero keeps the two qualified but leaves the bar empty.
    // A level of zero qualifies nobody, and text that is not a number ends the same way.
    const Case cases[] = {{"3", "10", 2, 2.0f / 3.0f}, {"0", "10", 2, 0.0f}, {"3", "0", 0, 0.0f}, {"x", "y", 0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count + "/" + c.level);
        agent.configByKey["InviteCount"] = c.count;
        agent.configByKey["InviteLevel"] = c.level;
        CacheInvitees({12, 9, 10});
        MMOInviteTask* widget = OpenWidget();
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->gameObject()->activeInHierarchy());
        widget->Refresh();
        EXPECT_EQ(widget->QualifiedCount(), c.qualified);
        auto* fill = widget->gameObject()->FindChild("BtnProgress/ImgProgress")->GetComponent<engine::Image>();
        EXPECT_NEAR(fill->fillAmount(), c.fill, 1e-4);
        // Dividing by a count of zero would give infinity or not-a-number here, which a fill
        // amount must never hold.
        EXPECT_TRUE(std::isfinite(fill->fillAmount()));
        // The hub is closed and its pop-out run to the end, so the next case opens it afresh with
        // its own needs and invitees.
        module->CloseHub();
        module->Exit();
        RunFrames(0.4f);
    }

    // The progress pop-up: one cell per invitee, the level-9 one without the finished mark.
    agent.configByKey["InviteCount"] = "3";
    agent.configByKey["InviteLevel"] = "10";
    CacheInvitees({12, 9, 10});
    MMOInviteTask* widget = OpenWidget();
    ASSERT_TRUE(Tap(widget->gameObject()->FindChild("BtnProgress")->GetComponent<engine::Button>()));
    RunFrames(0.4f);
    ASSERT_TRUE(Open<MMOUIInviteProgress>());
    // The cells follow the order of the cached invitees, so index 1 is the level 9 player and
    // index 0 the level 12 one.
    auto cells = Form<MMOUIInviteProgress>()->List()->Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(TextOf(cells[1]->gameObject()->FindChild("ProgressBg/TxtProgress")->GetComponent<engine::Text>()),
              MMOLangText::GetFormat(MMOTaskCell::CountFormatKey, {"9", "10"}));
    // Level 9 falls short of the needed 10, so its mark stays hidden, while level 12 shows it.
    EXPECT_FALSE(cells[1]->gameObject()->FindChild("GobFinished")->activeSelf());
    EXPECT_TRUE(cells[0]->gameObject()->FindChild("GobFinished")->activeSelf());
    Snapshot("invite_progress");
}

}  // namespace
