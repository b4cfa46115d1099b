#pragma once

#include "engine/platform/sdl/gles2/CanvasPainter.h"
#include "engine/platform/sdl/gles2/GlMeshCache.h"
#include "engine/platform/sdl/gles2/GlRenderTargetCache.h"
#include "engine/platform/sdl/gles2/Gles2Renderer.h"
#include "engine/platform/sdl/gles2/SceneRenderStats.h"
#include "engine/platform/sdl/gles2/SpriteLibrary.h"
#include "engine/platform/sdl/gles2/WorldShapePass.h"

#include "engine/physics/LayerMask.h"

#include <glm/mat4x4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class ParticleSystem;
class Renderer;
class SpriteRenderer;

/// Draws the live runtime's scene each frame through the main camera, bottom first: the animated sea;
/// trails (soft ribbons) and routes (dashed when asked) on the water; sprites lying on the water; opaque
/// meshes (material colour times the renderer's "_Color" override, flat lit); standing sprites;
/// transparent and additive meshes, far ones first; particles as soft discs or pictures facing the camera;
/// the images of world-space canvases over everything in the world; then the screen-space canvases in their
/// draw order, from the last opaque image that covers the whole screen, if one does (the world under it is
/// then drawn into one pixel). Before all that, each live camera with a render texture draws the meshes of
/// its culling mask into it (the main camera draws only its mask's renderers too). A frame allocates
/// nothing once every mesh has been uploaded and the stores have grown.
class SceneRenderer {
public:
    /// Builds the interface's shader and bakes the font, all a first frame (a loading screen) needs;
    /// false when that shader fails (logged). The world's passes compile later, through CompilePending,
    /// or at once in the first frame that draws them. A missing font only loses text.
    bool Init(ShaderDialect dialect, const std::string& fontPath = Gles2Renderer::DEFAULT_FONT,
              const SeaStyle& sea = {});
    /// Takes the next step of the warm-up: compiles one pass's shader and draws once through it in every
    /// state it uses (render targets included), so that the driver builds its variants now rather than when a
    /// first trail or sparkle appears in play. It draws into the back buffer, which the next frame clears:
    /// call it once a frame, after the swap, while a loading screen is up. False when nothing was left to do.
    bool CompilePending();
    /// True once every warm-up step has been taken.
    bool IsWarm() const { return warmUpStep == WARM_UP_STEPS; }
    /// Lays text out with the font's real metrics (until the live runtime shuts down).
    void UseFontMetricsForText() const;

    /// One frame of the live runtime's scene on a screen of this many pixels, the sea's waves at the
    /// given time. Without a live runtime or camera only the clear colour and the screen canvases show.
    void Draw(glm::ivec2 screenSize, float seconds);

    /// The passes, for drawing more on top after Draw (an overlay of the application's own).
    Gles2Renderer& Passes() { return passes; }
    /// The procedural pictures images and sprites name.
    SpriteLibrary& Sprites() { return sprites; }
    const SceneRenderStats& Stats() const { return stats; }

    /// Sprites lying within this height of the water, facing up, are drawn on it like the trails.
    static constexpr float WATER_SPRITE_HEIGHT = 0.3f;
    /// Steps CompilePending takes in all: two rounds of every pass in each of its states, the second
    /// starting from the state the first left behind, as every real frame does.
    static constexpr int WARM_UP_STEPS = 16;

private:
    struct MeshDraw {
        const GlMesh* mesh;
        glm::mat4 model;
        Color color;
        BlendMode blend;
        int sortingOrder;
        float depth;
        size_t sequence;
    };
    struct RibbonDraw {
        const Renderer* renderer;
        size_t sequence;
    };

    void WarmUp(int pass);
    void DrawTextureCameras();
    // A small render target the warm-up draws into, as texture cameras will.
    const GlRenderTarget& WarmTarget();
    void DrawWorld(glm::ivec2 screenSize, float seconds);
    void CollectRenderers();
    void DrawRibbons();
    void DrawSprites(bool onWater);
    void DrawMeshes(const std::vector<MeshDraw>& draws, bool blended);
    void DrawParticles();
    // Particles showing a procedural picture, facing the camera and turned by their own rotation.
    void DrawSpriteParticles(const ParticleSystem& system, const SpriteShape& shape, const glm::mat4& model,
                             const Color& tint);

    Gles2Renderer passes;
    WorldShapePass shapes;
    SpriteLibrary sprites;
    GlMeshCache meshCache;
    GlRenderTargetCache renderTargets;
    std::unique_ptr<GlRenderTarget> warmTarget;
    std::unique_ptr<GlRenderTarget> oddWarmTarget;
    LayerMask mainCullingMask = LayerMask::Everything();
    CanvasPainter canvases;
    CameraMatrices camera;
    DirectionalLight light;
    Color clearColor{0.05f, 0.45f, 0.55f, 1.0f};
    SceneRenderStats stats;
    std::vector<RibbonDraw> ribbonRenderers;
    std::vector<const SpriteRenderer*> spriteRenderers;
    std::vector<const ParticleSystem*> particleSystems;
    std::vector<MeshDraw> opaqueDraws;
    std::vector<MeshDraw> blendedDraws;
    std::vector<glm::vec3> points;
    uint64_t frames = 0;
    int warmUpStep = 0;
};

} // namespace Engine
