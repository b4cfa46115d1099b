// Fast-forward changes the pace, never the outcome: every shipped level's proof, sailed at double pace
// from the lift on, ends exactly as it does at normal pace. A stroke as the level controller records it,
// drawn again, ends as the original did.
#include "content/ContentDirectory.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/controllers/GamePace.h"
#include "game/levels/LevelStrokeFile.h"
#include "game/ui/UIComplete.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/mainmenu/UIFastForwardButton.h"
#include "tests/e2e/ShippedLevels.h"
#include "tests/support/GameWorld.h"
#include "velora/currencies/CurrenciesController.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

struct PlaybackOutcome {
    bool decided = false;
    bool won = false;
    int stars = 0;
    int saved = 0;
    int coins = 0;
    int32_t balance = 0;

    // Compares every field, so one added here joins both the pace and the redraw checks without
    // further edits.
    bool operator==(const PlaybackOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PlaybackOutcome& o) {
    return out << (o.decided ? (o.won ? "won with " + std::to_string(o.stars) + " stars" : "lost")
                             : std::string("undecided"))
               << ", " << o.saved << " saved, " << o.coins << " coins picked, balance " << o.balance;
}

// Plays the stroke, switches the pace once the boat sails, and takes the outcome once its page is up and
// the level complete page has paid; recorded, when given, receives the stroke as the controller kept it.
PlaybackOutcome Play(int index, const std::vector<glm::vec3>& stroke, bool fast,
                     std::vector<glm::vec3>* recorded = nullptr) {
    GameWorld world;
    world.Play(index);
    world.Stroke(stroke);
    // Copied before the boat sails on, so it holds the stroke just drawn.
    if (recorded != nullptr)
        *recorded = world.Controller().LastStroke();
    // Has to follow the stroke, since drawing a new one puts the pace back to normal.
    if (fast)
        GamePace::SetFast(true);
    PlaybackOutcome outcome;
    outcome.decided = world.SailUntilDecided(60.0f);
    // A non-fatal check, so the run still goes on to fill in the outcome. From here on both kinds
    // of run are expected to advance at the same pace.
    EXPECT_FALSE(GamePace::IsFast()) << "a decided level is back at normal pace";
    for (const auto& swimmer : world.Controller().Characters())
        outcome.saved += swimmer->IsSaved() ? 1 : 0;
    outcome.coins = LevelController::CoinsPickedAmount();
    world.UntilOutcomeShown();
    outcome.won = world.Won();
    outcome.stars = outcome.won ? world.Stars() : 0;
    // Closing the panel and the second that follows let the reward reach the balance before it is
    // read. A lost run has no such panel to close and goes straight to the balance.
    if (outcome.won) {
        world.Game().OnLevelCompletePanelClosed();
        world.Seconds(1.0f);
    }
    outcome.balance = CurrenciesController::Get(CurrencyType::Coins);
    return outcome;
}

// Runs a check on each shipped level's proof: the level's index, its file name and the proof's points.
void ForEachShippedProof(
    const std::function<void(int, const std::string&, const std::vector<glm::vec3>&)>& check) {
    const std::vector<std::string> names = ShippedLevels::Names();
    // Without this an empty level list would pass, having checked nothing.
    ASSERT_FALSE(names.empty());
    for (size_t i = 0; i < names.size(); ++i) {
        // Failures inside the check carry this text; index 0 is reported as level 1.
        SCOPED_TRACE("level " + std::to_string(i + 1) + ", " + names[i]);
        const Engine::Result<LevelStroke> proof =
            LevelStrokeFile::Read(ShippedLevels::Folder() / "solutions" / names[i]);
        // An unreadable proof ends the whole loop, leaving later levels unchecked. A fatal failure
        // inside the check only leaves that check, and the loop moves on to the next level.
        ASSERT_TRUE(proof.Ok()) << proof.Error();
        check(static_cast<int>(i), names[i], proof.Value().points);
    }
}

TEST(FastForward, EveryShippedProofEndsTheSameAtDoublePace) {
    ForEachShippedProof([](int index, const std::string&, const std::vector<glm::vec3>& proof) {
        const PlaybackOutcome normal = Play(index, proof, false);
        const PlaybackOutcome fast = Play(index, proof, true);
        // Equality alone is not enough: two runs that both lost or never finished would also
        // match. The normal run must therefore earn three stars first.
        EXPECT_TRUE(normal.decided && normal.won && normal.stars == 3) << normal;
        EXPECT_EQ(fast, normal) << "normal: " << normal << "; fast: " << fast;
    });
}

TEST(StrokeRecording, EveryShippedProofRecordedAndDrawnAgainEndsAsTheOriginal) {
    ForEachShippedProof([](int index, const std::string& name, const std::vector<glm::vec3>& proof) {
        std::vector<glm::vec3> recorded;
        const PlaybackOutcome original = Play(index, proof, false, &recorded);
        // Stops before front() is called on an empty recording, and a stroke needs two points to
        // have any length.
        ASSERT_GE(recorded.size(), 2u);
        EXPECT_LT(glm::distance(recorded.front(), proof.front()), 1e-3f) << "starts on the marker";
        // Through the stroke file, as `--record` writes it.
        const Engine::Result<LevelStroke> reread =
            LevelStrokeFile::Parse(LevelStrokeFile::ToText(LevelStroke{name, recorded}), "recorded");
        ASSERT_TRUE(reread.Ok()) << reread.Error();
        // Sails the points read back from text, so any rounding in the file format that changes
        // the ending shows up as a difference.
        const PlaybackOutcome replayed = Play(index, reread.Value().points, false);
        EXPECT_EQ(replayed, original) << "original: " << original << "; replayed: " << replayed;
    });
}

// What the outcome page stands on: none of it may change by watching the level again.
struct PageState {
    bool won = false;
    bool lost = false;
    int stars = 0;
    int coinsPicked = 0;
    int rewardCoins = 0;
    int levelIndex = 0;
    int balance = 0;
    bool lostToObstacle = false;

    bool operator==(const PageState&) const = default;
};

// The values are listed by position and must keep the order of the fields in PageState. Stars are
// asked for only after a win and stay 0 otherwise.
PageState StateOf(GameWorld& world) {
    return {world.Won(),
            world.Lost(),
            world.Won() ? world.Stars() : 0,
            LevelController::CoinsPickedAmount(),
            LevelController::RewardCoins(),
            GameController::CurrentLevelIndex(),
            CurrenciesController::Get(CurrencyType::Coins),
            LevelController::LostToObstacle()};
}

// Watch again from the outcome page: the page steps aside while the path sails again fast, the replay
// ends as the original did, and the page comes back on the same state. Level 2's proof wins; level 8's
// mistake (tests/e2e/level-mistakes.json) loses.
TEST(WatchAgain, TheReplayEndsAsTheOriginalAndLeavesThePageAsItWas) {
    std::ifstream in(std::filesystem::path(TIDEWATCH_TEST_DIR) / "e2e" / "level-mistakes.json");
    const nlohmann::json mistakes = nlohmann::json::parse(in, nullptr, false);
    // Points of every matching row are appended to one path, so the level needs a single row in
    // the table.
    std::vector<glm::vec3> loss;
    for (const auto& entry : mistakes)
        if (entry.at("level") == "level08.json")
            for (const auto& point : entry.at("points"))
                loss.push_back(GameWorld::Sea(point.at(0).get<float>(), point.at(1).get<float>()));
    ASSERT_FALSE(loss.empty());
    const Engine::Result<LevelStroke> proof =
        LevelStrokeFile::Read(ShippedLevels::Folder() / "solutions" / ShippedLevels::Names().at(1));
    ASSERT_TRUE(proof.Ok()) << proof.Error();
    // The index is zero-based: 1 plays the second level and 7 the eighth. The loss case relies on
    // level08.json standing eighth in the play order, and the win case reads its proof from the
    // same place it plays.
    struct Case {
        const char* name;
        int index;
        std::vector<glm::vec3> stroke;
        bool won;
    };
    for (const Case& c : {Case{"a win", 1, proof.Value().points, true}, Case{"a loss", 7, loss, false}}) {
        SCOPED_TRACE(c.name);
        GameWorld world;
        world.Play(c.index);
        world.Stroke(c.stroke);
        ASSERT_TRUE(world.SailUntilDecided(60.0f));
        // Counted from the swimmers of the first sail, because PageState does not hold it and the
        // replay's own tally is compared with it below.
        int saved = 0;
        for (const auto& swimmer : world.Controller().Characters())
            saved += swimmer->IsSaved() ? 1 : 0;
        ASSERT_TRUE(world.UntilOutcomeShown());
        // Gives the page time to settle before the snapshot, so that later differences come from
        // the replay.
        world.Seconds(1.0f);
        const PageState before = StateOf(world);
        // Fatal because the expected result picks the page and button below; with the other
        // outcome the wrong page would be driven.
        ASSERT_EQ(before.won, c.won);

        // Both arms are cast to the common base, as the conditional needs one type for two
        // different pages.
        UIPage& page = c.won ? static_cast<UIPage&>(*UIController::GetPage<UIComplete>())
                             : static_cast<UIPage&>(*UIController::GetPage<UIGameOver>());
        Engine::Button& button = c.won ? *UIController::GetPage<UIComplete>()->watchAgainButton.Get()
                                       : *UIController::GetPage<UIGameOver>()->watchAgainButton.Get();
        button.onClick.Raise();
        // The replay, the double pace and the hidden page are all expected within this single
        // frame.
        world.Frames(1);
        EXPECT_TRUE(world.Controller().IsReplaying());
        EXPECT_TRUE(GamePace::IsFast()) << "replays sail at double pace";
        const Engine::CanvasGroup* group = page.GetSceneObject().GetComponent<Engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << "the page steps aside";
        // Caps the wait at 3600 frames, so a replay that never ends fails the assertion after the
        // loop instead of hanging the test.
        int frames = 0;
        while (world.Controller().IsReplaying() && frames++ < 3600)
            world.Frames(1);
        ASSERT_FALSE(world.Controller().IsReplaying());
        EXPECT_FALSE(GamePace::IsFast());
        // The replay keeps its own tallies. They must match the first sail, while the level's
        // original figures are checked separately through StateOf.
        EXPECT_EQ(world.Controller().ReplaySavedAmount(), saved);
        EXPECT_EQ(world.Controller().ReplayCoinsPicked(), before.coinsPicked);
        EXPECT_EQ(world.Controller().ReplayLostToObstacle(), before.lostToObstacle);
        // The page is given a second to return before its alpha and state are compared.
        world.Seconds(1.0f);
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "the page is back";
        EXPECT_TRUE(StateOf(world) == before) << "the outcome page's state is unchanged";
    }
}

// The switch is on screen only while the boat sails; every way back to drawing or to a new level comes
// back to normal pace.
TEST(FastForward, TheSwitchDoublesThePaceWhileSailingAndEveryRestartEndsIt) {
    // A plain function pointer, so the lambdas below cannot capture; the world and stroke are
    // handed in as arguments instead.
    struct Case {
        const char* name;
        void (*restart)(GameWorld&, const std::vector<glm::vec3>&);
    };
    const Case cases[] = {
        {"undo", [](GameWorld&, const std::vector<glm::vec3>&) { LevelController::Instance()->Undo(); }},
        {"a new stroke",
         [](GameWorld& world, const std::vector<glm::vec3>& stroke) { world.Stroke(stroke); }},
        {"a level load", [](GameWorld& world, const std::vector<glm::vec3>&) { world.Load(1); }},
    };
    const Engine::Result<LevelStroke> proof =
        LevelStrokeFile::Read(ShippedLevels::Folder() / "solutions" / ShippedLevels::Names().at(1));
    ASSERT_TRUE(proof.Ok()) << proof.Error();
    // Refers into proof, which has to outlive the loop.
    const std::vector<glm::vec3>& stroke = proof.Value().points;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameWorld world;
        world.Play(1);
        UIFastForwardButton& button = *UIController::GetPage<UIGame>()->fastForwardButton.Get();
        // Reads the position anew on each call, so the same lambda serves before and after the
        // button moves.
        const auto x = [&button] { return button.rect.Get()->AnchoredPosition().x; };
        const float offScreen = button.rectXPosBehindOfTheScreen;
        EXPECT_FLOAT_EQ(x(), offScreen) << "off screen while drawing";

        world.Stroke(stroke);
        // Leaves time for the button to reach its place; the check expects exactly 0, not a point
        // on the way.
        world.Seconds(0.4f);
        EXPECT_FLOAT_EQ(x(), 0.0f) << "on screen while sailing";
        ASSERT_TRUE(world.Controller().IsInputActive());
        // Calls the handler directly. One click from normal pace must change the flag, the
        // engine's time scale and the sprite together.
        button.OnButtonClicked();
        EXPECT_TRUE(GamePace::IsFast());
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), GamePace::FAST_TIME_SCALE);
        EXPECT_EQ(button.stateImage.Get()->GetSprite(), button.enabledStateSprite);

        // Runs while fast pace is still on. The undo case steps no frame before the checks, so
        // Undo itself has to restore the flag, the time scale and the sprite at once.
        c.restart(world, stroke);
        EXPECT_FALSE(GamePace::IsFast());
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(button.stateImage.Get()->GetSprite(), button.disabledStateSprite);
    }
}

} // namespace
} // namespace Velora::Tidewatch
