#pragma once

#include "engine/platform/sdl/gles2/SpriteShape.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

/// The procedural pictures the renderer can draw, by name: images and world sprites name one through their
/// sprite's procedural id (or their sprite name). It starts with generic pictures ("Rect", "Disc",
/// "SoftDisc", "Ring", "RoundedRect", "Pill", "Cross", "Check", "Arrow"); an application adds its own.
class SpriteLibrary {
public:
    /// The generic picture names.
    static constexpr std::string_view RECT = "Rect";
    static constexpr std::string_view DISC = "Disc";
    static constexpr std::string_view SOFT_DISC = "SoftDisc";
    static constexpr std::string_view RING = "Ring";
    static constexpr std::string_view ROUNDED_RECT = "RoundedRect";
    static constexpr std::string_view PILL = "Pill";
    static constexpr std::string_view CROSS = "Cross";
    static constexpr std::string_view CHECK = "Check";
    static constexpr std::string_view ARROW = "Arrow";

    /// A library holding the generic pictures.
    SpriteLibrary();

    /// Adds a picture, or replaces the one of that name.
    void Define(std::string name, SpriteShape shape);
    /// The picture of that name. An empty name is the plain rectangle; so is an unknown one, after one
    /// warning per name.
    const SpriteShape& Find(std::string_view name);

private:
    std::map<std::string, SpriteShape, std::less<>> shapes;
    std::set<std::string, std::less<>> reportedMissing;
};

} // namespace Engine
