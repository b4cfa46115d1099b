#include "apps/desktop/GameSprites.h"

#include "apps/desktop/IconShapes.h"

namespace {

Engine::ShapePrimitive Round(float size, float ring, Engine::Color color, bool takesFill = true) {
    Engine::ShapePrimitive p;
    p.size = {size, size};
    p.cornerRadius = 0.5f * size;
    p.ringThickness = ring;
    p.color = color;
    p.takesFill = takesFill;
    return p;
}

Engine::ShapePrimitive Bar(glm::vec2 centre, float length, float thickness, float angle,
                           Engine::Color color) {
    Engine::ShapePrimitive p;
    p.centre = centre;
    p.size = {length, thickness};
    p.angle = angle;
    p.cornerRadius = thickness * 0.5f;
    p.color = color;
    return p;
}

} // namespace

void GameSprites::Define(Engine::SpriteLibrary& library) {
    // The countdown ring: a dark disc with a pale groove the coloured sweep runs in, readable on the sea.
    library.Define("ring_back", {{Round(1.0f, 0.0f, {0.03f, 0.16f, 0.26f, 0.72f}),
                                  Round(0.84f, 0.2f, {1.0f, 1.0f, 1.0f, 0.28f})}});
    library.Define("ring_fill", {{Round(0.84f, 0.2f, {1.0f, 1.0f, 1.0f, 1.0f})}});
    library.Define("cross", {{Bar({0, 0}, 0.7f, 0.2f, 45.0f, {1, 1, 1, 1}),
                              Bar({0, 0}, 0.7f, 0.2f, -45.0f, {1, 1, 1, 1})}});
    // The start marker: a ring with an arrow pointing the way the boat leaves (+y of the sprite is ahead).
    const Engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    library.Define("StartMarker", {{Round(1.0f, 0.1f, white), Round(0.74f, 0.0f, {1.0f, 1.0f, 1.0f, 0.22f}),
                                    Bar({0.0f, -0.04f}, 0.5f, 0.12f, 90.0f, white),
                                    Bar({-0.1f, 0.1f}, 0.36f, 0.12f, 45.0f, white),
                                    Bar({0.1f, 0.1f}, 0.36f, 0.12f, -45.0f, white)}});
    // The zone round a waiting swimmer: a faint disc with a soft rim.
    Engine::ShapePrimitive zone = Round(1.0f, 0.0f, {1.0f, 1.0f, 1.0f, 0.16f});
    zone.softness = 0.08f;
    library.Define("SwimmerZone", {{zone, Round(1.0f, 0.04f, {1.0f, 1.0f, 1.0f, 0.45f})}});
    IconShapes::Define(library);
}
