#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct RenderTexture;

/// A picture for images and world sprites. It carries either its pixels (RGBA, 8 bits a channel, rows from
/// the bottom up), the name of a procedural picture that the renderer draws itself, or a render texture a
/// camera draws into (shown by images).
struct Sprite {
    std::string name;
    /// Size in pixels.
    glm::ivec2 size{0};
    /// width x height x 4 bytes, or empty when the picture is procedural.
    std::vector<uint8_t> pixels;
    /// Names the renderer's procedural picture; empty when pixels are given.
    std::string proceduralId;
    /// Pixels per world unit, for sprites shown in the world.
    float pixelsPerUnit = 100.0f;
    /// The camera-drawn picture the sprite shows, when set; it outranks the other two.
    std::shared_ptr<const RenderTexture> renderTexture{};

    /// Width over height, or 0 for a sprite without a height.
    float Aspect() const {
        return size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 0.0f;
    }
};

} // namespace Engine
