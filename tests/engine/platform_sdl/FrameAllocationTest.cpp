/*
 * Checks that drawing a frame stops allocating from the heap once the renderer has warmed up. The
 * global operator new is replaced by one that counts calls while a flag is set, and the test
 * raises that flag around a series of identical draw sequences. The fixture opens a small window
 * offscreen, sets up the renderer and prepares a mesh and a path beforehand, so their own
 * allocations fall outside the count. Under a sanitizer the replacement is left out and the test
 * is skipped.
 */
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/gles2/Gles2Renderer.h"
#include "tests/engine/platform_sdl/OffscreenEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Sanitizers replace the allocator themselves; the count is only taken in plain builds.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TW_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TW_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef TW_COUNT_ALLOCATIONS
#define TW_COUNT_ALLOCATIONS 1
#endif

namespace {

// Both atomics are initialised at compile time, so operator new can read them even when another
// global's constructor allocates before main. Being atomic, they also count allocations made on
// other threads.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

} // namespace

#if TW_COUNT_ALLOCATIONS
// Counts every allocation through the global operator new while a test asks for it. GCC cannot see
// that this replacement pairs malloc with free on purpose.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// The standard operator new[] forwards here, so arrays are counted too. Direct calls to malloc are
// not.
void* operator new(std::size_t size) {
    if (counting)
        ++allocations;
    // malloc(0) may return null, which would look like a failure here, so a request for zero bytes
    // asks for one.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

// Compilers may call this sized form instead of the plain one, so both must release with free to
// match the malloc above.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

namespace {

// A frame through every pass: the sea, solid and dashed ribbons, lit meshes, shapes and outlined text.
class FrameAllocation : public ::testing::Test {
protected:
    void SetUp() override {
        TidewatchTest::UseOffscreenEnvironment();
        Engine::SdlWindowSettings settings;
        settings.size = {180, 320};
        settings.vsync = false;
        // The platform is opened before the renderer is initialised and the mesh is built. A
        // failed assertion here also keeps the test body from running.
        ASSERT_TRUE(platform.Open(settings));
        ASSERT_TRUE(renderer.Init(platform.Dialect(), Engine::Gles2Renderer::DEFAULT_FONT));
        Engine::FlatMeshData data;
        data.AddQuad({-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {1, 1, 1, 1});
        mesh = std::make_unique<Engine::GlMesh>(data);
        for (int i = 0; i < 50; ++i)
            path.push_back(
                {std::sin(static_cast<float>(i) * 0.2f) * 4.0f, 0.05f, static_cast<float>(i) * 0.3f - 7.0f});
    }

    void Frame(float seconds) {
        // The camera sits 31 units back along its own view direction, so it looks at the origin.
        // The aspect 0.5625 is 180 / 320, the window size set above.
        const glm::quat down = Engine::Math::Euler(60.0f, 0.0f, 0.0f);
        const auto camera = Engine::CameraMatrices::FromTransform(-(down * glm::vec3(0, 0, 1)) * 31.0f, down,
                                                                  40.0f, 0.5625f, 0.5f, 120.0f);
        renderer.BeginFrame(platform.ScreenSize(), {0, 0, 0, 1});
        renderer.Sea().Draw(camera, {}, seconds);
        renderer.Ribbons().Add(path, {0.3f, {1, 1, 1, 0.8f}});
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

    // Members are destroyed in reverse order, so the mesh and the renderer go before the platform
    // they were set up on.
    Engine::SdlPlatform platform;
    Engine::Gles2Renderer renderer;
    std::unique_ptr<Engine::GlMesh> mesh;
    std::vector<glm::vec3> path;
};

TEST_F(FrameAllocation, SteadyFramesAllocateNothingAfterWarmUp) {
    if (!TW_COUNT_ALLOCATIONS)
        GTEST_SKIP() << "the sanitizer owns the allocator";
    // Three uncounted frames let buffers and caches grow to their working size. The counted loop
    // goes on from i = 3, so time continues and seven frames are measured.
    for (int i = 0; i < 3; ++i)
        Frame(static_cast<float>(i) / 60.0f);
    allocations = 0;
    counting = true;
    for (int i = 3; i < 10; ++i)
        Frame(static_cast<float>(i) / 60.0f);
    // Counting stops before the assertion, because the test framework may allocate while it checks
    // and reports.
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

} // namespace
