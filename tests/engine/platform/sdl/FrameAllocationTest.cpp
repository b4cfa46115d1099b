/*
 * Proves that drawing a settled frame makes no heap allocation, by reading a process-wide counter
 * before and after the work and requiring no change. FrameAllocation drives the renderer's passes
 * by hand in a fixed order, while SceneFrameAllocation builds scene objects, ticks them and lets
 * the scene renderer draw. Both tests first run warm-up frames, in which allocation is allowed,
 * and only then start counting. Both are skipped where the allocation counter isn't available.
 */
#include "engine/diagnostics/AllocationCounter.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/gles2/Gles2Renderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/engine/platform/sdl/SceneWorld.h"
#include "tests/support/OffscreenEnvironment.h"

#include <gtest/gtest.h>

namespace {

using Engine::AllocationCounter;

// A frame through every pass: the sea, solid and dashed ribbons, lit meshes, shapes and outlined text.
class FrameAllocation : public ::testing::Test {
protected:
    // The offscreen environment is set before the window opens, and the renderer needs the
    // platform's dialect, so it comes after Open. A fatal failure here keeps the test body from
    // running.
    void SetUp() override {
        TestSupport::UseOffscreenEnvironment();
        Engine::SdlWindowSettings settings;
        settings.size = {180, 320};
        settings.vsync = false;
        ASSERT_TRUE(platform.Open(settings));
        ASSERT_TRUE(renderer.Init(platform.Dialect(), Engine::Gles2Renderer::DEFAULT_FONT));
        Engine::FlatMeshData data;
        // The corner order makes cross(b - a, c - a) point along +y, so the quad's front faces the
        // camera above it.
        data.AddQuad({-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {1, 1, 1, 1});
        mesh = std::make_unique<Engine::GlMesh>(data);
        // Fifty points weave within 4 units of the z axis, from z = -7 to z = 7.7.
        for (int i = 0; i < 50; ++i)
            path.push_back(
                {std::sin(static_cast<float>(i) * 0.2f) * 4.0f, 0.05f, static_cast<float>(i) * 0.3f - 7.0f});
    }

    void Frame(float seconds) {
        const glm::quat down = Engine::Math::Euler(60.0f, 0.0f, 0.0f);
        // Stepping back 31 units along the view direction keeps the world origin in the middle of
        // the view. The aspect 0.5625 is 180 / 320, the window's size from SetUp.
        const auto camera = Engine::CameraMatrices::FromTransform(-(down * glm::vec3(0, 0, 1)) * 31.0f, down,
                                                                  40.0f, 0.5625f, 0.5f, 120.0f);
        renderer.BeginFrame(platform.ScreenSize(), {0, 0, 0, 1});
        renderer.Sea().Draw(camera, {}, seconds);
        renderer.Ribbons().Add(path, {0.3f, {1, 1, 1, 0.8f}});
        // The last two numbers are dash and gap lengths. The ribbon above leaves them out and is
        // solid, so one flush handles both kinds.
        renderer.Ribbons().Add(path, {0.1f, {0, 0, 0, 0.5f}, 0.4f, 0.3f});
        renderer.Ribbons().Flush(camera);
        renderer.Meshes().Begin(camera, {});
        renderer.Meshes().Draw(*mesh, glm::mat4(1.0f), {1, 0.5f, 0.2f, 1});
        renderer.Meshes().End();
        auto& ui = renderer.Screen();
        ui.Begin(platform.ScreenSize());
        ui.PushGroupAlpha(0.8f);
        Engine::QuadStyle ring;
        ring.cornerRadius = 30.0f;
        ring.ringThickness = 6.0f;
        ring.fill = Engine::QuadStyle::Fill::Radial360;
        ring.fillAmount = 0.6f;
        ui.DrawRect({20, 20}, {60, 60}, ring);
        Engine::TextStyle text;
        text.size = 28.0f;
        text.outline = 2.0f;
        text.shadowOffset = {0, -2};
        ui.DrawText("Tidewatch 123", {90, 280}, text);
        ui.PopGroupAlpha();
        ui.End();
        platform.SwapBuffers();
    }

    // Members are destroyed in reverse order, so the mesh and the renderer go while the platform
    // is still there. Keep the platform first.
    Engine::SdlPlatform platform;
    Engine::Gles2Renderer renderer;
    std::unique_ptr<Engine::GlMesh> mesh;
    std::vector<glm::vec3> path;
};

TEST_F(FrameAllocation, SteadyFramesAllocateNothingAfterWarmUp) {
    if (!AllocationCounter::Available())
        GTEST_SKIP() << "the sanitizer owns the allocator";
    for (int i = 0; i < 3; ++i)
        Frame(static_cast<float>(i) / 60.0f);
    // Read after three warm-up frames. The next seven carry on with the same clock and the same
    // content, so a single allocation in one of them fails the test.
    const long long before = AllocationCounter::Count();
    for (int i = 3; i < 10; ++i)
        Frame(static_cast<float>(i) / 60.0f);
    EXPECT_EQ(AllocationCounter::Count() - before, 0);
}

// A scene with every kind of thing the scene renderer draws, some of it moving.
class SceneFrameAllocation : public TestSupport::SceneWorld {
protected:
    void Build() {
        Engine::SceneObject& boat = Create("Boat");
        boat.AddComponent<Engine::MeshRenderer>(Square({1, 0.5f, 0.2f, 1}, 1.0f), nullptr);
        auto& trail = boat.AddComponent<Engine::TrailRenderer>();
        trail.SetWidth(0.3f, 0.3f);
        // A trail of a steady length: a second's worth of points.
        trail.SetLifetime(1.0f);
        // At 30 particles a second living half a second, about 15 are alive at once, well under
        // the limit of 32.
        Engine::ParticleSettings wake;
        wake.emissionRate = 30.0f;
        wake.startLifetime = 0.5f;
        wake.startSize = 0.3f;
        wake.maxParticles = 32;
        wake.simulationSpace = Engine::SimulationSpace::World;
        boat.AddComponent<Engine::ParticleSystem>(wake);
        this->boat = &boat;
        auto& route = Create("Route").AddComponent<Engine::LineRenderer>();
        route.SetDashed(true);
        route.SetLoop(true);
        // The loop closes the triangle from the third point back to the first. This line is one of
        // the two ribbons the test expects; the boat's trail is the other.
        route.SetPositions(std::vector<glm::vec3>{{-3, 0, -3}, {3, 0, -3}, {3, 0, 3}});
        Engine::SceneObject& marker = Create("Marker");
        marker.GetTransform().SetRotation(Engine::Math::Euler(90.0f, 0.0f, 0.0f));
        marker.AddComponent<Engine::SpriteRenderer>("Ring", glm::vec2(1.2f, 1.2f));
        Engine::SceneObject& ring = Create("Countdown");
        // A size of 80 at scale 0.01 makes the ring 0.8 world units wide.
        ring.GetTransform().SetLocalScale(glm::vec3(0.01f));
        ring.AddComponent<Engine::Canvas>().SetRenderMode(Engine::Canvas::Mode::WorldSpace);
        Engine::RectTransform::Of(ring).SetSizeDelta({80, 80});
        auto& fill = ring.AddComponent<Engine::Image>();
        fill.SetType(Engine::Image::Type::Filled);
        countdown = &fill;
        Engine::SceneObject& hud = Create("Hud");
        Engine::RectTransform::Of(hud);
        hud.AddComponent<Engine::Canvas>();
        Engine::SceneObject& label = Create("Label", &hud);
        Engine::RectTransform::Of(label).SetSizeDelta({120, 30});
        auto& text = label.AddComponent<Engine::Text>();
        text.SetText("Level 12");
        label.AddComponent<Engine::Image>();
    }

    // The boat circles at radius 3 and the countdown empties over five seconds, so its fill is 0.8
    // at frame 60. Both change before the tick, which then sees this frame's values.
    void Step(int frame) {
        const float t = static_cast<float>(frame) / 60.0f;
        boat->GetTransform().SetPosition({std::sin(t) * 3.0f, 0.0f, std::cos(t) * 3.0f});
        countdown->SetFillAmount(1.0f - std::fmod(t, 5.0f) / 5.0f);
        runtime->Tick(FRAME);
    }

    Engine::SceneObject* boat = nullptr;
    Engine::Image* countdown = nullptr;
};

TEST_F(SceneFrameAllocation, DrawingASteadySceneAllocatesNothing) {
    if (!AllocationCounter::Available())
        GTEST_SKIP() << "the sanitizer owns the allocator";
    Build();
    int frame = 0;
    // Sixty frames are one second, the trail's lifetime, so the trail has reached its full length
    // before counting starts.
    for (; frame < 60; ++frame) {
        Step(frame);
        renderer.Draw(platform.ScreenSize(), static_cast<float>(frame) / 60.0f);
    }
    // Without these checks a scene that drew no particles or ribbons could pass for the wrong
    // reason.
    ASSERT_GT(renderer.Stats().particles, 0);
    ASSERT_EQ(renderer.Stats().ribbons, 2);
    long long drawn = 0;
    for (; frame < 120; ++frame) {
        Step(frame);
        // Read after Step, so allocations made while ticking the scene don't count; just those
        // inside Draw are summed.
        const long long before = AllocationCounter::Count();
        renderer.Draw(platform.ScreenSize(), static_cast<float>(frame) / 60.0f);
        drawn += AllocationCounter::Count() - before;
    }
    EXPECT_EQ(drawn, 0);
}

} // namespace
