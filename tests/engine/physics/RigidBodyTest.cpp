/*
 * Checks how a RigidBody turns queued forces and moves into velocity and position at the next
 * physics step. Calls on the body only record what is wanted; the tests read the state before Step
 * to show nothing has changed yet, and after it to compare with hand-computed results. They also
 * cover what discards queued work or velocity: becoming kinematic and being deactivated.
 */
#include "tests/engine/physics/PhysicsScene.h"

#include "engine/math/MathUtils.h"
#include "tests/support/PrintFields.h"

namespace PhysicsTest {
namespace {

using Engine::ForceMode;

// Has to match the engine's fixed step, because Step advances by that amount while the expected
// values are computed from this constant.
constexpr float DT = 0.02f;

// The velocity is the one expected after a single step, starting from rest.
struct ForceCase {
    const char* name;
    ForceMode mode;
    float mass;
    glm::vec3 force;
    glm::vec3 velocity;
};

void PrintTo(const ForceCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "mode", c.mode, "mass", c.mass, "force", c.force,
                             "velocity", c.velocity);
}

class AddForceTest : public PhysicsScene, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(AddForceTest, ChangesTheVelocityAtTheNextStep) {
    const ForceCase& c = GetParam();
    Engine::SceneObject& o = Create("Body");
    auto& body = AddBody(o, false);
    body.SetMass(c.mass);
    body.AddForce(c.force, c.mode);
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
    Step();
    EXPECT_NEAR(glm::distance(body.Velocity(), c.velocity), 0.0f, 1e-6f);
    // The position moves with the velocity already updated in this step. For the impulse case that
    // is {2, 0, -1} * 0.02 = {0.04, 0, -0.02}, where using the old velocity would leave the body
    // at the origin.
    EXPECT_NEAR(glm::distance(o.GetTransform().Position(), c.velocity * DT), 0.0f, 1e-6f);
    // Forces last one step; the velocity they gave stays.
    Step();
    EXPECT_NEAR(glm::distance(body.Velocity(), c.velocity), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::distance(o.GetTransform().Position(), c.velocity * (2.0f * DT)), 0.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AddForceTest,
    ::testing::Values(
        ForceCase{"Force", ForceMode::Force, 2.0f, {4, 0, -2}, glm::vec3(4, 0, -2) / 2.0f * DT},
        ForceCase{"Acceleration", ForceMode::Acceleration, 2.0f, {4, 0, -2}, glm::vec3(4, 0, -2) * DT},
        ForceCase{"Impulse", ForceMode::Impulse, 2.0f, {4, 0, -2}, glm::vec3(2, 0, -1)},
        ForceCase{"VelocityChange", ForceMode::VelocityChange, 2.0f, {4, 0, -2}, {4, 0, -2}},
        // Mass can never reach zero, so a force stays finite.
        ForceCase{"ZeroMassIsClamped", ForceMode::Impulse, 0.0f, {1e-9f, 0, 0}, {1e-2f, 0, 0}}),
    [](const ::testing::TestParamInfo<ForceCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsScene, ForcesAddUpWithinAStep) {
    auto& body = AddBody(Create("Body"), false);
    body.AddForce({1, 0, 0});
    body.AddForce({1, 0, 0});
    body.AddForce({0, 0, 3}, ForceMode::VelocityChange);
    Step();
    // The two default forces add to 2 and act for 0.02 with mass 1, giving 0.04 along x. The
    // velocity change is added whole.
    EXPECT_NEAR(glm::distance(body.Velocity(), glm::vec3(2.0f * DT, 0, 3)), 0.0f, 1e-6f);
}

// The parameter is the kinematic flag, since moves must behave the same for both kinds of body.
class MoveTest : public PhysicsScene, public ::testing::WithParamInterface<bool> {};

TEST_P(MoveTest, MovePositionAndRotationWaitForTheNextStep) {
    Engine::SceneObject& o = Create("Body", {1, 2, 3});
    auto& body = AddBody(o, GetParam());
    const glm::quat turned = Engine::Math::Euler(0, 90, 0);
    body.MovePosition({4, 5, 6});
    body.MoveRotation(turned);
    EXPECT_EQ(o.GetTransform().Position(), glm::vec3(1, 2, 3));
    Step();
    EXPECT_EQ(body.Position(), glm::vec3(4, 5, 6));
    EXPECT_LT(Engine::Math::Angle(body.Rotation(), turned), 1e-3f);
    // A move is used once.
    o.GetTransform().SetPosition({0, 0, 0});
    // A target that was kept would put the body back at {4, 5, 6} here.
    Step();
    EXPECT_EQ(body.Position(), glm::vec3(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MoveTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "Kinematic" : "Dynamic");
});

// Moves its body from FixedUpdate, the way a boat follows its path.
class Follower : public Engine::Component {
public:
    // Must be set before the first physics step, because FixedUpdate uses it without a check.
    Engine::RigidBody* body = nullptr;
    glm::vec3 target{0.0f};

protected:
    void FixedUpdate() override {
        target += glm::vec3(0.1f, 0, 0);
        body->MovePosition(target);
        body->AddForce({0.01f, 0.01f, 0.01f});
    }
};

TEST_F(PhysicsScene, MoveFromFixedUpdateLandsInTheSameStep) {
    Engine::SceneObject& o = Create("Boat");
    auto& body = AddBody(o, false);
    auto& follower = o.AddComponent<Follower>();
    follower.body = &body;
    // A frame shorter than the fixed step runs no physics but leaves time over, so the steps below
    // do not line up with frame starts.
    runtime.Tick(1.0f / 60.0f);
    for (int i = 1; i <= 3; ++i) {
        Step();
        // At the target plus one step of the velocity the small force has built up: i steps of 0.01 * dt.
        const float drift = static_cast<float>(i) * 0.01f * DT * DT;
        // The drift does not pile up, because each move sets an absolute position first. At i = 3
        // it is 3 * 0.01 * 0.02 * 0.02 = 1.2e-5 beyond the target.
        EXPECT_NEAR(body.Position().x, follower.target.x + drift, 1e-6f);
        EXPECT_NEAR(body.Position().y, drift, 1e-6f);
    }
}

TEST_F(PhysicsScene, KinematicBodyIgnoresVelocityAndForces) {
    Engine::SceneObject& o = Create("Body");
    auto& body = AddBody(o, true);
    body.SetVelocity({1, 0, 0});
    body.AddForce({100, 0, 0}, ForceMode::VelocityChange);
    Step();
    EXPECT_EQ(o.GetTransform().Position(), glm::vec3(0.0f));
    // The velocity set earlier was kept and now takes effect, but the force was dropped: with it
    // the body would move 101 * 0.02 instead of 0.02.
    body.SetIsKinematic(false);
    Step();
    EXPECT_NEAR(o.GetTransform().Position().x, 1.0f * DT, 1e-6f);
}

TEST_F(PhysicsScene, BecomingKinematicStopsTheBody) {
    Engine::SceneObject& o = Create("Body");
    auto& body = AddBody(o, false);
    body.SetVelocity({1, 0, 0});
    Step();
    body.SetIsKinematic(true);
    // Made dynamic again so that any velocity left over would show as movement in the next step.
    body.SetIsKinematic(false);
    const glm::vec3 stopped = o.GetTransform().Position();
    Step();
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(o.GetTransform().Position(), stopped);
}

TEST_F(PhysicsScene, DragSlowsADynamicBody) {
    auto& body = AddBody(Create("Body"), false);
    body.SetVelocity({1, 0, 0});
    body.SetDrag(10.0f);
    Step();
    // Drag takes away the share drag * dt: 10 * 0.02 = 0.2, leaving 0.8.
    EXPECT_NEAR(body.Velocity().x, 1.0f - 10.0f * DT, 1e-6f);
    body.SetDrag(1000.0f);
    Step();
    // Here drag * dt is 20, so the factor has to stop at zero; otherwise the body would shoot
    // backwards.
    EXPECT_EQ(body.Velocity().x, 0.0f);
}

TEST_F(PhysicsScene, DeactivatedBodyForgetsItsPendingMoves) {
    Engine::SceneObject& o = Create("Body");
    auto& body = AddBody(o, false);
    body.MovePosition({5, 0, 0});
    body.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    // Switching off and on between steps must drop the queue. If it survived, the next step would
    // carry the body to about x = 5.
    o.SetActive(false);
    o.SetActive(true);
    Step();
    EXPECT_EQ(o.GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
}

TEST_F(PhysicsScene, InactiveBodyDoesNotMove) {
    Engine::SceneObject& o = Create("Body");
    auto& body = AddBody(o, false);
    body.SetVelocity({1, 0, 0});
    o.SetActive(false);
    Step();
    EXPECT_EQ(o.GetTransform().Position(), glm::vec3(0.0f));
}

} // namespace
} // namespace PhysicsTest
