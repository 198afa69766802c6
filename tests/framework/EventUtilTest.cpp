// The event bus: order, duplicates, keys of different enums, handler identity, changes during a send,
// a failing handler and sends from other threads.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "support/EngineTest.h"

namespace {

// Drives the event bus through subscribers that append what they heard to one shared list, so a
// test can read both the order and the number of calls from a single vector. Listeners are added
// under an enum value, a send may carry an argument inside std::any, and the list is then compared
// with the expected strings. The fixture empties the list before each test, and tests that send
// repeatedly clear it between sends. Subscribers are engine components, a plain struct and
// lambdas; a lambda that has to be removed is removed by its token.
std::vector<std::string> gHeard;

class Hearer : public engine::Behaviour {
    ENGINE_TYPE(Hearer, engine::Behaviour)
public:
    std::string label = "h";
    // The pointer form of any_cast gives null for an empty or differently typed argument instead
    // of throwing, so one handler serves sends with and without a number.
    void OnEvent(const std::any& arg) {
        const int* number = std::any_cast<int>(&arg);
        gHeard.push_back(number ? label + ":" + std::to_string(*number) : label);
    }
};
ENGINE_REGISTER_TYPE(Hearer) {}

// A plain (non-engine) subscriber.
struct Screen {
    std::string label;
    void OnCoin(std::any) { gHeard.push_back(label); }
};

Hearer* MakeHearer(const std::string& label) {
    auto* h = engine::GameObject::Create(label)->AddComponent<Hearer>();
    h->label = label;
    return h;
}

class EventUtilTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is a global that outlives the fixture, so entries from one test would otherwise
        // show up in the next test of the same process.
        gHeard.clear();
    }
};

using Heard = std::vector<std::string>;

}  // namespace

TEST_F(EventUtilTest, HandlersRunInOrderAddedWithTheArgument) {
    Hearer* a = MakeHearer("a");
    Hearer* b = MakeHearer("b");
    // b is added first although a was created first, so the expected order can only come from
    // registration.
    EventUtil::AddListener(UIEventID::Coin, b, &Hearer::OnEvent);
    EventUtil::AddListener(UIEventID::Coin, a, &Hearer::OnEvent);
    EventUtil::SendMessage(UIEventID::Coin, 5);
    EXPECT_EQ(gHeard, (Heard{"b:5", "a:5"}));
    gHeard.clear();
    EventUtil::SendMessage(UIEventID::Coin);
    EXPECT_EQ(gHeard, (Heard{"b", "a"}));
}

TEST_F(EventUtilTest, DuplicateRunsTwiceAndOneRemoveTakesBothAndDropsTheEntry) {
    Hearer* a = MakeHearer("a");
    EventUtil::AddListener(GameEventID::EndDrag, a, &Hearer::OnEvent);
    // The repeated pair of object and method is kept as a second entry, so one send calls it
    // twice.
    EventUtil::AddListener(GameEventID::EndDrag, a, &Hearer::OnEvent);
    EventUtil::SendMessage(GameEventID::EndDrag);
    EXPECT_EQ(gHeard, (Heard{"a", "a"}));
    EventUtil::RemoveListener(GameEventID::EndDrag, a, &Hearer::OnEvent);
    EXPECT_FALSE(EventUtil::HasListener(GameEventID::EndDrag));
    gHeard.clear();
    // Sending an event that has no handlers left is allowed and calls nobody.
    EventUtil::SendMessage(GameEventID::EndDrag);
    EXPECT_TRUE(gHeard.empty());
}

TEST_F(EventUtilTest, EqualValuesOfDifferentEnumsAreDifferentEvents) {
    Hearer* drag = MakeHearer("drag");
    Hearer* coin = MakeHearer("coin");
    EventUtil::AddListener(GameEventID::StartDrag, drag, &Hearer::OnEvent);
    EventUtil::AddListener(UIEventID::Coin, coin, &Hearer::OnEvent);
    // If keys were compared by number alone, this send would also reach the Coin handler and
    // record "coin".
    EventUtil::SendMessage(GameEventID::StartDrag);
    EXPECT_EQ(gHeard, (Heard{"drag"}));
    EXPECT_TRUE(EventUtil::HasListener(UIEventID::Coin));
    EXPECT_FALSE(EventUtil::HasListener(UIEventID::OpenUIWin));
}

TEST_F(EventUtilTest, HandlerIdentityIsObjectAndOperation) {
    Screen first{"first"}, second{"second"};
    EventUtil::AddListener(UIEventID::Coin, &first, &Screen::OnCoin);
    EventUtil::RemoveListener(UIEventID::Coin, &second, &Screen::OnCoin);  // same class, other object
    EventUtil::SendMessage(UIEventID::Coin);
    EXPECT_EQ(gHeard, (Heard{"first"}));
    Screen* again = &first;  // a handler made afresh from the same object and operation
    EventUtil::RemoveListener(UIEventID::Coin, again, &Screen::OnCoin);
    EXPECT_FALSE(EventUtil::HasListener(UIEventID::Coin));
    // Removing what isn't there does nothing.
    EventUtil::RemoveListener(UIEventID::Coin, again, &Screen::OnCoin);
}

TEST_F(EventUtilTest, HandlerAddedDuringASendRunsFromTheNextSend) {
    Hearer* late = MakeHearer("late");
    EventUtil::AddListener(GameEventID::GameWin, [late](const std::any&) {
        gHeard.push_back("adder");
        // The send in progress works on the handlers present when it began. The first send records
        // only "adder"; the second finds one copy of late while this line adds another, so a third
        // would record "late" twice.
        EventUtil::AddListener(GameEventID::GameWin, late, &Hearer::OnEvent);
    });
    EventUtil::SendMessage(GameEventID::GameWin);
    EXPECT_EQ(gHeard, (Heard{"adder"}));
    gHeard.clear();
    EventUtil::SendMessage(GameEventID::GameWin);  // adds a second copy, which waits for the next send
    EXPECT_EQ(gHeard, (Heard{"adder", "late"}));
}

TEST_F(EventUtilTest, HandlerRemovedDuringASendStillRunsInThatSendOnly) {
    Hearer* later = MakeHearer("later");
    EventUtil::AddListener(GameEventID::TimerEnd, [later](const std::any&) {
        gHeard.push_back("remover");
        EventUtil::RemoveListener(GameEventID::TimerEnd, later, &Hearer::OnEvent);
    });
    // This has to be registered after the remover. Placed before it, the handler would have run
    // already when the removal happens, and the test would show nothing.
    EventUtil::AddListener(GameEventID::TimerEnd, later, &Hearer::OnEvent);
    EventUtil::SendMessage(GameEventID::TimerEnd);
    EXPECT_EQ(gHeard, (Heard{"remover", "later"}));
    gHeard.clear();
    EventUtil::SendMessage(GameEventID::TimerEnd);
    EXPECT_EQ(gHeard, (Heard{"remover"}));
}

TEST_F(EventUtilTest, HandlerMayRemoveItselfAndSendAnotherEventInside) {
    uint64_t token = 0;
    // The lambda captures the token by reference because its value is known only once AddListener
    // returns. A copy would still hold 0.
    token = EventUtil::AddListener(GameEventID::EndDrag, [&token](const std::any&) {
        gHeard.push_back("once");
        EventUtil::RemoveListener(GameEventID::EndDrag, token);
        // The inner send finishes before this handler returns, which puts "nested" ahead of
        // "after".
        EventUtil::SendMessage(GameEventID::StartMove);
    });
    EventUtil::AddListener(GameEventID::StartMove, [](const std::any&) { gHeard.push_back("nested"); });
    EventUtil::AddListener(GameEventID::EndDrag, [](const std::any&) { gHeard.push_back("after"); });
    EventUtil::SendMessage(GameEventID::EndDrag);
    EXPECT_EQ(gHeard, (Heard{"once", "nested", "after"}));
    gHeard.clear();
    EventUtil::SendMessage(GameEventID::EndDrag);
    EXPECT_EQ(gHeard, (Heard{"after"}));
}

TEST_F(EventUtilTest, FailingHandlerEndsTheSendIsLoggedAndRegistrationsStay) {
    EventUtil::AddListener(GameEventID::GameFail, [](const std::any&) { gHeard.push_back("1"); });
    EventUtil::AddListener(GameEventID::GameFail, [](const std::any&) {
        gHeard.push_back("2");
        // The exception ends the send, so "3" is not reached, but SendMessage catches it and the
        // test goes on.
        throw std::runtime_error("boom");
    });
    EventUtil::AddListener(GameEventID::GameFail, [](const std::any&) { gHeard.push_back("3"); });
    engine::LogCapture capture;
    EventUtil::SendMessage(GameEventID::GameFail);
    EXPECT_EQ(gHeard, (Heard{"1", "2"}));
    // The logged text names the event by its enumerator as well as giving the exception's message.
    EXPECT_TRUE(capture.Contains("GameFail", engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("boom", engine::LogLevel::Error));
    gHeard.clear();
    // The same result again shows that the throwing handler was not dropped from the list.
    EventUtil::SendMessage(GameEventID::GameFail);
    EXPECT_EQ(gHeard, (Heard{"1", "2"}));
}

TEST_F(EventUtilTest, DestroyedSubscriberStaysRegisteredButIsNotCalled) {
    Hearer* gone = MakeHearer("gone");
    EventUtil::AddListener(GameEventID::EnterLv, gone, &Hearer::OnEvent);
    engine::Object::Destroy(gone->gameObject());
    // The tick lets the destruction take effect before the send.
    engine::Engine::Tick(0.02f);
    // Destroying the subscriber does not unregister it; the bus passes over it when sending. The
    // entry goes away only with a removal or Clear.
    EXPECT_TRUE(EventUtil::HasListener(GameEventID::EnterLv));
    EventUtil::SendMessage(GameEventID::EnterLv);
    EXPECT_TRUE(gHeard.empty());
    EventUtil::Clear();
    EXPECT_FALSE(EventUtil::HasListener(GameEventID::EnterLv));
}

TEST_F(EventUtilTest, SendFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    std::thread::id ranOn;
    EventUtil::AddListener(GameEventID::EnterMMO, [&ranOn](const std::any& arg) {
        ranOn = std::this_thread::get_id();
        // This form of any_cast throws unless the argument is exactly a bool, so the sender has to
        // pass true rather than 1.
        gHeard.push_back(std::any_cast<bool>(arg) ? "in" : "out");
    });
    engine::Engine::Tick(0.02f);
    std::thread sender([] { EventUtil::SendMessage(GameEventID::EnterMMO, true); });
    // After the join the send has surely been made, so the empty list below means that it is
    // waiting for the next frame.
    sender.join();
    EXPECT_TRUE(gHeard.empty());
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(gHeard, (Heard{"in"}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}
