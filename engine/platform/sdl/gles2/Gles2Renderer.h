#pragma once

#include "engine/platform/sdl/gles2/FontAtlas.h"
#include "engine/platform/sdl/gles2/LitMeshPass.h"
#include "engine/platform/sdl/gles2/RibbonPass.h"
#include "engine/platform/sdl/gles2/ScreenBatch.h"
#include "engine/platform/sdl/gles2/SeaPass.h"

#include <memory>
#include <string>

namespace Engine {

/// The renderer's passes, in the order a frame draws them: the sea, ribbons on the water, lit meshes,
/// then the interface on top.
class Gles2Renderer {
public:
    /// Bakes the font and builds the interface's shader, all a first frame (a loading screen) needs;
    /// false when that shader fails (logged). The other passes compile their shaders on first use. A
    /// missing font only loses text.
    bool Init(ShaderDialect dialect, const std::string& fontPath, const SeaStyle& sea = {});

    /// Starts a frame: the viewport covers the drawable, depth is cleared, and colour too unless the
    /// frame's first pass will paint every pixel (a software rasteriser pays for every cleared pixel).
    void BeginFrame(glm::ivec2 drawableSize, Color clearColor, bool clearColour = true);

    SeaPass& Sea() { return sea; }
    RibbonPass& Ribbons() { return ribbons; }
    LitMeshPass& Meshes() { return meshes; }
    ScreenBatch& Screen() { return screen; }
    /// The baked interface font (null when it could not be read).
    std::shared_ptr<const FontAtlas> Font() const { return font; }

    /// The interface font shipped with the system (DejaVu Sans Bold).
    static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

private:
    SeaPass sea;
    RibbonPass ribbons;
    LitMeshPass meshes;
    ScreenBatch screen;
    std::shared_ptr<const FontAtlas> font;
};

} // namespace Engine
