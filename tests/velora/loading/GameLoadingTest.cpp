/*
 * Checks the order, timing and events of the loading routine. Most tests set up a StartUpWorld,
 * add tasks or change the mode, open the first scene, step the frames and then compare the
 * recorded times with the moment of the first "Loading.." report. The later DirectLoading tests
 * call the routine without an initialiser and compare a list of event strings. Tasks, mode,
 * message and ready flag are reached through GameLoading itself rather than through the world, so
 * a test creates its world before it touches them.
 */
#include "velora/loading/GameLoading.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PrintFields.h"
#include "tests/velora/init/StartUpWorld.h"
#include "tests/velora/loading/ProbeTask.h"
#include "velora/init/Initialiser.h"
#include "velora/loading/GameLoadingInitModule.h"
#include "velora/tween/Tween.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace StartUpTesting {
namespace {

using Velora::GameLoading;

constexpr float FRAME = StartUpWorld::FRAME;
// The routine notices a reached time or a finished load at its next frame, and announces "Done" a frame
// before it finishes.
constexpr float SLACK = 4.0f * FRAME;
// Looked up in the log as text, so it has to match the logged wording letter for letter.
constexpr const char* MANUAL_CHECK_ERROR =
    "[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading process.";

// Each Options object gets its own default settings, so what is returned can be changed further
// without affecting another test.
StartUpWorld::Options LoadingIn(float seconds) {
    StartUpWorld::Options options;
    options.gameLoadSeconds = seconds;
    return options;
}

// The earliest finish is in seconds after the "Loading.." report. The latest one allowed is the
// same value plus SLACK.
struct LoadTimeCase {
    const char* name;
    float loadSeconds;
    float earliestFinish;
};

// GoogleTest finds this overload by the argument's type and uses it to show the case in a failure
// message, in place of the raw bytes of the struct.
void PrintTo(const LoadTimeCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "loadSeconds", c.loadSeconds, "earliestFinish",
                             c.earliestFinish);
}

class LoadTimes : public ::testing::TestWithParam<LoadTimeCase> {};

// The expected length is the longer of the minimum time and the load itself. For the three second
// load, the finish has to come between 3.0 and about 3.07 seconds after the start, SLACK being
// four frames of a sixtieth.
TEST_P(LoadTimes, TheLoadingScreenStaysAtLeastTheMinimumTimeAndNoLongerThanTheLoad) {
    const LoadTimeCase& c = GetParam();
    StartUpWorld world(LoadingIn(c.loadSeconds));
    world.Open();
    // An assertion rather than an expectation, because the lines below read the optional times,
    // which are empty if the loading has not finished.
    ASSERT_TRUE(world.FramesUntil([&] { return world.IsFinished(); }));

    const float start = *world.StartTime();
    EXPECT_GE(*world.finishedTime - start, c.earliestFinish);
    EXPECT_LE(*world.finishedTime - start, c.earliestFinish + SLACK);
    // The game scene becomes active under the loading screen, as soon as it has loaded.
    ASSERT_TRUE(world.gameSceneBuiltTime.has_value());
    EXPECT_LE(*world.gameSceneBuiltTime - start, c.loadSeconds + SLACK);
    EXPECT_EQ(world.ActiveSceneName(), "Game");
    EXPECT_FALSE(world.logs.Contains("[Loading]: First scene is missing!"));
}

// Two loads are shorter than the minimum time and are held back to it, and one is long enough to
// set the finish by itself. The names become part of the test names, so they have to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Scenes, LoadTimes,
    ::testing::Values(LoadTimeCase{"AtOnce", 0.0f, GameLoading::MINIMUM_LOADING_TIME},
                      LoadTimeCase{"InAThirdOfASecond", 0.3f, GameLoading::MINIMUM_LOADING_TIME},
                      LoadTimeCase{"InThreeSeconds", 3.0f, 3.0f}),
    [](const ::testing::TestParamInfo<LoadTimeCase>& info) { return std::string(info.param.name); });

TEST(GameLoading, AFiveSecondConsentTaskDelaysTheLoadAndTheMinimumTimeAddsNothing) {
    StartUpWorld world(LoadingIn(0.3f));
    auto consent = std::make_shared<ProbeTask>(ProbeTask::Finish::Later, 5.0f);
    GameLoading::AddTask(consent);
    world.Open();
    world.Seconds(4.9f);
    // A tenth of a second before the task is due, the scene load must not even have been started.
    EXPECT_EQ(GameLoading::LoadingOperation(), nullptr);
    ASSERT_TRUE(world.FramesUntil([&] { return world.IsFinished(); }));

    const float start = *world.StartTime();
    EXPECT_EQ(consent->starts, 1);
    ASSERT_TRUE(world.gameSceneBuiltTime.has_value());
    EXPECT_GE(*world.gameSceneBuiltTime - start, 5.0f);
    // The bound adds up the task, the load and the slack, about 5.37 seconds. It has no share for
    // the minimum time, which runs from the start and is used up while the task is waited for.
    EXPECT_LE(*world.finishedTime - start, 5.0f + 0.3f + SLACK);
}

// The frames are counted one by one: the first three start one task each, and the fourth starts
// the scene load.
TEST(GameLoading, EveryTaskTakesAFrameOfItsOwnAndTheSceneLoadComesAfterTheLast) {
    StartUpWorld world(LoadingIn(0.0f));
    std::vector<std::shared_ptr<ProbeTask>> tasks;
    for (int i = 0; i < 3; ++i) {
        tasks.push_back(std::make_shared<ProbeTask>());
        GameLoading::AddTask(tasks.back());
    }
    world.Open();
    world.Frames(1);
    EXPECT_EQ(tasks[0]->starts, 1);
    EXPECT_EQ(tasks[1]->starts, 0);
    EXPECT_EQ(GameLoading::LoadingOperation(), nullptr);
    // Three frames have run by now. The last task has started, yet the load still waits for the
    // next frame.
    world.Frames(2);
    EXPECT_EQ(tasks[2]->starts, 1);
    EXPECT_EQ(tasks[1]->startFrame, tasks[0]->startFrame + 1);
    EXPECT_EQ(tasks[2]->startFrame, tasks[1]->startFrame + 1);
    EXPECT_EQ(GameLoading::LoadingOperation(), nullptr);
    world.Frames(1);
    EXPECT_NE(GameLoading::LoadingOperation(), nullptr);
}

// The first three values go to the ProbeTask. The last makes the test activate the task itself
// before the loading gets to it.
struct TaskCase {
    const char* name;
    ProbeTask::Finish finish;
    bool reentrant;
    bool activatedBefore;
};

void PrintTo(const TaskCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "finish", c.finish, "reentrant", c.reentrant,
                             "activatedBefore", c.activatedBefore);
}

class TaskStarts : public ::testing::TestWithParam<TaskCase> {};

// Three seconds leave ample time for a task of half a second, so a second start would show in the
// count.
TEST_P(TaskStarts, AreOnePerTaskHoweverLongItRunsOrWhoeverActivatesIt) {
    const TaskCase& c = GetParam();
    StartUpWorld world(LoadingIn(0.0f));
    auto task = std::make_shared<ProbeTask>(c.finish, 0.5f, c.reentrant);
    GameLoading::AddTask(task);
    world.Open();
    // Open has run but no frame has, so the routine comes upon a task that is already active and
    // must wait for it without starting it again.
    if (c.activatedBefore)
        task->Activate();
    world.Seconds(3.0f);

    EXPECT_TRUE(task->IsActive());
    EXPECT_EQ(task->starts, 1);
    // A task that never finishes holds up the loading for good, so for that case the expected
    // value is false.
    EXPECT_EQ(world.IsFinished(), c.finish != ProbeTask::Finish::Never);
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, TaskStarts,
    ::testing::Values(TaskCase{"FinishingAtOnce", ProbeTask::Finish::AtOnce, false, false},
                      TaskCase{"FinishingLater", ProbeTask::Finish::Later, false, false},
                      TaskCase{"NeverFinishing", ProbeTask::Finish::Never, false, false},
                      TaskCase{"AskingAgainWhileStarting", ProbeTask::Finish::Later, true, false},
                      TaskCase{"ActivatedBeforeTheLoading", ProbeTask::Finish::Later, false, true}),
    [](const ::testing::TestParamInfo<TaskCase>& info) { return std::string(info.param.name); });

// Without the game scene the build holds just the loading scene. The routine has to log one error,
// start no load and still go through to the finished event, with the loading scene left active.
TEST(GameLoading, AMissingFirstSceneIsReportedAndTheLoadingStillEndsAfterTheMinimumTime) {
    StartUpWorld::Options options;
    options.withGameScene = false;
    StartUpWorld world(options);
    world.Open();
    ASSERT_TRUE(world.FramesUntil([&] { return world.IsFinished(); }, 10.0f));

    EXPECT_EQ(world.logs.Count("[Loading]: First scene is missing!", Engine::LogLevel::Error), 1u);
    EXPECT_EQ(GameLoading::LoadingOperation(), nullptr);
    EXPECT_EQ(world.ActiveSceneName(), "Loading");
    const float start = *world.StartTime();
    EXPECT_GE(*world.finishedTime - start, GameLoading::MINIMUM_LOADING_TIME);
    EXPECT_LE(*world.finishedTime - start, GameLoading::MINIMUM_LOADING_TIME + SLACK);
    // The missing scene is to be reported once, without a further message about the build order.
    EXPECT_FALSE(world.logs.Contains("is not in the build order"));
}

// Watches the load frame by frame, as the moment at which activation becomes allowed cannot be
// read from the records afterwards.
TEST(GameLoading, TheSceneMayActivateOnlyOnceItsLoadHasReachedNinetyPercent) {
    StartUpWorld world(LoadingIn(1.0f));
    world.Open();
    // The loop expects an operation from its first pass on, and it takes a frame for the routine
    // to start one.
    world.Frames(1);
    float reachedAt = -1.0f;
    // The time limit ends the loop if the loading hangs; the assertions after it then fail instead
    // of the test running forever.
    while (!world.IsFinished() && StartUpWorld::Now() < 10.0f) {
        const Engine::AsyncOperation* operation = GameLoading::LoadingOperation();
        ASSERT_NE(operation, nullptr);
        if (operation->Progress() < 0.9f) {
            EXPECT_FALSE(operation->AllowSceneActivation()) << "at " << StartUpWorld::Now();
            EXPECT_FALSE(world.gameSceneBuiltTime.has_value());
        } else if (reachedAt < 0.0f) {
            // Stored on the first pass that sees 90 percent. The negative start value means "not
            // yet", and the check after the loop rejects it if it is still there.
            reachedAt = StartUpWorld::Now();
        }
        world.Frames(1);
    }
    ASSERT_GT(reachedAt, 0.0f);
    ASSERT_TRUE(world.gameSceneBuiltTime.has_value());
    EXPECT_LE(*world.gameSceneBuiltTime - reachedAt, 2.0f * FRAME);
}

// The module is found by its type and changed through the shared pointer, so the settings see the
// change. This has to happen before the world is opened, because the initialiser works from these
// settings.
StartUpWorld::Options ManualControl(bool gameReportsReady) {
    StartUpWorld::Options options = LoadingIn(0.3f);
    options.gameReportsReady = gameReportsReady;
    for (const auto& module : options.settings->Modules())
        if (auto loading = std::dynamic_pointer_cast<Velora::GameLoadingInitModule>(module))
            loading->manualControlMode = true;
    return options;
}

// The first wait ends 0.2 seconds before the error is due and the second goes 0.3 seconds past
// that point, so the error is caught on both sides. Twenty more seconds then show that it is not
// repeated.
TEST(GameLoading, InManualControlAGameSceneThatNeverReportsKeepsTheScreenAndIsPointedOutOnceAfterTenSeconds) {
    StartUpWorld world(ManualControl(false));
    world.Open();
    EXPECT_TRUE(GameLoading::ManualControlMode());
    world.Seconds(GameLoading::MINIMUM_LOADING_TIME + GameLoading::MANUAL_CONTROL_CHECK_DELAY - 0.2f);
    EXPECT_FALSE(world.logs.Contains(MANUAL_CHECK_ERROR));
    world.Seconds(0.5f);
    EXPECT_EQ(world.logs.Count(MANUAL_CHECK_ERROR, Engine::LogLevel::Error), 1u);
    world.Seconds(20.0f);
    EXPECT_EQ(world.logs.Count(MANUAL_CHECK_ERROR), 1u);
    EXPECT_FALSE(world.IsFinished());
    EXPECT_NE(world.runtime.Scenes().PersistentScene().Find("Loading Screen"), nullptr);

    // A late report still ends the loading. Three frames are enough for the routine to notice it,
    // announce "Done" and finish.
    GameLoading::MarkAsReadyToHide();
    world.Frames(3);
    EXPECT_TRUE(world.IsFinished());
    EXPECT_EQ(world.reports.back().message, "Done");
}

// The reporting delay is used only when the game scene does not report by itself; otherwise it is
// left at zero.
struct ReadyCase {
    const char* name;
    bool gameReportsReady;
    float reportAfter;
    float finishAfter;
};

void PrintTo(const ReadyCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "gameReportsReady", c.gameReportsReady, "reportAfter",
                             c.reportAfter, "finishAfter", c.finishAfter);
}

class ReadyReports : public ::testing::TestWithParam<ReadyCase> {};

TEST_P(ReadyReports, EndTheManualLoadingWithoutTheTenSecondError) {
    const ReadyCase& c = GetParam();
    StartUpWorld world(ManualControl(c.gameReportsReady));
    world.Open();
    // If the game's controller reports, the test stays out of the way. Otherwise it plays that
    // part and reports by hand after the delay.
    if (!c.gameReportsReady) {
        world.Seconds(c.reportAfter);
        GameLoading::MarkAsReadyToHide();
    }
    ASSERT_TRUE(world.FramesUntil([&] { return world.IsFinished(); }));
    // Runs on past the time of the ten second check, so an error logged after the finish would be
    // found as well.
    world.Seconds(15.0f);

    const float start = *world.StartTime();
    // The delay is counted from Open, but the start is the first "Loading.." report, which comes
    // with a later frame. Measured from there, a report after five seconds can come a frame early.
    EXPECT_GE(*world.finishedTime - start, c.finishAfter - FRAME);
    EXPECT_LE(*world.finishedTime - start, c.finishAfter + SLACK);
    EXPECT_FALSE(world.logs.Contains(MANUAL_CHECK_ERROR));
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ReadyReports,
    ::testing::Values(ReadyCase{"WhenTheGameStarts", true, 0.0f, GameLoading::MINIMUM_LOADING_TIME},
                      ReadyCase{"AfterFiveSeconds", false, 5.0f, 5.0f}),
    [](const ::testing::TestParamInfo<ReadyCase>& info) { return std::string(info.param.name); });

// The start of a loading clears the ready flag, so a report left over from earlier cannot hide the
// new screen. Four seconds later the flag is still down and the loading still waits.
TEST(GameLoading, AReadyReportFromBeforeTheLoadingDoesNotCount) {
    StartUpWorld world(ManualControl(false));
    GameLoading::MarkAsReadyToHide();
    world.Open();
    world.Seconds(4.0f);
    EXPECT_FALSE(GameLoading::IsReadyToHide());
    EXPECT_FALSE(world.IsFinished());
}

TEST(GameLoading, AnnouncesLoadingThenDoneAndFinishesAFrameLater) {
    StartUpWorld world(LoadingIn(0.3f));
    world.Open();
    ASSERT_TRUE(world.FramesUntil([&] { return world.IsFinished(); }));

    ASSERT_GE(world.reports.size(), 3u);
    EXPECT_EQ(world.reports.front().state, 0.0f);
    EXPECT_EQ(world.reports.front().message, "Loading..");
    // Leaves out the first and the last report, which have their own checks. How many lie between
    // depends on the length of the load, so each is checked alike and they are not counted.
    for (size_t i = 1; i + 1 < world.reports.size(); ++i) {
        EXPECT_EQ(world.reports[i].state, 1.0f);
        EXPECT_EQ(world.reports[i].message, "Loading..");
    }
    EXPECT_EQ(world.reports.back().state, 1.0f);
    EXPECT_EQ(world.reports.back().message, "Done");
    EXPECT_NEAR(*world.finishedTime - world.reports.back().time, FRAME, 1e-4f);
    // "Done" is passed to the listeners but not stored, so the message read back is still the one
    // from before.
    EXPECT_EQ(GameLoading::LoadingMessage(), "Loading..");
}

// The direct call comes after Open and before the first frame. It replaces the usual loading: the
// task runs and the finished event is raised, but there are no reports and the active scene stays.
TEST(GameLoading, InitialisingWithoutTheSceneOnlyRunsTheTasks) {
    StartUpWorld world(LoadingIn(0.0f));
    auto task = std::make_shared<ProbeTask>();
    GameLoading::AddTask(task);
    world.Open();
    Velora::Initialiser::Initialise(false);
    world.Frames(2);

    EXPECT_EQ(task->starts, 1);
    EXPECT_TRUE(world.IsFinished());
    EXPECT_TRUE(world.reports.empty());
    EXPECT_EQ(GameLoading::LoadingOperation(), nullptr);
    world.Seconds(3.0f);
    EXPECT_EQ(world.ActiveSceneName(), "Loading");
    // The extra seconds would reveal a second loading started by the initialiser in the scene.
    EXPECT_EQ(world.finishedCount, 1);
}

// The loading driven directly, on a run with the tween runner and a scene after the open one.
class DirectLoading : public ::testing::Test {
protected:
    // Both events go into one list of strings, so a test can check their order along with the
    // callback's. A report is written as the message, an @ and the state.
    DirectLoading() {
        test.runtime.Scenes().AddToBuild({"Next", {}, 0.0f});
        test.Create("Tween").AddComponent<Velora::Tween>();
        Velora::Tween::Initialise(300, 30, 0, false);
        GameLoading::OnLoading.Add([this](float state, const std::string& message) {
            events.push_back(message + "@" + std::to_string(state));
        });
        GameLoading::OnLoadingFinished.Add([this] { events.push_back("finished"); });
    }

    Engine::LogCapture logs;
    TestSupport::HeadlessWorld test;
    std::vector<std::string> events;
};

// Compares just the last two entries, because the progress reports before them vary in number.
TEST_F(DirectLoading, TheCallbackComesJustBeforeTheFinishedEvent) {
    GameLoading::LoadGameScene([this] { events.push_back("callback"); });
    test.Frames(200);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "callback");
    EXPECT_EQ(events.back(), "finished");
}

// After 20 frames the half second task is still running and nothing has been raised. After 40 the
// whole list is compared, so a single loading message would make the test fail.
TEST_F(DirectLoading, ASimpleLoadRunsTheTasksThenCallsBackWithoutMessagesOrScene) {
    auto task = std::make_shared<ProbeTask>(ProbeTask::Finish::Later, 0.5f);
    GameLoading::AddTask(task);
    GameLoading::SimpleLoad([this] { events.push_back("callback"); });
    test.Frames(20);
    EXPECT_TRUE(events.empty());
    test.Frames(20);
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "finished"}));
    EXPECT_EQ(GameLoading::LoadingOperation(), nullptr);
    EXPECT_EQ(test.runtime.Scenes().ActiveScene().Name(), "Test");
}

TEST_F(DirectLoading, TheMessageIsStoredAndRaisedWithTheLoadsProgress) {
    GameLoading::SetLoadingMessage("Warming up");
    EXPECT_EQ(GameLoading::LoadingMessage(), "Warming up");
    EXPECT_EQ(events, (std::vector<std::string>{"Warming up@" + std::to_string(0.0f)}));
}

// Nothing subscribes in this run, so raising the event must work with an empty list of handlers.
TEST(GameLoadingEvents, RaiseToNobodyWithoutHarm) {
    TestSupport::HeadlessWorld test;
    GameLoading::SetLoadingMessage("Nobody listens");
    EXPECT_EQ(GameLoading::LoadingMessage(), "Nobody listens");
}

} // namespace
} // namespace StartUpTesting
