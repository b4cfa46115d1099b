#include "TweenFixture.h"

#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/PrintFields.h"
#include "velora/tween/TransformTweenCases.h"
#include "velora/tween/TweenCase.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using TestSupport::TweenFixture;
using Velora::Tween;
using Velora::TweenCase;
using Velora::UpdateMethod;
using Cases = std::vector<std::shared_ptr<TweenCase>>;

const Cases& TableOf(UpdateMethod phase) {
    switch (phase) {
    case UpdateMethod::FixedUpdate:
        return Tween::FixedTweens();
    case UpdateMethod::LateUpdate:
        return Tween::LateTweens();
    case UpdateMethod::Update:
        break;
    }
    return Tween::UpdateTweens();
}

std::shared_ptr<TweenCase> Idle(UpdateMethod phase = UpdateMethod::Update) {
    return Tween::DelayedCall(100.0f, nullptr, false, phase);
}

float PositionX(const Engine::SceneObject& o) {
    return o.GetTransform().LocalPosition().x;
}

// --- growth -------------------------------------------------------------------------------------------

struct GrowthCase {
    UpdateMethod phase;
    size_t capacity;
    std::string label;
    size_t grownSize;
};

void PrintTo(const GrowthCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "phase", c.phase, "capacity", c.capacity, "label", c.label, "grownSize",
                             c.grownSize);
}

class TableGrowth : public TweenFixture, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(TableGrowth, OneCaseBeyondCapacityAddsFiftySlotsAndWarns) {
    const GrowthCase& c = GetParam();
    Cases cases;
    for (size_t i = 0; i < c.capacity; ++i)
        cases.push_back(Idle(c.phase));
    EXPECT_EQ(TableOf(c.phase).size(), c.capacity);
    EXPECT_EQ(logs.Count("was adjusted"), 0u);

    cases.push_back(Idle(c.phase));

    EXPECT_EQ(TableOf(c.phase).size(), c.grownSize);
    const std::string expected = "[Tween]: The amount of the tweens (" + c.label +
                                 ") was adjusted. Current size - " + std::to_string(c.grownSize) +
                                 ". Change the default amount to prevent performance leak!";
    const auto entries = logs.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, expected);
    EXPECT_EQ(entries[0].level, Engine::LogLevel::Warning);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(TableOf(c.phase)[i], cases[i]);
        EXPECT_EQ(cases[i]->ActiveID(), static_cast<int32_t>(i));
    }
    EXPECT_EQ(Tween::TweensCount(c.phase), static_cast<int32_t>(cases.size()));
}

INSTANTIATE_TEST_SUITE_P(DefaultCapacities, TableGrowth,
                         ::testing::Values(GrowthCase{UpdateMethod::Update, 300, "update", 350},
                                           GrowthCase{UpdateMethod::FixedUpdate, 30, "fixed", 80},
                                           GrowthCase{UpdateMethod::LateUpdate, 0, "late", 50}));

// --- stepping -----------------------------------------------------------------------------------------

class DelayedLinearCase : public TweenFixture, public ::testing::WithParamInterface<UpdateMethod> {};

TEST_P(DelayedLinearCase, WaitsTwoPassesMovesByQuartersAndEndsOnTheExactResult) {
    Engine::Time::SetFixedDeltaTime(0.25f);
    Engine::SceneObject& target = MakeObject();
    int completed = 0;
    auto tween =
        Velora::TransformTweenCases::DOLocalMove(target, {0.7f, 0.0f, 0.0f}, 1.0f, 0.5f, false, GetParam())
            ->OnComplete([&] { completed++; });

    const float expected[] = {0.0f, 0.0f, 0.175f, 0.35f, 0.525f};
    for (float x : expected) {
        Tick();
        EXPECT_FLOAT_EQ(PositionX(target), x);
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(tween->IsActive());
    }
    Tick();
    EXPECT_EQ(PositionX(target), 0.7f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(tween->ActiveID(), -1);
}

INSTANTIATE_TEST_SUITE_P(EachPhase, DelayedLinearCase,
                         ::testing::Values(UpdateMethod::Update, UpdateMethod::FixedUpdate,
                                           UpdateMethod::LateUpdate));

struct TimeScaleCase {
    bool unscaled;
    bool runs;
};

void PrintTo(const TimeScaleCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "unscaled", c.unscaled, "runs", c.runs);
}

class TimeScaleZero : public TweenFixture, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(TimeScaleZero, StopsScaledCasesEntirelyAndLetsUnscaledOnesRun) {
    Engine::SceneObject& target = MakeObject();
    int completed = 0;
    auto tween =
        Velora::TransformTweenCases::DOLocalMove(target, {1.0f, 0.0f, 0.0f}, 1.0f, 0.25f, GetParam().unscaled)
            ->OnComplete([&] { completed++; });
    Engine::Time::SetTimeScale(0.0f);

    Ticks(8);

    if (GetParam().runs) {
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(PositionX(target), 1.0f);
    } else {
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(tween->CurrentDelay(), 0.0f);
        EXPECT_EQ(tween->State(), 0.0f);
        EXPECT_EQ(PositionX(target), 0.0f);
        Engine::Time::SetTimeScale(1.0f);
        Tick();
        EXPECT_EQ(tween->CurrentDelay(), 0.25f);
    }
}

INSTANTIATE_TEST_SUITE_P(ScaledAndUnscaled, TimeScaleZero,
                         ::testing::Values(TimeScaleCase{false, false}, TimeScaleCase{true, true}));

// --- removal and compaction ---------------------------------------------------------------------------

struct CompactionCase {
    std::vector<int> killed;
    std::vector<int> survivors;
};

void PrintTo(const CompactionCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "killed", c.killed, "survivors", c.survivors);
}

class SlotCompaction : public TweenFixture, public ::testing::WithParamInterface<CompactionCase> {};

TEST_P(SlotCompaction, KilledSlotsEmptyAfterThePassAndSurvivorsMoveDownBeforeTheNext) {
    const CompactionCase& c = GetParam();
    const Cases cases = {Idle(), Idle(), Idle()};
    for (int k : c.killed)
        cases[static_cast<size_t>(k)]->Kill();

    Tick();

    EXPECT_EQ(Tween::TweensCount(UpdateMethod::Update), static_cast<int32_t>(c.survivors.size()));
    for (int k : c.killed) {
        EXPECT_EQ(Tween::UpdateTweens()[static_cast<size_t>(k)], nullptr);
        EXPECT_EQ(cases[static_cast<size_t>(k)]->ActiveID(), -1);
        EXPECT_FALSE(cases[static_cast<size_t>(k)]->IsActive());
    }
    // Compaction is lazy: survivors keep their slots until the table is next used.
    for (int s : c.survivors)
        EXPECT_EQ(cases[static_cast<size_t>(s)]->ActiveID(), s);

    Tick();

    for (size_t i = 0; i < 3; ++i) {
        if (i < c.survivors.size()) {
            const auto& survivor = cases[static_cast<size_t>(c.survivors[i])];
            EXPECT_EQ(Tween::UpdateTweens()[i], survivor);
            EXPECT_EQ(survivor->ActiveID(), static_cast<int32_t>(i));
        } else {
            EXPECT_EQ(Tween::UpdateTweens()[i], nullptr);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(KilledSets, SlotCompaction,
                         ::testing::Values(CompactionCase{{1}, {0, 2}}, CompactionCase{{2}, {0, 1}},
                                           CompactionCase{{0}, {1, 2}}, CompactionCase{{0, 1}, {2}},
                                           CompactionCase{{0, 2}, {1}}, CompactionCase{{1, 2}, {0}},
                                           CompactionCase{{0, 1, 2}, {}}));

TEST_F(TweenFixture, RegistrationCompactsTheTableBeforeTakingTheNextSlot) {
    const Cases cases = {Idle(), Idle(), Idle()};
    cases[1]->Kill();
    Tick();

    auto added = Idle();

    EXPECT_EQ(Tween::UpdateTweens()[1], cases[2]);
    EXPECT_EQ(cases[2]->ActiveID(), 1);
    EXPECT_EQ(Tween::UpdateTweens()[2], added);
    EXPECT_EQ(added->ActiveID(), 2);
    EXPECT_EQ(Tween::TweensCount(UpdateMethod::Update), 3);
}

TEST_F(TweenFixture, KillingTwiceRemovesOnce) {
    const Cases cases = {Idle(), Idle(), Idle()};
    cases[1]->Kill();
    cases[1]->Kill();
    Tick();
    cases[1]->Kill();
    Tick();

    EXPECT_EQ(Tween::TweensCount(UpdateMethod::Update), 2);
    EXPECT_EQ(Tween::UpdateTweens()[0], cases[0]);
    EXPECT_EQ(Tween::UpdateTweens()[1], cases[2]);
}

// --- changes made during a pass -----------------------------------------------------------------------

TEST_F(TweenFixture, AHandlerKillingALaterCaseStopsItInTheSamePass) {
    Engine::SceneObject& target = MakeObject();
    std::shared_ptr<TweenCase> later;
    auto first = Tween::DelayedCall(0.25f, [&] { later->Kill(); });
    later = Velora::TransformTweenCases::DOLocalMove(target, {1.0f, 0.0f, 0.0f}, 1.0f);

    Tick();

    EXPECT_EQ(PositionX(target), 0.0f);
    EXPECT_EQ(later->ActiveID(), -1);
    EXPECT_EQ(Tween::TweensCount(UpdateMethod::Update), 0);
}

TEST_F(TweenFixture, AHandlerKillingAnEarlierCaseRemovesItAtTheEndOfThePass) {
    Engine::SceneObject& target = MakeObject();
    auto earlier = Velora::TransformTweenCases::DOLocalMove(target, {1.0f, 0.0f, 0.0f}, 1.0f);
    Tween::DelayedCall(0.25f, [&] { earlier->Kill(); });

    Tick();

    EXPECT_FLOAT_EQ(PositionX(target), 0.25f);
    EXPECT_EQ(earlier->ActiveID(), -1);
    Tick();
    EXPECT_FLOAT_EQ(PositionX(target), 0.25f);
}

TEST_F(TweenFixture, KillingACaseFromItsOwnHandlerChangesNothing) {
    int completed = 0;
    std::weak_ptr<TweenCase> self;
    auto tween = Tween::DelayedCall(0.25f, [&] {
        completed++;
        self.lock()->Kill();
        self.lock()->Kill();
    });
    self = tween;
    auto other = Idle();

    Ticks(3);

    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tween->IsCompleted());
    EXPECT_EQ(Tween::TweensCount(UpdateMethod::Update), 1);
    EXPECT_EQ(other->ActiveID(), 0);
}

TEST_F(TweenFixture, AKillOfAnotherPhaseTakesEffectAtThatPhasesNextPass) {
    Engine::Time::SetFixedDeltaTime(0.25f);
    Engine::SceneObject& target = MakeObject();
    auto fixedCase = Velora::TransformTweenCases::DOLocalMove(target, {1.0f, 0.0f, 0.0f}, 1.0f, 0.0f, false,
                                                              UpdateMethod::FixedUpdate);
    Tween::DelayedCall(0.25f, [&] { fixedCase->Kill(); });

    Tick();
    EXPECT_FLOAT_EQ(PositionX(target), 0.25f);
    EXPECT_EQ(fixedCase->ActiveID(), 0);
    EXPECT_FALSE(fixedCase->IsActive());

    Tick();
    EXPECT_FLOAT_EQ(PositionX(target), 0.25f);
    EXPECT_EQ(fixedCase->ActiveID(), -1);
    EXPECT_EQ(Tween::TweensCount(UpdateMethod::FixedUpdate), 0);
}

struct StartedInHandlerCase {
    UpdateMethod phase;
    float stateAfterFrame;
};

void PrintTo(const StartedInHandlerCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "phase", c.phase, "stateAfterFrame", c.stateAfterFrame);
}

class StartedInHandler : public TweenFixture, public ::testing::WithParamInterface<StartedInHandlerCase> {};

TEST_P(StartedInHandler, RunsInTheCurrentPassWhenItsPhaseIsStillToCome) {
    Engine::Time::SetFixedDeltaTime(0.25f);
    Engine::SceneObject& target = MakeObject();
    std::shared_ptr<TweenCase> started;
    Tween::DelayedCall(0.25f, [&] {
        started = Velora::TransformTweenCases::DOLocalMove(target, {1.0f, 0.0f, 0.0f}, 1.0f, 0.0f, false,
                                                           GetParam().phase);
    });

    Tick();

    ASSERT_NE(started, nullptr);
    EXPECT_FLOAT_EQ(started->State(), GetParam().stateAfterFrame);
}

INSTANTIATE_TEST_SUITE_P(ByPhase, StartedInHandler,
                         ::testing::Values(StartedInHandlerCase{UpdateMethod::Update, 0.25f},
                                           StartedInHandlerCase{UpdateMethod::LateUpdate, 0.25f},
                                           StartedInHandlerCase{UpdateMethod::FixedUpdate, 0.0f}));

// --- phase-wide operations ----------------------------------------------------------------------------

struct PhaseOperationCase {
    std::string name;
    void (*operation)();
    bool updateRuns;
    bool lateRuns;
    bool killed;
};

void PrintTo(const PhaseOperationCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "updateRuns", c.updateRuns, "lateRuns", c.lateRuns,
                             "killed", c.killed);
}

class PhaseOperations : public TweenFixture, public ::testing::WithParamInterface<PhaseOperationCase> {};

TEST_P(PhaseOperations, ActOnlyOnTheirPhases) {
    const PhaseOperationCase& c = GetParam();
    auto updateCase = Idle(UpdateMethod::Update);
    auto lateCase = Idle(UpdateMethod::LateUpdate);

    c.operation();
    Tick();

    EXPECT_EQ(updateCase->State() > 0.0f, c.updateRuns);
    EXPECT_EQ(lateCase->State() > 0.0f, c.lateRuns);
    EXPECT_EQ(!updateCase->IsActive(), c.killed);
    EXPECT_FALSE(updateCase->IsCompleted());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, PhaseOperations,
    ::testing::Values(
        PhaseOperationCase{"PauseUpdate", [] { Tween::Pause(UpdateMethod::Update); }, false, true, false},
        PhaseOperationCase{"PauseAll", [] { Tween::PauseAll(); }, false, false, false},
        PhaseOperationCase{"PauseAllResumeUpdate",
                           [] {
                               Tween::PauseAll();
                               Tween::Resume(UpdateMethod::Update);
                           },
                           true, false, false},
        PhaseOperationCase{"PauseAllResumeAll",
                           [] {
                               Tween::PauseAll();
                               Tween::ResumeAll();
                           },
                           true, true, false},
        PhaseOperationCase{"RemoveUpdate", [] { Tween::Remove(UpdateMethod::Update); }, false, true, true},
        PhaseOperationCase{"RemoveAll", [] { Tween::RemoveAll(); }, false, false, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenFixture, DestroyObjectEmptiesTheTablesWithoutEndingTheCases) {
    int completed = 0;
    auto a = Tween::DelayedCall(0.25f, [&] { completed++; });
    auto killed = Idle();
    killed->Kill();

    Tween::DestroyObject();

    EXPECT_EQ(Tween::TweensCount(UpdateMethod::Update), 0);
    EXPECT_EQ(Tween::UpdateTweens()[0], nullptr);
    EXPECT_TRUE(a->IsActive());
    EXPECT_EQ(a->ActiveID(), -1);

    // What was queued for removal before must not touch the cases registered after.
    auto b = Idle();
    Tick();
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(b->ActiveID(), 0);
    EXPECT_GT(b->State(), 0.0f);
    EXPECT_EQ(Tween::TweensCount(UpdateMethod::Update), 1);
}

TEST_F(TweenFixture, PassCountersCountEveryPassOfTheirPhase) {
    Engine::Time::SetFixedDeltaTime(0.05f);
    Ticks(4);
    EXPECT_EQ(Tween::UpdateFramesCount(), 4);
    EXPECT_EQ(Tween::LateUpdateFramesCount(), 4);
    EXPECT_EQ(Tween::FixedUpdateFramesCount(), 20);
}

// --- the runner itself --------------------------------------------------------------------------------

TEST_F(TweenFixture, ASecondRunnerDoesNotAdvanceCasesAgain) {
    MakeObject("Second runner").AddComponent<Tween>();
    auto tween = Idle();
    Tick();
    EXPECT_FLOAT_EQ(tween->State(), 0.0025f);
    EXPECT_EQ(Tween::UpdateFramesCount(), 1);
}

TEST_F(TweenFixture, TheRunnerSurvivesASceneLoad) {
    runtime.Scenes().AddToBuild({"Next", {}, 0});
    Engine::Ref<Tween> ref(runner);
    int calls = 0;
    Tween::DelayedCall(0.5f, [&] { calls++; });

    runtime.Scenes().LoadScene(1);
    Ticks(2);

    EXPECT_TRUE(ref);
    EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), "Next");
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenFixture, DestroyingTheRunnerDropsItsCases) {
    auto tween = Idle();
    Engine::Destroy(runner->GetSceneObject());
    Tick();
    EXPECT_EQ(Tween::TweensCount(UpdateMethod::Update), 0);
    EXPECT_EQ(tween->ActiveID(), -1);
}

TEST(TweenRuntime, AFreshRuntimeStartsClean) {
    {
        Engine::LogCapture logs;
        Engine::HeadlessPlatform platform;
        Engine::Runtime runtime(platform);
        runtime.Scenes().AddToBuild({"Test", {}, 0});
        runtime.Scenes().OpenFirstScene();
        runtime.Scenes().ActiveScene().CreateObject("Tween").AddComponent<Tween>();
        Tween::Initialise(5, 5, 5, true);
        Tween::DelayedCall(10.0f, nullptr);
        Tween::BeginTweenCaseCollection();
        runtime.Run(3, 0.25f);
        ASSERT_EQ(Tween::UpdateFramesCount(), 3);
    }
    Engine::LogCapture logs;
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime(platform);
    EXPECT_TRUE(Tween::UpdateTweens().empty());
    EXPECT_TRUE(Tween::LateTweens().empty());
    EXPECT_EQ(Tween::UpdateFramesCount(), 0);
    EXPECT_EQ(Tween::TweensCount(UpdateMethod::Update), 0);
    EXPECT_FALSE(Tween::SystemLogs());
    Tween::Initialise(300, 30, 0, false);
    EXPECT_EQ(Tween::UpdateTweens().size(), 300u);
    EXPECT_EQ(logs.Entries().size(), 0u);
}

TEST_F(TweenFixture, ASecondInitialiseKeepsTheTables) {
    auto tween = Idle();
    Tween::Initialise(10, 10, 10, true);
    EXPECT_EQ(Tween::UpdateTweens().size(), 300u);
    EXPECT_EQ(Tween::LateTweens().size(), 0u);
    EXPECT_EQ(Tween::UpdateTweens()[0], tween);
    EXPECT_FALSE(Tween::SystemLogs());
    EXPECT_EQ(logs.Count("[Tween]: Tween is already initialised.", Engine::LogLevel::Warning), 1u);
}

} // namespace
