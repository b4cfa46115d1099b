/*
 * Owns one GL program from compilation to deletion. Build adapts and compiles both stages, fixes
 * the attribute locations, links, and stores the handle only once linking succeeds; a handle of 0
 * therefore means there is no usable program. Moves hand the handle over, so one object deletes
 * it.
 */
#include "engine/platform/sdl/gles2/ShaderProgram.h"

#include "engine/platform/sdl/gles2/GlslSource.h"
#include "engine/runtime/Log.h"

#include <utility>
#include <vector>

namespace Engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    const GlFunctions& gl = Gl();
    GLint length = 0;
    if (isProgram)
        gl.GetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        gl.GetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating zero, so a length of 1 is an empty message.
    if (length <= 1)
        return "(no message)";
    std::vector<char> text(static_cast<size_t>(length));
    if (isProgram)
        gl.GetProgramInfoLog(object, length, nullptr, text.data());
    else
        gl.GetShaderInfoLog(object, length, nullptr, text.data());
    std::string message(text.data());
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    return message;
}

// Returns 0 after logging a failure; otherwise the caller owns the shader object and must delete
// it.
GLuint Compile(GLenum stage, const std::string& source, const std::string& programName) {
    const GlFunctions& gl = Gl();
    const GLuint shader = gl.CreateShader(stage);
    const char* text = source.c_str();
    gl.ShaderSource(shader, 1, &text, nullptr);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const char* stageName = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
        Log::Error("[Renderer]: shader '" + programName + "': " + stageName +
                   " stage failed to compile: " + InfoLog(shader, false));
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

ShaderProgram::~ShaderProgram() {
    Release();
}

// Leaves the source at 0, so its destructor deletes nothing.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : program(std::exchange(other.program, 0)), name(std::move(other.name)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    if (this != &other) {
        Release();
        program = std::exchange(other.program, 0);
        name = std::move(other.name);
    }
    return *this;
}

void ShaderProgram::Release() {
    // Once the GL functions are unloaded the handle is merely forgotten, since there is nothing
    // left to call.
    if (program != 0 && Gl().IsLoaded())
        Gl().DeleteProgram(program);
    program = 0;
}

bool ShaderProgram::Build(std::string_view programName, std::string_view vertexSource,
                          std::string_view fragmentSource, std::initializer_list<const char*> attributes,
                          ShaderDialect dialect) {
    // The old program goes first, so a failed rebuild leaves the object invalid instead of running
    // the previous shader.
    Release();
    name = std::string(programName);
    const GlFunctions& gl = Gl();
    // Both stages are compiled before either result is checked, so one run logs the errors of
    // both.
    const GLuint vertex = Compile(GL_VERTEX_SHADER, GlslSource::Adapt(vertexSource, dialect), name);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, GlslSource::Adapt(fragmentSource, dialect), name);
    if (vertex == 0 || fragment == 0) {
        if (vertex != 0)
            gl.DeleteShader(vertex);
        if (fragment != 0)
            gl.DeleteShader(fragment);
        return false;
    }
    const GLuint linked = gl.CreateProgram();
    gl.AttachShader(linked, vertex);
    gl.AttachShader(linked, fragment);
    // Bindings take effect at link time and so must come before LinkProgram; the first name gets
    // location 0, the second 1.
    GLuint location = 0;
    for (const char* attribute : attributes)
        gl.BindAttribLocation(linked, location++, attribute);
    gl.LinkProgram(linked);
    // The program keeps the compiled stages alive; the shader objects are no longer needed.
    gl.DeleteShader(vertex);
    gl.DeleteShader(fragment);
    GLint ok = GL_FALSE;
    gl.GetProgramiv(linked, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("[Renderer]: shader '" + name + "' failed to link: " + InfoLog(linked, true));
        gl.DeleteProgram(linked);
        return false;
    }
    program = linked;
    return true;
}

void ShaderProgram::Use() const {
    Gl().UseProgram(program);
}

GLint ShaderProgram::Uniform(const char* uniformName) const {
    // Locations belong to this link of the program, so callers must look them up again after
    // another Build.
    return program != 0 ? Gl().GetUniformLocation(program, uniformName) : -1;
}

} // namespace Engine
