/*
 * Plays levels to a win or a loss in a running game and checks what the outcome page then shows,
 * what it pays and which level comes next. The usual path is a new world, a level, a stroke, a
 * wait until the page is open, and then taps sent as pointer events, so that they reach the
 * buttons through the event system. The star and confetti tests show the page directly, without a
 * level. Time is stepped by hand, so video loading, labels, payments and page closing need their
 * waits.
 */
#include "content/art/IconSprites.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controllers/GameController.h"
#include "game/controllers/LevelController.h"
#include "game/ui/UIComplete.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/mainmenu/UIMainMenu.h"
#include "tests/support/GameWorld.h"
#include "velora/ads/AdDummyController.h"
#include "velora/ads/AdDummyHandler.h"
#include "velora/ads/AdsManager.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/currencies/FloatingCloud.h"
#include "velora/particles/UIParticle.h"
#include "velora/particles/UIParticleSystem.h"
#include "velora/ui/UIController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

const glm::vec3 START = GameWorld::Sea(0.0f, -7.0f);
// The first level's winning stroke: both swimmers saved, both coins picked.
const std::vector<glm::vec3> FIRST_LEVEL_WIN{START, GameWorld::Sea(0.0f, 3.5f)};

Content::GameStartOptions Videos(Content::RewardedAdsSource source) {
    Content::GameStartOptions options;
    options.rewardedVideos = source;
    return options;
}

UIComplete& Complete() {
    return *UIController::GetPage<UIComplete>();
}

UIGameOver& GameOver() {
    return *UIController::GetPage<UIGameOver>();
}

int32_t Coins() {
    return CurrenciesController::Get(CurrencyType::Coins);
}

// A finger taps the middle of an object's rectangle on screen.
void TapOn(GameWorld& world, const Engine::SceneObject& object) {
    // The cast is needed because Of takes a non-const object; nothing is changed through it here.
    const glm::vec2 at =
        Engine::RectTransform::Of(const_cast<Engine::SceneObject&>(object)).WorldRect().Center();
    // Press and release get a frame each, so the event system sees first the one and then the
    // other.
    world.platform.PointerDown(at, 0, true);
    world.Frames(1);
    world.platform.PointerUp(at, 0, true);
    world.Frames(1);
}

// A tap on the darkened screen, below the panel and its buttons.
void TapTheScreen(GameWorld& world) {
    const glm::vec2 at{540.0f, 200.0f};
    world.platform.PointerDown(at, 0, true);
    world.Frames(1);
    world.platform.PointerUp(at, 0, true);
    world.Frames(1);
}

// Finds the open rewarded video through the Dummy ad provider and taps its reward button. The
// panel must be up already: a failed assertion ends this helper alone, and the calling test runs
// on.
void TapRewardOfTheVideo(GameWorld& world) {
    auto* handler = static_cast<AdDummyHandler*>(AdsManager::ActiveModule(AdProvider::Dummy));
    Engine::SceneObject* panel = handler->Controller()->RewardedVideoPanel();
    ASSERT_TRUE(panel != nullptr && panel->ActiveSelf());
    for (Engine::Transform* child : panel->GetTransform().Children())
        if (child->GetSceneObject().Name() == "RewardButton")
            TapOn(world, child->GetSceneObject());
}

// Plays a level to its outcome and waits until its page is fully open.
void PlayToTheEnd(GameWorld& world, const std::vector<glm::vec3>& stroke) {
    // The stroke comes first, the level must be decided within 12 seconds, and then its page is
    // awaited. A failed wait returns from this helper alone, so a test that depends on the outcome
    // asserts Won or Lost again.
    world.Stroke(stroke);
    ASSERT_TRUE(world.SailUntilDecided(12.0f));
    ASSERT_TRUE(world.UntilOutcomeShown());
    // Long enough for the page to finish opening, yet short of the tap-to-continue label, which
    // the early-tap tests rely on.
    world.Seconds(0.8f);
}

// A null component counts as inactive, and so does one whose own object is on under a parent that
// is off.
bool Active(const Engine::Component* component) {
    return component != nullptr && component->GetSceneObject().ActiveInHierarchy();
}

// A level of one swimmer straight up from the start, with coins on the way.
Level SwimmerLevel(int coins) {
    std::vector<glm::vec3> row;
    // Coins lie 0.8 apart from y -5 upwards. Seven of them end at -5 + 0.8 * 6 = -0.2, below the
    // swimmer at 2, so a stroke from -7 to 2.5 passes them all.
    for (int i = 0; i < coins; ++i)
        row.push_back(GameWorld::Sea(0.0f, -5.0f + 0.8f * static_cast<float>(i)));
    return GameWorld::MakeLevel({{GameWorld::Sea(0.0f, 2.0f), 1.0f}}, row);
}

TEST(CompletePage, TheX3VideoPaysThreeTimesTheCoinsAndOpensTheNextLevelsMenu) {
    struct Case {
        int coins;
        std::string label;
    };
    for (const Case& c : {Case{2, "+6"}, Case{7, "+21"}}) {
        GameWorld world(Videos(Content::RewardedAdsSource::Dummy));
        // The first dummy video needs about a second to load, and x3 tapped sooner could find
        // none.
        world.Seconds(1.5f);
        if (c.coins == 2)
            world.Play(0);
        else
            world.PlayLevel(SwimmerLevel(c.coins));
        const int32_t before = Coins();
        PlayToTheEnd(world,
                     c.coins == 2 ? FIRST_LEVEL_WIN : std::vector<glm::vec3>{START, GameWorld::Sea(0, 2.5f)});
        ASSERT_TRUE(world.Won());
        ASSERT_EQ(LevelController::CoinsPickedAmount(), c.coins);
        EXPECT_EQ(Complete().coinsText->GetText(), std::to_string(c.coins));

        TapOn(world, Complete().getX3Button->GetSceneObject());
        EXPECT_FALSE(Active(Complete().getX3Button.Get())) << "the x3 button goes";
        TapRewardOfTheVideo(world);
        // The label changes soon after the reward; the balance is checked four seconds later, when
        // the coins have flown and the page has closed.
        world.Seconds(0.5f);
        EXPECT_EQ(Complete().coinsText->GetText(), c.label);
        world.Seconds(4.0f);
        EXPECT_EQ(Coins(), before + 3 * c.coins);
        EXPECT_FALSE(world.Won());
        EXPECT_EQ(GameController::CurrentLevelIndex(), 1);
        EXPECT_TRUE(GameWorld::IsDisplayed<UIMainMenu>());
    }
}

// Two coins are picked on a balance of 40, yet the page opens with 40, as picked coins join the
// balance when they are paid. The tripled payment then gives 40 + 3 * 2 = 46.
TEST(CompletePage, ItsBalanceShowsTheCoinsHeldAndFollowsThePayment) {
    GameWorld world(Videos(Content::RewardedAdsSource::Dummy));
    world.Seconds(1.5f);
    CurrenciesController::Set(CurrencyType::Coins, 40);
    world.Play(0);
    PlayToTheEnd(world, FIRST_LEVEL_WIN);
    ASSERT_TRUE(world.Won());
    const auto balance = [] {
        return Complete()
            .globalCoinsBalanceRect->GetSceneObject()
            .GetComponentInChildren<Engine::Text>()
            ->GetText();
    };
    EXPECT_EQ(balance(), "40");
    const auto coin = Complete()
                          .globalCoinsBalanceRect->GetSceneObject()
                          .GetComponentInChildren<Engine::Image>()
                          ->GetSprite();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name, Content::IconSprites::COIN) << "the drawn coin, not the currency's own picture";
    TapOn(world, Complete().getX3Button->GetSceneObject());
    TapRewardOfTheVideo(world);
    world.Seconds(4.0f);
    EXPECT_EQ(balance(), "46");
}

TEST(CompletePage, WithoutACoinCloudTheTripledCoinsArePaidAtOnce) {
    GameWorld world(Videos(Content::RewardedAdsSource::Dummy));
    world.Seconds(1.5f);
    world.Play(0);
    UIController* pages = nullptr;
    for (Engine::SceneObject* root : world.runtime.Scenes().ActiveScene().RootObjects())
        if (UIController* found = root->GetComponent<UIController>())
            pages = found;
    ASSERT_TRUE(pages != nullptr && pages->currencyCloud != nullptr);
    // With the cloud emptied no coin flies, and the payment must not wait for one: 1.5 seconds are
    // allowed here, against four with the cloud.
    pages->currencyCloud->Clear();
    const int32_t before = Coins();
    PlayToTheEnd(world, FIRST_LEVEL_WIN);
    TapOn(world, Complete().getX3Button->GetSceneObject());
    TapRewardOfTheVideo(world);
    world.Seconds(1.5f);
    EXPECT_EQ(Coins(), before + 6);
    EXPECT_EQ(GameController::CurrentLevelIndex(), 1);
}

// With videos off the x3 button still leads on: the two coins are paid once instead of three
// times, and the next level follows.
TEST(CompletePage, ARefusedX3VideoPaysTheCoinsOnceAndGoesOn) {
    GameWorld world(Videos(Content::RewardedAdsSource::Off));
    world.Play(0);
    const int32_t before = Coins();
    PlayToTheEnd(world, FIRST_LEVEL_WIN);
    TapOn(world, Complete().getX3Button->GetSceneObject());
    world.Seconds(1.5f);
    EXPECT_EQ(Coins(), before + 2);
    EXPECT_EQ(GameController::CurrentLevelIndex(), 1);
    EXPECT_FALSE(world.Won());
}

// The first tap falls before the label, the second 1.5 seconds later. The direct NoThanksButton
// call adds another press during closing; paying for both would give before + 4 instead of before
// + 2.
TEST(CompletePage, TheScreenContinuesOnlyOnceTheLabelIsUpAndOnlyOnce) {
    GameWorld world;
    world.Play(0);
    const int32_t before = Coins();
    PlayToTheEnd(world, FIRST_LEVEL_WIN);
    TapTheScreen(world);
    EXPECT_TRUE(world.Won()) << "a tap before the label does nothing";
    // The early tap must leave no press behind, or the page would ignore the later one.
    EXPECT_FALSE(Complete().ClosePagePressed());
    world.Seconds(1.5f);
    TapTheScreen(world);
    // A second press while the page closes is ignored.
    Complete().NoThanksButton();
    world.Seconds(1.0f);
    EXPECT_EQ(Coins(), before + 2);
    EXPECT_EQ(GameController::CurrentLevelIndex(), 1);
    EXPECT_TRUE(GameWorld::IsDisplayed<UIMainMenu>());
    EXPECT_FALSE(world.Won());
}

// The wait puts the label up first, so the tap on the screen would lead on to level index 1 if the
// replay had not already taken the press.
TEST(CompletePage, ReplayThenATapCallsOnlyReplay) {
    GameWorld world;
    world.Play(0);
    const int32_t before = Coins();
    PlayToTheEnd(world, FIRST_LEVEL_WIN);
    world.Seconds(1.5f);
    TapOn(world, Complete().replayButton->GetSceneObject());
    TapTheScreen(world);
    world.Seconds(1.0f);
    EXPECT_EQ(Coins(), before) << "no coins for a replay";
    EXPECT_EQ(GameController::CurrentLevelIndex(), 0);
    EXPECT_FALSE(world.Won());
}

TEST(CompletePage, NoCoinsHideTheCoinRowAndTheX3Button) {
    GameWorld world;
    world.PlayLevel(SwimmerLevel(0));
    PlayToTheEnd(world, {START, GameWorld::Sea(0, 2.5f)});
    ASSERT_TRUE(world.Won());
    EXPECT_FALSE(Active(Complete().coinsImage.Get()));
    EXPECT_FALSE(Active(Complete().getX3Button.Get()));
    EXPECT_TRUE(Active(Complete().replayButton.Get()));
    world.Seconds(1.5f);
    // Full scale means the label has finished popping in, which is when a tap on the screen
    // counts.
    EXPECT_NEAR(Complete().tapToContinueText->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    TapTheScreen(world);
    EXPECT_EQ(GameController::CurrentLevelIndex(), 1);
}

TEST(CompletePage, ShowsAStarForEachStarWon) {
    GameWorld world;
    // Zero is a valid count and shows no star. The amount is set before the page is shown, and the
    // second after hiding lets it close before the next round reuses it.
    for (int32_t stars = 0; stars <= 3; ++stars) {
        Complete().SetStarsAmount(stars);
        UIController::ShowPage<UIComplete>();
        world.Frames(1);
        int shown = 0;
        for (const auto& star : Complete().starsImagesList)
            shown += star->GetSceneObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, stars);
        UIController::HidePage<UIComplete>();
        world.Seconds(1.0f);
    }
}

TEST(CompletePage, EachShowStartsTheCelebrationAgain) {
    GameWorld world;
    Engine::SceneObject& confetti = *Complete().levelCompletePaticleObj;
    // The argument true includes inactive objects, so the systems are found while the page is
    // still hidden.
    const auto rains = confetti.GetComponentsInChildren<UIParticleSystem>(true);
    ASSERT_FALSE(rains.empty());
    for (int show = 0; show < 2; ++show) {
        // Sets the age limit for the pieces below. A show that starts at T is hidden near T + 2,
        // and the next starts near T + 5 and accepts pieces from T + 3 on, so one spawned before
        // the hide would fail.
        const float shown = Engine::Time::TimeSinceStart();
        UIController::ShowPage<UIComplete>();
        world.Frames(1);
        EXPECT_TRUE(confetti.ActiveSelf()) << show;
        for (const UIParticleSystem* rain : rains) {
            EXPECT_GT(rain->Particles().size(), 5u) << show << ": it opens under falling confetti";
        }
        world.Seconds(2.0f);
        for (const UIParticleSystem* rain : rains) {
            ASSERT_GT(rain->Particles().size(), 5u) << show;
            // Pieces of this show only (the rain starts with a head start under 2 s), falling.
            for (const auto& piece : rain->Particles()) {
                EXPECT_GE(piece->SpawnTime(), shown - 2.0f) << show;
                EXPECT_LT(piece->Velocity().y, 0.0f) << show;
            }
        }
        UIController::HidePage<UIComplete>();
        world.Seconds(3.0f);
        EXPECT_FALSE(confetti.ActiveSelf()) << show;
    }
}

// An authored list shorter than three stars is read within its size.
TEST(CompletePage, AShortStarListIsReadWithinItsSize) {
    GameWorld world;
    // Three stars are won but one image is left, so index 0 is the last that may be read.
    Complete().starsImagesList.resize(1);
    Complete().SetStarsAmount(3);
    UIController::ShowPage<UIComplete>();
    world.Frames(1);
    EXPECT_TRUE(Complete().starsImagesList[0]->GetSceneObject().ActiveSelf());
}

TEST(FailedPage, SaysWhatEndedTheLevel) {
    struct Case {
        std::string name;
        int index;
        std::vector<glm::vec3> stroke;
        std::string line;
    };
    // The obstacle case strokes 11 units straight up, from y -7 to 4. The drowned case strokes a
    // single unit, from -7 to -6, far short of the 3.5 that saves both swimmers on the same level.
    const Case cases[] = {
        {"obstacle", 3, {START, GameWorld::Sea(0, 4)}, "Your boat hit an obstacle"},
        {"drowned", 0, {START, GameWorld::Sea(0, -6)}, "A swimmer drowned"},
    };
    for (const Case& c : cases) {
        GameWorld world;
        world.Play(c.index);
        PlayToTheEnd(world, c.stroke);
        ASSERT_TRUE(world.Lost()) << c.name;
        EXPECT_EQ(GameOver().reasonText->GetText(), c.line) << c.name;
    }
}

// Both ways out must do the same: close the page and return to the menu with index 3 unchanged.
TEST(FailedPage, NoThanksOrTheScreenRetriesTheSameLevel) {
    for (const bool byTheScreen : {false, true}) {
        GameWorld world;
        world.Play(3);
        PlayToTheEnd(world, {START, GameWorld::Sea(0, 4)});
        ASSERT_TRUE(world.Lost());
        // Before the label the screen does nothing.
        TapTheScreen(world);
        EXPECT_TRUE(world.Lost());
        world.Seconds(2.5f);
        if (byTheScreen)
            TapTheScreen(world);
        else
            TapOn(world, GameOver().noThanksButton->GetSceneObject());
        world.Seconds(1.0f);
        EXPECT_FALSE(world.Lost()) << byTheScreen;
        EXPECT_EQ(GameController::CurrentLevelIndex(), 3);
        EXPECT_TRUE(GameWorld::IsDisplayed<UIMainMenu>());
    }
}

TEST(FailedPage, ItsFadeKeepsTouchesFromTheHud) {
    GameWorld world;
    world.Play(3);
    PlayToTheEnd(world, {START, GameWorld::Sea(0, 4)});
    ASSERT_TRUE(world.Lost());
    // Two points low on the left and right and one high in the middle. The fade has to be the
    // topmost hit at each, since what it covers then gets no touch.
    for (const glm::vec2 at :
         {glm::vec2(120.0f, 150.0f), glm::vec2(960.0f, 150.0f), glm::vec2(540.0f, 1800.0f)}) {
        const Engine::Graphic* hit = world.runtime.UIEvents().RaycastTopMost(at);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(&hit->GetSceneObject(), &GameOver().blackFade->GetSceneObject());
    }
}

// A watched video moves the index from 3 to 4. A refused one leaves it at 3 but still closes the
// page, so the player retries the level instead of being stuck.
TEST(FailedPage, SkipByVideoGoesOnOnlyWhenWatched) {
    struct Case {
        Content::RewardedAdsSource source;
        int indexAfter;
    };
    for (const Case& c :
         {Case{Content::RewardedAdsSource::Dummy, 4}, Case{Content::RewardedAdsSource::Off, 3}}) {
        GameWorld world(Videos(c.source));
        world.Seconds(1.5f);
        world.Play(3);
        PlayToTheEnd(world, {START, GameWorld::Sea(0, 4)});
        ASSERT_TRUE(world.Lost());
        TapOn(world, GameOver().skipButton->GetSceneObject());
        // With videos off no panel opens, and the helper's assertion on it would fail.
        if (c.source == Content::RewardedAdsSource::Dummy)
            TapRewardOfTheVideo(world);
        world.Seconds(1.5f);
        EXPECT_FALSE(world.Lost());
        EXPECT_EQ(GameController::CurrentLevelIndex(), c.indexAfter);
        EXPECT_TRUE(GameWorld::IsDisplayed<UIMainMenu>());
    }
}

} // namespace
} // namespace Velora::Tidewatch
