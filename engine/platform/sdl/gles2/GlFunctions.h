/*
 * Declares a table of GL function pointers that is generated from a single macro list. The list is
 * expanded twice: here into the struct's members, and in GlFunctions::Load into one lookup by name
 * per member. Gl() returns the shared table, and the buffer, texture and render target classes
 * make their GL calls through it. Load therefore has to succeed, with a context that can supply
 * the addresses, before those classes create or bind anything. Their destructors ask IsLoaded
 * first, so they can also run when the table was not filled.
 */
#pragma once

// Only typedefs and constants: every entry point is loaded at run time from the live context.
// The three headers depend on each other in this order.
#define GL_GLES_PROTOTYPES 0
#include <SDL2/SDL_opengles2_khrplatform.h>

#include <SDL2/SDL_opengles2_gl2platform.h>

#include <SDL2/SDL_opengles2_gl2.h>

namespace Engine {

// The ES 2.0 entry points the renderer uses; each also exists in desktop GL 2.1.
#define TW_GL_FUNCTIONS(X)                                                                                   \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                                                \
    X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                                                   \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation, glBindAttribLocation)                                 \
    X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                                                         \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, glBindFramebuffer)                                          \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer, glBindRenderbuffer)                                       \
    X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                                                      \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, glBlendFuncSeparate)                                    \
    X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                                                         \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData, glBufferSubData)                                                \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, glCheckFramebufferStatus)                     \
    X(PFNGLCLEARPROC, Clear, glClear)                                                                        \
    X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                                                         \
    X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                                                \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                                                \
    X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                                                   \
    X(PFNGLCULLFACEPROC, CullFace, glCullFace)                                                               \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                                                \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, glDeleteFramebuffers)                                 \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                                                \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers, glDeleteRenderbuffers)                              \
    X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                                                   \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)                                             \
    X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                                                            \
    X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                                                            \
    X(PFNGLDISABLEPROC, Disable, glDisable)                                                                  \
    X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, DisableVertexAttribArray, glDisableVertexAttribArray)               \
    X(PFNGLDRAWARRAYSPROC, DrawArrays, glDrawArrays)                                                         \
    X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                                                   \
    X(PFNGLENABLEPROC, Enable, glEnable)                                                                     \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray)                  \
    X(PFNGLFINISHPROC, Finish, glFinish)                                                                     \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer, glFramebufferRenderbuffer)                  \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D, glFramebufferTexture2D)                           \
    X(PFNGLFRONTFACEPROC, FrontFace, glFrontFace)                                                            \
    X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                                                         \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, glGenFramebuffers)                                          \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers, glGenRenderbuffers)                                       \
    X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                                                      \
    X(PFNGLGETERRORPROC, GetError, glGetError)                                                               \
    X(PFNGLGETINTEGERVPROC, GetIntegerv, glGetIntegerv)                                                      \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)                                    \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                                                   \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)                                       \
    X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                                                      \
    X(PFNGLGETSTRINGPROC, GetString, glGetString)                                                            \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)                                 \
    X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                                                      \
    X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                                                      \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage, glRenderbufferStorage)                              \
    X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                                                         \
    X(PFNGLSCISSORPROC, Scissor, glScissor)                                                                  \
    X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                                                   \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                                                         \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                                                \
    X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                                                            \
    X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                                                            \
    X(PFNGLUNIFORM2FPROC, Uniform2f, glUniform2f)                                                            \
    X(PFNGLUNIFORM3FPROC, Uniform3f, glUniform3f)                                                            \
    X(PFNGLUNIFORM4FPROC, Uniform4f, glUniform4f)                                                            \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv, glUniformMatrix3fv)                                       \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)                                       \
    X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                                                         \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer)                              \
    X(PFNGLVIEWPORTPROC, Viewport, glViewport)

/// The GL entry points of the current context, loaded by name at run time (no link-time GL library).
struct GlFunctions {
// Turns one row of the list into one member declaration. The semicolon belongs to the macro
// because the rows are joined with nothing between them. The name argument is unused here, but it
// must stay in the parameter list since each row passes three arguments, and Load needs the third
// as the string to look up. The macro is undefined right after its use so that it does not leak
// into files including this header, while TW_GL_FUNCTIONS has to stay defined for the second
// expansion in GlFunctions.cpp.
#define TW_GL_MEMBER(type, member, name) type member = nullptr;
    // The last row, for example, becomes "PFNGLVIEWPORTPROC Viewport = nullptr;". To add an entry
    // point, one new row is enough: it creates the member here and the lookup in Load together, so
    // the two cannot drift apart. The new name also becomes a requirement, because Load returns
    // false when a single listed name is missing. The null defaults matter in two ways: IsLoaded
    // relies on them before the first Load, and calling a member before then would be a call
    // through a null pointer. Since the members are plain pointers, Load can replace the whole
    // table by assignment.
    TW_GL_FUNCTIONS(TW_GL_MEMBER)
#undef TW_GL_MEMBER

    /// Looks every entry point up through getProcAddress; false, with the missing names logged, when any
    /// is absent (the previous table is then kept untouched).
    bool Load(void* (*getProcAddress)(const char* name));
    /// True once a Load has succeeded.
    bool IsLoaded() const {
        // One pointer can stand for the whole table because Load fills a local copy and assigns it
        // here after finding no name missing. If glViewport resolves but glClear does not, the
        // copy is dropped and Viewport keeps its earlier value, which is null when no Load has
        // succeeded. After one success the answer stays true even if a later Load fails, since the
        // earlier pointers are still in place. The result describes the pointers and not the
        // lifetime of the context they came from. Viewport has to remain in the list for this test
        // to compile.
        return Viewport != nullptr;
    }
};

/// The process's one table of entry points (one GL context at a time).
GlFunctions& Gl();

} // namespace Engine
