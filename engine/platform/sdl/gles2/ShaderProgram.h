#pragma once

#include "engine/platform/sdl/gles2/GlFunctions.h"
#include "engine/platform/sdl/gles2/ShaderDialect.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// A linked vertex + fragment program. Sources are GLSL ES 1.00, adapted to the live context; attribute
/// locations are fixed at link time in the order given, so vertex layouts never look them up.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;

    /// Compiles and links; on failure logs the stage and the driver's message under the program's name
    /// and returns false, leaving the program invalid.
    bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
               std::initializer_list<const char*> attributes, ShaderDialect dialect);
    bool IsValid() const { return program != 0; }
    /// Makes the program current.
    void Use() const;
    /// Location of a uniform (-1 when the program has none of that name; setting -1 is a no-op in GL).
    GLint Uniform(const char* uniformName) const;
    const std::string& Name() const { return name; }

private:
    void Release();

    GLuint program = 0;
    std::string name;
};

} // namespace Engine
