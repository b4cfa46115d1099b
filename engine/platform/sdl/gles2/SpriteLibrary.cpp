/*
 * Fills a name-to-picture map with the generic pictures when constructed and answers lookups from
 * it. Plain pieces and bars are measured in shares of a box centred on zero, and every picture
 * enters through Define, later additions included. Find falls back to the "Rect" entry, so the
 * constructor has to define it before any lookup. A reference from Find points into the map:
 * adding other names leaves it valid, while redefining the same name changes the picture behind
 * it.
 */
#include "engine/platform/sdl/gles2/SpriteLibrary.h"

#include "engine/runtime/Log.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Engine {

namespace {

ShapePrimitive Piece(glm::vec2 centre, glm::vec2 size, float angle, float radius, float ring = 0.0f) {
    ShapePrimitive p;
    p.centre = centre;
    p.size = size;
    p.angle = angle;
    p.cornerRadius = radius;
    p.ringThickness = ring;
    return p;
}

// A bar with round ends from one point to another: the strokes of a cross, a tick or an arrow.
void AddBar(SpriteShape& shape, glm::vec2 from, glm::vec2 to, float thickness) {
    const glm::vec2 d = to - from;
    // Each round end reaches half a thickness past its point, so the length gains one whole
    // thickness: the cross's bars measure about 0.905 + 0.18 = 1.085.
    const float length = glm::length(d) + thickness;
    const float angle = glm::degrees(std::atan2(d.y, d.x));
    shape.pieces.push_back(Piece((from + to) * 0.5f, {length, thickness}, angle, thickness * 0.5f));
}

} // namespace

SpriteLibrary::SpriteLibrary() {
    Define(std::string(RECT), {{Piece({0, 0}, {1, 1}, 0, 0)}});
    Define(std::string(DISC), {{Piece({0, 0}, {1, 1}, 0, 0.5f)}});
    ShapePrimitive soft = Piece({0, 0}, {1, 1}, 0, 0.5f);
    soft.softness = 0.5f;
    Define(std::string(SOFT_DISC), {{soft}});
    Define(std::string(RING), {{Piece({0, 0}, {1, 1}, 0, 0.5f, 0.14f)}});
    Define(std::string(ROUNDED_RECT), {{Piece({0, 0}, {1, 1}, 0, 0.2f)}});
    // The radius is a share of the smaller side, so a 200 by 50 box gets a radius of 25 and round
    // ends, while a square box gets a disc.
    Define(std::string(PILL), {{Piece({0, 0}, {1, 1}, 0, 0.5f)}});
    SpriteShape cross;
    AddBar(cross, {-0.32f, -0.32f}, {0.32f, 0.32f}, 0.18f);
    AddBar(cross, {-0.32f, 0.32f}, {0.32f, -0.32f}, 0.18f);
    Define(std::string(CROSS), std::move(cross));
    SpriteShape check;
    AddBar(check, {-0.34f, 0.02f}, {-0.1f, -0.24f}, 0.18f);
    AddBar(check, {-0.1f, -0.24f}, {0.36f, 0.28f}, 0.18f);
    Define(std::string(CHECK), std::move(check));
    SpriteShape arrow;
    AddBar(arrow, {0.0f, -0.36f}, {0.0f, 0.3f}, 0.16f);
    AddBar(arrow, {-0.28f, 0.06f}, {0.0f, 0.34f}, 0.16f);
    AddBar(arrow, {0.28f, 0.06f}, {0.0f, 0.34f}, 0.16f);
    Define(std::string(ARROW), std::move(arrow));
}

void SpriteLibrary::Define(std::string name, SpriteShape shape) {
    shapes.insert_or_assign(std::move(name), std::move(shape));
}

const SpriteShape& SpriteLibrary::Find(std::string_view name) {
    if (const auto found = shapes.find(name); found != shapes.end())
        return found->second;
    // The set outlives the call, so a name asked for in every frame is logged once.
    if (!name.empty() && reportedMissing.find(name) == reportedMissing.end()) {
        reportedMissing.emplace(name);
        Log::Warning("[Renderer]: no procedural picture named '" + std::string(name) +
                     "'; drawing a rectangle");
    }
    return shapes.find(RECT)->second;
}

} // namespace Engine
