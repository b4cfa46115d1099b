/*
 * Builds the game's visual effects as templates made of particle systems, plus the start ring,
 * which is a mesh. Burst gives the common settings of a one-shot effect, and Droplets, Foam and
 * Ripple shape them into sea effects. Root turns the effect's object so that particles fly upwards
 * and puts the main system on it; Child hangs further systems below, which inherit that turn.
 * Because of it, a child's local +z is up in the world, and offsets and directions in these
 * templates must be read that way.
 */
#include "content/templates/EffectTemplates.h"

#include "content/art/EffectSprites.h"
#include "content/art/Meshes.h"
#include "content/art/SeaColours.h"
#include "content/templates/TemplateParts.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/GameEffects.h"

#include <array>
#include <string>

namespace Velora::Tidewatch::Content::EffectTemplates {

namespace {
// Particle systems throw along their object's forward (+z); turned this way, forward is straight up.
constexpr float POINT_UP = -90.0f;
// Degrees the heart's way up leans away from the camera.
constexpr float HEART_LEAN = 35.0f;

const Engine::Color HEART_RED{0.97f, 0.28f, 0.40f, 1.0f};
const Engine::Color SPARKLE_GOLD{1.0f, 0.86f, 0.30f, 1.0f};
const Engine::Color FLASH{1.0f, 0.97f, 0.80f, 0.85f};
const Engine::Color PLANK_BROWN{0.62f, 0.40f, 0.22f, 1.0f};
const Engine::Color HULL_WHITE{0.94f, 0.94f, 0.92f, 1.0f};

// One burst of count particles, then nothing: the system is over once they are gone.
Engine::ParticleSettings Burst(int count, float speed, float spread, float lifetime, float size,
                               const Engine::Color& color) {
    Engine::ParticleSettings s;
    s.duration = 0.05f;
    s.looping = false;
    // The cap equals the burst, so the whole burst fits and nothing more. A caller that raises the
    // count or adds an emission rate must raise the cap as well.
    s.maxParticles = count;
    s.emissionRate = 0.0f;
    s.burstCount = count;
    s.startSpeed = speed;
    s.shapeAngle = spread;
    s.startLifetime = lifetime;
    s.startSize = size;
    s.startColor = color;
    // Born where the effect was played and left there, falling in world space.
    s.simulationSpace = Engine::SimulationSpace::World;
    return s;
}

// Full colour at first, gone by the end.
Engine::Gradient FadeOut(float holdUntil) {
    // The single white key leaves the hue alone, so only the alpha changes: full until holdUntil,
    // then falling to zero at the end of life. With 0.6 and a life of 0.75 seconds the fade starts
    // at 0.45 seconds; with 0 it starts at birth. Keep holdUntil below 1, where the last key
    // stands.
    Engine::Gradient g;
    const std::array<Engine::Gradient::ColorKey, 1> colours{{{Engine::Color(1.0f), 0.0f}}};
    const std::array<Engine::Gradient::AlphaKey, 2> alphas{{{1.0f, holdUntil}, {0.0f, 1.0f}}};
    g.SetKeys(colours, alphas);
    return g;
}

// Droplets thrown up and falling back into the sea.
Engine::ParticleSettings Droplets(int count, float speed, float size) {
    Engine::ParticleSettings s = Burst(count, speed, 32.0f, 0.75f, size, SeaColours::FOAM);
    s.startSpeedVariation = 0.55f;
    s.startSizeVariation = 0.5f;
    s.startLifetimeVariation = 0.3f;
    s.gravity = 11.0f;
    // Each droplet shrinks to half its starting size, so one born at 0.3 ends at 0.15.
    s.sizeOverLifetime = Engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.5f);
    s.colorOverLifetime = FadeOut(0.6f);
    return s;
}

// Soft foam spreading low over the water and fading.
Engine::ParticleSettings Foam(int count, float speed, float size) {
    // A spread of 80 degrees around straight up sends the foam out almost level, and with no
    // gravity set here it isn't pulled down like the droplets. It grows as it thins: a puff of
    // size 0.8 goes from 0.56 to 1.2.
    Engine::ParticleSettings s =
        Burst(count, speed, 80.0f, 0.7f, size, Engine::Color(1.0f, 1.0f, 1.0f, 0.8f));
    s.shapeRadius = 0.2f;
    s.startSpeedVariation = 0.4f;
    s.startSizeVariation = 0.35f;
    s.sizeOverLifetime = Engine::Curve::Linear(0.0f, 0.7f, 1.0f, 1.5f);
    s.colorOverLifetime = FadeOut(0.2f);
    return s;
}

// A ring of foam spreading on the water from where the effect was played, and fading.
Engine::ParticleSettings Ripple(float size, float lifetime) {
    // One particle without speed stays where it was born, and the spreading comes from its size
    // alone: a ripple of 2.6 starts at 0.65 and reaches 2.6 at the end of its life.
    Engine::ParticleSettings s = Burst(1, 0.0f, 0.0f, lifetime, size, Engine::Color(1.0f, 1.0f, 1.0f, 0.9f));
    s.sprite = "Ring";
    s.sizeOverLifetime = Engine::Curve::Linear(0.0f, 0.25f, 1.0f, 1.0f);
    s.colorOverLifetime = FadeOut(0.3f);
    return s;
}

// Adds no rotation of its own, so the child throws along the root's upward direction. The object
// is returned for callers that need to shift or tilt it.
Engine::SceneObject& Child(Engine::SceneObject& root, std::string name, const Engine::ParticleSettings& s) {
    Engine::SceneObject& child = TemplateParts::Child(root, std::move(name));
    child.AddComponent<Engine::ParticleSystem>(s);
    return child;
}

// Sets the root's local rotation, replacing what it had, and so turns the children too, whenever
// they are added.
void Root(Engine::SceneObject& root, const Engine::ParticleSettings& s) {
    root.GetTransform().SetLocalRotation(Engine::Math::Euler(POINT_UP, 0.0f, 0.0f));
    root.AddComponent<Engine::ParticleSystem>(s);
}
} // namespace

Engine::Template SwimmerSaved() {
    return {std::string(GameEffects::SWIMMER_SAVED), [](Engine::SceneObject& root) {
                Root(root, Droplets(16, 3.6f, 0.3f));
                Child(root, "Foam", Foam(7, 1.3f, 0.8f));
                Child(root, "Ripple", Ripple(2.6f, 0.6f));
                // One heart that pops up, floats a little higher and fades; it leans away from the camera so
                // that it climbs the screen rather than only coming closer.
                Engine::ParticleSettings heart = Burst(1, 1.8f, 0.0f, 1.2f, 0.95f, HEART_RED);
                heart.sprite = EffectSprites::HEART;
                // Replaces the world space set by Burst, so the heart stays with its object if
                // that moves.
                heart.simulationSpace = Engine::SimulationSpace::Local;
                // The pop: from 0.3 of its size at birth the heart overshoots to 1.15 at 0.18
                // seconds, settles to 1 at 0.36 and shrinks slightly to 0.85 by the end of its 1.2
                // seconds.
                heart.sizeOverLifetime = Engine::Curve({{0.0f, 0.3f, 0.0f, 0.0f},
                                                        {0.15f, 1.15f, 0.0f, 0.0f},
                                                        {0.3f, 1.0f, 0.0f, 0.0f},
                                                        {1.0f, 0.85f, 0.0f, 0.0f}},
                                                       Engine::Curve::Interpolation::Linear);
                heart.colorOverLifetime = FadeOut(0.7f);
                Engine::SceneObject& lift = Child(root, "Heart", heart);
                lift.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.6f});
                // Applied on top of the root's turn. Of the speed of 1.8, about 1.47 goes upwards
                // and 1.03 along the root's horizontal, away from the camera.
                lift.GetTransform().SetLocalRotation(Engine::Math::Euler(HEART_LEAN, 0.0f, 0.0f));
            }};
}

Engine::Template CoinPicked() {
    return {std::string(GameEffects::COIN_PICKED), [](Engine::SceneObject& root) {
                // A wide spread and light gravity let the twinkles scatter around the coin and
                // hang, rather than fall like the droplets.
                Engine::ParticleSettings twinkles = Burst(10, 3.0f, 75.0f, 0.6f, 0.6f, SPARKLE_GOLD);
                twinkles.sprite = EffectSprites::TWINKLE;
                twinkles.startSpeedVariation = 0.5f;
                twinkles.startSizeVariation = 0.45f;
                twinkles.startLifetimeVariation = 0.3f;
                twinkles.gravity = 3.0f;
                twinkles.angularSpeed = 240.0f;
                twinkles.sizeOverLifetime = Engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.2f);
                twinkles.colorOverLifetime = FadeOut(0.5f);
                Root(root, twinkles);
                // A single still particle that swells from 0.66 to 1.65 within a quarter of a
                // second, fading from the first moment.
                Engine::ParticleSettings flash = Burst(1, 0.0f, 0.0f, 0.25f, 1.1f, FLASH);
                flash.sizeOverLifetime = Engine::Curve::Linear(0.0f, 0.6f, 1.0f, 1.5f);
                flash.colorOverLifetime = FadeOut(0.0f);
                // Local +z is up here, so this lifts the flash 0.3 above the effect's origin.
                Child(root, "Flash", flash).GetTransform().SetLocalPosition({0.0f, 0.0f, 0.3f});
            }};
}

Engine::Template BoatSinking() {
    return {std::string(GameEffects::BOAT_SINKING), [](Engine::SceneObject& root) {
                Root(root, Droplets(26, 5.0f, 0.36f));
                Child(root, "Foam", Foam(10, 1.8f, 1.1f));
                Child(root, "Ripple", Ripple(3.6f, 0.9f));
                Engine::ParticleSettings planks = Burst(7, 4.2f, 55.0f, 1.3f, 0.62f, PLANK_BROWN);
                planks.sprite = EffectSprites::PLANK;
                planks.startSpeedVariation = 0.5f;
                planks.startSizeVariation = 0.4f;
                planks.startLifetimeVariation = 0.25f;
                planks.gravity = 8.0f;
                planks.angularSpeed = 420.0f;
                planks.colorOverLifetime = FadeOut(0.75f);
                Child(root, "Planks", planks);
                // A copy of the finished planks, so the chips share their sprite, gravity, spin
                // and fade; a change to the planks above changes the chips too.
                Engine::ParticleSettings chips = planks;
                // Both are set together, to keep the cap equal to the burst.
                chips.maxParticles = chips.burstCount = 4;
                chips.startSize = 0.42f;
                chips.startColor = HULL_WHITE;
                Child(root, "Chips", chips);
                // Bubbles keep coming up while the hull goes down.
                Engine::ParticleSettings bubbles = Burst(0, 0.6f, 25.0f, 0.6f, 0.22f, SeaColours::FOAM);
                // Emission runs for 1.2 seconds and the last bubbles live 0.6 more, so they are
                // gone by about 1.8 seconds, shortly after the 1.5 seconds a boat takes to sink.
                bubbles.duration = 1.2f;
                bubbles.emissionRate = 12.0f;
                // Burst was asked for 0 particles and so set the cap to 0, which has to be raised
                // for the emission rate to work. At 12 a second and 0.6 seconds of life about 7
                // are alive at once, well within 12.
                bubbles.maxParticles = 12;
                bubbles.shapeRadius = 0.35f;
                bubbles.startSizeVariation = 0.5f;
                bubbles.colorOverLifetime = FadeOut(0.5f);
                Child(root, "Bubbles", bubbles);
            }};
}

Engine::Template StartRing() {
    return {"StartRing", [](Engine::SceneObject& root) {
                // Created when the first ring is built and shared by all later ones, so a change
                // made to the material itself would show on each of them. It's transparent so that
                // a ring can fade.
                static const auto material = std::make_shared<Engine::Material>(
                    "StartRing", Engine::Color(1.0f), Engine::BlendMode::Transparent);
                root.AddComponent<Engine::MeshRenderer>(RingEffectMesh(), material);
            }};
}

// Goes from the lit marker colour to white while the alpha eases to 0.85 at 0.45 and then drops to
// zero at 1. The template above doesn't apply it; it is for the code that animates the ring.
Engine::Gradient StartRingGradient() {
    Engine::Gradient g;
    const std::array<Engine::Gradient::ColorKey, 2> colours{
        {{SeaColours::START_MARKER_LIT, 0.0f}, {Engine::Color(1.0f), 1.0f}}};
    const std::array<Engine::Gradient::AlphaKey, 3> alphas{{{1.0f, 0.0f}, {0.85f, 0.45f}, {0.0f, 1.0f}}};
    g.SetKeys(colours, alphas);
    return g;
}

} // namespace Velora::Tidewatch::Content::EffectTemplates
