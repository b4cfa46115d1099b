/*
 * Pins down the life cycle of a tween case: how it starts, waits, completes or is killed, and what
 * happens when its target disappears. Complete and Kill act on the case at once, but the result,
 * the handler and the removal from the runner's table are checked after a further tick, so most
 * tests follow the order start, end, tick, inspect. The same rules are then checked through the
 * null-tolerant extension functions and through collections, which group cases and report once
 * when the group has finished.
 */
#include "TweenFixture.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"
#include "tests/support/PrintFields.h"
#include "velora/tween/PropertyTweenCase.h"
#include "velora/tween/TransformTweenCases.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/TweenCaseCollection.h"
#include "velora/tween/TweenExtensions.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using TestSupport::TweenFixture;
using Velora::Tween;
using Velora::TweenCase;
using Velora::TweenExtensions;
using Velora::UpdateMethod;

float X(const Engine::SceneObject& o) {
    return o.GetTransform().LocalPosition().x;
}

// --- ending a case ------------------------------------------------------------------------------------

struct EndingCase {
    std::string name;
    void (*end)(TweenCase&);
    // Local x after the ending. The move goes from 0 to 0.9 in 1 s and one tick passes first, so a
    // killed case stays at 0.9 * 0.25 = 0.225, while a completed one reaches 0.9.
    float x;
    int handlerCalls;
};

void PrintTo(const EndingCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "x", c.x, "handlerCalls", c.handlerCalls);
}

class EndingACase : public TweenFixture, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingACase, CompleteAppliesTheResultAndCallsBackKillDoesNeither) {
    const EndingCase& c = GetParam();
    Engine::SceneObject& target = MakeObject();
    int calls = 0;
    auto tween = Velora::TransformTweenCases::DOLocalMove(target, {0.9f, 0.0f, 0.0f}, 1.0f)->OnComplete([&] {
        calls++;
    });
    Tick();

    // Ends the case outside a runner step. The ticks that follow give the runner time to process
    // the request, and the second one would expose a handler that is called twice or a target that
    // still moves.
    c.end(*tween);
    Tick();
    Tick();

    EXPECT_FLOAT_EQ(X(target), c.x);
    EXPECT_EQ(calls, c.handlerCalls);
    EXPECT_FALSE(tween->IsActive());
    // An id of -1 means that the case holds no slot in the runner.
    EXPECT_EQ(tween->ActiveID(), -1);
    EXPECT_EQ(Tween::TweensCount(UpdateMethod::Update), 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingACase,
                         ::testing::Values(EndingCase{"Complete", [](TweenCase& t) { t.Complete(); }, 0.9f,
                                                      1},
                                           EndingCase{"Kill", [](TweenCase& t) { t.Kill(); }, 0.225f, 0},
                                           EndingCase{"CompleteThenKill",
                                                      [](TweenCase& t) {
                                                          // Complete does not apply the result on the spot, so
                                                          // a Kill before the next tick still wins: x stays at
                                                          // 0.225 and the handler is not called.
                                                          t.Complete();
                                                          t.Kill();
                                                      },
                                                      0.225f, 0},
                                           EndingCase{"KillThenComplete",
                                                      [](TweenCase& t) {
                                                          t.Kill();
                                                          t.Complete();
                                                      },
                                                      0.225f, 0},
                                           EndingCase{"CompleteWhilePaused",
                                                      [](TweenCase& t) {
                                                          // Pausing stops the clock but does not block
                                                          // completion, so the result and the handler call
                                                          // still arrive.
                                                          t.Pause();
                                                          t.Complete();
                                                      },
                                                      0.9f, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TweenFixture, CompletingDuringTheDelayEndsOnTheResult) {
    Engine::SceneObject& target = MakeObject();
    auto tween = Velora::TransformTweenCases::DOLocalMove(target, {2.0f, 0.0f, 0.0f}, 1.0f, 5.0f);
    Tick();
    // Only one tick of the 5 s delay has passed. Complete cuts the rest of the wait short as well
    // as the movement.
    tween->Complete();
    Tick();
    EXPECT_EQ(X(target), 2.0f);
    EXPECT_TRUE(tween->IsCompleted());
}

TEST_F(TweenFixture, AZeroDurationCompletesInItsFirstStep) {
    Engine::SceneObject& target = MakeObject();
    int calls = 0;
    Velora::TransformTweenCases::DOLocalMove(target, {3.0f, 0.0f, 0.0f}, 0.0f)->OnComplete([&] { calls++; });
    Tick();
    EXPECT_EQ(X(target), 3.0f);
    EXPECT_EQ(calls, 1);
}

class HandlerHoldingItsCase : public TweenFixture, public ::testing::WithParamInterface<bool> {};

// The handler captures the shared pointer of the case that stores it, a cycle that would keep both
// alive for good. The case must therefore let go of its handler when it leaves the runner, whether
// it was killed (true) or ran out its 0.25 s (false).
TEST_P(HandlerHoldingItsCase, IsReleasedOnceTheCaseLeavesTheRunner) {
    std::weak_ptr<TweenCase> watch;
    {
        auto tween = Tween::DelayedCall(0.25f, nullptr);
        tween->OnComplete([tween] {});
        // A weak pointer observes the case without owning it. The local shared pointer ends with
        // this block, so after the tick nothing in the test keeps the case alive.
        watch = tween;
        if (GetParam())
            tween->Kill();
    }
    Tick();
    EXPECT_TRUE(watch.expired());
}

INSTANTIATE_TEST_SUITE_P(CompletedOrKilled, HandlerHoldingItsCase, ::testing::Bool());

TEST_F(TweenFixture, StartingTwiceRegistersOnce) {
    auto tween = Tween::DelayedCall(1.0f, nullptr);
    // DelayedCall has already started the case, so this second start must not take another slot.
    tween->StartTween();
    EXPECT_EQ(Tween::TweensCount(UpdateMethod::Update), 1);
}

TEST_F(TweenFixture, ThePhaseCannotChangeOnceStarted) {
    auto tween = Tween::DelayedCall(1.0f, nullptr);
    // Ignored, because the case already sits in the Update table. The count after the kill
    // confirms that it is also removed from that table.
    tween->SetUpdateMethod(UpdateMethod::LateUpdate);
    EXPECT_EQ(tween->GetUpdateMethod(), UpdateMethod::Update);
    tween->Kill();
    Tick();
    EXPECT_EQ(Tween::TweensCount(UpdateMethod::Update), 0);
}

TEST_F(TweenFixture, SetDelayRestartsTheWait) {
    auto tween = Tween::DelayedCall(1.0f, nullptr)->SetDelay(1.0f);
    Tick();
    EXPECT_EQ(tween->CurrentDelay(), 0.25f);
    // A new delay discards the 0.25 s already waited, so the full 0.5 s lies ahead.
    tween->SetDelay(0.5f);
    EXPECT_EQ(tween->CurrentDelay(), 0.0f);
    EXPECT_EQ(tween->Delay(), 0.5f);
}

// --- targets that go away -----------------------------------------------------------------------------

TEST_F(TweenFixture, ACaseWhoseObjectWasDestroyedIsKilledWithoutItsResultOrHandler) {
    Engine::SceneObject& target = MakeObject();
    int calls = 0;
    auto tween = Velora::TransformTweenCases::DOScale(target, 2.0f, 1.0f)->OnComplete([&] { calls++; });
    EXPECT_EQ(tween->ParentObject(), &target);
    Engine::Destroy(target);
    Tick();
    // The object is gone, as the null parent shows, but the case remains active. Completing it
    // then ends it like a kill: it leaves the runner and its handler stays silent.
    EXPECT_TRUE(tween->IsActive());
    EXPECT_EQ(tween->ParentObject(), nullptr);

    tween->Complete();
    Tick();

    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(tween->ActiveID(), -1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tween::TweensCount(UpdateMethod::Update), 0);
}

class Gauge : public Engine::Component {
public:
    float level = 0.0f;
};

// Builds a case for a plain float field. The getter supplies the value to ease from and the setter
// writes the eased value back, so the case needs no knowledge of Gauge.
std::shared_ptr<TweenCase> DoLevel(Gauge& gauge, float result, float time) {
    return Velora::PropertyTweenCase<Gauge, float>::Start(
        gauge, result, time, 0.0f, false, UpdateMethod::Update, [](const Gauge& g) { return g.level; },
        [](Gauge& g, const float& v) { g.level = v; });
}

TEST_F(TweenFixture, APropertyCaseOnAComponentEasesFromItsCurrentValue) {
    Gauge& gauge = MakeObject().AddComponent<Gauge>();
    gauge.level = 1.0f;
    auto tween = DoLevel(gauge, 3.0f, 1.0f)->SetEasing(Velora::Ease::Type::QuadIn);
    Ticks(2);
    // At half time QuadIn has covered 0.25 of the way from 1 to 3, so the level is 1 + 2 * 0.25 =
    // 1.5.
    EXPECT_FLOAT_EQ(gauge.level, 1.5f);
    Ticks(2);
    EXPECT_EQ(gauge.level, 3.0f);
}

TEST_F(TweenFixture, APropertyCaseStopsWhenItsComponentGoesWhileTheObjectStays) {
    Engine::SceneObject& owner = MakeObject();
    Gauge& gauge = owner.AddComponent<Gauge>();
    auto tween = DoLevel(gauge, 1.0f, 1.0f);
    Engine::Destroy(gauge);
    Ticks(2);
    // The case is tied to the component rather than to the object: it ends without a call to Kill
    // or Complete, although its parent object still exists.
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(tween->ActiveID(), -1);
    EXPECT_EQ(tween->ParentObject(), &owner);
}

// --- extensions ---------------------------------------------------------------------------------------

TEST_F(TweenFixture, KillActiveAndCompleteActiveAnswerWhetherTheyActed) {
    std::shared_ptr<TweenCase> none;
    auto running = Tween::DelayedCall(1.0f, nullptr);
    auto killed = Tween::DelayedCall(1.0f, nullptr);
    killed->Kill();

    EXPECT_FALSE(TweenExtensions::KillActive(none));
    EXPECT_FALSE(TweenExtensions::KillActive(killed));
    EXPECT_FALSE(TweenExtensions::CompleteActive(none));

    // No tick runs between these calls. The first completion is accepted and a repeat is refused,
    // yet the case still counts as active, so it can be killed once. After that a second kill has
    // nothing to act on.
    EXPECT_TRUE(TweenExtensions::CompleteActive(running));
    EXPECT_FALSE(TweenExtensions::CompleteActive(running));
    EXPECT_TRUE(TweenExtensions::KillActive(running));
    EXPECT_FALSE(TweenExtensions::KillActive(running));
}

TEST_F(TweenFixture, TheArrayFormsTouchOnlyExistingActiveCases) {
    auto a = Tween::DelayedCall(1.0f, nullptr);
    auto b = Tween::DelayedCall(1.0f, nullptr);
    auto killed = Tween::DelayedCall(1.0f, nullptr);
    killed->Kill();
    const std::vector<std::shared_ptr<TweenCase>> cases = {nullptr, a, killed};

    // The null entry is skipped and the killed case is not marked as completed. The flag on a is
    // set at once, without a tick.
    TweenExtensions::CompleteActive(cases);
    EXPECT_TRUE(a->IsCompleted());
    EXPECT_FALSE(killed->IsCompleted());

    TweenExtensions::KillActive(std::vector<std::shared_ptr<TweenCase>>{nullptr, b, killed});
    EXPECT_FALSE(b->IsActive());
}

// --- collections --------------------------------------------------------------------------------------

TEST_F(TweenFixture, ACollectionGathersTheCasesStartedWhileItIsActive) {
    int collectionCalls = 0;
    auto collection = Tween::BeginTweenCaseCollection();
    auto a = Tween::DelayedCall(0.25f, nullptr);
    auto b = Tween::DelayedCall(0.5f, nullptr);
    // Closes the gathering, so the next case stays outside although it is started before the
    // collection finishes. The two gathered cases end at 0.25 s and 0.5 s, which is why the
    // collection reports on the second tick.
    Tween::EndTweenCaseCollection();
    auto outside = Tween::DelayedCall(0.25f, nullptr);
    collection->OnComplete([&] { collectionCalls++; });

    ASSERT_EQ(collection->TweenCases().size(), 2u);
    EXPECT_FALSE(collection->IsComplete());
    Tick();
    EXPECT_EQ(collectionCalls, 0);
    EXPECT_FALSE(collection->IsComplete());
    Tick();
    EXPECT_EQ(collectionCalls, 1);
    EXPECT_TRUE(collection->IsComplete());
}

TEST_F(TweenFixture, ACollectionNobodyKeepsStillReportsCompletion) {
    int collectionCalls = 0;
    // The returned pointer is dropped at the end of this statement. The collection must outlive it
    // until its case has finished, or the handler would never run.
    Tween::BeginTweenCaseCollection()->OnComplete([&] { collectionCalls++; });
    Tween::DelayedCall(0.25f, nullptr);
    Tween::EndTweenCaseCollection();
    Tick();
    EXPECT_EQ(collectionCalls, 1);
}

struct CollectionEndCase {
    std::string name;
    void (*end)(Velora::TweenCaseCollection&);
    int caseCalls;
    int collectionCalls;
};

void PrintTo(const CollectionEndCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "caseCalls", c.caseCalls, "collectionCalls",
                             c.collectionCalls);
}

class EndingACollection : public TweenFixture, public ::testing::WithParamInterface<CollectionEndCase> {};

TEST_P(EndingACollection, ActsOnEveryCase) {
    const CollectionEndCase& c = GetParam();
    int caseCalls = 0;
    int collectionCalls = 0;
    // Filled by hand with operator+, without a Begin and End pair. The calls are due after 5 s and
    // 9 s, so within one tick they can run only if Complete brings them forward.
    auto collection = Velora::TweenCaseCollection::Create();
    *collection + Tween::DelayedCall(5.0f, [&] { caseCalls++; }) +
        Tween::DelayedCall(9.0f, [&] { caseCalls++; });
    collection->OnComplete([&] { collectionCalls++; });

    c.end(*collection);
    Tick();

    EXPECT_EQ(caseCalls, c.caseCalls);
    EXPECT_EQ(collectionCalls, c.collectionCalls);
    EXPECT_EQ(Tween::TweensCount(UpdateMethod::Update), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndingACollection,
    ::testing::Values(CollectionEndCase{"Complete", [](Velora::TweenCaseCollection& c) { c.Complete(); }, 2,
                                        1},
                      CollectionEndCase{"Kill", [](Velora::TweenCaseCollection& c) { c.Kill(); }, 0, 0}),
    [](const auto& info) { return info.param.name; });

// With no case left to wait for, an empty collection counts as finished from the start.
TEST_F(TweenFixture, AnEmptyCollectionIsComplete) {
    EXPECT_TRUE(Velora::TweenCaseCollection::Create()->IsComplete());
}

} // namespace
