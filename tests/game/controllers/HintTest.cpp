/*
 * Checks the hint of a level, where a rewarded video buys a ghost line that draws the level's
 * stored proof stroke. TapHint raises the button's click, DummyVideos answers the video, and the
 * hint controller then holds the ghost, the proof and the paid mark. PlayWithVideoLoaded has to
 * come before BuyHint, which needs a loaded video and a level in play. The small accessors look up
 * the live page or controller at each call, so a GameWorld must exist before they are used.
 */
#include "content/scenes/GameScene.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/controllers/GameController.h"
#include "game/controllers/HintController.h"
#include "game/controllers/LevelController.h"
#include "game/levels/LevelStrokeFile.h"
#include "game/ui/UIGame.h"
#include "game/ui/mainmenu/UIMainMenuButton.h"
#include "tests/game/DummyVideos.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TemporaryFolder.h"
#include "velora/ads/AdDummyController.h"
#include "velora/ads/AdDummyHandler.h"
#include "velora/ads/AdsManager.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/ui/UIController.h"

#include <gtest/gtest.h>
#include <string>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

// Level 5: a proven stroke of several bends.
constexpr int LEVEL = 4;

UIMainMenuButton& HintButton() {
    return *UIController::GetPage<UIGame>()->hintButton;
}

// Raises the click event itself, with no pointer to hit the button, which lets a test tap a button
// that is hidden.
void TapHint() {
    HintButton().Button()->onClick.Raise();
}

HintController& Hint() {
    return *HintController::Instance();
}

const Engine::LineRenderer& Ghost() {
    return *Hint().ghost;
}

// Proofs are read from the solutions folder beside the levels database. The result is unwrapped
// without a check, so the file has to exist and be readable.
LevelStroke ProofOf(const std::string& file) {
    return LevelStrokeFile::Read(Content::LevelsDatabasePath().parent_path() / "solutions" / file).Value();
}

// The level in play, with the dummy provider's first video loaded (a second after the start).
void PlayWithVideoLoaded(GameWorld& world, int index) {
    world.Load(index);
    world.Seconds(1.5f);
    // ASSERT returns only from the function it stands in, which is why the helper is void; the
    // calling test goes on after a failure here.
    ASSERT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
    world.Game().StartGame();
    world.Frames(1);
}

// Taps the hint and answers the video it asks for.
void BuyHint(GameWorld& world, bool watched) {
    TapHint();
    world.Frames(1);
    // The video has to be up before it is answered: the reward button earns it, the close button
    // leaves it unearned.
    ASSERT_TRUE(DummyVideos::Shown());
    if (watched)
        DummyVideos::Panel().OnRewardButton();
    else
        DummyVideos::Panel().OnRewardedCloseButton();
    world.Frames(1);
}

TEST(Hint, ComesOnlyAfterAnEarnedVideoAndChangesNothingElse) {
    struct Case {
        std::string name;
        bool watched;
    };
    const Case cases[] = {{"watched", true}, {"closed early", false}};
    for (const Case& c : cases) {
        GameWorld world(DummyVideos::Options());
        PlayWithVideoLoaded(world, LEVEL);
        // Read before the hint is bought, since the video is its whole price and the balance must
        // not move.
        const int32_t coins = CurrenciesController::Get(CurrencyType::Coins);
        BuyHint(world, c.watched);
        world.Seconds(1.5f);
        EXPECT_EQ(Hint().IsGhostShown(), c.watched) << c.name;
        EXPECT_EQ(Hint().IsPaid(), c.watched) << c.name;
        EXPECT_EQ(GameController::CurrentLevelIndex(), LEVEL) << c.name;
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), coins) << c.name;
        EXPECT_TRUE(world.Controller().IsInputActive()) << c.name;
    }
}

TEST(Hint, ARefusedVideoShowsNoGhost) {
    GameWorld world;
    world.Play(LEVEL);
    TapHint();
    // As long a wait as the watched case gets, so a ghost that was merely late would show up here.
    world.Seconds(1.5f);
    EXPECT_FALSE(Hint().IsGhostShown());
    EXPECT_FALSE(Hint().IsPaid());
}

TEST(Hint, TheGhostIsTheLevelsProofDrawnFromTheStartMarkerThenLeftFaint) {
    GameWorld world(DummyVideos::Options());
    PlayWithVideoLoaded(world, LEVEL);
    BuyHint(world, true);
    // File names count levels from 1, so index 4 is level05.
    const LevelStroke proof = ProofOf("level05.json");
    ASSERT_EQ(Hint().Proof()->points, proof.points);

    // Half a second in, about half of the stroke is drawn (0.3 to 0.7), so the line has fewer
    // positions than the proof. One more second is enough to finish it.
    world.Seconds(0.5f);
    EXPECT_GT(Hint().DrawnShare(), 0.3f);
    EXPECT_LT(Hint().DrawnShare(), 0.7f);
    EXPECT_LT(Ghost().Positions().size(), proof.points.size());
    // Taken while the line is still being drawn, to compare with its alpha once it is complete.
    const float drawingAlpha = Ghost().StartColor().w;

    world.Seconds(1.0f);
    EXPECT_FLOAT_EQ(Hint().DrawnShare(), 1.0f);
    const std::vector<glm::vec3>& ghost = Ghost().Positions();
    ASSERT_EQ(ghost.size(), proof.points.size());
    // Only x and z are compared; the height of the ghost is left open.
    for (size_t i = 0; i < ghost.size(); ++i) {
        EXPECT_FLOAT_EQ(ghost[i].x, proof.points[i].x) << i;
        EXPECT_FLOAT_EQ(ghost[i].z, proof.points[i].z) << i;
    }
    const glm::vec3 start = LevelController::CurrentLevel().StartPoint();
    EXPECT_FLOAT_EQ(ghost.front().x, start.x);
    EXPECT_FLOAT_EQ(ghost.front().z, start.z);
    EXPECT_LT(Ghost().StartColor().w, drawingAlpha) << "left faint once drawn";
    EXPECT_TRUE(Ghost().Dashed());
}

TEST(Hint, HidesWhenTheStrokeBeginsIsFreeAgainOnTheSameLevelAndPaidOnTheNext) {
    GameWorld world(DummyVideos::Options());
    PlayWithVideoLoaded(world, LEVEL);
    BuyHint(world, true);
    world.Seconds(1.5f);
    ASSERT_TRUE(Hint().IsGhostShown());

    const glm::vec3 start = LevelController::CurrentLevel().StartPoint();
    world.platform.PointerDown(world.Screen(start), 0, true);
    world.Frames(1);
    EXPECT_FALSE(Hint().IsGhostShown()) << "the player's stroke began";
    // The finger lifts where it went down: enough to begin a stroke and hide the ghost, while the
    // level stays in play for the second tap.
    world.platform.PointerUp(world.Screen(start), 0, true);
    world.Frames(1);

    EXPECT_FALSE(UIController::GetPage<UIGame>()->hintVideoBadge->ActiveSelf()) << "no video badge once paid";
    TapHint();
    world.Frames(1);
    EXPECT_FALSE(DummyVideos::Shown()) << "the second hint on a level is free";
    EXPECT_TRUE(Hint().IsGhostShown());
    EXPECT_LT(Hint().DrawnShare(), 0.1f) << "and drawn along again";

    // The index goes first, because LoadGame loads the level of the current index.
    GameController::SetCurrentLevelIndex(LEVEL + 1);
    world.Game().LoadGame();
    world.Game().StartGame();
    world.Seconds(1.5f);
    EXPECT_FALSE(Hint().IsGhostShown()) << "a new level drops the old ghost";
    EXPECT_FALSE(Hint().IsPaid());
    EXPECT_TRUE(UIController::GetPage<UIGame>()->hintVideoBadge->ActiveSelf());
    TapHint();
    world.Frames(1);
    EXPECT_TRUE(DummyVideos::Shown()) << "the next level's hint costs a video again";
}

TEST(Hint, TheProofItShowsStillEarnsThreeStars) {
    GameWorld world(DummyVideos::Options());
    PlayWithVideoLoaded(world, LEVEL);
    BuyHint(world, true);
    world.Seconds(1.5f);
    // A copy, so the stroke played does not depend on what the controller does with its proof
    // meanwhile.
    std::vector<glm::vec3> stroke = Hint().Proof()->points;
    world.Stroke(stroke);
    // Time for the boat to sail the whole path and for the outcome to be announced.
    world.Seconds(30.0f);
    ASSERT_TRUE(world.Won());
    EXPECT_EQ(world.Stars(), 3);
    EXPECT_EQ(GameController::CurrentLevelIndex(), LEVEL + 1);
}

TEST(Hint, NoButtonOnALevelWithoutAProof) {
    // Declared before the world, so the folder outlives the controller that is pointed at it.
    TestSupport::TemporaryFolder empty;
    GameWorld world(DummyVideos::Options());
    world.Play(LEVEL);
    EXPECT_TRUE(HintButton().GetSceneObject().ActiveSelf()) << "a shipped level has its proof";

    // The level in play already has its proof; the empty folder counts for the next level loaded,
    // LEVEL + 1.
    Hint().solutionsFolder = empty.Path();
    PlayWithVideoLoaded(world, LEVEL + 1);
    EXPECT_EQ(Hint().Proof(), nullptr);
    EXPECT_FALSE(HintButton().GetSceneObject().ActiveSelf());
    TapHint();
    world.Frames(1);
    EXPECT_FALSE(DummyVideos::Shown()) << "no video for a hint there is not";
    EXPECT_FALSE(Hint().IsGhostShown());
}

} // namespace
} // namespace Velora::Tidewatch
