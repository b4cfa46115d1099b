#include "engine/platform/sdl/gles2/Gles2Renderer.h"

#include <array>

namespace Engine {

bool Gles2Renderer::Init(ShaderDialect dialect, const std::string& fontPath, const SeaStyle& seaStyle) {
    // Small, medium and large bakes: any size in between is drawn scaled down from the next one up.
    static constexpr std::array<float, 3> BAKE_SIZES{24.0f, 48.0f, 96.0f};
    if (auto loaded = FontAtlas::Load(fontPath, BAKE_SIZES))
        font = std::make_shared<const FontAtlas>(std::move(*loaded));
    sea.Init(dialect, seaStyle);
    ribbons.Init(dialect);
    meshes.Init(dialect);
    return screen.Init(dialect, font);
}

void Gles2Renderer::BeginFrame(glm::ivec2 drawableSize, Color clearColor, bool clearColour) {
    const GlFunctions& gl = Gl();
    gl.Viewport(0, 0, drawableSize.x, drawableSize.y);
    gl.ClearColor(clearColor.x, clearColor.y, clearColor.z, 1.0f);
    gl.DepthMask(GL_TRUE);
    gl.Clear(clearColour ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
}

} // namespace Engine
