// The game's start-up from the start scene to the main state: the SDK start request, the loading screen's
// fill (10 s on the first launch, 1 s later), the wait for the network, the continuation and the first
// scene change, as the timeline records them and as the game's state shows them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "StartupFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "flow/MainState.h"
#include "rewards/MMOUILoading.h"
#include "BuildPaths.h"

namespace {

using Event = StartupTimeline::EventType;

// `fill` is the expected number of seconds between the loading screen appearing and its bar being
// full, and it has to match `firstLaunch`.
struct LaunchCase {
    const char* name;
    bool firstLaunch;
    float fill;
};
void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }

class StartupLaunchTest : public StartupTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(StartupLaunchTest, LoadingFillsThenTheGameReachesTheMainStateAndClosesTheTransitionAgain) {
    const LaunchCase& c = GetParam();
    // The later launch needs a complete first one before it. Restart keeps the saved files and
    // drops the memory, so the game finds the traces of an earlier run.
    if (!c.firstLaunch) {
        StartUpToMain();
        if (HasFatalFailure()) return;
        Restart();
    }
    Launch();
    ASSERT_NE(Controller(), nullptr);
    EXPECT_TRUE(Controller()->IsSdkInitRequested());
    EXPECT_EQ(engine::Application::targetFrameRate(), GameController::TargetFrameRate);
    // Restart installs a new back-end, so the count is 1 in both cases and does not include the
    // earlier run.
    EXPECT_EQ(mNative->initCalls, 1);

    // Nothing else happens until the SDK reports its start-up.
    engine::Engine::RunFor(2.0f, kStep);
    EXPECT_FALSE(InitDone());
    // The loading screen must not open before the report, otherwise the fill time measured from
    // the report below would be too short. For the later launch this also shows that no entry of
    // the first run is left.
    EXPECT_EQ(StartupTimeline::Find(Event::LoadingShown), nullptr);

    // The report comes from another thread, which has ended when the call returns, so the time
    // taken next is that of the report.
    DeviceLikeNativeInterface::FromThread(&DeviceLikeNativeInterface::DeliverInitSuccess);
    const double reported = Now();
    const double init = RunUntil(InitDone, c.fill + 1.0f);
    ASSERT_GT(init, 0);
    EXPECT_NEAR(init - reported, c.fill, 0.1);

    // Init kept the object, built the machine with Start current and began the first fade.
    EXPECT_EQ(Controller()->gameObject()->scene(), engine::SceneManager::PersistentScene());
    EXPECT_EQ(State(), SceneState::Start);
    EXPECT_TRUE(TransitionShown());

    const double closed = RunUntil([] { return !TransitionShown(); }, 3.0f);
    ASSERT_GT(closed, 0);
    // Counted from the end of the loading, because Init itself starts the change to Main.
    EXPECT_NEAR(closed - init, 1.5, 0.12);
    EXPECT_EQ(State(), SceneState::Main);
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_TRUE(Shown(MainState::MainFormName));
    EXPECT_TRUE(Shown(MainState::SecondFormName));
    // Comparing the whole list also proves that the banner was requested only once.
    EXPECT_EQ(mNative->banners, std::vector<ORXBannerAlign>{ORXBannerAlign::BannerCenterBottomAlign});

    // The timeline holds every step, in order.
    const std::vector<std::pair<Event, std::string>> road = {
        {Event::SceneLoaded, "Start"},      {Event::SdkStartRequested, ""},
        {Event::LoadingShown, ""},          {Event::LoadingFilled, ""},
        {Event::LoadingOver, ""},           {Event::StateEntered, "Start"},
        {Event::FormShown, "UITransition"}, {Event::SceneLoaded, "Main"},
        {Event::StateEntered, "Main"},      {Event::FormShown, "UIMain"},
        {Event::FormShown, "UIFixed"},      {Event::FormClosed, "UITransition"}};
    // Lies below any recorded time, so the first step passes.
    double previous = -1;
    for (const auto& [type, detail] : road) {
        const StartupTimeline::Entry* e = StartupTimeline::Find(type, detail);
        ASSERT_NE(e, nullptr) << StartupTimeline::TypeName(type) << " " << detail << "\n"
                              << StartupTimeline::Text();
        // Steps made in the same frame can share a time, so equal times are accepted.
        EXPECT_GE(e->time, previous) << StartupTimeline::TypeName(type) << " " << detail;
        previous = e->time;
    }
    EXPECT_NEAR(
        StartupTimeline::Find(Event::LoadingFilled)->time - StartupTimeline::Find(Event::LoadingShown)->time,
        c.fill, 0.1);
    EXPECT_NE(StartupTimeline::Text().find("state entered: Main"), std::string::npos);

    // The loading screen finishes its bar and closes.
    EXPECT_NE(StartupTimeline::Find(Event::LoadingClosed), nullptr);
}

// The expected times are the loading screen's own constants, so changing a duration there needs no
// change here.
INSTANTIATE_TEST_SUITE_P(Launches, StartupLaunchTest,
                         ::testing::Values(LaunchCase{"First", true, MMOUILoading::FirstFillDuration},
                                           LaunchCase{"Later", false, MMOUILoading::FillDuration}),
                         [](const auto& info) { return std::string(info.param.name); });

// The executable's record runs until the start-up is over, then the frames no longer look at the forms:
// the start-up's steps are all there and a later scene change is not recorded.
TEST_F(StartupTest, ARecordUntilTheStartUpIsOverStopsOnceTheMainStateIsUpAndKeepsItsSteps) {
    // Launch() is not used because it starts the timeline without this limit.
    StartupTimeline::Start(StartupTimeline::Until::StartUpOver);
    engine::SceneManager::LoadScene("Start");
    Frame();
    DeviceLikeNativeInterface::FromThread(&DeviceLikeNativeInterface::DeliverInitSuccess);
    ASSERT_GT(RunUntil(InitDone, 12.0f), 0);
    EXPECT_TRUE(StartupTimeline::IsRecording()) << "the loading is over, the transition still runs";
    ASSERT_GT(RunUntil([] { return !StartupTimeline::IsRecording(); }, 3.0f), 0);
    EXPECT_EQ(State(), SceneState::Main);
    EXPECT_FALSE(TransitionShown());
    ASSERT_NE(StartupTimeline::Find(Event::StateEntered, "Main"), nullptr);
    ASSERT_NE(StartupTimeline::Find(Event::FormClosed, "UITransition"), nullptr);
    EXPECT_NE(StartupTimeline::Find(Event::FormShown, "UIMain"), nullptr);
    // Taken after the recording has ended, so any growth from here on would come from the scene
    // change below.
    const size_t kept = StartupTimeline::Entries().size();

    Controller()->ChangeSceneState(SceneState::Game);
    // The change has to really happen, or an unchanged number of entries would prove nothing.
    ASSERT_GT(RunUntil([] { return State() == SceneState::Game && !TransitionShown(); }, 3.0f), 0);
    EXPECT_EQ(StartupTimeline::Entries().size(), kept);
    EXPECT_EQ(StartupTimeline::Find(Event::SceneLoaded, "Game"), nullptr);
}

enum class Report { NoDevice, Success, Failure, FailureThenSuccess };
// A new enumerator needs its own case: it would otherwise take the name FailureThenSuccess, and
// the test names of a suite must be unique.
const char* ReportName(Report report) {
    switch (report) {
        case Report::NoDevice:
            return "NoDeviceBackEnd";
        case Report::Success:
            return "Success";
        case Report::Failure:
            return "Failure";
        default:
            return "FailureThenSuccess";
    }
}
void PrintTo(Report report, std::ostream* os) { *os << ReportName(report); }

class StartupReportTest : public StartupTest, public ::testing::WithParamInterface<Report> {};

TEST_P(StartupReportTest, TheStartUpContinuesOnceWhateverTheNativeStartUpReports) {
    const Report report = GetParam();
    // Must come before Launch, which already asks the back-end to start. This back-end reports by
    // itself, so no report is delivered below.
    if (report == Report::NoDevice) InstallBackEnd(true);
    Launch();
    if (report != Report::NoDevice)
        DeviceLikeNativeInterface::FromThread([report] {
            // Failure runs only the first line, Success only the second, and FailureThenSuccess
            // both in this order, with no frame between the two reports.
            if (report != Report::Success) DeviceLikeNativeInterface::DeliverInitFail();
            if (report != Report::Failure) DeviceLikeNativeInterface::DeliverInitSuccess();
        });
    // The first launch needs about 10 s of filling and 1.5 s of transition, so 15 s leaves some
    // room.
    ASSERT_GT(RunUntil([] { return State() == SceneState::Main && !TransitionShown(); }, 15.0f), 0);
    EXPECT_TRUE(Shown(MainState::MainFormName));
    // Gives a second continuation, should the second report cause one, time to show up in the
    // timeline.
    engine::Engine::RunFor(2.0f, kStep);
    int starts = 0;
    for (const auto& e : StartupTimeline::Entries())
        starts += e.type == Event::StateEntered && e.detail == "Start";
    // The Start state is entered when the state machine is built, so one entry means that it was
    // built once.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(State(), SceneState::Main);
}

INSTANTIATE_TEST_SUITE_P(Reports, StartupReportTest,
                         ::testing::Values(Report::NoDevice, Report::Success, Report::Failure,
                                           Report::FailureThenSuccess),
                         [](const auto& info) { return std::string(ReportName(info.param)); });

TEST_F(StartupTest, WithoutNetworkTheFilledLoadingScreenWaitsUntilTheFocusComesBack) {
    mPlatform->SetReachability(engine::NetworkReachability::NotReachable);
    Launch();
    DeviceLikeNativeInterface::DeliverInitSuccess();
    // Runs 5 s past the full bar, so the missing end of the loading is a real wait and not a slow
    // fill.
    engine::Engine::RunFor(MMOUILoading::FirstFillDuration + 5.0f, kStep);
    EXPECT_FALSE(InitDone());
    EXPECT_NE(StartupTimeline::Find(Event::LoadingFilled), nullptr);
    EXPECT_EQ(StartupTimeline::Find(Event::LoadingOver), nullptr);

    engine::Engine::SetApplicationFocus(false);
    Frame();
    // Only the return of the focus may end the wait, not its loss.
    EXPECT_FALSE(InitDone());
    engine::Engine::SetApplicationFocus(true);
    // No frame runs in between, so the focus change itself must continue the start-up. The network
    // is still reported as unreachable, which shows that it is the returning focus that ends the
    // wait.
    EXPECT_TRUE(InitDone());
    ASSERT_GT(RunUntil([] { return State() == SceneState::Main && !TransitionShown(); }, 3.0f), 0);
    EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(StartupTest, AContinuationCalledTwiceRunsTheStartUpOnce) {
    const double init = StartUpToInit();
    ASSERT_GT(init, 0);
    // Kept to compare the address later: a rebuilt machine would replace this one.
    FSMSystem* machine = Controller()->mFSM.get();
    engine::LogCapture log;
    Controller()->Init();  // during the first fade: it must not build a second machine or restart the fade
    EXPECT_TRUE(log.Contains(GameController::InitTwiceText, engine::LogLevel::Warning));
    EXPECT_EQ(Controller()->mFSM.get(), machine);

    const double closed = RunUntil([] { return !TransitionShown(); }, 3.0f);
    EXPECT_NEAR(closed - init, 1.5, 0.12);
    EXPECT_EQ(State(), SceneState::Main);
    // Called once more after the transition has closed, when no fade is running that could hide a
    // second start.
    Controller()->Init();
    // Longer than the 1.5 s of a scene change, so a wrongly started one would have loaded Main
    // again and be counted below.
    engine::Engine::RunFor(2.0f, kStep);
    int mainLoads = 0;
    for (const auto& e : StartupTimeline::Entries())
        mainLoads += e.type == Event::SceneLoaded && e.detail == "Main";
    EXPECT_EQ(mainLoads, 1);
    EXPECT_FALSE(TransitionShown());
}

// Asset roots with a form path table of the test's own in front of the game's assets.
class StartupPathTableTest : public StartupTest {
protected:
    // The test's folder comes first so that its table is found before the game's, while the other
    // assets still come from the game's roots. Call it before the start-up, which reads the table.
    // The fixture's TearDown puts the usual roots back.
    void UseFormPathTable(const std::string& json) {
        const auto folder = mFolder / "assets" / "resources" / "ConfigInfos";
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the game reads it.
        std::ofstream(folder / "UIFormConfigInfo.json") << json;
        engine::Engine::SetAssetRoots({(mFolder / "assets").string(), GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
    }
};

TEST_F(StartupPathTableTest, AnUnreadableFormPathTableStopsTheStartUpWithALoggedError) {
    UseFormPathTable("{ not json");
    engine::LogCapture log;
    // Init counts as done even when it stops early, so this only proves that it ran. The missing
    // state machine below is what shows that it stopped.
    ASSERT_GT(StartUpToInit(), 0);
    EXPECT_TRUE(log.Contains(GameController::InitStoppedText, engine::LogLevel::Error));
    EXPECT_EQ(Controller()->mFSM, nullptr);
    // Twice the length of a normal scene change, so one that had started would have left the Start
    // scene by now.
    engine::Engine::RunFor(3.0f, kStep);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_EQ(StartupTimeline::Find(Event::StateEntered), nullptr);
}

TEST_F(StartupPathTableTest, WithoutATransitionFormTheSceneChangeGoesNoFurther) {
    // The table is valid but lists only UIMain. Init therefore gets past reading it and builds the
    // machine, and the change to Main fails later, when it looks for its transition form.
    UseFormPathTable(R"({"ConfigInfo": [{"Key": "UIMain", "Value": "ui/forms/UIMain"}]})");
    engine::LogCapture log;
    ASSERT_GT(StartUpToInit(), 0);
    EXPECT_TRUE(log.Contains("no transition form", engine::LogLevel::Error));
    engine::Engine::RunFor(3.0f, kStep);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_EQ(State(), SceneState::Start);
    // The change stops before its scene load, so the game stays in the Start scene and state
    // instead of switching without a fade.
    EXPECT_EQ(StartupTimeline::Find(Event::SceneLoaded, "Main"), nullptr);
}

}  // namespace
