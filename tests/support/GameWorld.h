#pragma once

#include "content/scenes/GameRuntime.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/BoatBehaviour.h"
#include "game/controllers/GameController.h"
#include "game/controllers/LevelController.h"
#include "game/levels/Level.h"
#include "game/ui/UIComplete.h"
#include "game/ui/UIGameOver.h"
#include "tests/support/TemporaryDataDirectory.h"
#include "velora/audio/AudioController.h"
#include "velora/ui/UIController.h"

#include <cmath>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace TestSupport {

/// The game scene on a headless phone, ticking 1/60 s frames, with strokes drawn through screen
/// positions of world points as a finger would draw them.
class GameWorld {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    /// A run on the data folder the caller has set, so that runs one after another share their saves.
    struct InCallersDataDirectory {};

    GameWorld() : GameWorld(Velora::Tidewatch::Content::GameStartOptions{}) {}
    explicit GameWorld(const Velora::Tidewatch::Content::GameStartOptions& options)
        : game(AsPhone(platform), {}, options) {
        // The game flow controller starts in the first frame: pools, trails, the first level.
        Frames(1);
    }
    explicit GameWorld(InCallersDataDirectory,
                       const Velora::Tidewatch::Content::GameStartOptions& options = {})
        : dataDirectory(std::nullopt), game(AsPhone(platform), {}, options) {
        Frames(1);
    }

    void Frames(int count) { runtime.Run(count, FRAME); }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }

    Velora::Tidewatch::LevelController& Controller() {
        return *Velora::Tidewatch::LevelController::Instance();
    }
    Velora::Tidewatch::GameController& Game() { return *Velora::Tidewatch::GameController::Instance(); }
    Velora::Tidewatch::BoatBehaviour& Boat() { return *Controller().Boat(); }
    Engine::Camera& Camera() { return *Engine::Camera::Main(); }

    /// Loads the level of an index with the main menu over it.
    void Load(int index) {
        Velora::Tidewatch::GameController::SetCurrentLevelIndex(index);
        Game().LoadGame();
        Frames(1);
    }
    /// Loads a level and starts play as the main menu's tap would, with the pointer away from the marker.
    void Play(int index) {
        Load(index);
        Game().StartGame();
        Frames(1);
    }

    /// Loads a level made by a test and starts play on it.
    void PlayLevel(const Velora::Tidewatch::Level& level) {
        Controller().LoadLevel(level);
        Game().StartGame();
        Frames(1);
    }
    /// A level starting at (0, 0, -7) with swimmers (position, share), coins and obstacles.
    static Velora::Tidewatch::Level
    MakeLevel(const std::vector<std::pair<glm::vec3, float>>& swimmers, const std::vector<glm::vec3>& coins,
              const std::vector<Velora::Tidewatch::MovingObstacleSave>& obstacles = {},
              float waitingDuration = 8.0f) {
        std::vector<Velora::CharacterSave> characters;
        for (const auto& [position, share] : swimmers) {
            Velora::CharacterSave save(
                Velora::ItemSave(Velora::Item::Character, position, glm::vec3(0.0f), glm::vec3(1.0f)), 1);
            save.SetWaitingPercentage(share);
            characters.push_back(save);
        }
        std::vector<Velora::ItemSave> items;
        for (const glm::vec3& coin : coins)
            items.emplace_back(Velora::Item::Coin, coin, glm::vec3(0.0f), glm::vec3(1.0f));
        return Velora::Tidewatch::Level(std::move(items), glm::vec3(0.0f, 0.0f, -7.0f), std::move(characters),
                                        obstacles, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                        waitingDuration);
    }

    /// Whether the page of type T is displayed.
    template <class T> static bool IsDisplayed() {
        const T* page = Velora::UIController::GetPage<T>();
        return page != nullptr && page->IsPageDisplayed();
    }
    /// The level complete page is up.
    bool Won() { return IsDisplayed<Velora::UIComplete>(); }
    /// The level failed page is up.
    bool Lost() { return IsDisplayed<Velora::UIGameOver>(); }
    /// Stars shown by the level complete page.
    int Stars() { return Velora::UIController::GetPage<Velora::UIComplete>()->StarsAmount(); }

    glm::vec2 Screen(const glm::vec3& world) { return glm::vec2(Camera().WorldToScreenPoint(world)); }
    static glm::vec3 Sea(float x, float z) { return {x, 0.0f, z}; }

    /// A finger goes down on the first point, moves along the polyline by step world units a frame, and
    /// lifts on the last point.
    void Stroke(const std::vector<glm::vec3>& points, float step = 0.4f) {
        platform.PointerDown(Screen(points.front()), 0, true);
        Frames(1);
        for (size_t i = 1; i < points.size(); ++i) {
            const glm::vec3 from = points[i - 1];
            const glm::vec3 to = points[i];
            const int moves = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / step)));
            for (int m = 1; m <= moves; ++m) {
                platform.PointerMove(
                    Screen(from + (to - from) * (static_cast<float>(m) / static_cast<float>(moves))), 0,
                    true);
                Frames(1);
            }
        }
        platform.PointerUp(Screen(points.back()), 0, true);
        Frames(1);
    }
    /// A finger touches a point and lifts in the next frame.
    void Tap(const glm::vec3& point) { Stroke({point}); }

    /// The game's sound set.
    static const Velora::Sounds& Sounds() { return Velora::AudioController::Sounds(); }
    /// Whether one of the audio controller's sources is playing the clip.
    bool IsPlaying(const Velora::AudioClipRef& clip) {
        for (Engine::SceneObject* root : runtime.Scenes().PersistentScene().RootObjects())
            for (Engine::AudioSource* source : root->GetComponentsInChildren<Engine::AudioSource>(true))
                if (source->IsPlaying() && clip != nullptr && source->Clip() == clip)
                    return true;
        return false;
    }

    /// Sails until the level is decided or the time runs out; true when it was decided.
    bool SailUntilDecided(float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds / FRAME); ++i) {
            if (!Controller().IsInputActive())
                return true;
            Frames(1);
        }
        return !Controller().IsInputActive();
    }

    /// Once the level is decided: waits until its outcome page shows (a loss to an obstacle only once
    /// the boat has sunk) or the time runs out; true when it shows.
    bool UntilOutcomeShown(float maxSeconds = 3.0f) {
        for (int i = 0; i < static_cast<int>(maxSeconds / FRAME); ++i) {
            if (Won() || Lost())
                return true;
            Frames(1);
        }
        return Won() || Lost();
    }

    std::optional<TemporaryDataDirectory> dataDirectory{std::in_place}; // outlives the runtime, whose
                                                                        // shutdown writes prefs
    Engine::HeadlessPlatform platform;
    Velora::Tidewatch::Content::GameRuntime game;
    Engine::Runtime& runtime = game.Runtime();

private:
    static Engine::HeadlessPlatform& AsPhone(Engine::HeadlessPlatform& headless) {
        headless.SetIsPhonePlatform(true);
        return headless;
    }
};

} // namespace TestSupport
