/*
 * Runs a small scene through the engine without a window and prints what happened. RunDemo sets up
 * a runtime on the headless platform, opens an empty scene, adds a buoy made from a template and a
 * beacon, and runs a fixed number of frames. The buoy gathers counts that are read after the run,
 * while the beacon writes its lines during it.
 */
#include "apps/cli/DemoCommand.h"

#include "apps/cli/CliContext.h"
#include "apps/cli/ExitStatus.h"

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <string>

namespace {

// A buoy that drifts and bobs, counting its frames and physics steps.
class DriftingBuoy : public Engine::Component {
public:
    // Kept apart from steps because Update and FixedUpdate are separate callbacks and need not run
    // equally often.
    int updates = 0;
    int steps = 0;
    // Distance per second, as FixedUpdate multiplies it by the step's time: steps adding up to 2 s
    // move the buoy by (1, 0, 0.5).
    glm::vec3 velocity{0.5f, 0.0f, 0.25f};

protected:
    void Update() override { updates++; }
    void FixedUpdate() override {
        steps++;
        GetTransform().Translate(velocity * Engine::Time::DeltaTime());
    }
};

// Counts down and reports through a routine.
class Beacon : public Engine::Component {
public:
    // Has to be set before the first flash, which dereferences it without a check. RunDemo sets it
    // as it adds the component, before any frame runs.
    std::ostream* out = nullptr;
    int flashes = 0;

protected:
    void Start() override { StartRoutine(Flash()); }

private:
    // Loops without end but does not block: each round suspends at co_await and gives control back
    // to the engine until half a second has passed.
    Engine::Routine Flash() {
        for (;;) {
            co_await Engine::WaitForSeconds{0.5f};
            flashes++;
            *out << "  beacon flash " << flashes << " at t=" << Engine::Time::TimeSinceStart() << " s\n";
        }
    }
};

} // namespace

int RunDemo(CliContext& context) {
    if (!context.args.empty()) {
        context.err << "tidewatch-cli demo: takes no arguments\n";
        return ExitStatus::BAD_INPUT;
    }
    constexpr int frames = 120;
    std::ostream& out = context.out;
    // Declared before the runtime that is built on it, so it is destroyed after it.
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime(platform);
    // The scene has to be registered before OpenFirstScene can open it. Its builder adds nothing,
    // and the objects are created below.
    runtime.Scenes().AddToBuild({"Demo", [](Engine::Scene&) {}, 0.0f});
    runtime.Scenes().OpenFirstScene();

    const Engine::Template buoyTemplate{"Buoy", [](Engine::SceneObject& root) {
                                            root.AddComponent<DriftingBuoy>();
                                            // Created as a child of the buoy, so the local
                                            // position keeps it 0.5 above the buoy as that drifts.
                                            auto& light =
                                                root.GetScene().CreateObject("Light", &root.GetTransform());
                                            light.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
                                        }};
    // glm's quaternion constructor takes w first, so (1, 0, 0, 0) means no rotation.
    Engine::SceneObject& buoy = Engine::Instantiate(buoyTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    Engine::SceneObject& beacon = runtime.Scenes().ActiveScene().CreateObject("Beacon");
    beacon.AddComponent<Beacon>().out = &out;

    out << "Tidewatch headless demo: " << frames << " frames of 1/60 s\n";
    // 120 frames of 1/60 s make 2 s of game time.
    runtime.Run(frames, 1.0f / 60.0f);

    const auto* drift = buoy.GetComponent<DriftingBuoy>();
    const glm::vec3 p = buoy.GetTransform().Position();
    out << "frames: " << Engine::Time::FrameCount() << "\n";
    out << "time: " << Engine::Time::TimeSinceStart() << " s\n";
    out << "buoy updates: " << drift->updates << ", physics steps: " << drift->steps << "\n";
    out << "buoy position: (" << p.x << ", " << p.y << ", " << p.z << ")\n";
    out << "objects alive: " << runtime.ObjectCount() << "\n";
    return ExitStatus::OK;
}
