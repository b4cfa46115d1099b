/*
 * Builds the demo scene and moves what is in it. Definition returns a builder that creates the
 * objects, attaches their motion and stores them in the caller's DemoWorld. PathFollower and
 * Spinner then work out position and rotation afresh from the time since start in each Update, so
 * uneven frames cause no drift.
 */
#include "apps/desktop/DemoScene.h"

#include "engine/math/MathUtils.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace {

// Follows a closed path, facing along it and bobbing on the swell.
class PathFollower : public Engine::Component {
public:
    // Update calls this without a check, so it must be set before the first update, as the builder
    // does.
    glm::vec3 (*path)(float) = nullptr;
    float bobPhase = 0.0f;

protected:
    void Update() override {
        const float t = Engine::Time::TimeSinceStart();
        const glm::vec3 here = path(t);
        // The point 0.1 seconds further on gives the heading, so a path must not stand still
        // there.
        const glm::vec3 ahead = path(t + 0.1f);
        const float bob = 0.04f * std::sin(t * 2.4f + bobPhase);
        GetTransform().SetPositionAndRotation(here + glm::vec3(0.0f, bob, 0.0f),
                                              Engine::Math::LookRotation(ahead - here) *
                                                  Engine::Math::Euler(0.0f, 0.0f, 3.0f * std::sin(t * 1.7f)));
    }
};

// Spins about the vertical axis and bobs.
class Spinner : public Engine::Component {
public:
    glm::vec3 home{0.0f};

protected:
    void Update() override {
        const float t = Engine::Time::TimeSinceStart();
        GetTransform().SetPositionAndRotation(home + glm::vec3(0.0f, 0.06f * std::sin(t * 3.0f), 0.0f),
                                              Engine::Math::Euler(0.0f, t * 120.0f, 0.0f));
    }
};

} // namespace

// The builder keeps a reference to world, so world must outlive the returned definition.
Engine::SceneDefinition DemoScene::Definition(DemoWorld& world) {
    return {"Demo",
            [&world](Engine::Scene& scene) {
                Engine::SceneObject& boat = scene.CreateObject("Boat");
                boat.AddComponent<PathFollower>().path = &DemoWorld::SailPath;
                world.boat = boat;

                Engine::SceneObject& patrol = scene.CreateObject("Patrol");
                auto& follower = patrol.AddComponent<PathFollower>();
                follower.path = &DemoWorld::PatrolPath;
                // Shifts the patrol boat's bob so that the two boats do not rise and fall
                // together.
                follower.bobPhase = 1.3f;
                world.patrol = patrol;

                Engine::SceneObject& coin = scene.CreateObject("Coin");
                coin.AddComponent<Spinner>().home = DemoWorld::COIN;
                world.coin = coin;

                Engine::SceneObject& swimmer = scene.CreateObject("Swimmer");
                swimmer.GetTransform().SetPosition(DemoWorld::SWIMMER);
                world.swimmer = swimmer;
            },
            0.0f};
}
