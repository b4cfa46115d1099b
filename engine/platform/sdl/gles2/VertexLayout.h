#pragma once

#include "engine/platform/sdl/gles2/GlFunctions.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Engine {

/// How one interleaved vertex is laid out: float attributes at consecutive locations from 0, matching
/// the attribute order a ShaderProgram was built with.
class VertexLayout {
public:
    /// components[i] floats for attribute i, packed in that order.
    VertexLayout(std::initializer_list<int> components);

    /// Points every attribute at the bound array buffer and enables it.
    void Enable() const;
    /// Disables the attributes again so the next pass starts from a clean state.
    void Disable() const;
    /// Bytes per vertex.
    GLsizei Stride() const { return stride; }

private:
    std::vector<int> components;
    GLsizei stride = 0;
};

} // namespace Engine
