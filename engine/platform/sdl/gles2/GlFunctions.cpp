/*
 * Fills the shared table of GL function pointers by name, all or nothing, and hands that table out
 * through Gl().
 */
#include "engine/platform/sdl/gles2/GlFunctions.h"

#include "engine/runtime/Log.h"

#include <string>

namespace Engine {

bool GlFunctions::Load(void* (*getProcAddress)(const char* name)) {
    GlFunctions loaded;
    std::string missing;
// The third argument becomes the looked-up string, so the Viewport row asks for "glViewport" and
// appends " glViewport" to missing when the answer is null.
#define TW_GL_LOAD(type, member, name)                                                                       \
    loaded.member = reinterpret_cast<type>(getProcAddress(#name));                                           \
    if (loaded.member == nullptr)                                                                            \
        missing += " " #name;
    TW_GL_FUNCTIONS(TW_GL_LOAD)
#undef TW_GL_LOAD
    if (!missing.empty()) {
        Log::Error("[Renderer]: missing GL entry points:" + missing);
        return false;
    }
    *this = loaded;
    return true;
}

GlFunctions& Gl() {
    // Built on the first call with null pointers, so Load has to succeed before GL is called
    // through it.
    static GlFunctions functions;
    return functions;
}

} // namespace Engine
