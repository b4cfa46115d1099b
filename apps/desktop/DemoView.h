#pragma once

#include "apps/desktop/DemoWorld.h"
#include "engine/platform/sdl/gles2/GlMesh.h"
#include "engine/platform/sdl/gles2/Gles2Renderer.h"

#include <memory>
#include <vector>

/// Draws the demo scene through every renderer path: the sea, ribbons, lit meshes and the interface.
class DemoView {
public:
    /// Builds the renderer and the meshes; false when a shader fails.
    bool Init(Engine::ShaderDialect dialect);
    /// One frame of the world at a time, on a screen of this many pixels.
    void Draw(glm::ivec2 screen, const DemoWorld& world, float seconds);

private:
    void DrawInterface(glm::ivec2 screen, const Engine::CameraMatrices& camera, float seconds);

    Engine::Gles2Renderer renderer;
    std::unique_ptr<Engine::GlMesh> boat;
    std::unique_ptr<Engine::GlMesh> patrolBoat;
    std::unique_ptr<Engine::GlMesh> coin;
    std::unique_ptr<Engine::GlMesh> swimmer;
    std::vector<std::unique_ptr<Engine::GlMesh>> rocks;
    std::vector<glm::vec3> loop;
    std::vector<glm::vec3> ahead;
    std::vector<glm::vec3> route;
    Engine::DirectionalLight light;
};
