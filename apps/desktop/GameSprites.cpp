#include "apps/desktop/GameSprites.h"

#include "apps/desktop/IconShapes.h"
#include "content/art/EffectSprites.h"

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
    // The late mark inside the ring: an exclamation, a bar over a dot.
    Engine::ShapePrimitive dot = Round(0.16f, 0.0f, {1, 1, 1, 1});
    dot.centre = {0.0f, -0.24f};
    library.Define("late_mark", {{Bar({0.0f, 0.1f}, 0.32f, 0.16f, 90.0f, {1, 1, 1, 1}), dot}});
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
    DefineEffects(library);
    IconShapes::Define(library);
}

void GameSprites::DefineEffects(Engine::SpriteLibrary& library) {
    namespace Fx = Velora::Tidewatch::Content::EffectSprites;
    const Engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // Two round lobes over a square standing on its corner, which makes the point.
    Engine::ShapePrimitive point;
    point.centre = {0.0f, -0.08f};
    point.size = {0.48f, 0.48f};
    point.angle = 45.0f;
    point.cornerRadius = 0.04f;
    Engine::ShapePrimitive left = Round(0.5f, 0.0f, white);
    left.centre = {-0.18f, 0.1f};
    Engine::ShapePrimitive right = left;
    right.centre.x = 0.18f;
    library.Define(Fx::HEART, {{point, left, right}});
    library.Define(Fx::TWINKLE, {{Bar({0.0f, 0.0f}, 1.0f, 0.16f, 0.0f, white),
                                  Bar({0.0f, 0.0f}, 1.0f, 0.16f, 90.0f, white), Round(0.34f, 0.0f, white)}});
    Engine::ShapePrimitive plank;
    plank.size = {1.0f, 0.34f};
    plank.cornerRadius = 0.05f;
    plank.color = white;
    library.Define(Fx::PLANK, {{plank, Bar({0.0f, 0.03f}, 0.78f, 0.05f, 0.0f, {0.7f, 0.7f, 0.7f, 1.0f})}});
    Engine::ShapePrimitive paper;
    paper.size = {0.9f, 0.46f};
    paper.cornerRadius = 0.04f;
    paper.color = white;
    library.Define(Fx::CONFETTI, {{paper}});
}
