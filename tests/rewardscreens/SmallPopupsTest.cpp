// The module's small pop-ups: the profile editor (its refusals, saving, the request to the service and
// its resend after a failure), the toast, the new-task announcement and the contact link.
#include <cstdlib>
#include <string>

#include "RewardScreensTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "rewards/MMOTableTask.h"
#include "rewards/MMOTaskList.h"
#include "rewards/MMOUIFill.h"
#include "rewards/MMOUIHelp.h"
#include "rewards/MMOUIMain.h"
#include "rewards/MMOUINewTask.h"
#include "rewards/MMOUITip.h"
#include "rewards/MMOUserData.h"

namespace {

class SmallPopupsTest : public RewardScreensTest {
protected:
    void OpenFill() {
        module->Enter(0);
        RunFrames(0.4f);
        ASSERT_TRUE(Tap(Part<engine::Button, MMOUIMain>("Panel/Identity/BtnEdit")));
        RunFrames(0.4f);
        ASSERT_TRUE(Open<MMOUIFill>());
    }
    void Type(const std::string& text) {
        auto* input = Part<engine::InputField, MMOUIFill>("Panel/IptUsername");
        input->SetText(text);
    }
    bool SubmitFill() { return Tap(Part<engine::Button, MMOUIFill>("Panel/BtnSubmit")); }
    std::string ServerName() const {
        auto id = mServer->Find(Uid());
        return id ? id->outworldId : std::string();
    }
};

TEST_F(SmallPopupsTest, ProfileEditorRefusesAnEmptyNameAndSavesOtherwise) {
    LogIn("Neo");
    OpenFill();
    auto* input = Part<engine::InputField, MMOUIFill>("Panel/IptUsername");
    EXPECT_EQ(input->text(), "Neo");
    Snapshot("fill");

    // Only strip text: the tip, nothing saved.
    Type("   ");
    ASSERT_TRUE(SubmitFill());
    EXPECT_TRUE(Open<MMOUITip>());
    EXPECT_EQ(Form<MMOUITip>()->Tip(), MMOLangText::Get(MMOUIFill::EnterNameTipKey));
    EXPECT_EQ(MMOUserData::Instance()->Username(), "Neo");
    EXPECT_TRUE(Open<MMOUIFill>());

    // Female, same name: saved and logged, no request.
    ASSERT_TRUE(Tap(Part<engine::Button, MMOUIFill>("Panel/BtnFemale")));
    auto* maleIcon = Part<engine::Image, MMOUIFill>("Panel/BtnMale/Images/Icon");
    auto* femaleIcon = Part<engine::Image, MMOUIFill>("Panel/BtnFemale/Images/Icon");
    EXPECT_NE(maleIcon->material(), nullptr);   // grayed
    EXPECT_EQ(femaleIcon->material(), nullptr);  // in colour
    Type("Neo");
    const int requests = mServer->RequestCount("setOutworldId");
    ASSERT_TRUE(SubmitFill());
    EXPECT_EQ(MMOUserData::Instance()->Sex(), 0);
    Pump(0.3);
    EXPECT_EQ(mServer->RequestCount("setOutworldId"), requests);
    RunFrames(0.4f);
    EXPECT_FALSE(Open<MMOUIFill>());
    // The hub's identity line follows.
    EXPECT_TRUE(Form<MMOUIMain>()->gameObject()->FindChild("Panel/Identity/GobFemale")->activeSelf());

    // A new name is sent to the service.
    OpenFill();
    Type("Trinity");
    ASSERT_TRUE(SubmitFill());
    ASSERT_TRUE(WaitFor([this] { return ServerName() == "Trinity"; }));
    EXPECT_EQ(MMOUserData::Instance()->Username(), "Trinity");
}

// A module player who never gave a name registers through the profile editor: the HUD's level bar,
// hidden until then, shows once the name is submitted.
TEST_F(SmallPopupsTest, RegisteringInTheProfileEditorShowsTheLevelBar) {
    LogIn("");
    MakeHud();
    ASSERT_FALSE(MMOUserData::Instance()->HasRegistered());
    EXPECT_FALSE(bar->IsShown());
    OpenFill();
    Type("Morpheus");
    ASSERT_TRUE(SubmitFill());
    EXPECT_TRUE(MMOUserData::Instance()->HasRegistered());
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->Spots().size(), 4u);
}

// The choice not made is drawn grey on screen, the one made in its colour.
TEST_F(SmallPopupsTest, TheProfileEditorDrawsTheChoiceNotMadeInGrey) {
    LogIn("Neo");
    OpenFill();
    auto pixelOf = [this](const char* path) {
        auto* rect = Part<engine::RectTransform, MMOUIFill>(path);
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(rect);
        // Near the icon's corner, off its mark; pixel rows run from the top.
        return mTarget.ReadPixel(static_cast<int>(r.x + 6), 960 - static_cast<int>(r.y + 6));
    };
    struct Case {
        const char* tap;
        const char* gray;
        const char* colour;
    };
    const Case cases[] = {{"Panel/BtnFemale", "Panel/BtnMale/Images/Icon", "Panel/BtnFemale/Images/Icon"},
                          {"Panel/BtnMale", "Panel/BtnFemale/Images/Icon", "Panel/BtnMale/Images/Icon"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        ASSERT_TRUE(Tap(Part<engine::Button, MMOUIFill>(c.tap)));
        Frame();
        ASSERT_TRUE(mFrontend.RenderOffscreen(mTarget));
        const engine::Color32 gray = pixelOf(c.gray);
        EXPECT_NEAR(gray.r, gray.g, 2);
        EXPECT_NEAR(gray.g, gray.b, 2);
        EXPECT_GT(gray.r, 60);  // grey, not dark
        const engine::Color32 colour = pixelOf(c.colour);
        EXPECT_GT(std::abs(colour.r - colour.b), 40)
            << int(colour.r) << "," << int(colour.g) << "," << int(colour.b);
    }
}

TEST_F(SmallPopupsTest, ANameWhoseSendFailedIsSentAgainEvenWhenUnchanged) {
    LogIn("Neo");
    OpenFill();
    mServer->SetFault("setOutworldId", RewardServer::Fault::Http500);
    Type("Morpheus");
    ASSERT_TRUE(SubmitFill());
    ASSERT_TRUE(WaitFor([this] { return !Form<MMOUIFill>()->IsOpened() && Form<MMOUIFill>()->IsSendPending(); }));
    EXPECT_NE(ServerName(), "Morpheus");
    mServer->ClearFaults();

    OpenFill();
    Type("Morpheus");  // unchanged since the last submit
    ASSERT_TRUE(SubmitFill());
    ASSERT_TRUE(WaitFor([this] { return ServerName() == "Morpheus"; }));
    EXPECT_FALSE(Form<MMOUIFill>()->IsSendPending());
}

TEST_F(SmallPopupsTest, ASecondTipRestartsTheToast) {
    LogIn();
    module->Enter(0);  // tips show only while a module screen is on
    module->ShowTip("first");
    RunFrames(0.6f);
    auto* bg = Part<engine::RectTransform, MMOUITip>("Bg");
    EXPECT_NEAR(bg->anchoredPosition().y, 100.0f, 0.01f);
    module->ShowTip("second");
    EXPECT_EQ(Form<MMOUITip>()->Tip(), "second");
    EXPECT_NEAR(bg->anchoredPosition().y, -100.0f, 0.01f);
    RunFrames(1.5f);
    EXPECT_TRUE(Open<MMOUITip>());
    RunFrames(0.2f);
    EXPECT_FALSE(Open<MMOUITip>());
}

TEST_F(SmallPopupsTest, RedeemIntoANewGroupAnnouncesTheNextTask) {
    LogIn();
    module->Enter(0);
    RunFrames(0.4f);
    auto* list = dynamic_cast<MMOTaskList*>(Form<MMOUIMain>()->TaskPart());
    ASSERT_NE(list, nullptr);
    auto data = MMOUserData::Instance();
    // Move the video chain on to its rank step (same group), finish it and redeem: the next row is of
    // another group, so the announcement opens with its description and icon.
    for (const MMOTaskRecord& r : data->TaskRecordList())
        if (r.TaskID == 202) data->ModifyTaskRecord(r.RecordID, 212);
    for (const MMOTaskRecord& r : data->TaskRecordList())
        if (r.TaskID == 212) data->SetTaskValue(r.RecordKey(), 1000);
    list->LoadData();
    int index = -1;
    for (size_t i = 0; i < list->Records().size(); ++i)
        if (list->Records()[i].TaskID == 212) index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    list->Redeem(index);
    ASSERT_TRUE(Open<MMOUINewTask>());
    EXPECT_EQ(TextOf(Part<engine::Text, MMOUINewTask>("Panel/TxtContent")),
              "New task: get into the top 100.");
    EXPECT_TRUE(Form<MMOUINewTask>()->gameObject()->FindChild("Panel/ImgTaskIcon")->activeSelf());
    RunFrames(0.4f);
    Snapshot("new_task");

    Form<MMOUINewTask>()->ConfigInfo("done", MMOTaskType::Final);
    EXPECT_FALSE(Form<MMOUINewTask>()->gameObject()->FindChild("Panel/ImgTaskIcon")->activeSelf());
    EXPECT_EQ(TextOf(Part<engine::Text, MMOUINewTask>("Panel/TxtHead")), MMOLangText::Get(MMOUINewTask::FinalHeadKey));
    ASSERT_TRUE(Tap(Part<engine::Button, MMOUINewTask>("Panel/BtnOK")));
    RunFrames(0.4f);
    EXPECT_FALSE(Open<MMOUINewTask>());
}

// A chain that steps into the shipped rank row from another group announces it with the points still
// missing filled in.
TEST_F(SmallPopupsTest, ARankAnnouncementTellsThePointsStillMissing) {
    LogIn();
    const MMODataTask* rank = MMOTableTask::Instance()->GetData(212);
    ASSERT_NE(rank, nullptr);
    const std::string desc = rank->TaskDesc;
    MMOTableTask::LoadFromText(R"({"mDataList":[
        {"TaskID":202,"GroupID":3,"TaskType":"WatchRV","TaskName":"Watch 3 videos","TargetNum":3,"NextTaskID":212},
        {"TaskID":212,"GroupID":9,"TaskType":"RiseRank","TaskName":"Raise your score to 1000","TaskDesc":")" +
                               desc +
                               R"(","TargetNum":1000,"InitialMin":600,"InitialMax":600,"NextTaskID":0}]})");
    module->Enter(0);
    RunFrames(0.4f);
    auto* list = dynamic_cast<MMOTaskList*>(Form<MMOUIMain>()->TaskPart());
    ASSERT_NE(list, nullptr);
    auto data = MMOUserData::Instance();
    for (const MMOTaskRecord& r : data->TaskRecordList())
        if (r.TaskID == 202) data->SetTaskValue(r.RecordKey(), 3);
    list->LoadData();
    int index = -1;
    for (size_t i = 0; i < list->Records().size(); ++i)
        if (list->Records()[i].TaskID == 202) index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    list->Redeem(index);
    ASSERT_TRUE(Open<MMOUINewTask>());
    EXPECT_EQ(TextOf(Part<engine::Text, MMOUINewTask>("Panel/TxtContent")),
              "New task: raise your score to 1000 (400 to go).");
    MMOTableTask::ResetForTests();
}

TEST_F(SmallPopupsTest, ContactButtonOpensTheSupportMailLink) {
    LogIn();
    mPlatform->SetProductName("Element Lines");
    module->Enter(0);
    RunFrames(0.4f);
    ASSERT_TRUE(Tap(Part<engine::Button, MMOUIMain>("Panel/BtnHelp")));
    RunFrames(0.4f);
    ASSERT_TRUE(Open<MMOUIHelp>());
    ASSERT_TRUE(Tap(Part<engine::Button, MMOUIHelp>("Panel/BtnContact")));
    ASSERT_FALSE(mPlatform->OpenedUrls().empty());
    EXPECT_EQ(mPlatform->OpenedUrls().back(), "mailto:support@example.com?subject=Element%20Lines");
    Snapshot("help");
}

}  // namespace
