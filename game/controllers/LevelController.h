#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/levels/Item.h"
#include "game/levels/Level.h"
#include "velora/currencies/CurrencyType.h"
#include "velora/skinstore/SkinData.h"
#include "velora/skinstore/SkinTab.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Engine {
class Camera;
} // namespace Engine

namespace Velora {
class Pool;
class RingEffectCase;
class TweenCase;
class UIGame;
namespace SkinStore {
class UISkinStore;
} // namespace SkinStore
} // namespace Velora

namespace Velora::Tidewatch {

class BoatBehaviour;
class CharacterBehaviour;
class IInteractable;
class MovingObstacleBehaviour;
class StartPointBehaviour;
class TrailBehaviour;
class UIPersistent;

/// Runs one level at a time: spawns its actors from pools, turns the player's stroke into the boat's
/// path, runs and resets the simulation, counts saved swimmers and picked coins and decides the outcome.
/// One sits on the game scene's controller object.
class LevelController : public Engine::Component {
public:
    /// A sample closer than this to the last used one does not extend the stroke (world units).
    float minTrailPointsDistance = 0.3f;
    /// The camera through which screen positions become rays.
    Engine::Ref<Engine::Camera> cameraRef;
    /// What a dragging finger is cast against.
    Engine::LayerMask touchLayer;
    /// The boat's collider layer.
    Engine::LayerMask boatLayer;
    /// The start marker's collider layer.
    Engine::LayerMask startPointLayer;
    /// Seconds from a crash to the failed page, long enough to watch the boat go down (authored with the
    /// sinking animation).
    float sinkingOutcomeDelay = 0.5f;
    /// The ring that spreads from the start marker whenever a stroke can begin: its final size (world
    /// units; 0 for none) and seconds.
    float startRingSize = 0.0f;
    float startRingSeconds = 1.0f;

    /// The one controller, or null.
    static LevelController* Instance();
    /// The level loaded last.
    static const Level& CurrentLevel();
    static void SetCurrentLevel(const Level& level);
    /// Spawned items tagged "Coin" in the current level.
    static int32_t TotalCoinsPerLevel();
    static void SetTotalCoinsPerLevel(int32_t value);
    /// Coins picked since the level was loaded or last undone (multiplied after a reward video).
    static int32_t CoinsPickedAmount();
    static void SetCoinsPickedAmount(int32_t value);
    /// The current level's full waiting duration in seconds.
    static float WaitingTimeLength();
    /// True when the level loaded last was lost because the boat hit an obstacle.
    static bool LostToObstacle();

    /// Finds the pools and pages, builds the item pools and takes the two trails.
    void Init();
    /// Clears the previous level (its effects put away) and spawns this one, with input off.
    void LoadLevel(const Level& level);
    /// Hides the coin counter and takes input; the next step treats the pointer as just gone down. A ring
    /// spreads from the start marker.
    void StartGame();
    /// Starts the boat on the main trail's path, the countdowns and the obstacles, when the path is
    /// usable.
    void StartSimulation();
    /// Stops the simulation; with resetProgress, also puts the whole level back to its start.
    void StopSimulation(bool resetProgress);
    /// While the level is in play: resets a started simulation and in every case clears the coin count.
    /// Once the level has ended, does nothing.
    void Undo();
    /// The boat has picked up a swimmer.
    void OnCharacterSaved();
    /// A swimmer's countdown has run out.
    void OnCharacterDrowned();
    /// The boat has stopped at the end of its path or on an obstacle.
    void OnMovementCompleted();
    /// The boat has hit an obstacle: the level is lost unless it had already ended.
    static void OnBoatDrowned();
    /// A coin has been picked up.
    static void OnCurrencyPicked(CurrencyType type, int32_t amount);
    /// Decides the outcome once and announces it 0.5 s later (a loss to an obstacle once the boat has
    /// sunk).
    void CompleteTheLevel();
    /// The coins the level pays: those picked, but at most the level's coins (times the reward's
    /// multiplier), however often a redraw brought them back.
    static int32_t RewardCoins();
    /// Pays the reward's coins into the coin balance.
    static void ApplyReward();
    /// Multiplies the picked coins (the product truncated toward zero and saturated), and the most the level
    /// pays with them.
    static void MultiplyReward(float multiplier);
    /// Replaces the boat by one of the skin selected now.
    void OnNewBoatSelected(SkinStore::SkinTab tab, const SkinStore::SkinData& product);
    /// The level is skipped from play.
    void OnLevelBeingSkiped();

    /// Adds the recorded stroke's sample at newPosition to the main trail.
    void UpdatePath(const glm::vec3& newPosition);
    /// Turns the main trail's recording (plus one more point when asked) into the path and starts the
    /// simulation; strokes of more than 12 points get both ends smoothed.
    void OnPathDrawn(bool setAdditionalPosition, const glm::vec3& additionalPosition);
    /// Most points MakeSmoothCurve makes from fewer control points than this.
    static constexpr size_t MAX_SMOOTH_CURVE_POINTS = 1024;
    /// Points on the Bezier curve of the control points, (rounded smoothness, at least 1) x as many as
    /// given, up to MAX_SMOOTH_CURVE_POINTS; a smoothness of NaN or infinity counts as 1.
    static std::vector<glm::vec3> MakeSmoothCurve(std::span<const glm::vec3> arrayToCurve, float smoothness);

    /// The finger's points on the sea (y = 0) of the stroke drawn last, from the touch on the marker to
    /// the lift, one for each frame it moved; drawn again through the same screen points, they give the
    /// same path. At most MAX_STROKE_POINTS are kept.
    const std::vector<glm::vec3>& LastStroke() const { return strokePoints; }
    static constexpr size_t MAX_STROKE_POINTS = 10000;
    /// Raised with LastStroke() whenever the boat sets off on a stroke.
    static Engine::Event<const std::vector<glm::vec3>&> OnStrokeSailed;

    /// Once the level has ended: the level put back to its start and the last path sailed again at fast
    /// pace, its saves, coins and crash counting for nothing; then everything the outcome left (coins,
    /// stars, the reward) is as it was and onEnded runs. False, and nothing happens, while the level is
    /// in play, without a path, or during a replay.
    bool StartReplay(std::function<void()> onEnded);
    /// A replay is sailing.
    bool IsReplaying() const { return replaying; }
    /// What the last replay came to: swimmers saved, coins picked, and whether the boat sank.
    int32_t ReplaySavedAmount() const { return replaySaved; }
    int32_t ReplayCoinsPicked() const { return replayCoins; }
    bool ReplayLostToObstacle() const { return replaySank; }

    /// Swimmers of the current level.
    int32_t CharactersAmount() const { return static_cast<int32_t>(charactersList.size()); }
    /// Swimmers saved in the current attempt.
    int32_t CharactersSavedAmount() const { return charactersSavedAmount; }
    /// Swimmers of the current attempt neither saved nor drowned.
    int32_t ActiveCharactersAmount() const { return activeCharactersAmount; }
    /// The level takes input and can still end.
    bool IsInputActive() const { return isInputActive; }
    /// Stars of the outcome decided when the level ended (1 to 3), or 0 while it is in play or when it
    /// was lost; the pages announce it 0.5 s later.
    int32_t DecidedStarsAmount() const { return decidedStarsAmount; }
    /// A simulation has been started and not stopped since.
    bool IsResetSimulationAvailable() const { return isResetSimulationAvailable; }
    /// The boat, once the first level has been loaded.
    BoatBehaviour* Boat() const;
    /// The start marker of the current level.
    StartPointBehaviour* StartPoint() const;
    /// The trail that records the stroke and carries the path.
    TrailBehaviour* MainTrail() const;
    /// The trail that keeps a copy of the path while the boat sails.
    TrailBehaviour* SecondTrail() const;
    /// The current level's swimmers, obstacles and resettable objects, in spawn order.
    const std::vector<Engine::Ref<CharacterBehaviour>>& Characters() const { return charactersList; }
    const std::vector<Engine::Ref<MovingObstacleBehaviour>>& MovingObstacles() const {
        return movingObstaclesList;
    }
    const std::vector<Engine::Ref<IInteractable>>& Interactables() const { return interactablesList; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void HandleInput();
    void EndReplay();
    // Adds the finger's point on the sea under a screen position to the stroke, unless it has not moved.
    void RecordFinger(const Engine::Camera& camera, const glm::vec2& screen);
    void SpawnStartRing();
    void EndStartRing();
    void ReturnToPoolAllItems();
    void OnLevelComplete(int32_t starsAmount);
    void OnLevelFailed();
    void SpawnItems(const Level& level);

    // Drawing state.
    glm::vec3 lastStartPointPosition{0.0f};
    glm::vec3 lastTrailPoint{0.0f};
    float lastVibroTime = 0.0f;
    bool resetTrail = false;
    bool skipTouch = false;
    bool simulateFirstTouch = false;
    bool isInputActive = false;
    std::vector<glm::vec3> strokePoints;

    // Replay state, and what the outcome left, put back once it ends.
    bool replaying = false;
    std::function<void()> replayEnded;
    int32_t replaySaved = 0;
    int32_t replayCoins = 0;
    bool replaySank = false;
    int32_t keptSaved = 0;
    int32_t keptCoins = 0;
    bool keptLostToObstacle = false;
    Engine::Ref<TrailBehaviour> mainTrailBehaviourRef;
    Engine::Ref<TrailBehaviour> secondTrailBehaviourRef;

    // Level state.
    Engine::Ref<UIPersistent> uiPersistent;
    Engine::Ref<UIGame> uiGame;
    Engine::Ref<SkinStore::UISkinStore> uiStore;
    Engine::Ref<BoatBehaviour> boatBehaviour;
    std::shared_ptr<Pool> startPointsPool;
    std::shared_ptr<Pool> charactersPool;
    std::shared_ptr<Pool> movingObstaclePool;
    std::shared_ptr<Pool> pathTrailsPool;
    std::shared_ptr<Pool> movingObstaclePathRendererPool;
    std::map<Item, std::shared_ptr<Pool>> itemsPoolsDict;
    Engine::Ref<StartPointBehaviour> startPoint;
    std::vector<Engine::Ref<CharacterBehaviour>> charactersList;
    std::vector<Engine::Ref<MovingObstacleBehaviour>> movingObstaclesList;
    std::vector<Engine::Ref<IInteractable>> interactablesList;
    int32_t charactersSavedAmount = 0;
    int32_t activeCharactersAmount = 0;
    int32_t decidedStarsAmount = 0;
    bool isResetSimulationAvailable = false;
    Engine::HandlerId productSelectedHandler = 0;
    // The outcome announced 0.5 s after the level ended; a level loaded meanwhile cancels it.
    std::shared_ptr<TweenCase> outcomeCall;
    // The start marker's ring while it spreads.
    std::shared_ptr<RingEffectCase> startRing;
};

} // namespace Velora::Tidewatch
