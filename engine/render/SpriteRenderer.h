#pragma once

#include "engine/render/Renderer.h"

#include <glm/vec2.hpp>
#include <string>

namespace Engine {

/// A flat picture in the world, drawn in its object's local x-y plane and centred on the object. The
/// picture is named; a back-end looks the name up in its sprite library.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName, glm::vec2 size = {1.0f, 1.0f})
        : spriteName(std::move(spriteName)), size(size) {}

    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string value) { spriteName = std::move(value); }
    /// Tint multiplied with the picture; opaque white shows it as drawn.
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    /// Width and height in local units.
    glm::vec2 Size() const { return size; }
    void SetSize(glm::vec2 value) { size = value; }

private:
    std::string spriteName;
    glm::vec2 size{1.0f, 1.0f};
    Color color{1.0f};
};

} // namespace Engine
