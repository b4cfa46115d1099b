#include "apps/desktop/IconShapes.h"

#include "content/art/IconSprites.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace Icons = Velora::Tidewatch::Content::IconSprites;
using Engine::ShapePrimitive;
using Form = Engine::QuadStyle::Form;

// Strokes thick enough to read at 48 dp; the second tone darkens a tinted icon without losing its colour.
constexpr float STROKE = 0.1f;
constexpr Engine::Color SHADE{0.78f, 0.78f, 0.78f, 1.0f};
constexpr Engine::Color OUTLINE{0.16f, 0.2f, 0.26f, 1.0f};

ShapePrimitive Box(glm::vec2 centre, glm::vec2 size, float radius, float angle = 0.0f) {
    ShapePrimitive p;
    p.centre = centre;
    p.size = size;
    p.cornerRadius = radius;
    p.angle = angle;
    return p;
}

// A bar with round ends from one point to another.
ShapePrimitive Bar(glm::vec2 from, glm::vec2 to, float thickness = STROKE) {
    const glm::vec2 d = to - from;
    return Box((from + to) * 0.5f, {glm::length(d) + thickness, thickness}, thickness * 0.5f,
               glm::degrees(std::atan2(d.y, d.x)));
}

ShapePrimitive Disc(glm::vec2 centre, float diameter) {
    return Box(centre, {diameter, diameter}, diameter * 0.5f);
}

ShapePrimitive Ring(glm::vec2 centre, float diameter, float thickness = STROKE) {
    ShapePrimitive p = Disc(centre, diameter);
    p.ringThickness = thickness;
    return p;
}

// A band along a circle with round ends, sweep degrees round the direction at `towards` degrees
// (counter-clockwise from the right).
ShapePrimitive Arc(glm::vec2 centre, float diameter, float sweep, float towards, float thickness = STROKE) {
    ShapePrimitive p = Box(centre, {diameter, diameter}, 0.0f, towards - 90.0f);
    p.form = Form::Arc;
    p.formParameter = sweep;
    p.ringThickness = thickness;
    return p;
}

// A triangle (a trapezoid with a top share above 0) whose point faces `towards` degrees; width runs
// across that direction, length along it.
ShapePrimitive Wedge(glm::vec2 centre, float width, float length, float towards, float top = 0.0f,
                     float radius = 0.03f) {
    ShapePrimitive p = Box(centre, {width, length}, radius, towards - 90.0f);
    p.form = Form::Trapezoid;
    p.formParameter = top;
    return p;
}

ShapePrimitive Star(glm::vec2 centre, float size, float radius, float inner = 0.5f) {
    ShapePrimitive p = Box(centre, {size, size}, radius);
    p.form = Form::Star;
    p.formParameter = inner;
    return p;
}

ShapePrimitive Tone(ShapePrimitive p, Engine::Color color) {
    p.color = color;
    return p;
}

// The arrowhead at the end of an arc of this centre and diameter at `at` degrees, pointing round it
// counter-clockwise (or clockwise).
ShapePrimitive ArcHead(glm::vec2 centre, float diameter, float at, bool clockwise, float size = 0.3f) {
    const float a = glm::radians(at);
    const glm::vec2 onArc = centre + 0.5f * diameter * glm::vec2(std::cos(a), std::sin(a));
    const float towards = clockwise ? at - 90.0f : at + 90.0f;
    const float t = glm::radians(towards);
    return Wedge(onArc + 0.08f * glm::vec2(std::cos(t), std::sin(t)), size, size * 0.8f, towards);
}

// A loudspeaker facing right, its cone's wide end at x.
void Speaker(std::vector<ShapePrimitive>& pieces, float x) {
    pieces.push_back(Box({x - 0.2f, 0.0f}, {0.16f, 0.26f}, 0.04f));
    pieces.push_back(Wedge({x - 0.1f, 0.0f}, 0.58f, 0.22f, 180.0f, 0.42f, 0.04f));
}

// A phone standing upright.
void Phone(std::vector<ShapePrimitive>& pieces) {
    ShapePrimitive body = Box({0.0f, 0.0f}, {0.36f, 0.62f}, 0.08f);
    body.ringThickness = 0.08f;
    pieces.push_back(body);
    pieces.push_back(Bar({-0.04f, 0.22f}, {0.04f, 0.22f}, 0.04f));
    pieces.push_back(Disc({0.0f, -0.2f}, 0.07f));
}

Engine::SpriteShape SoundOn() {
    Engine::SpriteShape s;
    Speaker(s.pieces, -0.06f);
    s.pieces.push_back(Arc({-0.1f, 0.0f}, 0.34f, 90.0f, 0.0f, 0.09f));
    s.pieces.push_back(Arc({-0.1f, 0.0f}, 0.7f, 90.0f, 0.0f, 0.09f));
    return s;
}

Engine::SpriteShape SoundOff() {
    Engine::SpriteShape s;
    Speaker(s.pieces, -0.06f);
    s.pieces.push_back(Bar({0.1f, -0.12f}, {0.34f, 0.12f}, 0.09f));
    s.pieces.push_back(Bar({0.1f, 0.12f}, {0.34f, -0.12f}, 0.09f));
    return s;
}

Engine::SpriteShape VibrationOn() {
    Engine::SpriteShape s;
    Phone(s.pieces);
    for (const float side : {0.0f, 180.0f}) {
        s.pieces.push_back(Arc({0.0f, 0.0f}, 0.56f, 50.0f, side, 0.07f));
        s.pieces.push_back(Arc({0.0f, 0.0f}, 0.8f, 50.0f, side, 0.07f));
    }
    return s;
}

Engine::SpriteShape VibrationOff() {
    Engine::SpriteShape s;
    Phone(s.pieces);
    s.pieces.push_back(Bar({-0.3f, 0.32f}, {0.3f, -0.32f}, 0.09f));
    return s;
}

// An eye (the palette switch): a lens-shaped outline round a pupil.
void Eye(std::vector<ShapePrimitive>& pieces) {
    pieces.push_back(Arc({0.0f, -0.26f}, 0.9f, 96.0f, 90.0f, 0.08f));
    pieces.push_back(Arc({0.0f, 0.26f}, 0.9f, 96.0f, 270.0f, 0.08f));
    pieces.push_back(Disc({0.0f, 0.0f}, 0.2f));
}

// The colour-blind palette on: the eye with a tick beneath, the state told by shape.
Engine::SpriteShape PaletteSafe() {
    Engine::SpriteShape s;
    Eye(s.pieces);
    s.pieces.push_back(Ring({0.0f, 0.0f}, 0.34f, 0.06f));
    s.pieces.push_back(Bar({-0.16f, -0.36f}, {-0.06f, -0.44f}, 0.07f));
    s.pieces.push_back(Bar({-0.06f, -0.44f}, {0.16f, -0.3f}, 0.07f));
    return s;
}

// The default palette: the eye struck through.
Engine::SpriteShape PaletteDefault() {
    Engine::SpriteShape s;
    Eye(s.pieces);
    s.pieces.push_back(Bar({-0.34f, -0.34f}, {0.34f, 0.34f}, 0.09f));
    return s;
}

// A shopping cart: handle, basket and wheels.
Engine::SpriteShape Store() {
    Engine::SpriteShape s;
    s.pieces.push_back(Bar({-0.4f, 0.28f}, {-0.28f, 0.28f}, 0.08f));
    s.pieces.push_back(Bar({-0.28f, 0.28f}, {-0.18f, -0.14f}, 0.08f));
    s.pieces.push_back(Wedge({0.05f, 0.08f}, 0.6f, 0.3f, 270.0f, 0.72f, 0.05f));
    s.pieces.push_back(Bar({-0.18f, -0.14f}, {0.24f, -0.14f}, 0.08f));
    s.pieces.push_back(Disc({-0.12f, -0.3f}, 0.14f));
    s.pieces.push_back(Disc({0.2f, -0.3f}, 0.14f));
    // The handle sticks out to the left; the cart is centred on its basket and wheels together.
    for (ShapePrimitive& p : s.pieces)
        p.centre.x += 0.05f;
    return s;
}

// A gear: a thick ring with eight tapered teeth.
Engine::SpriteShape Settings() {
    Engine::SpriteShape s;
    for (int i = 0; i < 8; ++i) {
        const float towards = 45.0f * static_cast<float>(i) + 22.5f;
        const float a = glm::radians(towards);
        s.pieces.push_back(
            Wedge(0.33f * glm::vec2(std::cos(a), std::sin(a)), 0.2f, 0.2f, towards, 0.62f, 0.025f));
    }
    s.pieces.push_back(Ring({0.0f, 0.0f}, 0.66f, 0.2f));
    return s;
}

// A hooked arrow turning back to the left.
Engine::SpriteShape Undo() {
    Engine::SpriteShape s;
    const glm::vec2 centre{0.06f, -0.06f};
    s.pieces.push_back(Arc(centre, 0.6f, 200.0f, 60.0f, 0.12f));
    s.pieces.push_back(ArcHead(centre, 0.6f, 160.0f, false, 0.34f));
    return s;
}

// Two forward triangles and a stop bar.
Engine::SpriteShape Skip() {
    Engine::SpriteShape s;
    s.pieces.push_back(Wedge({-0.2f, 0.0f}, 0.5f, 0.3f, 0.0f, 0.0f, 0.04f));
    s.pieces.push_back(Wedge({0.08f, 0.0f}, 0.5f, 0.3f, 0.0f, 0.0f, 0.04f));
    s.pieces.push_back(Bar({0.3f, -0.2f}, {0.3f, 0.2f}, 0.1f));
    return s;
}

// Two arrowheads pointing right; when on, a ring round them says so.
Engine::SpriteShape FastForward(bool on) {
    Engine::SpriteShape s;
    s.pieces.push_back(Wedge({-0.12f, 0.0f}, 0.42f, 0.26f, 0.0f, 0.0f, 0.04f));
    s.pieces.push_back(Wedge({0.14f, 0.0f}, 0.42f, 0.26f, 0.0f, 0.0f, 0.04f));
    if (on)
        s.pieces.push_back(Ring({0.0f, 0.0f}, 0.9f, 0.08f));
    return s;
}

// A play mark in a ring: the last stroke shown again.
Engine::SpriteShape WatchAgain() {
    Engine::SpriteShape s;
    s.pieces.push_back(Ring({0.0f, 0.0f}, 0.86f, 0.09f));
    s.pieces.push_back(Wedge({0.04f, 0.0f}, 0.4f, 0.32f, 0.0f, 0.0f, 0.04f));
    return s;
}

// A light bulb: the glass, its neck and the screw cap below.
Engine::SpriteShape Hint() {
    Engine::SpriteShape s;
    s.pieces.push_back(Disc({0.0f, 0.1f}, 0.5f));
    s.pieces.push_back(Box({0.0f, -0.16f}, {0.2f, 0.16f}, 0.03f));
    s.pieces.push_back(Tone(Box({0.0f, -0.3f}, {0.2f, 0.1f}, 0.04f), SHADE));
    return s;
}

// A circular arrow turning clockwise.
Engine::SpriteShape Replay() {
    Engine::SpriteShape s;
    s.pieces.push_back(Arc({0.0f, -0.06f}, 0.62f, 290.0f, 215.0f, 0.12f));
    s.pieces.push_back(ArcHead({0.0f, -0.06f}, 0.62f, 70.0f, true, 0.34f));
    return s;
}

// A film camera: body and lens.
Engine::SpriteShape Video() {
    Engine::SpriteShape s;
    s.pieces.push_back(Box({-0.09f, 0.0f}, {0.56f, 0.44f}, 0.09f));
    s.pieces.push_back(Wedge({0.3f, 0.0f}, 0.42f, 0.2f, 180.0f, 0.45f, 0.04f));
    return s;
}

Engine::SpriteShape FullStar() {
    Engine::SpriteShape s;
    s.pieces.push_back(Star({0.0f, 0.0f}, 1.0f, 0.07f));
    return s;
}

Engine::SpriteShape EmptyStar() {
    Engine::SpriteShape s;
    s.pieces.push_back(Tone(Star({0.0f, 0.0f}, 1.0f, 0.07f), {1.0f, 1.0f, 1.0f, 0.3f}));
    ShapePrimitive outline = Star({0.0f, 0.0f}, 1.0f, 0.07f);
    outline.ringThickness = 0.07f;
    s.pieces.push_back(outline);
    return s;
}

// A pointing hand, index finger up, white with a dark outline so it reads on light and dark ground.
Engine::SpriteShape Hand() {
    const std::vector<ShapePrimitive> parts{
        Bar({-0.3f, -0.08f}, {-0.14f, -0.24f}, 0.15f), Box({0.05f, -0.2f}, {0.44f, 0.4f}, 0.14f),
        Bar({-0.1f, -0.1f}, {-0.1f, 0.34f}, 0.16f),    Bar({0.04f, -0.06f}, {0.04f, 0.04f}, 0.15f),
        Bar({0.16f, -0.08f}, {0.16f, 0.0f}, 0.14f),    Bar({0.26f, -0.1f}, {0.26f, -0.04f}, 0.12f),
        Box({0.05f, -0.41f}, {0.38f, 0.08f}, 0.03f),
    };
    constexpr float EDGE = 0.035f;
    Engine::SpriteShape s;
    for (ShapePrimitive p : parts) {
        p.size += glm::vec2(2.0f * EDGE);
        p.cornerRadius += EDGE;
        s.pieces.push_back(Tone(p, OUTLINE));
    }
    // Each finger after the first keeps a thin outline against the one before it.
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i >= 3 && i <= 5) {
            ShapePrimitive seam = parts[i];
            seam.size += glm::vec2(0.03f);
            seam.cornerRadius += 0.015f;
            s.pieces.push_back(Tone(seam, OUTLINE));
        }
        s.pieces.push_back(parts[i]);
    }
    return s;
}

Engine::SpriteShape Close() {
    Engine::SpriteShape s;
    s.pieces.push_back(Bar({-0.26f, -0.26f}, {0.26f, 0.26f}, 0.15f));
    s.pieces.push_back(Bar({-0.26f, 0.26f}, {0.26f, -0.26f}, 0.15f));
    return s;
}

// A coin: a disc with a shaded rim line and a star stamped in the middle.
Engine::SpriteShape Coin() {
    Engine::SpriteShape s;
    s.pieces.push_back(Disc({0.0f, 0.0f}, 0.9f));
    s.pieces.push_back(Tone(Ring({0.0f, 0.0f}, 0.7f, 0.06f), SHADE));
    s.pieces.push_back(Tone(Star({0.0f, 0.0f}, 0.4f, 0.03f, 0.48f), SHADE));
    return s;
}

// Two chain links held by a bar, on the rising diagonal.
Engine::SpriteShape Link() {
    const glm::vec2 along = glm::vec2(1.0f, 1.0f) / std::sqrt(2.0f);
    Engine::SpriteShape s;
    for (const float offset : {-0.2f, 0.2f}) {
        ShapePrimitive link = Box(along * offset, {0.46f, 0.28f}, 0.14f, 45.0f);
        link.ringThickness = 0.08f;
        s.pieces.push_back(link);
    }
    s.pieces.push_back(Bar(along * -0.14f, along * 0.14f, 0.08f));
    return s;
}

// A winding route: three stops joined by legs, the last one a flag.
Engine::SpriteShape Map() {
    Engine::SpriteShape s;
    const glm::vec2 stops[] = {{-0.3f, -0.3f}, {0.2f, -0.08f}, {-0.12f, 0.22f}};
    s.pieces.push_back(Bar(stops[0], stops[1], 0.07f));
    s.pieces.push_back(Bar(stops[1], stops[2], 0.07f));
    for (const glm::vec2& stop : stops)
        s.pieces.push_back(Disc(stop, 0.2f));
    s.pieces.push_back(Bar(stops[2], stops[2] + glm::vec2(0.0f, 0.2f), 0.06f));
    s.pieces.push_back(Wedge(stops[2] + glm::vec2(0.12f, 0.2f), 0.14f, 0.2f, 0.0f, 0.0f, 0.02f));
    return s;
}

// A padlock: a shackle over a body with a keyhole.
Engine::SpriteShape Lock() {
    Engine::SpriteShape s;
    s.pieces.push_back(Arc({0.0f, 0.08f}, 0.44f, 180.0f, 90.0f, 0.1f));
    s.pieces.push_back(Bar({-0.17f, 0.08f}, {-0.17f, -0.02f}, 0.1f));
    s.pieces.push_back(Bar({0.17f, 0.08f}, {0.17f, -0.02f}, 0.1f));
    s.pieces.push_back(Box({0.0f, -0.18f}, {0.6f, 0.44f}, 0.06f));
    s.pieces.push_back(Tone(Disc({0.0f, -0.16f}, 0.12f), OUTLINE));
    return s;
}

} // namespace

void IconShapes::Define(Engine::SpriteLibrary& library) {
    library.Define(Icons::SOUND_ON, SoundOn());
    library.Define(Icons::SOUND_OFF, SoundOff());
    library.Define(Icons::VIBRATION_ON, VibrationOn());
    library.Define(Icons::VIBRATION_OFF, VibrationOff());
    library.Define(Icons::PALETTE_SAFE, PaletteSafe());
    library.Define(Icons::PALETTE_DEFAULT, PaletteDefault());
    library.Define(Icons::STORE, Store());
    library.Define(Icons::SETTINGS, Settings());
    library.Define(Icons::UNDO, Undo());
    library.Define(Icons::SKIP, Skip());
    library.Define(Icons::HINT, Hint());
    library.Define(Icons::REPLAY, Replay());
    library.Define(Icons::FAST_FORWARD, FastForward(false));
    library.Define(Icons::FAST_FORWARD_ON, FastForward(true));
    library.Define(Icons::WATCH_AGAIN, WatchAgain());
    library.Define(Icons::VIDEO, Video());
    library.Define(Icons::STAR, FullStar());
    library.Define(Icons::STAR_EMPTY, EmptyStar());
    library.Define(Icons::HAND, Hand());
    library.Define(Icons::CLOSE, Close());
    library.Define(Icons::COIN, Coin());
    library.Define(Icons::LINK, Link());
    library.Define(Icons::MAP, Map());
    library.Define(Icons::LOCK, Lock());
}
