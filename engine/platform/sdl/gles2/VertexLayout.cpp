/*
 * Describes interleaved float vertices to GL: the constructor sums the component counts into a
 * stride, and Enable walks the same list with a running byte offset.
 */
#include "engine/platform/sdl/gles2/VertexLayout.h"

#include <cstdint>

namespace Engine {

VertexLayout::VertexLayout(std::initializer_list<int> attributeComponents) : components(attributeComponents) {
    int floats = 0;
    for (int c : components)
        floats += c;
    stride = static_cast<GLsizei>(floats * static_cast<int>(sizeof(float)));
}

void VertexLayout::Enable() const {
    const GlFunctions& gl = Gl();
    uintptr_t offset = 0;
    for (size_t i = 0; i < components.size(); ++i) {
        const auto location = static_cast<GLuint>(i);
        gl.EnableVertexAttribArray(location);
        // GL ties the attribute to the array buffer bound at this moment, so bind it first. Counts
        // of 3, 4 and 2 start at bytes 0, 12 and 28.
        gl.VertexAttribPointer(location, components[i], GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offset));
        offset += static_cast<uintptr_t>(components[i]) * sizeof(float);
    }
}

void VertexLayout::Disable() const {
    for (size_t i = 0; i < components.size(); ++i)
        Gl().DisableVertexAttribArray(static_cast<GLuint>(i));
}

} // namespace Engine
