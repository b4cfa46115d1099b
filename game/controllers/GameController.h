#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/levels/LevelsDatabase.h"

#include <cstdint>
#include <typeinfo>

namespace Velora {
class CurrenciesController;
class UIController;
class UIMainMenu;
class UIPage;
} // namespace Velora

namespace Velora::Tidewatch {

class LevelController;

/// Moves the player from level to level: loads the level of the current index, starts play and takes
/// the outcome of each level. One sits on the game scene's controller object ("Scripts Holder"), beside
/// the level controller and the currencies controller.
class GameController : public Engine::Component {
public:
    /// Every level, in play order, and the template of each item kind.
    LevelsDatabase levelsDatabase;
    /// The scene's page manager.
    Engine::Ref<UIController> uiController;

    /// The one controller, or null.
    static GameController* Instance();
    /// Index of the level being played; it keeps growing past the last level, which repeats the levels.
    static int32_t CurrentLevelIndex();
    /// A change marks the save as required and has it written in the background at once.
    static void SetCurrentLevelIndex(int32_t value);
    /// The level number shown: the index + 1, stopping at the highest 32-bit value.
    static int32_t CurrentLevelNumber();

    /// The best stars earned on the level of an index (0 to 3), kept in the save object "Level Stars".
    static int32_t BestStars(int32_t levelIndex);
    /// Levels up to the current one are open on the level map; those beyond it are locked.
    static bool IsUnlocked(int32_t levelIndex);
    /// The index of the earlier level played as practice, or -1 in ordinary play.
    static int32_t PracticeLevelIndex();
    /// From the level map: plays an earlier level as practice (a win records better stars and pays only
    /// for the stars it improves; the current index stays), or the current level as usual. Refuses a
    /// locked level, returning false.
    bool PlayFromMap(int32_t levelIndex);

    /// Loads the level of the current index and shows the main menu over it.
    void LoadGame();
    /// Starts play on the loaded level: the main menu gives way to the game page.
    void StartGame();
    /// The level was won with a number of stars: the level's best stars recorded, on to the next index
    /// (not for practice, whose coins shrink to the share of the stars it improved) and the level complete
    /// page.
    void LevelComplete(int32_t starsAmount);
    /// The level was lost: the level failed page over the game page.
    void LevelFailed();

    /// The level complete page closes: the reward is paid and saved, the next level loaded.
    void OnLevelCompletePanelClosed();
    /// From the level complete page: back to the level just won, without reward.
    void OnReplayButtonPressed();
    /// The level failed page closes: the same level again.
    void OnLevelFailedPanelClosed();
    /// From the level failed page after a watched rewarded video: on to the next level.
    void OnSuccessfullySkippedLevel();
    /// From the game page after a watched rewarded video: the run stops and the next level loads. Does
    /// nothing unless the level is in play.
    void SkipLevelFromGameplay();

    /// Whether a page is displayed but on its way out: hidden, with its input off, its close not yet come.
    /// Not for the game page, whose input popups switch off as well.
    static bool IsClosing(const UIPage* page);

    /// Shows the main menu, or, while it is still closing (play began or the store opened a moment ago),
    /// once it has closed: a show then would be ignored and the closing page would leave the level without
    /// its menu.
    void ShowMainMenu();

    /// Developer jumps: to the first level, the next one, or the previous one (from the first, to the
    /// first again shown after the last).
    static void FirstLevelDev();
    static void NextLevelDev();
    static void PrevLevelDev();

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Hides a closing page; once it has gone, the main menu and the level label come back and, when
    // asked, an interstitial is requested.
    void CloseAndLoad(const std::type_info& page, bool requestInterstitial);
    // The loaded level takes input and can still end.
    bool IsInPlay() const;
    // Back to ordinary play on the current level.
    static void EndPractice();

    Engine::Ref<LevelController> levelController;
    Engine::Ref<CurrenciesController> currenciesController;
    Engine::Ref<UIMainMenu> mainMenu;
    bool mainMenuAfterClose = false;
    // Play began while the game page was still closing: it is shown again once it has closed.
    bool gameAfterClose = false;
    Engine::HandlerId pageClosedHandler = 0;
};

} // namespace Velora::Tidewatch
