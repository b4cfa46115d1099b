#include "content/scenes/GameScene.h"

#include "content/ContentDirectory.h"
#include "content/art/SeaColours.h"
#include "content/scenes/MenuPages.h"
#include "content/scenes/OutcomePages.h"
#include "content/scenes/PlayAreaFit.h"
#include "content/scenes/StorePage.h"
#include "content/templates/BoatTemplate.h"
#include "content/templates/DrawOnceRig.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/GameTemplates.h"
#include "content/templates/Layers.h"
#include "content/templates/StoreTemplates.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/WindowParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/controllers/GameController.h"
#include "game/controllers/HintController.h"
#include "game/controllers/LevelController.h"
#include "game/levels/LevelsDatabaseFile.h"
#include "game/ui/UIGame.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/UIPersistent.h"
#include "game/ui/mainmenu/UIMainMenu.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/currencies/CurrencyUIPanelSimple.h"
#include "velora/particles/Particle.h"
#include "velora/particles/ParticlesController.h"
#include "velora/particles/RingEffectController.h"
#include "velora/pool/PoolManager.h"
#include "velora/skinstore/SkinStoreController.h"
#include "velora/skinstore/UISkinStore.h"
#include "velora/ui/NotchSaveArea.h"
#include "velora/ui/UIController.h"

#include <string>
#include <vector>

namespace Velora::Tidewatch::Content {

namespace {
// Looking down on the sea at 60 degrees at the middle of the 12 x 20 play area, far enough back that its
// near corners (the widest on screen) fit a portrait screen with a small margin.
const glm::vec3 CAMERA_POSITION{0.0f, 31.0f, -19.4f};
constexpr float CAMERA_PITCH = 60.0f;
constexpr float CAMERA_FIELD_OF_VIEW = 40.0f;
// Coins the store pays for one rewarded video.
constexpr int32_t COINS_FOR_ADS = 50;
const glm::vec3 SEA_SIZE{200.0f, 1.0f, 200.0f};
// Pixels of a skin's grid picture: sharp at the item's size on a 1080-wide screen.
constexpr int SKIN_ICON_PIXELS = 256;
// The failed page waits for the wrecked boat to go under.
constexpr float SINKING_OUTCOME_DELAY = BOAT_SINKING_SECONDS + 0.1f;
// The ring that invites a stroke spreads to a little over the marker's touch area.
constexpr float START_RING_SIZE = 4.0f;
constexpr float START_RING_SECONDS = 1.1f;
// The hint's ghost: narrower than the player's ribbon, in short dashes.
constexpr float HINT_GHOST_WIDTH = 0.22f;
constexpr float HINT_DASH = 0.45f;
constexpr float HINT_GAP = 0.3f;

const Engine::Template& Require(const TemplateRegistry& templates, const std::string& name) {
    static const Engine::Template none;
    const Engine::Template* found = templates.Find(name);
    if (found == nullptr)
        Engine::Log::Error("[Game Scene]: no template named " + name);
    return found != nullptr ? *found : none;
}

// A flat square of sea at y = 0, facing up.
std::shared_ptr<Engine::Mesh> SeaMesh() {
    const float x = SEA_SIZE.x * 0.5f;
    const float z = SEA_SIZE.z * 0.5f;
    auto mesh = std::make_shared<Engine::Mesh>("Sea");
    mesh->SetPositions({{-x, 0.0f, -z}, {-x, 0.0f, z}, {x, 0.0f, z}, {x, 0.0f, -z}});
    mesh->SetColors(std::vector<Engine::Color>(4, SeaColours::SEA));
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    return mesh;
}

void BuildCamera(Engine::Scene& scene, LevelController& level) {
    Engine::SceneObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition(CAMERA_POSITION);
    object.GetTransform().SetRotation(Engine::Math::Euler(CAMERA_PITCH, 0.0f, 0.0f));
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(CAMERA_FIELD_OF_VIEW);
    camera.SetCullingMask(~Engine::LayerMask::FromLayers({Layers::PREVIEW}).Value());
    object.AddComponent<PlayAreaFit>().framedFieldOfView = CAMERA_FIELD_OF_VIEW;
    level.cameraRef = &camera;
}

void BuildSea(Engine::Scene& scene) {
    Engine::SceneObject& sea = scene.CreateObject("Sea");
    sea.SetTag("Ground");
    sea.SetLayer(Layers::TOUCH);
    // The collider's top face lies at y = 0, where everything floats.
    auto& surface = sea.AddComponent<Engine::BoxCollider>();
    surface.SetSize(SEA_SIZE);
    surface.SetCenter({0.0f, -SEA_SIZE.y * 0.5f, 0.0f});
    sea.AddComponent<Engine::MeshRenderer>(SeaMesh(), TemplateParts::VertexColorMaterial());
}

void BuildPools(Engine::Scene& scene, const TemplateRegistry& templates) {
    const std::vector<PoolSettings> pools{
        PoolSettings("StartPoint", Require(templates, "StartPoint"), 1, true),
        PoolSettings("Character", Require(templates, "Character"), 5, true),
        PoolSettings("PathTrail", Require(templates, "PathTrail"), 2, true),
        PoolSettings("MovingObstacle", Require(templates, "MovingObstacle"), 2, true),
        PoolSettings("MovingObstaclePathRenderer", Require(templates, "MovingObstaclePathRenderer"), 2, true),
    };
    scene.CreateObject("Pool Manager").AddComponent<PoolManager>(pools);
}

// The named effects the game plays, and the start marker's ring; built after the pool manager, which
// their pools join.
void BuildEffects(Engine::Scene& scene) {
    Engine::SceneObject& effects = scene.CreateObject("Effects");
    auto& particles = effects.AddComponent<ParticlesController>();
    // Pools made up front for as many of each as play at once, so play adds no objects: coins picked in
    // quick succession, swimmers saved close together, one wreck.
    const std::pair<Engine::Template, int32_t> authored[] = {{EffectTemplates::SwimmerSaved(), 3},
                                                             {EffectTemplates::CoinPicked(), 6},
                                                             {EffectTemplates::BoatSinking(), 1}};
    for (const auto& [effect, instances] : authored)
        particles.particles.push_back(std::make_shared<Particle>(effect.name, effect, false, instances));
    particles.Initialise();
    effects.AddComponent<RingEffectController>(EffectTemplates::StartRing(),
                                               EffectTemplates::StartRingGradient());
}

// The store, and the rig drawing its grid pictures once at the start.
void BuildSkinStore(Engine::Scene& scene, const TemplateRegistry& templates) {
    auto& store = scene.CreateObject("Skin Store").AddComponent<SkinStore::SkinStoreController>();
    SkinStore::SkinsDatabase& db = store.database;
    db.tabs.push_back({"boats", "BOATS", true, SkinStore::SkinTab::Boats});
    StorePage::StyleTab(db.tabs.back());
    Engine::SceneObject& icons = scene.CreateObject("Skin Icons");
    icons.AddComponent<DrawOnceRig>();
    db.coinsForAdsAmount = COINS_FOR_ADS;
    db.currencyForAds = CurrencyType::Coins;
    for (const BoatSkin& skin : BOAT_SKINS) {
        SkinStore::SkinData& product = db.products.emplace_back();
        product.uniqueId = std::string(skin.id);
        product.id = static_cast<int32_t>(db.products.size() - 1);
        product.name = std::string(skin.name);
        product.skinTemplate = Require(templates, BoatTemplateName(skin));
        product.purchaseType = skin.paidByVideos ? SkinStore::SkinData::PurchaseType::RewardedVideo
                                                 : SkinStore::SkinData::PurchaseType::InGameCurrency;
        product.cost = skin.price;
        product.previewTemplate = BoatPreviewTemplate(skin);
        auto texture = std::make_shared<Engine::RenderTexture>();
        texture->size = glm::ivec2(SKIN_ICON_PIXELS);
        scene.Instantiate(SkinIconTemplate(skin, product.id, texture), &icons.GetTransform());
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = "SkinIcon_" + product.uniqueId;
        sprite->size = texture->size;
        sprite->renderTexture = texture;
        product.openedSprite = sprite;
        product.lockedSprite = sprite;
        product.preview2DSprite = sprite;
    }
}

// A page: a direct child of the page manager with its own sub-canvas and touch receiver.
template <class Page> Page& AddPage(Engine::SceneObject& manager, std::string name) {
    Engine::SceneObject& object = WindowParts::Child(manager, std::move(name));
    WindowParts::Stretch(object);
    object.AddComponent<Engine::Canvas>();
    object.AddComponent<Engine::GraphicRaycaster>();
    return object.AddComponent<Page>();
}

UIController& BuildPages(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("UI");
    root.SetLayer(Engine::LayerMask::NameToLayer("UI"));
    Engine::RectTransform::Of(root);
    root.AddComponent<Engine::Canvas>();
    // The whole reference layout stays on screen: a wide window scales the interface by its height, so
    // the level label keeps to its band above the play area.
    root.AddComponent<Engine::CanvasScaler>().SetMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    root.AddComponent<Engine::GraphicRaycaster>();
    auto& manager = root.AddComponent<UIController>();
    manager.notchSaveArea = &root.AddComponent<NotchSaveArea>();

    MenuPages::BuildPersistent(AddPage<UIPersistent>(root, "UIPersistent"));
    MenuPages::BuildMainMenu(AddPage<UIMainMenu>(root, "UIMainMenu"));
    MenuPages::BuildGame(AddPage<UIGame>(root, "UIGame"));

    BuildOutcomePages(manager);
    auto& store = AddPage<SkinStore::UISkinStore>(root, "UISkinStore");
    StorePage::Build(store);
    MenuPages::BuildLevelMap(AddPage<UILevelMap>(root, "UILevelMap"));
    return manager;
}

// The hint's ghost: a dashed line of its own, without collider, so it only draws.
void BuildHint(Engine::Scene& scene, Engine::SceneObject& holder) {
    auto& line = scene.CreateObject("Hint Ghost").AddComponent<Engine::LineRenderer>();
    line.SetWidth(HINT_GHOST_WIDTH, HINT_GHOST_WIDTH);
    line.SetColors(SeaColours::HINT_GHOST, SeaColours::HINT_GHOST);
    line.SetDashed(true);
    line.SetDashPattern(HINT_DASH, HINT_GAP);
    line.SetEnabled(false);
    auto& hint = holder.AddComponent<HintController>();
    hint.solutionsFolder = LevelsDatabasePath().parent_path() / "solutions";
    hint.ghost = &line;
    hint.colour = SeaColours::HINT_GHOST;
}

LevelsDatabase ReadLevels(const TemplateRegistry& templates) {
    Engine::Result<LevelsDatabase> read = LevelsDatabaseFile::Read(LevelsDatabasePath(), &templates);
    if (!read) {
        Engine::Log::Error("[Game Scene]: " + read.Error());
        return {};
    }
    return std::move(read.Value());
}
} // namespace

std::filesystem::path LevelsDatabasePath() {
    return ContentDirectory::Path() / ContentDirectory::LEVELS_DATABASE;
}

void BuildGameScene(Engine::Scene& scene) {
    Layers::RegisterNames();
    const TemplateRegistry templates = GameTemplates();

    BuildSea(scene);
    BuildPools(scene, templates);
    BuildEffects(scene);
    BuildSkinStore(scene, templates);
    UIController& pages = BuildPages(scene);

    Engine::SceneObject& holder = scene.CreateObject("Scripts Holder");
    // The game flow controller looks for its siblings when it is created.
    auto& level = holder.AddComponent<LevelController>();
    level.touchLayer = Engine::LayerMask::FromLayers({Layers::TOUCH});
    level.boatLayer = Engine::LayerMask::FromLayers({Layers::BOAT});
    level.startPointLayer = Engine::LayerMask::FromLayers({Layers::START_POINT});
    level.sinkingOutcomeDelay = SINKING_OUTCOME_DELAY;
    level.startRingSize = START_RING_SIZE;
    level.startRingSeconds = START_RING_SECONDS;
    BuildCamera(scene, level);
    holder.AddComponent<CurrenciesController>(std::make_shared<CurrenciesDatabase>(
        std::vector<std::shared_ptr<Currency>>{std::make_shared<Currency>(CurrencyType::Coins, 0)}));
    auto& game = holder.AddComponent<GameController>();
    game.levelsDatabase = ReadLevels(templates);
    game.uiController = &pages;
    BuildHint(scene, holder);
}

} // namespace Velora::Tidewatch::Content
