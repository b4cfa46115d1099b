#include "content/scenes/GameScene.h"

#include "content/templates/BoatTemplate.h"
#include "content/templates/GameTemplates.h"
#include "content/templates/Layers.h"
#include "content/templates/MeshShapes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "game/controllers/GameController.h"
#include "game/controllers/LevelController.h"
#include "game/levels/LevelsDatabaseFile.h"
#include "game/ui/UIComplete.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UIPersistent.h"
#include "game/ui/mainmenu/UIMainMenu.h"
#include "velora/pool/PoolManager.h"
#include "velora/skinstore/SkinStoreController.h"
#include "velora/skinstore/UISkinStore.h"

#include <string>
#include <vector>

namespace Velora::Tidewatch::Content {

namespace {
// Looking down on the sea at 60 degrees, framing the 12 x 20 play area on a portrait screen.
const glm::vec3 CAMERA_POSITION{0.0f, 25.0f, -18.5f};
constexpr float CAMERA_PITCH = 60.0f;
constexpr float CAMERA_FIELD_OF_VIEW = 40.0f;
const glm::vec3 SEA_SIZE{200.0f, 1.0f, 200.0f};
const Engine::Color SEA_COLOR{0.1f, 0.72f, 0.78f, 1.0f};

const Engine::Template& Require(const TemplateRegistry& templates, const char* name) {
    static const Engine::Template none;
    const Engine::Template* found = templates.Find(name);
    if (found == nullptr)
        Engine::Log::Error(std::string("[Game Scene]: no template named ") + name);
    return found != nullptr ? *found : none;
}

void BuildCamera(Engine::Scene& scene, LevelController& level) {
    Engine::SceneObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition(CAMERA_POSITION);
    object.GetTransform().SetRotation(Engine::Math::Euler(CAMERA_PITCH, 0.0f, 0.0f));
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(CAMERA_FIELD_OF_VIEW);
    level.cameraRef = &camera;
}

void BuildSea(Engine::Scene& scene) {
    Engine::SceneObject& sea = scene.CreateObject("Sea");
    sea.SetTag("Ground");
    sea.SetLayer(Layers::TOUCH);
    // The top face lies at y = 0, where everything floats.
    auto& surface = sea.AddComponent<Engine::BoxCollider>();
    surface.SetSize(SEA_SIZE);
    surface.SetCenter({0.0f, -SEA_SIZE.y * 0.5f, 0.0f});
    sea.AddComponent<Engine::MeshRenderer>(MeshShapes::Quad("Sea", SEA_SIZE.x, SEA_SIZE.z, SEA_COLOR),
                                           MeshShapes::VertexColorMaterial());
}

void BuildPools(Engine::Scene& scene, const TemplateRegistry& templates) {
    const std::vector<PoolSettings> pools{
        PoolSettings("StartPoint", Require(templates, "StartPoint"), 1, true),
        PoolSettings("Character", Require(templates, "Character"), 5, true),
        PoolSettings("PathTrail", Require(templates, "PathTrail"), 2, true),
        PoolSettings("MovingObstacle", Require(templates, "MovingObstacle"), 2, true),
        PoolSettings("MovingObstaclePathRenderer", Require(templates, "MovingObstaclePathRenderer"), 2, true),
        PoolSettings("CoinPickUpParticle", Require(templates, "CoinPickUpParticle"), 4, true),
    };
    scene.CreateObject("Pool Manager").AddComponent<PoolManager>(pools);
}

void BuildSkinStore(Engine::Scene& scene) {
    auto& store = scene.CreateObject("Skin Store").AddComponent<SkinStore::SkinStoreController>();
    store.database.tabs.push_back({"boats", "Boats", SkinStore::SkinTab::Boats});
    store.database.products.push_back({"boat_classic", 0, BoatTemplate(ClassicBoatSkin())});
}

Engine::SceneObject& UIChild(Engine::SceneObject& parent, std::string name) {
    Engine::SceneObject& child = parent.GetScene().CreateObject(std::move(name), &parent.GetTransform());
    Engine::RectTransform::Of(child);
    return child;
}

void BuildPages(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("UI");
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::CanvasScaler>();

    Engine::SceneObject& persistentPage = UIChild(root, "UIPersistent");
    auto& persistent = persistentPage.AddComponent<UIPersistent>();
    Engine::SceneObject& label = UIChild(persistentPage, "LevelText");
    Engine::RectTransform& labelRect = Engine::RectTransform::Of(label);
    labelRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    labelRect.SetAnchoredPosition({0.0f, -120.0f});
    labelRect.SetSizeDelta({600.0f, 100.0f});
    auto& text = label.AddComponent<Engine::Text>();
    text.SetFontSize(64.0f);
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    persistent.levelText = &text;
    persistent.coinsPanel = &UIChild(persistentPage, "CoinsPanel");

    UIChild(root, "UIMainMenu").AddComponent<UIMainMenu>();

    Engine::SceneObject& gamePage = UIChild(root, "UIGame");
    auto& game = gamePage.AddComponent<UIGame>();
    game.skipButtonGroup = &UIChild(gamePage, "SkipButton").AddComponent<Engine::CanvasGroup>();
    game.undoButtonGroup = &UIChild(gamePage, "UndoButton").AddComponent<Engine::CanvasGroup>();
    game.tutorialHand = &UIChild(gamePage, "TutorialHand");

    UIChild(root, "UIComplete").AddComponent<UIComplete>();
    UIChild(root, "UIGameOver").AddComponent<UIGameOver>();
    UIChild(root, "UISkinStore").AddComponent<SkinStore::UISkinStore>();
}

LevelsDatabase ReadLevels(const TemplateRegistry& templates) {
    FileResult<LevelsDatabase> read = LevelsDatabaseFile::Read(LevelsDatabasePath(), &templates);
    if (!read) {
        Engine::Log::Error("[Game Scene]: " + read.Error());
        return {};
    }
    return std::move(read.Value());
}
} // namespace

std::filesystem::path LevelsDatabasePath() {
    return std::filesystem::path(TIDEWATCH_CONTENT_DIR) / "levels" / "levels.json";
}

void BuildGameScene(Engine::Scene& scene) {
    Layers::RegisterNames();
    const TemplateRegistry templates = GameTemplates();

    BuildSea(scene);
    BuildPools(scene, templates);
    BuildSkinStore(scene);
    BuildPages(scene);

    Engine::SceneObject& holder = scene.CreateObject("Scripts Holder");
    // The game flow controller looks for its level controller when it is created.
    auto& level = holder.AddComponent<LevelController>();
    level.touchLayer = Engine::LayerMask::FromLayers({Layers::TOUCH});
    level.boatLayer = Engine::LayerMask::FromLayers({Layers::BOAT});
    level.startPointLayer = Engine::LayerMask::FromLayers({Layers::START_POINT});
    BuildCamera(scene, level);
    holder.AddComponent<GameController>().levelsDatabase = ReadLevels(templates);
}

} // namespace Velora::Tidewatch::Content
