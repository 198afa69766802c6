// The referee, its zones and the countdown, on small hand-made levels: the first fail or the countdown's
// end decides, win zones count towards the stay count, zones sleep until the line is finished and fire
// once per arming, and the countdown shows whole seconds left and ends in the first frame at its end.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "lines/Countdown.h"
#include "lines/LevelTrigger.h"
#include "lines/RefreeLogic.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class RefereeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Time::SetFixedDeltaTime(0.02f);
        EventUtil::AddListener(GameEventID::GameWin, [this](const std::any& a) {
            ++wins;
            winText = a.type() == typeid(std::string) ? std::any_cast<std::string>(a) : "?";
        });
        EventUtil::AddListener(GameEventID::GameFail, [this](const std::any&) { ++fails; });
        level = GameObject::Create("Level");
    }
    void TearDown() override {
        EventUtil::Clear();
        EngineTest::TearDown();
    }
    LevelTrigger* Zone(const char* name, LevelTriggerType kind, TagType tag, TriggerType when, Vector2 at) {
        GameObject* go = GameObject::Create(name, level);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({2, 2});
        box->SetIsTrigger(true);
        auto* zone = go->AddComponent<LevelTrigger>();
        zone->LvTriggerType = kind;
        zone->mTriggerConfig = {tag, when};
        zone->triggerStringTag = name;
        return zone;
    }
    RefreeLogic* Referee(bool isWin = true, int stay = 1) {
        GameObject* go = GameObject::Create("Referee", level);
        go->SetActive(false);
        auto* r = go->AddComponent<RefreeLogic>();
        r->isWin = isWin;
        r->triggerStayCount = stay;
        go->SetActive(true);
        return r;
    }
    // A body tagged `tag` that falls from `y` through the column at `x`.
    static GameObject* Drop(const char* tag, float x, float y) {
        GameObject* go = GameObject::Create(tag);
        go->SetTag(tag);
        go->transform()->SetPosition({x, y, 0});
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        return go;
    }
    static void EndDrag() { EventUtil::SendMessage(GameEventID::EndDrag); }
    static void TimerEnd() { EventUtil::SendMessage(GameEventID::TimerEnd); }

    GameObject* level = nullptr;
    int wins = 0, fails = 0;
    std::string winText = "unset";
};

TEST_F(RefereeTest, WithTheDefaultsTheCountdownsEndWinsWithTheEmptyText) {
    Zone("Pit", LevelTriggerType::Fail, TagType::Player, TriggerType::Enter, {5, 0});
    RefreeLogic* ref = Referee();
    EXPECT_EQ(ref->winTriggerTotal, 0);
    EndDrag();
    Engine::RunFor(0.5f, 0.02f);
    TimerEnd();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(winText, "");
    TimerEnd();  // decided: ignored
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(fails, 0);
}

TEST_F(RefereeTest, AFailZoneDecidesAtOnceOnlyAfterTheLineAndDisarmsTheOthers) {
    LevelTrigger* pit = Zone("Pit", LevelTriggerType::Fail, TagType::Player, TriggerType::Enter, {0, 0});
    LevelTrigger* goal = Zone("Goal", LevelTriggerType::Win, TagType::Player, TriggerType::Enter, {4, 0});
    RefreeLogic* ref = Referee();
    ASSERT_EQ(ref->levelTriggers.size(), 2u);
    EXPECT_EQ(ref->winTriggerTotal, 1);

    // Before the line is finished a contact counts for nothing, and the zone does not fire for it later.
    Drop("Player", 0, 0.5f);
    Engine::RunFor(0.1f, 0.02f);
    EndDrag();
    Engine::RunFor(0.5f, 0.02f);
    EXPECT_EQ(fails, 0);
    EXPECT_TRUE(pit->isTrigger);

    // A fresh contact after arming fails the level at once; the later countdown end is ignored.
    Drop("Player", 0, 3);
    Engine::RunFor(1.0f, 0.02f);
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(ref->isStopped);
    EXPECT_FALSE(goal->isTrigger);
    Drop("Player", 4, 3);
    Engine::RunFor(1.0f, 0.02f);
    TimerEnd();
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(fails, 1);
}

class StayCountTest : public RefereeTest, public ::testing::WithParamInterface<int> {};

TEST_P(StayCountTest, WinZonesCountAgainstTheStayCount) {
    const int winContacts = GetParam();
    const bool won = winContacts >= 2;
    Zone("GoalA", LevelTriggerType::Win, TagType::Rock, TriggerType::Enter, {-3, 0});
    Zone("GoalB", LevelTriggerType::Win, TagType::Rock, TriggerType::Enter, {3, 0});
    Zone("Stay", LevelTriggerType::Fail, TagType::Rock, TriggerType::Stay, {0, 0});
    Referee(false, 2);
    EndDrag();
    Drop("Rock", -3, 3);
    if (winContacts > 1) Drop("Rock", 3, 3);
    Drop("Rock", 0, 3);  // a Stay zone never fires
    Engine::RunFor(1.5f, 0.02f);
    TimerEnd();
    EXPECT_EQ(wins, won ? 1 : 0);
    EXPECT_EQ(fails, won ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Contacts, StayCountTest, ::testing::Values(1, 2));

TEST_F(RefereeTest, ExitZonesFireOnLeavingAndLineFailZonesWaitForTheRemoteSwitch) {
    LevelTrigger* start = Zone("Start", LevelTriggerType::Fail, TagType::Rock, TriggerType::Exit, {0, 0});
    Zone("LineTrap", LevelTriggerType::Fail, TagType::Line, TriggerType::Enter, {5, 0});
    Referee();
    GameObject* rock = Drop("Rock", 0, 0);
    rock->GetComponent<Rigidbody2D>()->SetIsKinematic(true);
    GameObject* line = Drop("Line", 5, 3);
    EndDrag();
    Engine::RunFor(1.0f, 0.02f);
    // With LineIsTrigger at its default 0 a line never fails a level; the zone stays armed.
    EXPECT_EQ(fails, 0);
    EXPECT_TRUE(line);
    rock->GetComponent<Rigidbody2D>()->SetIsKinematic(false);
    Engine::RunFor(1.0f, 0.02f);
    EXPECT_EQ(fails, 1);
    EXPECT_FALSE(start->isTrigger);
}

TEST_F(RefereeTest, TheCountdownShowsWholeSecondsAndEndsInTheFirstFrameAtItsEnd) {
    GameObject* holder = GameObject::Create("Countdown");
    GameObject* textObject = GameObject::Create("Txt", holder);
    auto* text = textObject->AddComponent<Text>();
    holder->SetActive(false);
    auto* countdown = holder->AddComponent<Countdown>();
    countdown->timerText = text;
    holder->SetActive(true);
    EXPECT_FALSE(textObject->activeSelf());  // stopped when created
    int ends = 0;
    EventUtil::AddListener(GameEventID::TimerEnd, [&](const std::any&) { ++ends; });

    countdown->SetTimer(3, 0);
    EXPECT_TRUE(textObject->activeSelf());
    std::string shown;
    int frames = 0;
    while (ends == 0 && frames < 400) {
        Engine::Tick(0.125f);
        ++frames;
        if (!text->text().empty() && (shown.empty() || shown.back() != text->text().back())) shown += text->text();
    }
    EXPECT_EQ(shown, "321");
    EXPECT_EQ(frames, 24);  // 3 s in steps of 0.125 s: the end comes with the frame that reaches 0
    EXPECT_EQ(text->text(), "");
    EXPECT_FALSE(textObject->activeSelf());

    // Restarting while running starts from the new value; game time standing still stops it.
    countdown->SetTimer(5, 0);
    Engine::RunFor(1.0f, 0.1f);
    countdown->SetTimer(2, 0);
    Time::SetTimeScale(0);
    Engine::RunFor(5.0f, 0.1f);
    EXPECT_EQ(ends, 1);
    Time::SetTimeScale(1);
    Engine::RunFor(2.05f, 0.1f);
    EXPECT_EQ(ends, 2);
}

}  // namespace
