#pragma once

#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/gles2/SceneRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace TestSupport {

/// An offscreen window with the scene renderer and a runtime on it: one empty scene open, and a camera
/// straight above the origin looking down, so that screen up is world +z. The sea lies still.
class SceneWorld : public ::testing::Test {
protected:
    static constexpr glm::ivec2 SCREEN{160, 160};
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    Engine::SceneObject& Create(std::string name, Engine::SceneObject* parent = nullptr);
    /// Ticks the runtime once and draws the frame.
    void Frame();
    /// Pixel at a world point as drawn by the last frame.
    std::array<int, 3> PixelAt(glm::vec3 world);
    std::array<int, 3> PixelAtScreen(glm::ivec2 screen);
    glm::vec2 ToScreen(glm::vec3 world) const;

    /// A flat square facing up, two units across, in one colour.
    static std::shared_ptr<Engine::Mesh> Square(Engine::Color color, float size = 2.0f);

    Engine::SdlPlatform platform;
    Engine::SceneRenderer renderer;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Camera* camera = nullptr;
};

/// Broad colour classes, from a pixel's channels.
bool IsRed(const std::array<int, 3>& p);
bool IsGreen(const std::array<int, 3>& p);
bool IsWhitish(const std::array<int, 3>& p);
/// Turquoise water: blue and green well above red.
bool IsSea(const std::array<int, 3>& p);

} // namespace TestSupport
