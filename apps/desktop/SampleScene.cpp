/*
 * Builds a small sea scene by hand and animates it. Definition hands out Build, which places the
 * camera, boat, swimmers, obstacle, route, pen and label, partly through the Mesh and Swimmer
 * helpers. Three components then keep it moving: Countdown and Circling compute their state afresh
 * from the time since the level loaded, so they add up no error, while DragTrail follows the
 * pointer. References between objects are set right after the component is added, and the
 * components check them for null before use.
 */
#include "apps/desktop/SampleScene.h"

#include "content/art/Meshes.h"
#include "content/art/SeaColours.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace {

using Colours = Velora::Tidewatch::Content::SeaColours;

// One material serves every mesh here; it is made on the first call and kept by the static for the
// rest of the run.
std::shared_ptr<Engine::Material> Plain() {
    static auto material = std::make_shared<Engine::Material>("VertexColour");
    return material;
}

std::shared_ptr<const Engine::Sprite> Picture(const char* id) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = id;
    sprite->size = {128, 128};
    sprite->proceduralId = id;
    return sprite;
}

// Counts a swimmer's waiting time down on its ring.
class Countdown : public Engine::Component {
public:
    Engine::Ref<Engine::Image> fill;
    Engine::Ref<Engine::SceneObject> cross;
    float seconds = 8.0f;

protected:
    void Update() override {
        // The share left falls evenly from 1 to 0 and stops there: with 8 seconds, 2 seconds in
        // gives 0.75 and 10 seconds in gives 0. The ring's fill, its colour and the cross all
        // follow this one value.
        const float left = std::max(0.0f, 1.0f - Engine::Time::TimeSinceLevelLoad() / seconds);
        if (Engine::Image* image = fill.Get()) {
            image->SetFillAmount(left);
            image->SetColor(Colours::CountdownRing().Evaluate(left));
        }
        if (Engine::SceneObject* x = cross.Get())
            x->SetActive(left <= 0.0f);
    }
};

// Draws the pointer's drag on the water into a trail.
class DragTrail : public Engine::Component {
public:
    Engine::Ref<Engine::TrailRenderer> trail;

protected:
    void Update() override {
        Engine::Pointer& pointer = Engine::Runtime::Get().GetPointer();
        Engine::TrailRenderer* ribbon = trail.Get();
        const Engine::Camera* camera = Engine::Camera::Main();
        if (ribbon == nullptr || camera == nullptr)
            return;
        // A new press drops the old ribbon first, or the pen's jump to the new spot could be drawn
        // as a line across the water.
        if (pointer.WentDown())
            ribbon->Clear();
        if (!pointer.IsHeld() && !pointer.WentDown())
            return;
        const Engine::Ray ray = camera->ScreenPointToRay(pointer.Position());
        // A ray that is level or points up never meets the water ahead, and one almost level would
        // meet it very far off, so the pen stays where it was.
        if (ray.direction.y >= -1e-4f)
            return;
        // The water is the plane y = 0: from a height of 25 with a downward slope of -0.5 the
        // distance is 50 along the ray.
        GetTransform().SetPosition(ray.GetPoint(-ray.origin.y / ray.direction.y));
    }
};

// Sails round a circle, facing along it.
class Circling : public Engine::Component {
public:
    glm::vec3 centre{0.0f};
    float radius = 1.0f;
    float speed = 1.0f;

protected:
    void Update() override {
        // Distance sailed over radius is the angle in radians: speed 2 on radius 1.8 gives about
        // 1.11 a second, a lap in some 5.7 seconds. The radius must not be 0.
        const float a = Engine::Time::TimeSinceLevelLoad() * speed / radius;
        GetTransform().SetPosition(centre + glm::vec3(std::cos(a), 0.0f, std::sin(a)) * radius);
        // This is the direction in which the position changes, so the bow points along the path:
        // at angle 0 the boat lies on the +x side and faces +z.
        GetTransform().SetRotation(Engine::Math::LookRotation({-std::sin(a), 0.0f, std::cos(a)}));
    }
};

Engine::SceneObject& Mesh(Engine::Scene& scene, const char* name, std::shared_ptr<Engine::Mesh> mesh,
                          glm::vec3 at, float yaw = 0.0f) {
    Engine::SceneObject& object = scene.CreateObject(name);
    object.GetTransform().SetPosition(at);
    object.GetTransform().SetRotation(Engine::Math::Euler(0.0f, yaw, 0.0f));
    object.AddComponent<Engine::MeshRenderer>(std::move(mesh), Plain());
    return object;
}

// The zone and the timer are children of the swimmer, so their positions are offsets from it and
// they move with it.
void Swimmer(Engine::Scene& scene, glm::vec3 at, Engine::Color cap, float seconds) {
    Engine::SceneObject& swimmer = Mesh(scene, "Swimmer", Velora::Tidewatch::Content::SwimmerMesh(cap), at);
    Engine::SceneObject& zone = scene.CreateObject("Zone", &swimmer.GetTransform());
    zone.GetTransform().SetLocalPosition({0.0f, 0.01f, 0.0f});
    zone.GetTransform().SetLocalRotation(Engine::Math::Euler(90.0f, 0.0f, 0.0f));
    zone.AddComponent<Engine::SpriteRenderer>("SwimmerZone", glm::vec2(1.4f, 1.4f));
    Engine::SceneObject& ring = scene.CreateObject("Timer", &swimmer.GetTransform());
    ring.GetTransform().SetLocalPosition({0.0f, 1.3f, 0.0f});
    // The tilt matches the camera's 60 degrees, so the ring is seen face on, and the 0.01 scale
    // turns its 80 canvas units into 0.8 of the world.
    ring.GetTransform().SetLocalRotation(Engine::Math::Euler(60.0f, 0.0f, 0.0f));
    ring.GetTransform().SetLocalScale(glm::vec3(0.01f));
    ring.AddComponent<Engine::Canvas>().SetRenderMode(Engine::Canvas::Mode::WorldSpace);
    Engine::RectTransform::Of(ring).SetSizeDelta({80.0f, 80.0f});
    auto child = [&](const char* name, const char* picture) -> Engine::Image& {
        Engine::SceneObject& object = scene.CreateObject(name, &ring.GetTransform());
        auto& rect = Engine::RectTransform::Of(object);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto& image = object.AddComponent<Engine::Image>();
        image.SetSprite(Picture(picture));
        return image;
    };
    child("Back", "ring_back");
    Engine::Image& fill = child("Fill", "ring_fill");
    fill.SetType(Engine::Image::Type::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Radial360);
    fill.SetFillOrigin(Engine::Image::Origin360::Top);
    Engine::Image& cross = child("Cross", "cross");
    cross.SetColor(Colours::COUNTDOWN_CROSS);
    auto& countdown = ring.AddComponent<Countdown>();
    countdown.fill = fill;
    countdown.cross = cross.GetSceneObject();
    countdown.seconds = seconds;
}

void Build(Engine::Scene& scene) {
    namespace Art = Velora::Tidewatch::Content;
    Engine::SceneObject& eye = scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0.0f, 25.0f, -18.5f});
    // From a height of 25, a look 60 degrees down meets the water 25 / tan 60, about 14.4, ahead,
    // near z = -4.1, between the boat and the first swimmer.
    eye.GetTransform().SetRotation(Engine::Math::Euler(60.0f, 0.0f, 0.0f));
    eye.AddComponent<Engine::Camera>().SetFieldOfView(40.0f);

    Engine::SceneObject& marker = scene.CreateObject("Start");
    marker.GetTransform().SetPosition({0.0f, 0.02f, -7.0f});
    marker.GetTransform().SetRotation(Engine::Math::Euler(90.0f, 0.0f, 0.0f));
    marker.AddComponent<Engine::SpriteRenderer>("StartMarker", glm::vec2(1.6f, 1.6f))
        .SetColor(Colours::START_MARKER);
    Engine::SceneObject& boat = Mesh(scene, "Boat", Art::PlayerBoatMesh(), {0.0f, 0.0f, -7.0f});
    (void)boat;

    Swimmer(scene, {0.0f, 0.0f, -2.0f}, Colours::SWIMMER_CAPS[0], 8.0f);
    Swimmer(scene, {0.0f, 0.0f, 3.0f}, Colours::SWIMMER_CAPS[1], 3.0f);
    Swimmer(scene, {-3.5f, 0.0f, 6.0f}, Colours::SWIMMER_CAPS[2], 12.0f);
    Mesh(scene, "Coin", Art::CoinMesh(), {0.0f, 0.3f, -4.5f}, 30.0f);
    Mesh(scene, "Coin", Art::CoinMesh(), {0.0f, 0.3f, 0.5f}, 70.0f);
    Mesh(scene, "Rock", Art::RockMesh(0.7f, 3), {-3.5f, 0.0f, -3.0f});
    Mesh(scene, "Rock", Art::RockMesh(0.45f, 9), {3.8f, 0.0f, 1.0f});

    Engine::SceneObject& obstacle = Mesh(scene, "Obstacle", Art::ObstacleBoatMesh(), {3.0f, 0.0f, 6.0f});
    auto& circling = obstacle.AddComponent<Circling>();
    // Centre and radius also shape the dashed route below, which reads them back from the
    // component, so boat and line stay together when they change.
    circling.centre = {3.0f, 0.0f, 6.0f};
    circling.radius = 1.8f;
    circling.speed = 2.0f;
    auto& route = scene.CreateObject("Route").AddComponent<Engine::LineRenderer>();
    std::vector<glm::vec3> loop;
    // Points stand 7.5 degrees apart and the last stops one step short of the first; SetLoop
    // closes the gap.
    for (int i = 0; i < 48; ++i) {
        const float a = static_cast<float>(i) / 48.0f * 6.2831853f;
        loop.push_back(circling.centre + glm::vec3(std::cos(a), 0.0f, std::sin(a)) * circling.radius);
    }
    route.SetPositions(loop);
    route.SetLoop(true);
    route.SetDashed(true);
    route.SetDashPattern(0.4f, 0.3f);
    route.SetWidth(0.14f, 0.14f);
    route.SetColors(Colours::ROUTE_DASH, Colours::ROUTE_DASH);

    Engine::SceneObject& pen = scene.CreateObject("Pen");
    auto& trail = pen.AddComponent<Engine::TrailRenderer>();
    trail.SetWidth(0.35f, 0.35f);
    trail.SetColors(Colours::TRAIL, Colours::TRAIL);
    trail.SetMinVertexDistance(0.2f);
    pen.AddComponent<DragTrail>().trail = trail;

    Engine::SceneObject& hud = scene.CreateObject("HUD");
    Engine::RectTransform::Of(hud);
    hud.AddComponent<Engine::Canvas>();
    hud.AddComponent<Engine::CanvasScaler>();
    Engine::SceneObject& label = scene.CreateObject("Level", &hud.GetTransform());
    auto& rect = Engine::RectTransform::Of(label);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetAnchoredPosition({0.0f, -140.0f});
    rect.SetSizeDelta({600.0f, 100.0f});
    auto& text = label.AddComponent<Engine::Text>();
    text.SetText("LEVEL 1");
    text.SetFontSize(72.0f);
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
}

} // namespace

Engine::SceneDefinition SampleScene::Definition() {
    return {"Sample", Build, 0.0f};
}
