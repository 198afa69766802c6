// The module-on road against the loopback service: start-up with login, the intro movie, the first fill
// and the guide, the bubble, a failed login that must not hang start-up, and account deletion.
#include "RewardServerTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/frontend/Frontend.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMODataSyncManager.h"
#include "rewards/MMOGuideTap.h"
#include "rewards/MMOModule.h"
#include "rewards/MMOMovie.h"
#include "rewards/MMORespondLogin.h"
#include "rewards/MMOUIFirstFill.h"
#include "rewards/MMOUIGuide.h"
#include "rewards/MMOUILoading.h"
#include "rewards/MMOUIManager.h"

namespace {

// Steps the engine through whole player journeys, with a recording agent as the game, and compares
// screens, saved user data, callback counts and server records after each stretch of time. SetUp
// fills the agent's configuration before the module starts, so a test changes an entry such as
// MMOMovieSwitch first and calls StartUp after it. Init's callback then calls StartGame, whose own
// callback raises startOver. The counters and the agent belong to the fixture and are reached
// through captured pointers. Tests jump to a later stage by writing MMOUserData directly, for
// example a username and a finished guide to get past onboarding.
class MMOModuleOnTest : public RewardServerTest {
protected:
    void SetUp() override {
        RewardServerTest::SetUp();
        engine::Frontend::PublishScreenSize(540, 960);
        agent.isMMOUser = true;
        agent.level = 1;
        agent.configByKey["MMOMovieSwitch"] = "1";
        agent.configByKey["BubbleDelta"] = "3";
        agent.configByKey["BonusLevel"] = "";
        agent.configByKey["InviteCount"] = "";
        module = MMOModule::Instance();
        module->OnEnter.Add([this] { ++enters; });
        module->OnExit.Add([this] { ++exits; });
    }

    // The facade's start-up with the module on: EnableMMO, Init, StartGame when init is over.
    void StartUp() {
        module->EnableMMO(true, false);
        engine::Ref<MMOModule> ref(module);
        // Init may report many frames later, so the callback tests the Ref before it calls
        // StartGame. initOver is counted either way, which keeps "init reported" apart from "level
        // started" in the checks.
        module->Init(&agent, [this, ref] {
            ++initOver;
            if (ref) ref->StartGame([this] { ++startOver; });
        });
    }
    bool LoggedIn() const { return MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>() != nullptr; }
    MMOUIManager* UI() const { return module->UIMgr(); }
    // GetUI also hands out forms that are not showing, as the tests that set up the guide before
    // opening it rely on, so a non-null form alone does not count as open.
    template <typename T>
    bool Open() const {
        T* form = UI()->GetUI<T>();
        return form && form->IsOpened();
    }
    // Searches the roots of the loaded scenes first and then the persistent scene. A movie already
    // being destroyed is passed over, so null means that no movie is still running, even if its
    // object has not gone yet.
    static MMOMovie* Movie() {
        for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
            for (engine::GameObject* root : scene->GetRootGameObjects())
                if (MMOMovie* movie = root->GetComponentInChildren<MMOMovie>(true))
                    if (!movie->IsDestroying()) return movie;
        if (engine::Scene* persistent = engine::SceneManager::PersistentScene())
            for (engine::GameObject* root : persistent->GetRootGameObjects())
                if (MMOMovie* movie = root->GetComponentInChildren<MMOMovie>(true))
                    if (!movie->IsDestroying()) return movie;
        return nullptr;
    }
    // Invokes the handler directly, without a pointer event. The ASSERT returns from this helper
    // only: after a null button the test is marked failed, but its body carries on.
    static void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    // Does the shown guide step: a tap in its hole through the event system, or its own button.
    static void Advance(MMOGuideTap* step) {
        ASSERT_NE(step, nullptr);
        if (engine::RectTransform* hole = step->FocusArea()) {
            const engine::Rect r = engine::RectTransformUtility::ScreenRect(hole);
            // Taps the centre of the hole: a rect with x 100 and width 40 is hit at x 120. The
            // frame that follows lets the event system deal with the tap before the caller checks
            // the step.
            engine::PointerSource::Tap(engine::Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f));
            Frame();
        } else {
            Click(step->ExcuteButton());
        }
    }
    // Takes the child's name below Panel, such as BtnSubmit or BtnClose. Nothing is checked for
    // null on the way, so the form and that child must exist.
    engine::Button* FirstFillButton(const char* name) const {
        return UI()->GetUI<MMOUIFirstFill>()->gameObject()->FindChild(std::string("Panel/") + name)->GetComponent<engine::Button>();
    }

    RecordingAgent agent;
    MMOModule* module = nullptr;
    int initOver = 0, startOver = 0, enters = 0, exits = 0;
};

TEST_F(MMOModuleOnTest, FirstEntryRoadLogsInPlaysTheMovieFirstFillAndGuide) {
    StartUp();
    EXPECT_TRUE(Open<MMOUILoading>());
    EXPECT_EQ(MMOUserData::Instance()->TaskRecordList().size(), 5u);  // tasks checked at start-up
    // Init over and the login answer are separate events that may come in either order, so the
    // wait asks for both before the server's record is read.
    ASSERT_TRUE(WaitFor([this] { return initOver == 1 && LoggedIn(); }, 5));
    EXPECT_TRUE(mServer->Find(Uid()).has_value());
    // Only the sum is fixed: the two kinds of request together make two.
    EXPECT_EQ(mServer->RequestCount("inviteProgress") + mServer->RequestCount("login"), 2);

    // The bar completes, the loading screen closes and the movie starts.
    ASSERT_TRUE(WaitFor([] { return Movie() != nullptr; }, 3));
    EXPECT_TRUE(MMOUserData::Instance()->HasFirstLoaded());
    EXPECT_EQ(agent.Count("MovieShow"), 1);
    MMOMovie* movie = Movie();
    engine::GameObject* skip = movie->gameObject()->FindChild("BtnSkip");
    // Brackets the moment the skip button appears: still hidden 2.9 s after the movie was found,
    // visible at 3.1 s.
    RunFrames(2.9f);
    EXPECT_FALSE(skip->activeSelf());
    RunFrames(0.2f);
    EXPECT_TRUE(skip->activeSelf());
    RunFrames(2.0f);
    Click(skip->GetComponent<engine::Button>());
    Frame();
    EXPECT_EQ(Movie(), nullptr);
    EXPECT_TRUE(MMOUserData::Instance()->IsMovieFinished());

    // Not registered yet: the first fill; a name of only marker text is refused.
    ASSERT_TRUE(Open<MMOUIFirstFill>());
    EXPECT_EQ(enters, 1);
    auto* input = UI()->GetUI<MMOUIFirstFill>()->gameObject()->FindChild("Panel/IptUsername")->GetComponent<engine::InputField>();
    input->SetText("   ");
    Click(FirstFillButton("BtnSubmit"));
    // A refused submit leaves the form open and the user unregistered, so the same input field can
    // take the valid name next.
    EXPECT_TRUE(Open<MMOUIFirstFill>());
    EXPECT_FALSE(MMOUserData::Instance()->HasRegistered());
    input->SetText("Neo");
    Click(FirstFillButton("BtnSubmit"));
    EXPECT_EQ(MMOUserData::Instance()->Username(), "Neo");
    EXPECT_TRUE(MMOUserData::Instance()->HasFirstSubmitted());
    EXPECT_TRUE(Open<MMOUIGuide>());
    // The click stores the name locally at once, but the server learns it from a request, so this
    // check needs frames to pass while the one on Username does not.
    ASSERT_TRUE(WaitFor([this] { return mServer->Find(Uid())->outworldId == "Neo"; }));
    RunFrames(0.5f);
    EXPECT_FALSE(Open<MMOUIFirstFill>());
    EXPECT_EQ(startOver, 1);  // the first fill's close ran the start-of-level callback

    // The guide: a tap before a step shows does nothing; each shown step moves on.
    MMOUIGuide* guide = UI()->GetUI<MMOUIGuide>();
    auto* second = guide->gameObject()->FindChild("Step1")->GetComponent<MMOGuideTap>();
    // Step indices count from zero, so Step1 is the second step. Calling its handler while the
    // first is current must leave the index at 0.
    second->OnClickExcute();
    EXPECT_EQ(guide->StepIndex(), 0);
    // The cap of six rounds keeps a guide that stops advancing from looping for ever; the check
    // after the loop then reports it as still open.
    for (int i = 0; i < 6 && Open<MMOUIGuide>(); ++i) {
        auto* step = dynamic_cast<MMOGuideTap*>(guide->CurrentStep());
        ASSERT_NE(step, nullptr);
        ASSERT_TRUE(step->IsArmed());
        Advance(step);
    }
    EXPECT_FALSE(Open<MMOUIGuide>());
    EXPECT_TRUE(MMOUserData::Instance()->IsGuideFinished());
    // StartGame has been called once here, yet its callback has now run twice: at the close of the
    // first fill and again at the close of the guide.
    EXPECT_EQ(startOver, 2);
    EXPECT_FALSE(module->IsOn());
    EXPECT_GE(enters, 2);
    EXPECT_GE(exits, 2);

    // The next level entry: no onboarding; the movie never again.
    module->StartGame([this] { ++startOver; });
    // No frame runs between the call and this check, so with onboarding done the callback must run
    // inside StartGame itself.
    EXPECT_EQ(startOver, 3);
    EXPECT_EQ(Movie(), nullptr);
}

TEST_F(MMOModuleOnTest, ClosingTheFirstFillEndsThisChainOnlyAndADelayedGuideStepWaits) {
    agent.configByKey["MMOMovieSwitch"] = "0";
    module->EnableMMO(true, false);
    // Hands over the agent without module->Init, so no loading screen comes first and StartGame
    // opens the first fill within the call.
    MMOAgentManager::Instance()->Init(&agent);
    module->StartGame([this] { ++startOver; });
    ASSERT_TRUE(Open<MMOUIFirstFill>());
    Click(FirstFillButton("BtnClose"));
    RunFrames(0.4f);
    EXPECT_FALSE(Open<MMOUIFirstFill>());
    EXPECT_EQ(startOver, 1);
    EXPECT_FALSE(MMOUserData::Instance()->IsGuideFinished());
    EXPECT_FALSE(MMOUserData::Instance()->HasFirstSubmitted());
    module->StartGame([this] { ++startOver; });
    // Closing without submitting leaves HasFirstSubmitted false, so the next level entry asks
    // again.
    EXPECT_TRUE(Open<MMOUIFirstFill>());
    Click(FirstFillButton("BtnClose"));
    RunFrames(0.4f);

    // Submitted before: the guide, whose second step here waits 2 s after the first.
    MMOUserData::Instance()->FinishFirstSubmit();
    MMOUIGuide* guide = UI()->GetUI<MMOUIGuide>();
    engine::GameObject* second = guide->gameObject()->FindChild("Step1");
    // Must be set before the guide opens and reaches this step. The index moves to 1 at once,
    // while the step's object stays inactive until the delay is over: hidden after 1.9 s, shown by
    // 2.1 s.
    second->GetComponent<MMOGuideTap>()->DelayTime = 2;
    module->StartGame([this] { ++startOver; });
    ASSERT_TRUE(Open<MMOUIGuide>());
    Advance(dynamic_cast<MMOGuideTap*>(guide->CurrentStep()));
    EXPECT_EQ(guide->StepIndex(), 1);
    RunFrames(1.9f);
    EXPECT_FALSE(second->activeSelf());
    RunFrames(0.2f);
    EXPECT_TRUE(second->activeSelf());
}

// The start-up runs the start-of-level hook twice (init over, then the level entry): the guide that the
// first one opened stays where the player is and runs both callbacks when it closes.
TEST_F(MMOModuleOnTest, AStartWhileTheGuideShowsDoesNotOpenItAgain) {
    agent.configByKey["MMOMovieSwitch"] = "0";
    MMOUserData::Instance()->SetUsername("Neo");
    MMOUserData::Instance()->FinishFirstSubmit();
    StartUp();
    ASSERT_TRUE(WaitFor([this] { return initOver == 1 && Open<MMOUIGuide>(); }, 5));
    MMOUIGuide* guide = UI()->GetUI<MMOUIGuide>();
    // Moves off the first step, so that a guide started over would show up as index 0 in place of
    // 1.
    Advance(dynamic_cast<MMOGuideTap*>(guide->CurrentStep()));
    ASSERT_EQ(guide->StepIndex(), 1);
    const int entersBefore = enters;
    int second = 0;
    module->StartGame([&second] { ++second; });
    Frame();
    EXPECT_TRUE(Open<MMOUIGuide>());
    EXPECT_EQ(guide->StepIndex(), 1);  // not started over
    EXPECT_EQ(enters, entersBefore);
    // The second callback is held back while the guide shows. After the guide closes, startOver
    // and second are both 1: each waiting callback ran once.
    EXPECT_EQ(second, 0);
    for (int i = 0; i < 6 && Open<MMOUIGuide>(); ++i) {
        auto* step = dynamic_cast<MMOGuideTap*>(guide->CurrentStep());
        ASSERT_NE(step, nullptr);
        Advance(step);
    }
    EXPECT_FALSE(Open<MMOUIGuide>());
    EXPECT_EQ(startOver, 1);
    EXPECT_EQ(second, 1);

    // With the guide over, a level entry opens nothing.
    module->StartGame([&second] { ++second; });
    EXPECT_EQ(second, 2);
    EXPECT_FALSE(Open<MMOUIGuide>());
}

TEST_F(MMOModuleOnTest, AStartWhileTheFirstFillShowsDoesNotOpenItAgain) {
    agent.configByKey["MMOMovieSwitch"] = "0";
    StartUp();
    ASSERT_TRUE(WaitFor([this] { return initOver == 1 && Open<MMOUIFirstFill>(); }, 5));
    auto* input = UI()->GetUI<MMOUIFirstFill>()
                      ->gameObject()
                      ->FindChild("Panel/IptUsername")
                      ->GetComponent<engine::InputField>();
    // The half-typed name acts as a marker that must survive the second StartGame, which here also
    // gets a null callback.
    input->SetText("Ne");
    const int entersBefore = enters;
    module->StartGame(nullptr);
    Frame();
    EXPECT_TRUE(Open<MMOUIFirstFill>());
    EXPECT_EQ(input->text(), "Ne");  // not opened afresh
    EXPECT_EQ(enters, entersBefore);
}

TEST_F(MMOModuleOnTest, MovieEndsByItselfAfterTwentyOneSeconds) {
    MMOUserData::Instance()->SetUsername("Neo");
    MMOUserData::Instance()->FinishGuide();
    StartUp();
    ASSERT_TRUE(WaitFor([] { return Movie() != nullptr; }, 5));
    // A level's start hook while the movie plays waits for it: no second movie over the first.
    MMOMovie* first = Movie();
    module->StartGame(nullptr);
    Frame();
    EXPECT_EQ(Movie(), first);
    EXPECT_EQ(agent.Count("MovieShow"), 1);
    // Together with the next run this brackets the end: the movie is still there after 20.8 s and
    // gone after 21.2 s.
    RunFrames(20.8f);
    EXPECT_NE(Movie(), nullptr);
    RunFrames(0.4f);
    EXPECT_EQ(Movie(), nullptr);
    // The null callback given during the movie adds nothing, so only the one from StartUp is
    // counted.
    EXPECT_EQ(startOver, 1);
    EXPECT_EQ(agent.Count("MovieShow"), 2);
}

TEST_F(MMOModuleOnTest, BubbleShowsOncePerMultipleAndNeverForAZeroOrJunkInterval) {
    MMOUserData::Instance()->SetUsername("Neo");
    MMOUserData::Instance()->FinishGuide();
    agent.configByKey["MMOMovieSwitch"] = "0";
    StartUp();
    ASSERT_TRUE(WaitFor([this] { return startOver == 1 && LoggedIn(); }, 5));
    struct Case {
        const char* interval;
        int level;
        int lastBubble;
    };
    // The rows share one saved record, so their order matters. With interval 3, level 3 stores 3,
    // level 4 leaves it and level 6 stores 6. Interval 0 at level 9 and junk at level 12 both
    // leave 6. The last row then stores 9, which shows that the refused visit to level 9 did not
    // use that level up.
    const Case cases[] = {{"3", 3, 3}, {"3", 3, 3}, {"3", 4, 3}, {"3", 6, 6}, {"0", 9, 6}, {"junk", 12, 6}, {"3", 9, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interval << " at level " << c.level);
        agent.configByKey["BubbleDelta"] = c.interval;
        agent.level = c.level;
        module->StartGame({});
        EXPECT_EQ(MMOUserData::Instance()->LastBubbleLevel(), c.lastBubble);
    }
}

TEST_F(MMOModuleOnTest, AFailedLoginDoesNotHangStartUpAndTheNextFocusLogsInAgain) {
    // Two separate obstacles: the missing network holds init back, and the server fault makes the
    // login fail once the network has returned.
    mPlatform->SetReachability(engine::NetworkReachability::NotReachable);
    mServer->SetFault("login", RewardServer::Fault::Http500);
    StartUp();
    RunFrames(12);
    EXPECT_EQ(initOver, 0);  // waiting for the network
    mPlatform->SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Engine::SetApplicationFocus(false);
    // The focus gain ends the network wait. Init is then reported although the login fails, and
    // the module stays inaccessible.
    engine::Engine::SetApplicationFocus(true);
    ASSERT_TRUE(WaitFor([this] { return initOver == 1; }));
    EXPECT_FALSE(LoggedIn());
    EXPECT_FALSE(module->IsAccessible());

    // An undecodable login answer: the game goes on too, at the time-out.
    mServer->SetFault("login", RewardServer::Fault::NotBase64);
    engine::Engine::SetApplicationFocus(false);
    engine::Engine::SetApplicationFocus(true);
    RunFrames(16);
    EXPECT_FALSE(LoggedIn());

    mServer->ClearFaults();
    // With the fault gone, another focus loss and gain is enough to log in; no new Init is needed.
    engine::Engine::SetApplicationFocus(false);
    engine::Engine::SetApplicationFocus(true);
    ASSERT_TRUE(WaitFor([this] { return LoggedIn(); }));
    EXPECT_TRUE(module->IsAccessible());
}

TEST_F(MMOModuleOnTest, DeleteAccountTellsTheCallerAndStopsUploadsOnlyOnSuccess) {
    std::vector<bool> results;
    module->EnableMMO(true, false);
    module->DeleteAccount([&results](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{false});  // no login answer yet
    Pump(0.1);
    // The refusal is local: even after pumping, no deletion request has reached the server.
    EXPECT_EQ(mServer->RequestCount("deleteUser"), 0);

    StartUp();
    ASSERT_TRUE(WaitFor([this] { return LoggedIn(); }));
    mServer->SetFault("deleteUser", RewardServer::Fault::Http500);
    module->DeleteAccount([&results](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(WaitFor([&results] { return results.size() == 2; }));
    EXPECT_FALSE(results[1]);
    // A failed deletion must leave the sync object active, as the account still exists. It is
    // switched off only after the server has confirmed and its record is gone.
    EXPECT_TRUE(MMODataSyncManager::Instance()->gameObject()->activeSelf());

    mServer->ClearFaults();
    module->DeleteAccount([&results](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(WaitFor([&results] { return results.size() == 3; }));
    EXPECT_TRUE(results[2]);
    EXPECT_FALSE(mServer->Find(Uid()).has_value());
    EXPECT_FALSE(MMODataSyncManager::Instance()->gameObject()->activeSelf());
}

}  // namespace
