#pragma once

#include "engine/platform/sdl/gles2/GlFunctions.h"

#include <cstddef>

namespace Engine {

/// A vertex or index buffer whose storage only grows: uploads that fit reuse it with a sub-update, so a
/// steady frame makes no new allocation on the driver side either. The GL object is made at the first
/// upload, so owners can be built before the context exists.
class GlBuffer {
public:
    /// target is GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER; usage GL_STATIC_DRAW or GL_DYNAMIC_DRAW.
    GlBuffer(GLenum target, GLenum usage);
    ~GlBuffer();
    GlBuffer(const GlBuffer&) = delete;
    GlBuffer& operator=(const GlBuffer&) = delete;

    /// Binds the buffer and replaces its first bytes with data, growing the storage when too small.
    void Upload(const void* data, size_t bytes);
    /// Binds the buffer to its target.
    void Bind() const;
    /// Bytes of storage reserved on the GPU.
    size_t Capacity() const { return capacity; }

private:
    GLenum target;
    GLenum usage;
    GLuint buffer = 0;
    size_t capacity = 0;
};

} // namespace Engine
