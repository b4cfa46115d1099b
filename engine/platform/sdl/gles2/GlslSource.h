#pragma once

#include "engine/platform/sdl/gles2/ShaderDialect.h"

#include <string>
#include <string_view>

namespace Engine {

/// Adapts a GLSL ES 1.00 shader source to the dialect of the live context.
class GlslSource {
public:
    /// For Es100 the source is returned unchanged. For Desktop120 a leading "#version 100" becomes
    /// "#version 120" (one is added when the source has none), and precision statements and the
    /// lowp / mediump / highp qualifiers are dropped, since GLSL 1.20 rejects them.
    static std::string Adapt(std::string_view source, ShaderDialect dialect);
};

} // namespace Engine
