// The HUD's module pieces from their template: the entry buttons (shown by the module's state, each
// opening its screen through a tap), and the level bar's segment, spot and fill arithmetic.
#include <string>
#include <utility>
#include <vector>

#include "RewardScreensTest.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "rewards/MMOBtns.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMOLevelBar.h"
#include "rewards/MMOLevelSpot.h"
#include "rewards/MMOUIMain.h"
#include "rewards/MMOUITop.h"

namespace {

// The tests bring the module into a chosen state, build the HUD with MakeHud, and read the entry
// buttons and the level bar from it. The state has to be set first, because the pieces show or
// hide themselves and log their entries while the HUD is being built. The level bar tests then
// call InitBar with their own level, a segment length of 20 and a spot every 5 levels, and compare
// the segment, spots, marks and fill with worked values.
class HudPiecesTest : public RewardScreensTest {
protected:
    std::vector<int> SpotLevels() const {
        std::vector<int> out;
        for (const auto& s : bar->Spots()) out.push_back(s->Level());
        return out;
    }
    // One flag per spot, in the same order as SpotLevels, so the two lists can be read side by
    // side.
    std::vector<bool> Marks() const {
        std::vector<bool> out;
        for (const auto& s : bar->Spots()) out.push_back(s->IsPassedShown());
        return out;
    }

};

TEST_F(HudPiecesTest, WithTheModuleOffEveryPieceIsHiddenAndNoEntryIsLogged) {
    // The config allows invitations here, so the hidden invitation button is down to the module's
    // state and not to the config.
    agent.configByKey["Invitable"] = "1";
    module->EnableMMO(false, true);
    module->Init(&agent, {});
    MakeHud();
    EXPECT_FALSE(btns->HubButton()->gameObject()->activeSelf());
    EXPECT_FALSE(btns->SkinButton()->gameObject()->activeSelf());
    EXPECT_FALSE(btns->InvitationButton()->gameObject()->activeSelf());
    EXPECT_FALSE(bar->IsShown());
    for (const std::string& call : agent.calls) {
        EXPECT_EQ(call.find(std::string(MMOBtns::HubEntryShownValue)), std::string::npos) << call;
        EXPECT_EQ(call.find(std::string(MMOBtns::SkinEntryShownValue)), std::string::npos) << call;
    }
    // -1 stands for no answer yet; the callback's bool turns it into 0 or 1, so a missing call and
    // a false answer stay apart.
    int answer = -1;
    bar->PassLevel(5, [&answer](bool reached) { answer = reached; });
    EXPECT_EQ(answer, 0);  // at once, without a tween
}

TEST_F(HudPiecesTest, EntryButtonsShowWhileAccessibleAndOpenTheHubOnTheirPart) {
    agent.configByKey["Invitable"] = "1";
    LogIn();
    // The log's length before the HUD is built; counting from here leaves out whatever the login
    // logged.
    const int logged = static_cast<int>(agent.calls.size());
    MakeHud();
    EXPECT_TRUE(btns->HubButton()->gameObject()->activeSelf());
    EXPECT_TRUE(btns->SkinButton()->gameObject()->activeSelf());
    EXPECT_FALSE(btns->InvitationButton()->gameObject()->activeSelf());  // accessible: no code to enter
    int entryEvents = 0;
    for (size_t i = static_cast<size_t>(logged); i < agent.calls.size(); ++i)
        entryEvents += agent.calls[i].find(std::string(MMOBtns::HubEntryShownValue)) != std::string::npos ||
                       agent.calls[i].find(std::string(MMOBtns::SkinEntryShownValue)) != std::string::npos;
    // A call holding either value counts once, so two entries means one logged call for each of
    // the two visible buttons.
    EXPECT_EQ(entryEvents, 2);
    Snapshot("hud_main_screen");

    ASSERT_TRUE(Tap(btns->HubButton()));
    RunFrames(0.4f);
    EXPECT_TRUE(Open<MMOUIMain>());
    EXPECT_TRUE(Open<MMOUITop>());
    EXPECT_TRUE(module->IsOn());
}

// The module's pieces sit on the combat HUD beside its own controls: the level bar and the entry
// buttons cover neither the Settings button, the level title, the start button nor the element row.
TEST_F(HudPiecesTest, LevelBarAndButtonsLeaveTheCombatHudControlsVisible) {
    agent.configByKey["Invitable"] = "1";
    LogIn();
    MakeHud();
    ASSERT_TRUE(bar->IsShown());
    const auto* form = engine::Resources::Load<engine::GameObject>("ui/forms/UIMain");
    ASSERT_NE(form, nullptr);
    // Placed under the HUD's own parent, so the rectangles of both are compared in the same screen
    // space; the Frame after it lets the layout settle before they are read.
    engine::GameObject* combat = engine::Instantiate(form, hud->transform()->parent());
    Frame();
    auto screenRect = [](engine::GameObject* go) {
        return engine::RectTransformUtility::ScreenRect(go->GetComponent<engine::RectTransform>());
    };
    // The comparisons are strict, so two rectangles that only share an edge do not count as
    // overlapping.
    auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    };
    // The level bar has to stay first: the checks below take it with front() and start the loop
    // over the buttons at index 1.
    std::vector<std::pair<std::string, engine::Rect>> pieces = {{"level bar", screenRect(bar->gameObject())}};
    for (engine::Button* b : {btns->HubButton(), btns->SkinButton(), btns->InvitationButton()})
        pieces.emplace_back(b->gameObject()->name(), screenRect(b->gameObject()));
    for (const char* path : {"Btn_Setting", "Panel_Level", "Btn_Start", "Btn_BackHome", "Panel_Magic"}) {
        engine::GameObject* control = combat->FindChild(path);
        ASSERT_NE(control, nullptr) << path;
        const engine::Rect r = screenRect(control);
        // A control with no width would make the overlap check say little, so its layout is
        // confirmed first.
        ASSERT_GT(r.width, 0) << path;
        for (const auto& [name, piece] : pieces)
            EXPECT_FALSE(overlap(piece, r)) << name << " covers " << path;
    }
    // On screen, and clear of each other.
    const engine::Rect barRect = pieces.front().second;
    // The test screen is 540 by 960, and the bar has to lie wholly within it.
    EXPECT_GE(barRect.xMin(), 0);
    EXPECT_LE(barRect.xMax(), 540);
    EXPECT_GE(barRect.yMin(), 0);
    EXPECT_LE(barRect.yMax(), 960);
    for (size_t i = 1; i < pieces.size(); ++i)
        EXPECT_FALSE(overlap(barRect, pieces[i].second)) << pieces[i].first;
    Snapshot("hud_on_combat");
}

TEST_F(HudPiecesTest, LevelBarSegmentsSpotsAndFill) {
    LogIn();
    MakeHud();
    struct Case {
        int level;
        int start, end;
        std::vector<int> spots;
        float fill;
        std::vector<bool> marks;
    };
    // The fill counts levels already passed: at level 6 five of 20 are done, giving 0.25, and at
    // level 20 it is 19 of 20, giving 0.95. Level 20 therefore still belongs to the segment 0 to
    // 20, and 21 opens the next. A spot is marked only once its level is below the current one, so
    // at 45 the spot 45 is still unmarked.
    const Case cases[] = {
        {1, 0, 20, {5, 10, 15, 20}, 0.0f, {false, false, false, false}},
        {6, 0, 20, {5, 10, 15, 20}, 0.25f, {true, false, false, false}},
        {20, 0, 20, {5, 10, 15, 20}, 0.95f, {true, true, true, false}},
        {21, 20, 40, {25, 30, 35, 40}, 0.0f, {false, false, false, false}},
        {45, 40, 60, {45, 50, 55, 60}, 0.2f, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The same bar is set up again for each case, so its spots must be replaced and not added
        // to; four are expected every time.
        bar->InitBar(c.level, 20, 5);
        EXPECT_EQ(bar->StartLevel(), c.start);
        EXPECT_EQ(bar->EndLevel(), c.end);
        EXPECT_EQ(SpotLevels(), c.spots);
        EXPECT_FLOAT_EQ(bar->Fill(), c.fill);
        EXPECT_EQ(Marks(), c.marks);
        Frame();
    }
    // The four spots sit at -255, -30, 195 and 420 along the track, labelled with the level prefix.
    const float xs[] = {-255, -30, 195, 420};
    // The bar still holds the last case, level 45, which is why the first spot's label below ends
    // in 45. Neighbouring spots are 225 apart.
    for (size_t i = 0; i < 4; ++i) {
        auto* rect = bar->Spots()[i]->GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, xs[i]);
    }
    EXPECT_EQ(bar->Spots()[0]->Label()->text(), MMOLangText::Get(MMOLevelSpot::LevelPrefixKey) + "45");
}

TEST_F(HudPiecesTest, PassLevelTweensTheFillThenTellsWhetherASpotWasReached) {
    LogIn();
    MakeHud();
    struct Case {
        int init, passed;
        float fillAfter;
        bool reached;
        int marked;
    };
    // Passing a level counts that level as done, so the fill ends one level further than InitBar
    // puts it: 5 of 20 gives 0.25 and 7 of 20 gives 0.35. The answer is true only when the passed
    // level is itself a spot; 7 is not, though spot 5 stays marked.
    const Case cases[] = {{5, 5, 0.25f, true, 1}, {20, 20, 1.0f, true, 4}, {7, 7, 0.35f, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passed);
        bar->InitBar(c.init, 20, 5);
        int answer = -1;
        bar->PassLevel(c.passed, [&answer](bool reached) { answer = reached; });
        // PassLevel returns before the callback runs. The answer is still out after 0.2 s and has
        // come by 0.4 s, once the fill has arrived.
        EXPECT_EQ(answer, -1);
        RunFrames(0.2f);
        EXPECT_EQ(answer, -1);  // still filling
        RunFrames(0.2f);
        EXPECT_EQ(answer, c.reached ? 1 : 0);
        EXPECT_NEAR(bar->Fill(), c.fillAfter, 1e-4);
        int marked = 0;
        for (bool m : Marks()) marked += m;
        EXPECT_EQ(marked, c.marked);
    }
}

}  // namespace
