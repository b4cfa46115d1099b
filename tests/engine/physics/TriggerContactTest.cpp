#include "engine/scene/SceneManager.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/PrintFields.h"

#include <functional>

namespace PhysicsTest {
namespace {

// A kinematic mover with a small trigger ball, and a solid unit box at the origin; both log their reports.
class ContactScene : public PhysicsScene {
protected:
    ContactScene()
        : mover(Create("Mover", {-5, 0, 0})), target(Create("Target")),
          moverLog(mover.AddComponent<TriggerLog>()), targetLog(target.AddComponent<TriggerLog>()),
          body(AddBody(mover, true)), moverCollider(AddSphere(mover, 0.1f, true)) {
        AddBox(target, glm::vec3(1.0f));
    }

public:
    Engine::SceneObject& mover;
    Engine::SceneObject& target;
    TriggerLog& moverLog;
    TriggerLog& targetLog;
    Engine::RigidBody& body;
    Engine::SphereCollider& moverCollider;
};

// One frame of a script: something done before the frame, then the number of reports each side has had.
struct Beat {
    std::function<void(ContactScene&)> action;
    size_t reports;
};

struct ContactCase {
    const char* name;
    std::vector<Beat> beats;
};

void PrintTo(const ContactCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "beats", c.beats);
}

class TriggerEnterTest : public ContactScene, public ::testing::WithParamInterface<ContactCase> {};

auto MoveTo(float x) {
    return [x](ContactScene& s) { s.body.MovePosition({x, 0, 0}); };
}
auto Teleport(float x) {
    return [x](ContactScene& s) { s.mover.GetTransform().SetPosition({x, 0, 0}); };
}
auto SetMoverActive(bool active) {
    return [active](ContactScene& s) { s.mover.SetActive(active); };
}
auto SetTargetActive(bool active) {
    return [active](ContactScene& s) { s.target.SetActive(active); };
}
auto Blink() {
    return [](ContactScene& s) {
        s.mover.SetActive(false);
        s.mover.SetActive(true);
    };
}
auto ToggleCollider() {
    return [](ContactScene& s) {
        s.moverCollider.SetEnabled(false);
        s.moverCollider.SetEnabled(true);
    };
}
auto Nothing() {
    return [](ContactScene&) {};
}

TEST_P(TriggerEnterTest, ReportsOncePerBeginningOfOverlap) {
    const ContactCase& c = GetParam();
    for (size_t i = 0; i < c.beats.size(); ++i) {
        c.beats[i].action(*this);
        Step();
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(moverLog.others.size(), c.beats[i].reports);
        EXPECT_EQ(targetLog.others.size(), c.beats[i].reports);
    }
    for (const std::string& name : moverLog.others)
        EXPECT_EQ(name, "Target");
    for (const std::string& name : targetLog.others)
        EXPECT_EQ(name, "Mover");
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, TriggerEnterTest,
    ::testing::Values(
        ContactCase{"ApartNeverReports", {{Nothing(), 0}, {MoveTo(-3), 0}}},
        ContactCase{"EnterStayLeaveReenter",
                    {{MoveTo(0), 1},
                     {MoveTo(0.2f), 1},
                     {Nothing(), 1},
                     {MoveTo(3), 1},
                     {MoveTo(4), 1},
                     {MoveTo(0.3f), 2}}},
        // The move from x = -5 to 5 crosses the box within one step.
        ContactCase{"FastMoverCrossingIsReported", {{MoveTo(5), 1}, {MoveTo(6), 1}, {MoveTo(-6), 2}}},
        // Setting the transform is a teleport, not a move through the world.
        ContactCase{"TeleportIsNotSwept", {{Teleport(5), 0}, {Teleport(0), 1}}},
        ContactCase{"ReactivatedWhileOverlapping",
                    {{MoveTo(0), 1}, {SetMoverActive(false), 1}, {Nothing(), 1}, {SetMoverActive(true), 2}}},
        ContactCase{"ReactivatedWithinOneFrame", {{MoveTo(0), 1}, {Blink(), 2}, {Nothing(), 2}}},
        ContactCase{"ColliderReenabledWhileOverlapping", {{MoveTo(0), 1}, {ToggleCollider(), 2}}},
        ContactCase{"OtherSideReactivated",
                    {{MoveTo(0), 1}, {SetTargetActive(false), 1}, {SetTargetActive(true), 2}}}),
    [](const ::testing::TestParamInfo<ContactCase>& info) { return std::string(info.param.name); });

// Which pairs of overlapping colliders report at all.
struct PairCase {
    const char* name;
    bool firstHasBody;
    bool firstTrigger;
    bool secondHasBody;
    bool secondTrigger;
    size_t reports;
};

void PrintTo(const PairCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "firstHasBody", c.firstHasBody, "firstTrigger",
                             c.firstTrigger, "secondHasBody", c.secondHasBody, "secondTrigger",
                             c.secondTrigger, "reports", c.reports);
}

class TriggerPairTest : public PhysicsScene, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairTest, NeedsATriggerAndABody) {
    const PairCase& c = GetParam();
    Engine::SceneObject& first = Create("First", {0, 0, 0});
    Engine::SceneObject& second = Create("Second", {0.5f, 0, 0});
    auto& firstLog = first.AddComponent<TriggerLog>();
    auto& secondLog = second.AddComponent<TriggerLog>();
    if (c.firstHasBody)
        AddBody(first, false);
    if (c.secondHasBody)
        AddBody(second, true);
    AddSphere(first, 0.5f, c.firstTrigger);
    AddBox(second, glm::vec3(1.0f), c.secondTrigger);
    Step();
    Step();
    EXPECT_EQ(firstLog.others.size(), c.reports);
    EXPECT_EQ(secondLog.others.size(), c.reports);
}

INSTANTIATE_TEST_SUITE_P(Pairs, TriggerPairTest,
                         ::testing::Values(PairCase{"BodyTriggerMeetsStatic", true, true, false, false, 1},
                                           PairCase{"BodyMeetsStaticTrigger", true, false, false, true, 1},
                                           PairCase{"BodiesBothTriggers", true, true, true, true, 1},
                                           PairCase{"TwoBodiesOneTrigger", true, false, true, true, 1},
                                           PairCase{"NoTrigger", true, false, true, false, 0},
                                           PairCase{"NoBodyTriggerAndSolid", false, true, false, false, 0},
                                           PairCase{"NoBodyTwoTriggers", false, true, false, true, 0}),
                         [](const ::testing::TestParamInfo<PairCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PhysicsScene, StaticTriggerMovedByItsTransformDoesNotReport) {
    Engine::SceneObject& a = Create("A", {-5, 0, 0});
    auto& log = a.AddComponent<TriggerLog>();
    AddSphere(a, 0.5f, true);
    AddBox(Create("B"), glm::vec3(1.0f));
    Step();
    a.GetTransform().SetPosition({0, 0, 0});
    Step();
    EXPECT_TRUE(log.others.empty());
}

TEST_F(PhysicsScene, CollidersOfOneBodyNeverMeetEachOther) {
    Engine::SceneObject& boat = Create("Boat");
    auto& boatLog = boat.AddComponent<TriggerLog>();
    AddBody(boat, true);
    AddSphere(boat, 1.0f, true);
    Engine::SceneObject& hull = runtime.Scenes().ActiveScene().CreateObject("Hull", &boat.GetTransform());
    auto& hullLog = hull.AddComponent<TriggerLog>();
    AddBox(hull, glm::vec3(1.0f));
    Step();
    EXPECT_TRUE(boatLog.others.empty());
    EXPECT_TRUE(hullLog.others.empty());
}

TEST_F(PhysicsScene, ChildColliderReportsToItselfAndToItsBody) {
    Engine::SceneObject& boat = Create("Boat", {-5, 0, 0});
    auto& boatLog = boat.AddComponent<TriggerLog>();
    auto& body = AddBody(boat, true);
    Engine::SceneObject& volume = runtime.Scenes().ActiveScene().CreateObject("Volume", &boat.GetTransform());
    auto& volumeLog = volume.AddComponent<TriggerLog>();
    auto& volumeCollider = AddSphere(volume, 0.5f, true);
    Engine::SceneObject& coin = Create("Coin", {0, 0, 0});
    auto& coinLog = coin.AddComponent<TriggerLog>();
    AddSphere(coin, 0.2f, true);
    EXPECT_EQ(volumeCollider.AttachedRigidBody(), &body);

    body.MovePosition({0, 0, 0});
    Step();
    EXPECT_EQ(volumeLog.others, std::vector<std::string>{"Coin"});
    EXPECT_EQ(boatLog.others, std::vector<std::string>{"Coin"});
    EXPECT_EQ(coinLog.others, std::vector<std::string>{"Volume"});
}

// Picks up (deactivates) whatever it touches, the way a coin or a swimmer leaves the water.
class PickUp : public Engine::Component {
protected:
    void OnTriggerEnter(Engine::Collider& other) override { other.GetSceneObject().SetActive(false); }
};

TEST_F(PhysicsScene, PickingUpDuringAReportIsSafeAndEachPickUpReportsOnce) {
    Engine::SceneObject& boat = Create("Boat", {-10, 0, 0});
    boat.AddComponent<PickUp>();
    auto& log = boat.AddComponent<TriggerLog>();
    auto& body = AddBody(boat, true);
    AddSphere(boat, 0.5f, true);
    std::vector<Engine::SceneObject*> coins;
    for (int i = 0; i < 5; ++i) {
        Engine::SceneObject& coin = Create("Coin" + std::to_string(i), {static_cast<float>(i) - 2.0f, 0, 0});
        AddSphere(coin, 0.2f, true);
        coins.push_back(&coin);
    }
    // One step sweeps across all five.
    body.MovePosition({10, 0, 0});
    Step();
    EXPECT_EQ(log.others.size(), 5u);
    for (Engine::SceneObject* coin : coins)
        EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(Physics().ContactCount(), 0u);
    // Back on the pool's shelf and out again where the boat now stands: a new overlap.
    coins[0]->GetTransform().SetPosition({10, 0, 0});
    coins[0]->SetActive(true);
    Step();
    EXPECT_EQ(log.others.size(), 6u);
}

// Deactivates its own object on the first report, as a boat that sinks on its first obstacle.
class SinkOnContact : public Engine::Component {
protected:
    void OnTriggerEnter(Engine::Collider&) override { GetSceneObject().SetActive(false); }
};

TEST_F(PhysicsScene, ContactsOfAColliderDeactivatedDuringReportsAreDropped) {
    Engine::SceneObject& boat = Create("Boat", {0, 0, 0});
    boat.AddComponent<SinkOnContact>();
    auto& boatLog = boat.AddComponent<TriggerLog>();
    AddBody(boat, true);
    AddSphere(boat, 1.0f, true);
    Engine::SceneObject& first = Create("First", {0.5f, 0, 0});
    auto& firstLog = first.AddComponent<TriggerLog>();
    AddSphere(first, 0.2f);
    Engine::SceneObject& second = Create("Second", {-0.5f, 0, 0});
    auto& secondLog = second.AddComponent<TriggerLog>();
    AddSphere(second, 0.2f);
    Step();
    // The boat went down on its first contact; it heard of nothing else and nobody else heard of it.
    EXPECT_TRUE(boatLog.others.empty());
    EXPECT_EQ(firstLog.others, std::vector<std::string>{"Boat"});
    EXPECT_TRUE(secondLog.others.empty());
}

// Reopens the scene from inside a report, which destroys every object at once.
class ReopenScene : public Engine::Component {
protected:
    void OnTriggerEnter(Engine::Collider&) override { Engine::Runtime::Get().Scenes().OpenFirstScene(); }
};

TEST_F(PhysicsScene, ObjectsDestroyedAtOnceDuringReportsHearNoMore) {
    Engine::SceneObject& boat = Create("Boat", {0, 0, 0});
    boat.AddComponent<ReopenScene>();
    boat.AddComponent<TriggerLog>();
    AddBody(boat, true);
    AddSphere(boat, 1.0f, true);
    for (const float x : {0.5f, -0.5f}) {
        Engine::SceneObject& coin = Create("Coin", {x, 0, 0});
        coin.AddComponent<TriggerLog>();
        AddSphere(coin, 0.2f);
    }
    Step();
    EXPECT_EQ(Physics().ColliderCount(), 0u);
    EXPECT_EQ(Physics().ContactCount(), 0u);
}

TEST_F(PhysicsScene, ComponentsOfAnObjectThatAreNotLiveHearNothing) {
    Engine::SceneObject& mover = Create("Mover", {0, 0, 0});
    auto& body = AddBody(mover, true);
    AddSphere(mover, 0.5f, true);
    Engine::SceneObject& target = Create("Target", {5, 0, 0});
    auto& awake = target.AddComponent<TriggerLog>();
    auto& asleep = target.AddComponent<TriggerLog>();
    asleep.SetEnabled(false);
    AddSphere(target, 0.5f);
    body.MovePosition({5, 0, 0});
    Step();
    EXPECT_EQ(awake.others.size(), 1u);
    EXPECT_TRUE(asleep.others.empty());
}

TEST_F(PhysicsScene, DestroyedColliderLeavesNoContactBehind) {
    Engine::SceneObject& mover = Create("Mover", {0, 0, 0});
    AddBody(mover, true);
    AddSphere(mover, 0.5f, true);
    Engine::SceneObject& target = Create("Target", {0.5f, 0, 0});
    AddSphere(target, 0.5f);
    Step();
    EXPECT_EQ(Physics().ContactCount(), 1u);
    Engine::Destroy(target);
    Step();
    EXPECT_EQ(Physics().ContactCount(), 0u);
}

} // namespace
} // namespace PhysicsTest
