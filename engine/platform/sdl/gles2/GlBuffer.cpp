/*
 * Sends vertex or index bytes to a GL buffer object that is created on the first Upload, which
 * must come before Bind has any data to offer.
 */
#include "engine/platform/sdl/gles2/GlBuffer.h"

namespace Engine {

GlBuffer::GlBuffer(GLenum bufferTarget, GLenum bufferUsage) : target(bufferTarget), usage(bufferUsage) {}

GlBuffer::~GlBuffer() {
    // The table is checked too, because deleting goes through its pointers.
    if (buffer != 0 && Gl().IsLoaded())
        Gl().DeleteBuffers(1, &buffer);
}

void GlBuffer::Upload(const void* data, size_t bytes) {
    const GlFunctions& gl = Gl();
    if (buffer == 0)
        gl.GenBuffers(1, &buffer);
    gl.BindBuffer(target, buffer);
    if (bytes > capacity) {
        // Grow by half again so a slowly rising load does not reallocate every frame.
        const size_t grown = capacity + capacity / 2;
        capacity = bytes > grown ? bytes : grown;
        // Passing null reserves storage and discards the old contents. With 1000 bytes held, an
        // upload of 1200 reserves 1500, and one of 2000 reserves 2000.
        gl.BufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, usage);
    }
    if (bytes > 0)
        gl.BufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

void GlBuffer::Bind() const {
    Gl().BindBuffer(target, buffer);
}

} // namespace Engine
