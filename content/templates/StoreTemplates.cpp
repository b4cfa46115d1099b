/*
 * Builds the store's two kinds of object: flat interface pieces (grid item and tab) and small 3D
 * scenes with a camera each (the large preview and one icon scene per skin). The 3D scenes live on
 * the preview layer, and their cameras draw nothing else. They are kept apart by distance: the
 * icon scenes stand in a row along x, starting one spacing away from the preview position. The
 * interface templates build the parts and hand references to them to the item or tab component,
 * which leaves prices, pictures and states to be filled in later.
 */
#include "content/templates/StoreTemplates.h"

#include "content/art/FlatMeshBuilder.h"
#include "content/art/Meshes.h"
#include "content/art/ProceduralSprite.h"
#include "content/art/WindowColours.h"
#include "content/templates/Layers.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/WindowParts.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "velora/skinstore/SkinPreview3D.h"
#include "velora/skinstore/UISkinItem.h"
#include "velora/skinstore/UISkinStoreTab.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace Velora::Tidewatch::Content {

namespace {
using namespace WindowParts;

const Engine::Color STAND_TOP{0.93f, 0.96f, 0.97f, 1.0f};
const Engine::Color STAND_SIDE{0.62f, 0.74f, 0.80f, 1.0f};
const Engine::Color OUTLINE{1.0f, 0.80f, 0.20f, 1.0f};
const Engine::Color PRICE_TEXT{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color TAB_TEXT{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int STAND_SIDES = 12;
constexpr float STAND_RADIUS = 1.25f;
constexpr float STAND_HEIGHT = 0.25f;
// The boat sits a little above the stand so its bottom shows.
constexpr float MODEL_HEIGHT = 0.05f;
constexpr float PREVIEW_CAMERA_DISTANCE = 3.4f;
constexpr float PREVIEW_CAMERA_PITCH = 28.0f;
constexpr float PREVIEW_FIELD_OF_VIEW = 34.0f;
// Icons look at the boat from its front quarter, closer, so the hull fills the picture.
constexpr float ICON_SPACING = 20.0f;
constexpr float ICON_CAMERA_DISTANCE = 3.0f;
constexpr float ICON_YAW = 140.0f;
constexpr float ICON_PITCH = 35.0f;
constexpr float ICON_FIELD_OF_VIEW = 32.0f;
constexpr float PRICE_PILL_WIDTH = 220.0f;
constexpr float PRICE_PILL_HEIGHT = 64.0f;

// Lays the corners on a circle at height 0 and gives the prism a downward offset, so the stand's
// top is level with the rig's origin and the model's height is measured from there.
std::shared_ptr<Engine::Mesh> BuildStandMesh() {
    std::vector<glm::vec3> loop;
    for (int i = 0; i < STAND_SIDES; ++i) {
        // The product is already a float when it is divided, so no fraction is lost. With 12 sides
        // each step is 30 degrees: i = 3 gives a quarter turn and the point (0, 0, 1.25). The last
        // corner is at 330 degrees, so the first is not repeated.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / STAND_SIDES;
        loop.emplace_back(STAND_RADIUS * std::cos(a), 0.0f, STAND_RADIUS * std::sin(a));
    }
    FlatMeshBuilder builder;
    builder.AddPrism(loop, {0.0f, -STAND_HEIGHT, 0.0f}, STAND_TOP, STAND_SIDE);
    return builder.Build("Preview Stand");
}

// One stand for every opening of the store, so the renderer uploads it once.
std::shared_ptr<Engine::Mesh> StandMesh() {
    // Built on the first call and kept until the program ends. Every rig shares this mesh, so
    // changing it for one changes it for all.
    static const std::shared_ptr<Engine::Mesh> stand = BuildStandMesh();
    return stand;
}

// A camera on the preview layer looking at a point from a distance, pitched down and turned by yaw.
Engine::Camera& LookingCamera(Engine::SceneObject& object, float yaw, float pitch, float distance,
                              float fieldOfView) {
    const glm::quat rotation = Engine::Math::Euler(pitch, yaw, 0.0f);
    object.GetTransform().SetLocalRotation(rotation);
    // Backing away from the parent's origin along the view direction keeps that origin in the
    // middle of the picture at any angle. With pitch 28, yaw 0 and distance 3.4 the camera lands
    // at about (0, 1.6, -3.0).
    object.GetTransform().SetLocalPosition(-(rotation * glm::vec3(0.0f, 0.0f, 1.0f)) * distance);
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(fieldOfView);
    camera.SetNearClipPlane(0.1f);
    // The far plane follows the distance: 9 units for an icon camera at distance 3. That is well
    // short of the 20 units to the next icon scene, so neighbouring boats stay out of the picture
    // although they share the layer. Check this when changing the spacing or the distances.
    camera.SetFarClipPlane(distance * 3.0f);
    // Whatever is to appear in a preview must be on this layer itself, as the stand and the boat
    // are.
    camera.SetCullingMask(Engine::LayerMask::FromLayers({Layers::PREVIEW}));
    return camera;
}
} // namespace

Engine::Template BoatPreviewTemplate(const BoatSkin& skin) {
    // The skin is captured by value, so the template can be built after the caller's skin is gone.
    return {"BoatPreview_" + std::string(skin.id), [skin](Engine::SceneObject& root) {
                root.SetLayer(Layers::PREVIEW);
                root.AddComponent<Engine::MeshRenderer>(PlayerBoatMesh(skin),
                                                        TemplateParts::VertexColorMaterial());
            }};
}

Engine::Template SkinPreviewRigTemplate() {
    return {"SkinPreviewRig", [](Engine::SceneObject& root) {
                Engine::SceneObject& stand = TemplateParts::Child(root, "Stand");
                stand.SetLayer(Layers::PREVIEW);
                stand.AddComponent<Engine::MeshRenderer>(StandMesh(), TemplateParts::VertexColorMaterial());
                // Left empty here: it is the mount for the boat, raised slightly above the stand's
                // top.
                Engine::SceneObject& model = TemplateParts::Child(root, "Model Parent");
                model.GetTransform().SetLocalPosition({0.0f, MODEL_HEIGHT, 0.0f});
                Engine::SceneObject& eye = TemplateParts::Child(root, "Preview Camera");
                Engine::Camera& camera = LookingCamera(eye, 0.0f, PREVIEW_CAMERA_PITCH,
                                                       PREVIEW_CAMERA_DISTANCE, PREVIEW_FIELD_OF_VIEW);
                // Clears to zero in all channels, alpha included, so that what lies behind the
                // picture can show round the stand.
                camera.SetBackgroundColor(Engine::Color(0.0f));
                auto& preview = root.AddComponent<SkinStore::SkinPreview3D>();
                preview.previewCamera = camera;
                preview.modelParent = model;
                // The builder does not move the root itself; the place is handed to the preview
                // component.
                preview.spawnPosition = STORE_PREVIEW_POSITION;
                preview.textureSize = {560, 400};
            }};
}

Engine::Template SkinIconTemplate(const BoatSkin& skin, int index,
                                  std::shared_ptr<Engine::RenderTexture> texture) {
    return {"SkinIcon_" + std::string(skin.id), [skin, index, texture](Engine::SceneObject& root) {
                // Adding one to the index keeps the preview rig's own place free: skin 0 stands at
                // x = 20, skin 2 at x = 60. Each skin needs an index of its own, or two boats
                // would stand inside one another.
                root.GetTransform().SetPosition(
                    STORE_PREVIEW_POSITION +
                    glm::vec3(ICON_SPACING * static_cast<float>(index + 1), 0.0f, 0.0f));
                Engine::SceneObject& boat = TemplateParts::Child(root, "Boat");
                // Only the other template's builder is run, on an existing child, so the boat gets
                // its layer and mesh without a further object in between.
                BoatPreviewTemplate(skin).build(boat);
                Engine::SceneObject& eye = TemplateParts::Child(root, "Icon Camera");
                // A yaw of 140 degrees turns the view back towards -z, which puts the camera on
                // the side of the boat's bow.
                Engine::Camera& camera =
                    LookingCamera(eye, ICON_YAW, ICON_PITCH, ICON_CAMERA_DISTANCE, ICON_FIELD_OF_VIEW);
                camera.SetTargetTexture(texture);
            }};
}

Engine::Template StoreItemTemplate() {
    return {"StoreItem", [](Engine::SceneObject& root) {
                Engine::RectTransform& rect = Engine::RectTransform::Of(root);
                rect.SetSizeDelta(glm::vec2(STORE_ITEM_SIZE));
                auto& catcher = root.AddComponent<Engine::Image>();
                // An image with zero alpha shows nothing but gives the button a touch area over
                // the whole square. The parts on top of it refuse raycasts, so they do not take
                // its touches.
                catcher.SetColor(Engine::Color(0.0f));
                auto& item = root.AddComponent<SkinStore::UISkinItem>();
                item.button = root.AddComponent<Engine::Button>();
                // Created before the mask, so it is drawn beneath it. The mask is 20 units
                // smaller, which leaves a rim of 10 showing on each side.
                item.selectionOutline = Shape(root, "Outline", "RoundedRect", OUTLINE, {0.5f, 0.5f},
                                              {0.0f, 0.0f}, glm::vec2(STORE_ITEM_SIZE))
                                            .GetSceneObject();
                Engine::Image& mask = Shape(root, "Mask", "RoundedRect", Engine::Color(1.0f), {0.5f, 0.5f},
                                            {0.0f, 0.0f}, glm::vec2(STORE_ITEM_SIZE - 20.0f));
                item.mask = mask;
                Engine::SceneObject& back = mask.GetSceneObject();
                Engine::Image& icon = Shape(back, "Icon", "", Engine::Color(1.0f), {0.5f, 0.5f},
                                            {0.0f, 14.0f}, {236.0f, 236.0f});
                icon.SetPreserveAspect(true);
                item.icon = icon;
                Engine::SceneObject& price = Child(root, "Price");
                // A child of the root rather than of the mask, so it is drawn over the picture and
                // can be hidden as one object. Centred 36 above the lower edge and 64 high, it
                // spans 4 to 68 and stays inside the item.
                Place(price, {0.5f, 0.0f}, {0.0f, 36.0f}, {PRICE_PILL_WIDTH, PRICE_PILL_HEIGHT});
                auto& pill = price.AddComponent<Engine::Image>();
                pill.SetSprite(ProceduralSprite("Pill"));
                pill.SetRaycastTarget(false);
                item.pricePanel = price;
                item.priceBackground = pill;
                item.priceIcon = Shape(price, "Icon", "", Engine::Color(1.0f), {0.0f, 0.5f}, {40.0f, 0.0f},
                                       {48.0f, 48.0f});
                // Shifted 24 to the right of the pill's middle to make room for the icon, which
                // takes 16 to 64 from the left edge.
                item.priceText = Label(price, "Amount", "0", 44.0f, PRICE_TEXT, {0.5f, 0.5f}, {24.0f, 0.0f},
                                       {150.0f, 60.0f});
            }};
}

Engine::Template StoreTabTemplate() {
    return {
        "StoreTab", [](Engine::SceneObject& root) {
            Engine::RectTransform& rect = Engine::RectTransform::Of(root);
            rect.SetSizeDelta({300.0f, 96.0f});
            auto& tab = root.AddComponent<SkinStore::UISkinStoreTab>();
            // Keeps its raycast target, unlike the shapes laid over it, so this image is what
            // catches the tab's touches.
            auto& fill = root.AddComponent<Engine::Image>();
            fill.SetSprite(ProceduralSprite("Pill"));
            tab.background = fill;
            tab.button = root.AddComponent<Engine::Button>();
            // Hangs below the tab: centred 14 under the lower edge and 10 high, it spans 9 to 19
            // outside the tab's own rectangle, so a layout must leave room for it.
            Engine::Image& underline =
                Shape(root, "Enabled", "Pill", OUTLINE, {0.5f, 0.0f}, {0.0f, -14.0f}, {160.0f, 10.0f});
            tab.enabledMask = underline.GetSceneObject();
            // Covers the whole tab with a quarter-strength black. The label is created after it
            // and so is drawn on top, undimmed. Both this and the underline are active as built;
            // the tab component holds them to switch.
            Engine::Image& dim = Shape(root, "Disabled", "Pill", Engine::Color(0.0f, 0.0f, 0.0f, 0.25f),
                                       {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 96.0f});
            tab.disabledMask = dim.GetSceneObject();
            tab.label = Label(root, "Name", "", 48.0f, TAB_TEXT, {0.5f, 0.5f}, {0.0f, 0.0f}, {280.0f, 90.0f});
        }};
}

} // namespace Velora::Tidewatch::Content
