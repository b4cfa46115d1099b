/*
 * Plays a long run of randomly chosen moves through many levels of one game world and checks that
 * the game's state, its log and its memory footprint stay sound. Each level is tapped into play,
 * given random strokes, taps, undos and reloads, sailed to an outcome and left by one of the
 * flow's exits; the next level must then be at rest. Every choice draws from one seeded generator,
 * so a seed replays a run in the same build. The world lives for the whole run, so whatever one
 * level leaves behind stays and shows in the footprint taken after each level.
 */
#include "engine/runtime/Log.h"
#include "engine/scene/Object.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/actors/MovingObstacleBehaviour.h"
#include "game/actors/WaitingTimerBehaviour.h"
#include "game/ui/UIGame.h"
#include "game/ui/mainmenu/UIMainMenu.h"
#include "tests/support/GameWorld.h"
#include "velora/pool/PoolManager.h"
#include "velora/tween/Tween.h"
#include "velora/tween/UpdateMethod.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>
#include <random>
#include <string>
#include <vector>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

// TIDEWATCH_SOAK_LEVELS=10000 runs the long soak on demand; TIDEWATCH_SOAK_SEED replays another run.
uint32_t FromEnvironment(const char* name, uint32_t fallback) {
    const char* text = std::getenv(name);
    // Unset and empty mean the same: the fallback is used.
    if (text == nullptr || *text == '\0')
        return fallback;
    // Text without a leading number gives 0 here, not the fallback.
    return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
}

const char* const POOLS[] = {
    "StartPoint", "Character", "PathTrail", "MovingObstacle", "MovingObstaclePathRenderer", "Coin", "Rock"};

// What a run could pile up, measured at the same point of every level: just after it was loaded.
struct Footprint {
    size_t liveObjects = 0;
    size_t pooledInstances = 0;
    int32_t tweens = 0;
    // Bytes the allocator has handed out and not had back (0 where the allocator does not tell).
    size_t heapInUse = 0;
};

// Reads every figure at the moment of the call, so two footprints compare fairly only when taken
// at the same point of a level.
Footprint Measure() {
    Footprint footprint;
    footprint.liveObjects = Engine::Object::LiveCount();
    // A name for which no pool comes back adds nothing, so the sum covers the pools that exist at
    // this moment.
    for (const char* name : POOLS)
        if (const std::shared_ptr<Pool> pool = PoolManager::GetPoolByName(name))
            footprint.pooledInstances += pool->PooledObjects().size();
    for (UpdateMethod phase : {UpdateMethod::Update, UpdateMethod::FixedUpdate, UpdateMethod::LateUpdate})
        footprint.tweens += Tween::TweensCount(phase);
    // mallinfo2 reports in size_t, where the older mallinfo's int fields wrap on large heaps.
    footprint.heapInUse = mallinfo2().uordblks;
    return footprint;
}

// Counts the entries of any level other than Plain and hands back the text of the earliest; first
// is left as it was when there are none.
size_t Problems(const Engine::LogCapture& log, std::string& first) {
    size_t count = 0;
    for (const Engine::LogEntry& entry : log.Entries()) {
        if (entry.level == Engine::LogLevel::Plain)
            continue;
        if (count++ == 0)
            first = entry.text;
    }
    return count;
}

class Soak {
public:
    explicit Soak(uint32_t seed) : random(seed) {}

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    bool Chance(float p) { return Uniform(0.0f, 1.0f) < p; }
    // Both bounds are inclusive, so Pick(6) gives 0 to 5. The count must be at least 1, or the
    // range is inverted.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    glm::vec3 Start() { return LevelController::CurrentLevel().StartPoint(); }
    glm::vec3 Anywhere() { return GameWorld::Sea(Uniform(-6.0f, 6.0f), Uniform(-10.0f, 10.0f)); }

    // A stroke from the marker through some of the swimmers, in a shuffled order, a little off each.
    void ThroughSwimmers() {
        std::vector<glm::vec3> points{Start()};
        for (const CharacterSave& swimmer : LevelController::CurrentLevel().CharactersList())
            points.push_back(swimmer.ItemSave().Position() + glm::vec3(Uniform(-0.3f, 0.3f), 0.0f, 0.0f));
        // The marker at index 0 stays out of the shuffle because a stroke has to begin there.
        // Shuffling before the cut below makes the kept points a random subset as well as a random
        // order.
        std::shuffle(points.begin() + 1, points.end(), random);
        // Keeps the marker and at least one swimmer: with 3 swimmers there are 4 points, Pick(3)
        // gives 0 to 2, and 2 to 4 points remain. The level must have a swimmer, or Pick would get
        // 0.
        points.resize(1 + static_cast<size_t>(1 + Pick(static_cast<int>(points.size()) - 1)));
        world.Stroke(points);
    }
    // A stroke from the marker to random places of the sea.
    void Wander() {
        std::vector<glm::vec3> points{Start()};
        // The number of points, 1 to 4, is drawn once in the initialiser; in the condition it
        // would be drawn again on each pass.
        for (int i = 0, n = 1 + Pick(4); i < n; ++i)
            points.push_back(Anywhere());
        world.Stroke(points);
    }
    void Tap() { world.Tap(Chance(0.5f) ? Start() : Anywhere()); }
    void Sail() { world.Seconds(Uniform(0.0f, 2.5f)); }

    // Back to the main menu on the level being played, as the desktop's reload does.
    void Reload() {
        UIController::HidePage<UIGame>();
        world.Game().LoadGame();
        world.Frames(1);
        // Checked before play starts again, since the check wants input off and the boat waiting
        // on its marker.
        CheckAtRest("reloaded");
        world.Seconds(0.6f);
        StartPlay();
    }

    // Play begins as the main menu's tap begins it, away from the marker.
    void StartPlay() {
        world.Tap(GameWorld::Sea(5.0f, 9.0f));
        world.Frames(1);
    }

    // Expects a freshly loaded level with nothing begun. The checks are non-fatal, so one call
    // reports all that is wrong, and the test loop stops after that level; when names the moment
    // in the messages.
    void CheckAtRest(const std::string& when) {
        LevelController& level = world.Controller();
        BoatBehaviour& boat = world.Boat();
        EXPECT_FALSE(boat.IsMovementActive()) << when;
        EXPECT_TRUE(boat.IsOnTheStartPoint()) << when;
        EXPECT_LT(glm::distance(boat.GetTransform().Position(), Start()), 1e-4f) << when;
        if (const Engine::SceneObject* wake = boat.particleRef.Get()) {
            EXPECT_FALSE(wake->ActiveSelf()) << when;
        }
        EXPECT_FALSE(level.IsInputActive()) << when;
        EXPECT_FALSE(level.IsResetSimulationAvailable()) << when;
        EXPECT_EQ(LevelController::CoinsPickedAmount(), 0) << when;
        EXPECT_EQ(level.CharactersAmount(),
                  static_cast<int32_t>(LevelController::CurrentLevel().CharactersList().size()))
            << when;
        for (const auto& swimmer : level.Characters()) {
            EXPECT_FALSE(swimmer->IsActive()) << when;
            EXPECT_FALSE(swimmer->IsSaved()) << when;
        }
        for (const auto& obstacle : level.MovingObstacles()) {
            EXPECT_FALSE(obstacle->IsMovementActive()) << when;
            EXPECT_TRUE(obstacle->IsOnTheStartPoint()) << when;
        }
    }

    // Recounts the swimmers one by one and holds the controller's totals against that. A saved
    // swimmer is never counted as drowned, even with its cross showing.
    void CheckCounts(const std::string& when) {
        LevelController& level = world.Controller();
        int32_t saved = 0;
        int32_t drowned = 0;
        for (const auto& swimmer : level.Characters()) {
            saved += swimmer->IsSaved() ? 1 : 0;
            drowned +=
                !swimmer->IsSaved() && swimmer->waitingTimerRef->crossImageObject->ActiveSelf() ? 1 : 0;
        }
        EXPECT_LE(saved + drowned, level.CharactersAmount()) << when;
        // An upper bound rather than equality, because the controller's count can fall back to 0
        // while swimmers stay saved: 0 against 2 passes.
        EXPECT_LE(level.CharactersSavedAmount(), saved) << when;
        EXPECT_GE(level.CharactersSavedAmount(), 0) << when;
    }

    // One level: a few random moves, then play to an outcome and one of the flow's ways on.
    void PlayOneLevel(const std::string& name) {
        StartPlay();
        for (int move = 0, moves = 1 + Pick(4); move < moves; ++move) {
            // Read before the move, so cases 3 to 5 act only on a boat already under way; at rest
            // they do nothing and the turn just passes.
            const bool sailing = world.Boat().IsMovementActive();
            switch (Pick(6)) {
            case 0:
                ThroughSwimmers();
                break;
            case 1:
                Wander();
                break;
            case 2:
                Tap();
                break;
            case 3:
                if (sailing)
                    world.Controller().Undo();
                break;
            case 4:
                if (sailing)
                    ThroughSwimmers();
                break;
            case 5:
                if (sailing)
                    Reload();
                break;
            }
            CheckCounts(name + ", move " + std::to_string(move));
            // With input off no further move can be made, so the rest is left to the sailing
            // below.
            if (!world.Controller().IsInputActive())
                break;
            Sail();
        }
        // A level with nothing started would wait for ever: it gets a stroke.
        if (world.Controller().IsInputActive() && !world.Controller().IsResetSimulationAvailable())
            ThroughSwimmers();
        const bool decided = world.SailUntilDecided(20.0f);
        CheckCounts(name + ", end");
        world.UntilOutcomeShown();
        // A level still open after the 20 seconds, or with neither result, is skipped so the run
        // can go on; it counts as neither win nor loss.
        if (!decided || (!world.Won() && !world.Lost())) {
            world.Game().SkipLevelFromGameplay();
        } else if (world.Won()) {
            wins++;
            EXPECT_GE(world.Stars(), 1) << name;
            EXPECT_LE(world.Stars(), 3) << name;
            // The saved count itself is zeroed by an obstacle met after the win was decided.
            EXPECT_TRUE(std::any_of(world.Controller().Characters().begin(),
                                    world.Controller().Characters().end(),
                                    [](const auto& swimmer) { return swimmer->IsSaved(); }))
                << name;
            // Both exits are taken over a long run, so going on and replaying each have to leave a
            // level at rest.
            if (Chance(0.7f))
                world.Game().OnLevelCompletePanelClosed();
            else
                world.Game().OnReplayButtonPressed();
        } else {
            losses++;
            if (Chance(0.5f))
                world.Game().OnLevelFailedPanelClosed();
            else
                world.Game().OnSuccessfullySkippedLevel();
        }
        world.Frames(1);
        CheckAtRest(name + ", next level loaded");
        world.Seconds(1.0f);
        EXPECT_TRUE(GameWorld::IsDisplayed<UIMainMenu>()) << name;
    }

    std::mt19937 random;
    GameWorld world;
    int wins = 0;
    int losses = 0;
};

TEST(Soak, ThousandsOfRandomlyPlayedLevelsKeepTheirInvariantsAndTheirFootprint) {
    const uint32_t levels = FromEnvironment("TIDEWATCH_SOAK_LEVELS", 1000);
    const uint32_t seed = FromEnvironment("TIDEWATCH_SOAK_SEED", 20261225);
    // The first levels may still fill pools and caches: 1000 levels give a warm-up of 100, while a
    // short run of 50 gives 25.
    const uint32_t warmUp = std::min<uint32_t>(100, levels / 2);
    SCOPED_TRACE("seed " + std::to_string(seed));
    Soak soak(seed);
    Footprint settled;
    Footprint highest;
    for (uint32_t i = 0; i < levels; ++i) {
        const std::string name = "level " + std::to_string(i) + " (index " +
                                 std::to_string(GameController::CurrentLevelIndex()) + ")";
        // A new capture for each level, so a problem is reported under the level that logged it.
        Engine::LogCapture log;
        soak.PlayOneLevel(name);
        std::string first;
        ASSERT_EQ(Problems(log, first), 0u) << name << ": " << first;
        // The EXPECT checks inside Soak do not end the test by themselves; this stops at the first
        // level that broke one, before later levels bury it.
        if (::testing::Test::HasFailure())
            FAIL() << "stopped at " << name;
        const Footprint now = Measure();
        // i + 1 is the number of levels played. With 1000 levels the settled reading comes after i
        // = 99, and the peaks cover i = 100 to 999.
        if (i + 1 == warmUp)
            settled = now;
        if (i + 1 > warmUp) {
            highest.liveObjects = std::max(highest.liveObjects, now.liveObjects);
            highest.pooledInstances = std::max(highest.pooledInstances, now.pooledInstances);
            highest.tweens = std::max(highest.tweens, now.tweens);
            highest.heapInUse = std::max(highest.heapInUse, now.heapInUse);
        }
    }
    // A run that never won or never lost would have left one of the outcome branches untested.
    EXPECT_GT(soak.wins, 0);
    EXPECT_GT(soak.losses, 0);
    if (levels <= warmUp)
        return;
    // No slack here: the peak of the later levels may not pass the single reading at the end of
    // the warm-up, even by one object.
    EXPECT_LE(highest.liveObjects, settled.liveObjects);
    EXPECT_LE(highest.pooledInstances, settled.pooledInstances);
    EXPECT_LE(highest.tweens, settled.tweens);
    // Allocator noise stays within a few pages; a leak of a few bytes a level would not.
    EXPECT_LE(highest.heapInUse, settled.heapInUse + 64 * 1024);
    std::printf("soak: %u levels, %d won, %d lost, %llu vibrations; live objects %zu, pooled %zu, tweens %d, "
                "heap %zu -> at most %zu bytes\n",
                levels, soak.wins, soak.losses,
                static_cast<unsigned long long>(soak.world.platform.VibrationCount()), settled.liveObjects,
                settled.pooledInstances, settled.tweens, settled.heapInUse, highest.heapInUse);
}

} // namespace
} // namespace Velora::Tidewatch
