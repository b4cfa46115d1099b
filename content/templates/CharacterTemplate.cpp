/*
 * Builds the swimmer as a template: a name and a function that fills an empty root object with
 * parts. The root carries the trigger sphere, the animator and the behaviour, while what is seen
 * hangs under it in three branches: the graphics, the flat zone marker and the countdown ring. The
 * ring is a small world-space canvas whose fill image is shared by the timer and the ring's
 * colouring component. The parts are made first and the behaviours that point at them afterwards,
 * so the order of the steps matters.
 */
#include "content/templates/CharacterTemplate.h"

#include "content/art/Meshes.h"
#include "content/art/ProceduralSprite.h"
#include "content/art/SeaColours.h"
#include "content/templates/AnimationClips.h"
#include "content/templates/CountdownRingColour.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/actors/WaitingTimerBehaviour.h"

namespace Velora::Tidewatch::Content {

namespace {
// The head and ring buoy are about 0.7 across; the countdown ring floats above them.
constexpr float BUOY_RADIUS = 0.35f;
constexpr float RING_UNITS = 80.0f;
constexpr float RING_SCALE = 0.01f;
constexpr float RING_HEIGHT = 1.3f;
// Tilted like the camera, so the ring faces it.
constexpr float RING_TILT = 60.0f;
constexpr float HIGHLIGHT_SIZE = 1.0f;

// Makes one layer of the ring. Anchors at the parent's opposite corners with no size delta make
// the image take the canvas's whole size, so resizing the canvas resizes the layers with it. The
// layers are no raycast targets, so touches pass through the ring.
Engine::Image& StretchedImage(Engine::SceneObject& parent, std::string name, std::string sprite) {
    Engine::SceneObject& object = TemplateParts::Child(parent, std::move(name));
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    rect.SetSizeDelta(glm::vec2(0.0f));
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(ProceduralSprite(sprite));
    image.SetRaycastTarget(false);
    return image;
}
} // namespace

Engine::Template CharacterTemplate() {
    return {
        "Character", [](Engine::SceneObject& root) {
            root.SetTag("Character");
            auto& body = root.AddComponent<Engine::SphereCollider>();
            body.SetRadius(BUOY_RADIUS);
            // With the radius of 0.35 this sphere reaches from 0.15 below the root to 0.55 above
            // it.
            body.SetCenter({0.0f, 0.2f, 0.0f});
            body.SetIsTrigger(true);

            // The animation clips below are given this child's name, so the two must stay the
            // same. The zone and the timer hang on the root instead, outside the bobbing and
            // sinking part.
            Engine::SceneObject& graphics = TemplateParts::Child(root, "Graphics");
            // Caps are handed out in turn.
            const auto& caps = SeaColours::SWIMMER_CAPS;
            // The remainder keeps the slot within the palette: the slot after the last cap takes
            // the first one again. The palette must not be empty.
            TemplateParts::MeshChild(graphics, "Swimmer", SwimmerMesh(caps[root.SlotIndex() % caps.size()]));
            // Under the graphics, so the highlight leaves with the swimmer when it is saved.
            Engine::SceneObject& buoy =
                TemplateParts::MeshChild(graphics, "Ring", RingEffectMesh(), {0.0f, 0.01f, 0.0f});
            buoy.GetTransform().SetLocalScale(glm::vec3(HIGHLIGHT_SIZE));
            buoy.GetComponent<Engine::MeshRenderer>()->SetColorOverride(Engine::Material::COLOR_PROPERTY,
                                                                        SeaColours::FOAM);

            Engine::SceneObject& zone = TemplateParts::Child(root, "Zone", {0.0f, 0.01f, 0.0f});
            // A quarter turn about x lays the upright sprite flat; the zone's offset of 0.01 keeps
            // it just above the root's own level.
            zone.GetTransform().SetLocalRotation(Engine::Math::Euler(90.0f, 0.0f, 0.0f));
            auto& zoneImage = zone.AddComponent<Engine::SpriteRenderer>("SwimmerZone", glm::vec2(1.4f, 1.4f));

            Engine::SceneObject& ring = TemplateParts::Child(root, "Timer", {0.0f, RING_HEIGHT, 0.0f});
            ring.GetTransform().SetLocalRotation(Engine::Math::Euler(RING_TILT, 0.0f, 0.0f));
            ring.GetTransform().SetLocalScale(glm::vec3(RING_SCALE));
            auto& canvas = ring.AddComponent<Engine::Canvas>();
            canvas.SetRenderMode(Engine::Canvas::Mode::WorldSpace);
            Engine::RectTransform::Of(ring).SetSizeDelta(glm::vec2(RING_UNITS, RING_UNITS));
            // The layers are made from back to front: the dark back, the sweep, then the two marks
            // that stand over it.
            StretchedImage(ring, "Back", "ring_back");
            Engine::Image& fill = StretchedImage(ring, "Fill", "ring_fill");
            fill.SetType(Engine::Image::Type::Filled);
            fill.SetFillMethod(Engine::Image::FillMethod::Radial360);
            fill.SetFillOrigin(Engine::Image::Origin360::Top);
            // A starting colour; CountdownRingColour replaces it from its gradient at each late
            // update.
            fill.SetColor(SeaColours::COUNTDOWN_FULL);
            Engine::Image& cross = StretchedImage(ring, "Cross", "cross");
            cross.SetColor(SeaColours::COUNTDOWN_CROSS);
            // The cross and the late mark start switched off, and the timer below is handed their
            // objects.
            cross.GetSceneObject().SetActive(false);
            // White on the ring's dark centre: says "nearly out" by shape where the sweep says it by colour.
            Engine::Image& lateMark = StretchedImage(ring, "LateMark", "late_mark");
            lateMark.GetSceneObject().SetActive(false);
            auto& timer = ring.AddComponent<WaitingTimerBehaviour>();
            timer.canvasRef = &canvas;
            timer.fillImage = &fill;
            timer.fillBarObject = &fill.GetSceneObject();
            timer.crossImageObject = &cross.GetSceneObject();
            timer.lateMarkObject = &lateMark.GetSceneObject();
            timer.lateShare = SeaColours::COUNTDOWN_LATE_SHARE;
            auto& ringColour = ring.AddComponent<CountdownRingColour>();
            // The same image the timer holds: the colour is read from the fill amount, so both
            // components must point at one image.
            ringColour.fill = &fill;
            ringColour.gradient = SeaColours::CountdownRing();
            ringColour.safeGradient = SeaColours::CountdownRing(true);

            auto& animator = root.AddComponent<Engine::Animator>();
            animator.AddState("Idle", AnimationClips::Bobbing("Idle", 0.0f, 0.05f, 1.6f, "Graphics"));
            animator.AddState("Drown", AnimationClips::Sinking("Drown", 0.0f, 0.8f, 1.5f, "Graphics"));
            animator.AddTransition("Idle", "Idle");
            animator.AddTransition("Drown", "Drown");

            // Added last, since it is wired to the timer, the graphics, the buoy and the zone made
            // above.
            auto& swimmer = root.AddComponent<CharacterBehaviour>();
            swimmer.waitingTimerRef = &timer;
            swimmer.graphicsHolderTransform = &graphics;
            swimmer.bayRingObject = &buoy;
            swimmer.zoneIdicatorObject = &zone;
            swimmer.zoneIndicatorSprRenderer = &zoneImage;
        }};
}

} // namespace Velora::Tidewatch::Content
