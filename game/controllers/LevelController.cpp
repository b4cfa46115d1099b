/*
 * Runs a level from loading to outcome: it places the actors from pools, turns the finger's stroke
 * into the boat's path and decides win, loss and stars. Init must come first, then LoadLevel, then
 * StartGame, which opens input. HandleInput feeds the trail through UpdatePath, and lifting the
 * finger leads through OnPathDrawn to StartSimulation. Reports from the characters and the boat
 * end in CompleteTheLevel, which closes input and passes the result to GameController after a
 * delay. StartReplay sails the same path again with the real counts set aside. Coins, multiplier
 * and the sinking flag are run state shared by the static methods.
 */
#include "game/controllers/LevelController.h"

#include "engine/input/Pointer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/BoatBehaviour.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/actors/CollectableBehavior.h"
#include "game/actors/IInteractable.h"
#include "game/actors/MovingObstacleBehaviour.h"
#include "game/actors/StartPointBehaviour.h"
#include "game/actors/TrailBehaviour.h"
#include "game/controllers/GameController.h"
#include "game/controllers/GamePace.h"
#include "game/controllers/HintController.h"
#include "game/levels/LevelsDatabase.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIPersistent.h"
#include "game/ui/mainmenu/UIMainMenu.h"
#include "velora/audio/AudioController.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/particles/ParticlesController.h"
#include "velora/particles/RingEffectCase.h"
#include "velora/particles/RingEffectController.h"
#include "velora/pool/PoolManager.h"
#include "velora/pool/PooledObjectSettings.h"
#include "velora/skinstore/SkinStoreController.h"
#include "velora/skinstore/UISkinStore.h"
#include "velora/tween/Tween.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/TweenExtensions.h"
#include "velora/ui/UIController.h"
#include "velora/vibration/Vibration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Velora::Tidewatch {

namespace {
constexpr float RAY_LENGTH = 1000.0f;
// The boat counts as resting on the start point closer than 0.00001 to it.
constexpr float START_POINT_SQR_TOLERANCE = 9.9999994e-11f;
constexpr float VIBRATION_INTERVAL = 0.02f;
constexpr int64_t DRAWING_VIBRATION_MS = 2;
// Five points are smoothed at each end, so a stroke of 13 keeps 3 untouched between them. A
// shorter stroke is sailed as drawn.
constexpr int32_t SMOOTHED_STROKE_MIN_POINTS = 13;
constexpr size_t SMOOTHED_END_POINTS = 5;
constexpr size_t OVERWRITTEN_TRAIL_POSITIONS = 4;
constexpr float OUTCOME_DELAY = 0.5f;
constexpr float DROWN_VOLUME = 0.7f;
constexpr int ITEM_POOL_SIZE = 3;
const glm::quat NO_ROTATION{1.0f, 0.0f, 0.0f, 0.0f};

// The level is held as a copy, so the one given to LoadLevel need not outlive the call.
struct LevelControllerState {
    Engine::Ref<LevelController> instance;
    Level currentLevel;
    int32_t totalCoinsPerLevel = 0;
    int32_t coinsPickedAmount = 0;
    bool lostToObstacle = false;
    float rewardMultiplier = 1.0f;
};

// Clamped while still a double, because converting a value outside the 32-bit range to int32_t is
// undefined. 3,000,000,000 becomes 2,147,483,647.
int32_t Saturated(double value) {
    return static_cast<int32_t>(
        std::clamp<double>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

LevelControllerState& Levels() {
    return Engine::RunState<LevelControllerState>();
}

template <class T> T* ComponentOf(Engine::SceneObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

void ReturnEverything(const std::shared_ptr<Pool>& pool) {
    if (pool != nullptr)
        pool->ReturnToPoolEverything(false);
}
} // namespace

Engine::Event<const std::vector<glm::vec3>&> LevelController::OnStrokeSailed;

// Null until Init has run, since it is Init that sets the reference.
LevelController* LevelController::Instance() {
    return Levels().instance.Get();
}

const Level& LevelController::CurrentLevel() {
    return Levels().currentLevel;
}

void LevelController::SetCurrentLevel(const Level& level) {
    Levels().currentLevel = level;
}

int32_t LevelController::TotalCoinsPerLevel() {
    return Levels().totalCoinsPerLevel;
}

void LevelController::SetTotalCoinsPerLevel(int32_t value) {
    Levels().totalCoinsPerLevel = value;
}

int32_t LevelController::CoinsPickedAmount() {
    return Levels().coinsPickedAmount;
}

void LevelController::SetCoinsPickedAmount(int32_t value) {
    Levels().coinsPickedAmount = value;
}

bool LevelController::LostToObstacle() {
    return Levels().lostToObstacle;
}

float LevelController::WaitingTimeLength() {
    return Levels().currentLevel.MaxWaitingDuration();
}

BoatBehaviour* LevelController::Boat() const {
    return boatBehaviour.Get();
}

StartPointBehaviour* LevelController::StartPoint() const {
    return startPoint.Get();
}

TrailBehaviour* LevelController::MainTrail() const {
    return mainTrailBehaviourRef.Get();
}

TrailBehaviour* LevelController::SecondTrail() const {
    return secondTrailBehaviourRef.Get();
}

// GameController::Start calls this after the level database and the pages are set up and before
// the first LoadGame: it reads the item list and the pages, and finds the pools that LoadLevel
// draws from.
void LevelController::Init() {
    Levels().instance = Engine::Ref<LevelController>(*this);
    // Held once, so that drawing never allocates.
    strokePoints.reserve(MAX_STROKE_POINTS);

    startPointsPool = PoolManager::GetPoolByName("StartPoint");
    charactersPool = PoolManager::GetPoolByName("Character");
    pathTrailsPool = PoolManager::GetPoolByName("PathTrail");
    movingObstaclePool = PoolManager::GetPoolByName("MovingObstacle");
    movingObstaclePathRendererPool = PoolManager::GetPoolByName("MovingObstaclePathRenderer");

    if (const LevelsDatabase* database = LevelsDatabase::Data()) {
        for (const LevelItem& entry : database->Items()) {
            // A kind without a pool gets no entry in the map; SpawnItems logs an item of such a
            // kind and leaves it out.
            if (!HasItemPool(entry.Item()))
                continue;
            itemsPoolsDict[entry.Item()] = PoolManager::AddPool(
                PoolSettings(std::string(ItemName(entry.Item())), entry.Template(), ITEM_POOL_SIZE, true));
        }
    }

    // Both trails are taken once and kept from level to level: LoadLevel gives back the objects of
    // the other pools but not of this one.
    if (pathTrailsPool != nullptr) {
        mainTrailBehaviourRef = ComponentOf<TrailBehaviour>(pathTrailsPool->GetPooledObject(true));
        secondTrailBehaviourRef = ComponentOf<TrailBehaviour>(pathTrailsPool->GetPooledObject(true));
    }

    uiPersistent = UIController::GetPage<UIPersistent>();
    uiStore = UIController::GetPage<SkinStore::UISkinStore>();
    uiGame = UIController::GetPage<UIGame>();

    const Engine::Ref<LevelController> self(*this);
    // The handler holds a reference instead of the bare pointer, so a call that comes after this
    // object has gone finds null and does nothing.
    productSelectedHandler = SkinStore::SkinStoreController::OnProductSelected.Add(
        [self](SkinStore::SkinTab tab, const SkinStore::SkinData& product) {
            if (LevelController* controller = self.Get())
                controller->OnNewBoatSelected(tab, product);
        });
}

void LevelController::OnDestroy() {
    SkinStore::SkinStoreController::OnProductSelected.Remove(productSelectedHandler);
}

// Clears the level before in full, then builds the new one. The pools get their objects back
// before any are drawn, so the same objects serve again. Input stays off at the end; play begins
// only with StartGame.
void LevelController::LoadLevel(const Level& level) {
    // A replay still sailing ends with the level it showed, and its page comes back.
    if (replaying)
        EndReplay();
    // The level before may have ended less than 0.5 s ago: its outcome must not land on this one.
    TweenExtensions::KillActive(outcomeCall);
    GamePace::SetFast(false);
    if (UIGame* game = uiGame.Get())
        game->HideFastForward();
    // Splashes, sparkles and the marker's ring of the level before end with it.
    ParticlesController::Clear();
    EndStartRing();
    SetCurrentLevel(level);
    if (UIPersistent* persistent = uiPersistent.Get())
        persistent->UpdateLevelText(GameController::CurrentLevelNumber());

    charactersSavedAmount = 0;
    decidedStarsAmount = 0;
    // A finger already down during the load draws nothing: a stroke needs a touch that HandleInput
    // has matched to the marker or the resting boat.
    skipTouch = true;
    isResetSimulationAvailable = false;
    SetTotalCoinsPerLevel(0);
    SetCoinsPickedAmount(0);
    Levels().lostToObstacle = false;
    Levels().rewardMultiplier = 1.0f;

    ReturnToPoolAllItems();
    // The lists are emptied together with the pools, because their entries refer to pooled objects
    // that the new level may use elsewhere.
    interactablesList.clear();
    ReturnEverything(startPointsPool);
    ReturnEverything(charactersPool);
    charactersList.clear();
    ReturnEverything(movingObstaclePool);
    movingObstaclesList.clear();

    CollectableBehavior::ResetCounter();

    const glm::vec3 start = level.StartPoint();
    startPoint = startPointsPool != nullptr
                     ? ComponentOf<StartPointBehaviour>(startPointsPool->GetPooledObject(start, true))
                     : nullptr;
    if (StartPointBehaviour* marker = startPoint.Get())
        marker->Init();

    // The boat is reused from level to level, and turned back as well as moved, since sailing may
    // have left it at an angle. One is created from the selected skin only when there is none yet.
    if (BoatBehaviour* boat = boatBehaviour.Get()) {
        boat->GetTransform().SetPosition(start);
        boat->GetTransform().SetRotation(NO_ROTATION);
    } else if (const Engine::Template* skin =
                   SkinStore::SkinStoreController::GetSelectedTemplate(SkinStore::SkinTab::Boats)) {
        boatBehaviour = Engine::Instantiate(*skin, start, NO_ROTATION).GetComponent<BoatBehaviour>();
    }
    // Done on each load, because the marker may be a different pooled object from the one the boat
    // knew.
    if (BoatBehaviour* boat = boatBehaviour.Get())
        boat->Init(startPoint.Get(), mainTrailBehaviourRef.Get());
    if (TrailBehaviour* main = mainTrailBehaviourRef.Get())
        main->Init(true);
    if (TrailBehaviour* second = secondTrailBehaviourRef.Get())
        second->Init(false);

    for (const CharacterSave& save : level.CharactersList()) {
        Engine::SceneObject* object = charactersPool != nullptr
                                          ? charactersPool->GetPooledObject(save.ItemSave().Position(), true)
                                          : nullptr;
        CharacterBehaviour* character = ComponentOf<CharacterBehaviour>(object);
        if (character == nullptr)
            continue;
        charactersList.emplace_back(*character);
        character->Init(save);
    }

    for (const MovingObstacleSave& save : level.MovingObstaclesList()) {
        Engine::SceneObject* object =
            movingObstaclePool != nullptr ? movingObstaclePool->GetPooledObject(true) : nullptr;
        MovingObstacleBehaviour* obstacle = ComponentOf<MovingObstacleBehaviour>(object);
        if (obstacle == nullptr)
            continue;
        movingObstaclesList.emplace_back(*obstacle);
        obstacle->Init(save);
        // An obstacle is listed here as well, so a full reset both returns it to its place and
        // calls its Reinit.
        interactablesList.emplace_back(static_cast<IInteractable*>(obstacle));
    }

    SpawnItems(level);
    isInputActive = false;
}

void LevelController::SpawnItems(const Level& level) {
    for (const ItemSave& save : level.ItemsList()) {
        const auto pool = itemsPoolsDict.find(save.Type());
        if (pool == itemsPoolsDict.end() || pool->second == nullptr) {
            Engine::Log::Error("[Level Controller]: no item pool for " + std::string(ItemName(save.Type())) +
                               "; the item is left out");
            continue;
        }
        Engine::SceneObject* object = pool->second->GetPooledObject(PooledObjectSettings(true)
                                                                        .SetPosition(save.Position())
                                                                        .SetEulerRotation(save.Rotation())
                                                                        .SetLocalScale(save.Scale()));
        if (object == nullptr)
            continue;
        // The total counts tagged objects, one each, while picks arrive as amounts through
        // OnCurrencyPicked. CompleteTheLevel compares the two for the coin star.
        if (object->CompareTag("Coin"))
            SetTotalCoinsPerLevel(TotalCoinsPerLevel() + 1);
        if (CollectableBehavior* coin = object->GetComponent<CollectableBehavior>())
            coin->Init();
        if (IInteractable* interactable = object->GetComponent<IInteractable>())
            interactablesList.emplace_back(interactable);
    }
}

void LevelController::ReturnToPoolAllItems() {
    for (const auto& [item, pool] : itemsPoolsDict)
        ReturnEverything(pool);
    ReturnEverything(movingObstaclePathRendererPool);
}

void LevelController::StartGame() {
    if (UIPersistent* persistent = uiPersistent.Get())
        persistent->HideCoins();
    // The press that started play may have come before input was open. The next HandleInput that
    // reads the pointer treats its position as a new press, so the same touch can begin the
    // stroke.
    simulateFirstTouch = true;
    isInputActive = true;
    SpawnStartRing();
}

void LevelController::SpawnStartRing() {
    // One ring at a time: a new one takes the place of one still spreading.
    EndStartRing();
    const StartPointBehaviour* marker = startPoint.Get();
    if (marker == nullptr || startRingSize <= 0.0f)
        return;
    // The handle is kept so that EndStartRing can stop this ring before it has finished spreading.
    startRing = RingEffectController::SpawnEffect(marker->Position(), startRingSize, startRingSeconds,
                                                  Ease::Type::SineOut);
}

void LevelController::EndStartRing() {
    // Ended now, not at the next tween step, so that the ring is free for the next one at once.
    if (startRing != nullptr && startRing->IsActive()) {
        startRing->Kill();
        startRing->DefaultComplete();
    }
    startRing.reset();
}

// Sets everything moving along the path stored in the main trail, and does nothing without one.
// OnPathDrawn and StartReplay both come here; in a replay the stroke is not announced again and
// the fast-forward button stays hidden.
void LevelController::StartSimulation() {
    TrailBehaviour* main = mainTrailBehaviourRef.Get();
    if (main == nullptr || !main->PathAvailable())
        return;
    if (BoatBehaviour* boat = boatBehaviour.Get())
        boat->StarMovement(main->PathPointsList());
    if (TrailBehaviour* second = secondTrailBehaviourRef.Get())
        second->CopyPointsFrom(*main);
    if (StartPointBehaviour* marker = startPoint.Get())
        marker->PlayLightAnimation();
    isResetSimulationAvailable = true;
    if (!strokePoints.empty() && !replaying)
        OnStrokeSailed.Raise(strokePoints);
    // Counted afresh before the characters run, because their saved and drowned reports count it
    // down.
    activeCharactersAmount = CharactersAmount();
    for (const auto& character : charactersList)
        if (CharacterBehaviour* c = character.Get())
            c->RunSimulation();
    for (const auto& obstacle : movingObstaclesList)
        if (MovingObstacleBehaviour* o = obstacle.Get())
            o->StarMovement();
    if (UIGame* game = uiGame.Get(); game != nullptr && !replaying)
        game->ShowFastForward();
}

// With true, the actors go back to their starting state for another run. With false, only the
// obstacles are stopped and the scene stays as it is; CompleteTheLevel and EndReplay stop the boat
// themselves. The picked coins are left alone in both cases: Undo and StartReplay clear them.
void LevelController::StopSimulation(bool resetProgress) {
    isResetSimulationAvailable = false;
    // A new stroke, an undo and a decided outcome all come back to normal pace.
    GamePace::SetFast(false);
    if (UIGame* game = uiGame.Get())
        game->HideFastForward();
    if (resetProgress) {
        if (BoatBehaviour* boat = boatBehaviour.Get())
            boat->ResetPosition();
        if (StartPointBehaviour* marker = startPoint.Get())
            marker->PlayIdleAnimation();
        charactersSavedAmount = 0;
        for (const auto& character : charactersList)
            if (CharacterBehaviour* c = character.Get())
                c->ResetCharacter();
        for (const auto& obstacle : movingObstaclesList)
            if (MovingObstacleBehaviour* o = obstacle.Get())
                o->ResetPosition();
        for (const auto& interactable : interactablesList)
            if (IInteractable* i = interactable.Get())
                i->Reinit();
        return;
    }
    for (const auto& obstacle : movingObstaclesList)
        if (MovingObstacleBehaviour* o = obstacle.Get())
            o->StopMovement();
}

void LevelController::Undo() {
    // Once the level has ended its picked coins are the reward: an undo then would wipe them.
    if (!isInputActive)
        return;
    // True only between the start of a simulation and its stop, so a second undo in a row does not
    // reset the actors again.
    if (isResetSimulationAvailable) {
        StopSimulation(true);
        TrailBehaviour* main = mainTrailBehaviourRef.Get();
        const StartPointBehaviour* marker = startPoint.Get();
        if (main != nullptr && marker != nullptr)
            main->Reset(marker->Position());
        SpawnStartRing();
    }
    SetCoinsPickedAmount(0);
}

// The level ends when no character is left waiting and the boat is at rest, whichever comes last.
// With two characters, one saved and one drowned take the count from 2 to 0; if the boat is still
// sailing then, OnMovementCompleted ends the level instead.
void LevelController::OnCharacterSaved() {
    charactersSavedAmount++;
    activeCharactersAmount--;
    AudioController::PlaySound(AudioController::Sounds().saved, 1.0f, 1.0f, 0.0f);
    Vibration::Vibrate(VibrationIntensity::Light);
    const BoatBehaviour* boat = boatBehaviour.Get();
    if (activeCharactersAmount <= 0 && (boat == nullptr || !boat->IsMovementActive()))
        CompleteTheLevel();
}

void LevelController::OnCharacterDrowned() {
    // Countdowns go on after the level has ended; their drownings no longer count.
    if (!isInputActive && !replaying)
        return;
    activeCharactersAmount--;
    AudioController::PlaySound(AudioController::Sounds().drown, DROWN_VOLUME, 1.0f, 0.0f);
    Vibration::Vibrate(VibrationIntensity::Light);
    const BoatBehaviour* boat = boatBehaviour.Get();
    if (activeCharactersAmount <= 0 && (boat == nullptr || !boat->IsMovementActive()))
        CompleteTheLevel();
}

// The boat has stopped, but characters may still be waiting. The level then stays open until the
// last of them reports.
void LevelController::OnMovementCompleted() {
    if (activeCharactersAmount <= 0)
        CompleteTheLevel();
}

void LevelController::OnBoatDrowned() {
    LevelController* controller = Instance();
    if (controller == nullptr)
        return;
    // A sunk boat loses the level whatever was achieved before: with 0 saved, CompleteTheLevel
    // takes the failed branch even if characters had been picked up.
    controller->charactersSavedAmount = 0;
    // Set only while a run counts, so that a late report cannot change the cause of an outcome
    // already decided. It must be set before CompleteTheLevel, which leads to the choice of the
    // delay.
    if (controller->isInputActive || controller->replaying)
        Levels().lostToObstacle = true;
    controller->CompleteTheLevel();
}

void LevelController::OnCurrencyPicked(CurrencyType type, int32_t amount) {
    if (type == CurrencyType::Coins)
        SetCoinsPickedAmount(CoinsPickedAmount() + amount);
}

// Several reports can arrive for one ending. The first one closes input, and later ones return at
// that check, so one outcome is scheduled per level. During a replay the call only ends the
// replay.
void LevelController::CompleteTheLevel() {
    if (replaying) {
        EndReplay();
        return;
    }
    if (!isInputActive)
        return;
    isInputActive = false;
    isResetSimulationAvailable = false;
    StopSimulation(false);
    if (BoatBehaviour* boat = boatBehaviour.Get())
        boat->StopMovement();
    if (charactersSavedAmount < 1) {
        OnLevelFailed();
        return;
    }
    // One star for saving anyone, one for saving everyone and one for the coins. With 2 of 3
    // characters saved and 4 of 4 coins picked, the result is 1 + 0 + 1 = 2. A level without coins
    // gives the coin star too, as 0 >= 0.
    int32_t stars = 1;
    if (charactersSavedAmount == CharactersAmount())
        stars++;
    if (CoinsPickedAmount() >= TotalCoinsPerLevel())
        stars++;
    decidedStarsAmount = stars;
    OnLevelComplete(stars);
}

// Sails the last path again after the level has ended. It returns false, and does not call
// onEnded, while input is open, during another replay or when there is no path. Input stays closed
// throughout, so a replay cannot decide an outcome.
bool LevelController::StartReplay(std::function<void()> onEnded) {
    const TrailBehaviour* main = mainTrailBehaviourRef.Get();
    if (isInputActive || replaying || main == nullptr || !main->PathAvailable())
        return false;
    // Set aside before the reset below, which puts the saved count to 0. EndReplay brings these
    // three values back.
    keptSaved = charactersSavedAmount;
    keptCoins = CoinsPickedAmount();
    keptLostToObstacle = Levels().lostToObstacle;
    StopSimulation(true);
    SetCoinsPickedAmount(0);
    Levels().lostToObstacle = false;
    // Must be set before StartSimulation, which reads it to stay silent, and before the drownings
    // of the replay, which are ignored while input is closed and no replay runs.
    replaying = true;
    replayEnded = std::move(onEnded);
    StartSimulation();
    // Comes last because StopSimulation above returns the game to normal pace.
    GamePace::SetFast(true);
    return true;
}

// The replay's own results are read first, then the real ones are restored over them, so the
// reward and the cause of a loss are those of the played run.
void LevelController::EndReplay() {
    replaying = false;
    replaySaved = charactersSavedAmount;
    replayCoins = CoinsPickedAmount();
    replaySank = Levels().lostToObstacle;
    StopSimulation(false);
    if (BoatBehaviour* boat = boatBehaviour.Get())
        boat->StopMovement();
    charactersSavedAmount = keptSaved;
    SetCoinsPickedAmount(keptCoins);
    Levels().lostToObstacle = keptLostToObstacle;
    // Moved to a local before the call, so the callback can start another replay, which assigns
    // the member, while it is still running itself.
    if (std::function<void()> ended = std::move(replayEnded))
        ended();
}

void LevelController::OnLevelComplete(int32_t starsAmount) {
    // The handle lets LoadLevel cancel the call. The controller is looked up when the delay ends,
    // not now, so one that has gone by then is not used.
    outcomeCall = Tween::DelayedCall(OUTCOME_DELAY, [starsAmount] {
        AudioController::PlaySound(AudioController::Sounds().complete, 1.0f, 1.0f, 0.0f);
        if (GameController* game = GameController::Instance())
            game->LevelComplete(starsAmount);
    });
}

void LevelController::OnLevelFailed() {
    // A boat sunk by an obstacle has its own delay before the failed page; other losses use the
    // common one.
    outcomeCall = Tween::DelayedCall(Levels().lostToObstacle ? sinkingOutcomeDelay : OUTCOME_DELAY, [] {
        AudioController::PlaySound(AudioController::Sounds().failed, 1.0f, 1.0f, 0.0f);
        if (GameController* game = GameController::Instance())
            game->LevelFailed();
    });
}

// Pays what was picked, up to the level's coins times the multiplier. With 5 coins in the level, 7
// picked over two strokes pay 5; after doubling, 14 are counted and 10 are paid. The upper bound
// is kept at 0 or more because std::clamp needs its bounds in order.
int32_t LevelController::RewardCoins() {
    // A redraw brings picked coins back to be picked again: the count may pass the level's coins.
    const int32_t most =
        Saturated(std::trunc(static_cast<double>(TotalCoinsPerLevel()) * Levels().rewardMultiplier));
    return std::clamp(CoinsPickedAmount(), 0, std::max(most, 0));
}

// Must run before the next LoadLevel, which sets the picked coins to 0. The count is not cleared
// here, so one call per level is expected.
void LevelController::ApplyReward() {
    CurrenciesController::Add(CurrencyType::Coins, RewardCoins());
}

// Both the count and the limit in RewardCoins have to grow, or the limit would cut the bonus off
// again. Fractions are dropped: 3 coins times 2.5 give 7.
void LevelController::MultiplyReward(float multiplier) {
    SetCoinsPickedAmount(Saturated(std::trunc(static_cast<double>(CoinsPickedAmount()) * multiplier)));
    Levels().rewardMultiplier *= multiplier;
}

// The arguments are not used: the boat skin now selected is asked from the store, whichever tab
// raised the event. Without a boat nothing is done, as LoadLevel will create one from the selected
// skin.
void LevelController::OnNewBoatSelected(SkinStore::SkinTab /*tab*/, const SkinStore::SkinData& /*product*/) {
    BoatBehaviour* old = boatBehaviour.Get();
    if (old == nullptr)
        return;
    const Engine::Template* skin =
        SkinStore::SkinStoreController::GetSelectedTemplate(SkinStore::SkinTab::Boats);
    if (skin == nullptr)
        return;
    // Created before the old boat is destroyed, because it takes over that boat's position and
    // rotation.
    Engine::SceneObject& created =
        Engine::Instantiate(*skin, old->GetTransform().Position(), old->GetTransform().Rotation());
    Engine::Destroy(*old);
    boatBehaviour = created.GetComponent<BoatBehaviour>();
    if (BoatBehaviour* boat = boatBehaviour.Get())
        boat->Init(startPoint.Get(), mainTrailBehaviourRef.Get());
}

void LevelController::OnLevelBeingSkiped() {
    StopSimulation(false);
}

void LevelController::Update() {
    HandleInput();
}

void LevelController::HandleInput() {
    if (!isInputActive)
        return;
    if (const SkinStore::UISkinStore* store = uiStore.Get(); store != nullptr && store->IsPageDisplayed())
        return;
    Engine::Camera* camera = cameraRef.Get();
    if (camera == nullptr)
        return;
    const Engine::Pointer& pointer = Engine::Runtime::Get().GetPointer();
    const Engine::PhysicsWorld& physics = Engine::Runtime::Get().Physics();

    // Decides whether a press begins a stroke. Until a marker is found skipTouch stays true, and
    // the rest of the gesture is ignored.
    if (pointer.WentDown() || simulateFirstTouch) {
        skipTouch = true;
        simulateFirstTouch = false;
        const Engine::Ray ray = camera->ScreenPointToRay(pointer.Position());
        Engine::RaycastHit hit;
        StartPointBehaviour* marker = nullptr;
        Engine::SceneObject* touched = nullptr;
        if (physics.Raycast(ray, hit, RAY_LENGTH, startPointLayer)) {
            touched = &hit.collider->GetSceneObject();
            marker = touched->GetComponent<StartPointBehaviour>();
        }
        // The boat may cover the marker, so a touch on it counts as well, but only while it rests
        // on the start point. Without a boat the offset is (1, 1, 1), whose squared length of 3
        // fails the test.
        if (marker == nullptr && physics.Raycast(ray, hit, RAY_LENGTH, boatLayer)) {
            touched = &hit.collider->GetSceneObject();
            const BoatBehaviour* boat = boatBehaviour.Get();
            const glm::vec3 offset = boat != nullptr
                                         ? boat->GetTransform().Position() - CurrentLevel().StartPoint()
                                         : glm::vec3(1.0f);
            if (glm::dot(offset, offset) < START_POINT_SQR_TOLERANCE)
                marker = startPoint.Get();
        }
        if (marker != nullptr) {
            strokePoints.clear();
            RecordFinger(*camera, pointer.Position());
            // The trails are not reset yet: UpdatePath does it when the finger gives its first
            // point, starting from the position stored below.
            resetTrail = true;
            skipTouch = false;
            lastStartPointPosition = touched->GetTransform().Position();
            // A new stroke may begin while the boat is still sailing, so the run is put back to
            // its start first.
            StopSimulation(true);
            // Hidden once: a menu already closing keeps its one pending close.
            if (const UIMainMenu* menu = UIController::GetPage<UIMainMenu>();
                menu != nullptr && menu->IsPageDisplayed() && !GameController::IsClosing(menu))
                UIController::HidePage<UIMainMenu>();
            if (UIGame* game = uiGame.Get())
                game->HideTutorial();
            if (HintController* hint = HintController::Instance())
                hint->HideGhost();
        } else if (StartPointBehaviour* missed = startPoint.Get();
                   missed != nullptr && physics.Raycast(ray, hit, RAY_LENGTH, touchLayer)) {
            // Begun just off the marker: the marker shows itself.
            missed->OnStrokeMissed(hit.point);
        }
    }

    if (skipTouch)
        return;

    // The release is recorded too, so the stroke reaches the point where the finger was lifted.
    if (pointer.IsHeld() || pointer.Released())
        RecordFinger(*camera, pointer.Position());
    if (pointer.IsHeld()) {
        const Engine::Ray ray = camera->ScreenPointToRay(pointer.Position());
        Engine::RaycastHit hit;
        if (physics.Raycast(ray, hit, RAY_LENGTH, touchLayer)) {
            if (hit.collider->GetSceneObject().CompareTag("Ground")) {
                UpdatePath(hit.point);
                if (UIGame* game = uiGame.Get(); game != nullptr && !game->AreButtonsFaded())
                    game->FadeButtons();
            } else {
                // Other surfaces may lie above or below the sea, so their hit point is brought to
                // height 0 to keep the path flat.
                UpdatePath(glm::vec3(hit.point.x, 0.0f, hit.point.z));
            }
        }
    }

    if (!skipTouch && pointer.Released()) {
        // The path is complete only now, and the boat sets off in this same frame.
        OnPathDrawn(false, glm::vec3(0.0f));
        if (UIGame* game = uiGame.Get())
            game->UnfadeButtons();
    }
}

// Keeps the finger's own track on the sea, apart from the softened trail the boat follows;
// OnStrokeSailed passes it on.
void LevelController::RecordFinger(const Engine::Camera& camera, const glm::vec2& screen) {
    const Engine::Ray ray = camera.ScreenPointToRay(screen);
    // A ray level with the sea, or pointing away from it, never meets it.
    if (std::abs(ray.direction.y) < 1e-6f || ray.origin.y * ray.direction.y > 0.0f)
        return;
    // Finds where the ray has height 0. From a height of 10 with a downward direction of -0.5, the
    // quotient is -20, so the point lies 20 directions along the ray.
    const glm::vec3 point = ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
    const glm::vec3 onSea(point.x, 0.0f, point.z);
    // A resting finger adds no repeated points, and neither does the press that is recorded a
    // second time as held in the same frame. At the bound, further points are dropped.
    if (strokePoints.size() >= MAX_STROKE_POINTS ||
        (!strokePoints.empty() && glm::distance(strokePoints.back(), onSea) < 1e-4f))
        return;
    strokePoints.push_back(onSea);
}

// Steps no longer than minTrailPointsDistance are ignored, so a trembling finger adds no detail to
// the line.
void LevelController::UpdatePath(const glm::vec3& newPosition) {
    TrailBehaviour* main = mainTrailBehaviourRef.Get();
    if (main != nullptr && glm::distance(lastTrailPoint, newPosition) > minTrailPointsDistance) {
        // The anchor goes only half way, so the recorded line lags and softens the finger's.
        Engine::Transform& anchor = main->GetTransform();
        const glm::vec3 old = anchor.Position();
        // With the anchor at 0, a finger at 1 moves it to 0.5, and a finger at 2 then moves it to
        // 1.25.
        anchor.SetPosition(old + (newPosition - old) * 0.5f);
        lastTrailPoint = newPosition;
        const float now = Engine::Time::TimeSinceLevelLoad();
        // At most one pulse for each interval, however fast the finger moves.
        if (now > lastVibroTime + VIBRATION_INTERVAL) {
            lastVibroTime = now;
            Vibration::Vibrate(DRAWING_VIBRATION_MS);
        }
    }
    // Runs once per stroke, after the anchor has moved, so that the new line begins at the start
    // position and not where the last stroke ended.
    if (resetTrail) {
        resetTrail = false;
        if (main != nullptr)
            main->Reset(lastStartPointPosition);
        if (TrailBehaviour* second = secondTrailBehaviourRef.Get())
            second->Reset(lastStartPointPosition);
    }
}

// Turns the drawn trail into the boat's path and starts the run. The smoothing replaces only the
// two ends; the middle is already softened by UpdatePath.
void LevelController::OnPathDrawn(bool setAdditionalPosition, const glm::vec3& additionalPosition) {
    TrailBehaviour* main = mainTrailBehaviourRef.Get();
    Engine::TrailRenderer* trail = main != nullptr ? main->TrailRenderer() : nullptr;
    if (trail == nullptr)
        return;
    // A copy, since the trail's own positions are changed further down.
    std::vector<glm::vec3> points(trail->Positions().begin(), trail->Positions().end());
    if (setAdditionalPosition)
        points.push_back(additionalPosition);
    const auto n = static_cast<int32_t>(points.size());

    auto path = std::make_shared<std::vector<glm::vec3>>();
    if (n >= SMOOTHED_STROKE_MIN_POINTS) {
        const std::span<const glm::vec3> all(points);
        // A smoothness of 1 gives back as many points as it gets, so the path keeps the length of
        // the stroke: 13 points become 5 + 3 + 5. Each curve keeps its first and last point, so
        // the ends still meet the middle.
        const std::vector<glm::vec3> head = MakeSmoothCurve(all.first(SMOOTHED_END_POINTS), 1.0f);
        const std::vector<glm::vec3> tail = MakeSmoothCurve(all.last(SMOOTHED_END_POINTS), 1.0f);
        const std::span<const glm::vec3> middle =
            all.subspan(head.size(), points.size() - head.size() - SMOOTHED_END_POINTS);
        path->reserve(points.size());
        path->insert(path->end(), head.begin(), head.end());
        path->insert(path->end(), middle.begin(), middle.end());
        path->insert(path->end(), tail.begin(), tail.end());
        // The trail's last positions take the path's points one place before their own.
        const size_t count = trail->PositionCount();
        // The path has at least 13 points here, so the reads run from index 11 down to 8 at the
        // shortest and stay in range.
        for (size_t k = 0; k < OVERWRITTEN_TRAIL_POSITIONS && k < count; ++k)
            trail->SetPosition(count - 1 - k, (*path)[path->size() - 2 - k]);
    } else {
        *path = std::move(points);
    }
    // The path must be stored before the start, because StartSimulation takes it from the main
    // trail.
    main->SetPathPointsList(std::move(path));
    StartSimulation();
}

std::vector<glm::vec3> LevelController::MakeSmoothCurve(std::span<const glm::vec3> arrayToCurve,
                                                        float smoothness) {
    const size_t controlCount = arrayToCurve.size();
    std::vector<glm::vec3> curve;
    if (controlCount == 0)
        return curve;
    // A smoothness that is not a number counts as 1; a huge one makes no more than the bound's points.
    const float largest = static_cast<float>(std::max<size_t>(MAX_SMOOTH_CURVE_POINTS / controlCount, 1));
    const float factor = std::isfinite(smoothness) ? std::clamp(smoothness, 1.0f, largest) : 1.0f;
    const size_t resultCount = controlCount * static_cast<size_t>(Engine::Math::RoundToInt(factor));
    const size_t last = resultCount - 1;
    curve.reserve(resultCount);
    std::vector<glm::vec3> working(controlCount);
    for (size_t i = 0; i <= last; ++i) {
        // A single result point would divide 0 by 0, so it takes t = 0.
        const float t =
            last == 0 ? 0.0f : Engine::Math::Clamp01(static_cast<float>(i) / static_cast<float>(last));
        // Restored for each t, because the steps below overwrite the working points.
        std::copy(arrayToCurve.begin(), arrayToCurve.end(), working.begin());
        // Blends neighbours until one point is left. At t = 0.5 the values 0, 1 and 4 become 0.5
        // and 2.5, then 1.5.
        for (size_t j = controlCount - 1; j > 0; --j)
            for (size_t k = 0; k < j; ++k)
                working[k] = (1.0f - t) * working[k] + t * working[k + 1];
        curve.push_back(working[0]);
    }
    return curve;
}

} // namespace Velora::Tidewatch
