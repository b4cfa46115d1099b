#include "content/templates/ConfettiRain.h"

#include "content/art/EffectSprites.h"
#include "content/templates/WindowParts.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "velora/particles/UIParticle.h"
#include "velora/particles/UIParticleSettings.h"
#include "velora/particles/UIParticleSystem.h"

#include <array>
#include <memory>

namespace Velora::Tidewatch::Content {

namespace {
using UI::Particle::UIParticleSettings;

// Canvas units of the 1080 x 1920 reference. The pieces are born in a strip just above the top edge
// and fall past the bottom one within their lives.
const glm::vec2 STRIP{1180.0f, 40.0f};
constexpr int32_t PIECES_PER_SECOND = 11;
constexpr float RAINED_SECONDS = 1.2f;

struct ConfettiColours {
    glm::u8vec4 first;
    glm::u8vec4 second;
};
// The page's warm orange and gold, a pink, and the sea's turquoise with a leaf green.
constexpr std::array<ConfettiColours, 3> PAIRS{{{{250, 128, 41, 255}, {255, 204, 46, 255}},
                                                {{237, 77, 115, 255}, {250, 140, 170, 255}},
                                                {{41, 184, 194, 255}, {115, 204, 89, 255}}}};

std::shared_ptr<const Engine::Sprite> Piece() {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = EffectSprites::CONFETTI;
    sprite->size = glm::ivec2(64, 64);
    sprite->proceduralId = EffectSprites::CONFETTI;
    return sprite;
}

std::shared_ptr<UIParticleSettings> Rain(const ConfettiColours& colours) {
    auto s = std::make_shared<UIParticleSettings>();
    s->uiParticleTemplate = {"ConfettiPiece", [](Engine::SceneObject& root) {
                                 Engine::RectTransform::Of(root);
                                 // Taps go through to the page's tap-to-continue area.
                                 root.AddComponent<Engine::Image>().SetRaycastTarget(false);
                                 root.AddComponent<UI::Particle::UIParticle>();
                             }};
    s->sprite = Piece();
    s->playOnAwake = true;
    // Starting "late" makes the first frame spawn the pieces of that much rain, already on their way, so
    // the page opens under falling confetti rather than an empty sky.
    s->startDelay = -RAINED_SECONDS;
    s->startSize = {30.0f, 46.0f};
    s->startDuoColor = {colours.first, colours.second};
    s->gravityModifier = 140.0f;
    s->shape = UIParticleSettings::Shape::Rect;
    s->rectSize = STRIP;
    s->lifetime = {3.6f, 4.4f};
    s->emissionPerSecond = PIECES_PER_SECOND;
    // Falling, drifting a little sideways.
    s->speed3d = true;
    s->speed3dValues = {{-90.0f, -520.0f, 0.0f}, {90.0f, -300.0f, 0.0f}};
    s->rotationOverLifetime = true;
    s->angularSpeed = {-320.0f, 320.0f};
    // Fully there until the last fifth of its life, then fading.
    s->colorOverLifetime = true;
    Engine::Gradient fade;
    const std::array<Engine::Gradient::ColorKey, 1> white{{{Engine::Color(1.0f), 0.0f}}};
    const std::array<Engine::Gradient::AlphaKey, 2> alphas{{{1.0f, 0.8f}, {0.0f, 1.0f}}};
    fade.SetKeys(white, alphas);
    s->colorOverLifetimeGradient = fade;
    return s;
}
} // namespace

void BuildConfettiRain(Engine::SceneObject& parent) {
    for (const ConfettiColours& colours : PAIRS) {
        Engine::SceneObject& strip = WindowParts::Child(parent, "ConfettiRain");
        WindowParts::Place(strip, {0.5f, 1.0f}, {0.0f, STRIP.y}, STRIP);
        strip.AddComponent<UIParticleSystem>(Rain(colours));
    }
}

} // namespace Velora::Tidewatch::Content
