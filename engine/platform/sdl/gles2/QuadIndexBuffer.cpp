/*
 * Fills an index buffer that turns four vertices a quad into two triangles, then draws a range of
 * it.
 */
#include "engine/platform/sdl/gles2/QuadIndexBuffer.h"

#include "engine/runtime/Assert.h"

#include <cstdint>
#include <vector>

namespace Engine {

void QuadIndexBuffer::Upload(int quads) {
    TW_ASSERT(quads >= 0 && quads <= MAX_QUADS, "16-bit indices reach only so many quads");
    std::vector<uint16_t> indices;
    indices.reserve(static_cast<size_t>(quads) * 6);
    for (int q = 0; q < quads; ++q) {
        // Quad 2 starts at vertex 8 and gives 8, 9, 10, 8, 10, 11; quad 16383 ends at 65535, the
        // last 16-bit value.
        const auto b = static_cast<uint16_t>(q * 4);
        indices.insert(indices.end(), {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2), b,
                                       static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 3)});
    }
    buffer.Upload(indices.data(), indices.size() * sizeof(uint16_t));
}

void QuadIndexBuffer::Draw(int quads, int first) const {
    buffer.Bind();
    // A byte offset into the bound buffer: quad 3 starts at 36.
    const auto offset = static_cast<uintptr_t>(first) * 6 * sizeof(uint16_t);
    Gl().DrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(offset));
}

} // namespace Engine
