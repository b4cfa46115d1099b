/*
 * Sets up and drives the small world that the rendering tests share. SetUp opens the window,
 * starts the renderer on it and then builds the runtime with one scene and its camera. Frame
 * advances and draws, and the pixel functions read that picture back as channel values for the
 * colour checks.
 */
#include "tests/engine/platform/sdl/SceneWorld.h"

#include "engine/platform/sdl/gles2/GlFunctions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "tests/support/OffscreenEnvironment.h"

namespace TestSupport {

// The order matters: the renderer needs the opened platform's dialect, and Create needs an active
// scene. A failed ASSERT ends the setup early, and GoogleTest then skips the test body.
void SceneWorld::SetUp() {
    UseOffscreenEnvironment();
    Engine::SdlWindowSettings settings;
    settings.size = SCREEN;
    settings.vsync = false;
    ASSERT_TRUE(platform.Open(settings));
    platform.SetUseFrameClock(true);
    Engine::SeaStyle still;
    // Without waves the water looks the same at any time, so pictures of different frames can be
    // compared.
    still.waveHeight = 0.0f;
    ASSERT_TRUE(renderer.Init(platform.Dialect(), Engine::Gles2Renderer::DEFAULT_FONT, still));
    runtime = std::make_unique<Engine::Runtime>(platform);
    runtime->Scenes().AddToBuild({"Test", {}, 0});
    runtime->Scenes().OpenFirstScene();
    Engine::SceneObject& eye = Create("Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    eye.GetTransform().SetRotation(Engine::Math::Euler(90.0f, 0.0f, 0.0f));
    camera = &eye.AddComponent<Engine::Camera>();
    camera->SetFieldOfView(60.0f);
}

void SceneWorld::TearDown() {
    // Objects (and the GL meshes they lead to) go before the context.
    runtime.reset();
}

Engine::SceneObject& SceneWorld::Create(std::string name, Engine::SceneObject* parent) {
    return runtime->Scenes().ActiveScene().CreateObject(
        std::move(name), parent != nullptr ? &parent->GetTransform() : nullptr);
}

void SceneWorld::Frame() {
    runtime->Tick(FRAME);
    renderer.Draw(platform.ScreenSize(), 1.0f);
}

glm::vec2 SceneWorld::ToScreen(glm::vec3 world) const {
    return glm::vec2(camera->WorldToScreenPoint(world));
}

std::array<int, 3> SceneWorld::PixelAt(glm::vec3 world) {
    return PixelAtScreen(glm::ivec2(ToScreen(world)));
}

std::array<int, 3> SceneWorld::PixelAtScreen(glm::ivec2 at) {
    // Starts at zero, so a read that writes nothing gives black, which passes none of the colour
    // checks.
    uint8_t rgba[4] = {};
    Engine::Gl().ReadPixels(at.x, at.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

std::shared_ptr<Engine::Mesh> SceneWorld::Square(Engine::Color color, float size) {
    // Half the edge, so the default size of 2 spans -1 to 1 around the object.
    const float h = size * 0.5f;
    auto mesh = std::make_shared<Engine::Mesh>("Square");
    // Wound so that cross(b - a, c - a) points up, out of the face the camera sees.
    mesh->SetPositions({{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}});
    mesh->SetColors({color, color, color, color});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

bool IsRed(const std::array<int, 3>& p) {
    return p[0] > 150 && p[1] < 90 && p[2] < 90;
}

bool IsGreen(const std::array<int, 3>& p) {
    return p[1] > 150 && p[0] < 120 && p[2] < 120;
}

bool IsWhitish(const std::array<int, 3>& p) {
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
}

bool IsSea(const std::array<int, 3>& p) {
    return p[1] > p[0] + 60 && p[2] > p[0] + 60;
}

} // namespace TestSupport
