// Fast-forward changes the pace, never the outcome: every shipped level's proof, sailed at double pace
// from the lift on, ends exactly as it does at normal pace. A stroke as the level controller records it,
// drawn again, ends as the original did.
#include "content/ContentDirectory.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/controllers/GamePace.h"
#include "game/levels/LevelStrokeFile.h"
#include "game/ui/UIGame.h"
#include "game/ui/mainmenu/UIFastForwardButton.h"
#include "tests/support/GameWorld.h"
#include "velora/currencies/CurrenciesController.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

std::filesystem::path LevelsFolder() {
    return Content::ContentDirectory::SourceFolder() / "levels";
}

std::vector<std::string> ShippedLevels() {
    std::ifstream in(LevelsFolder() / "levels.json");
    const nlohmann::json database = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> names;
    if (database.is_object() && database.contains("levelsList"))
        for (const auto& name : database["levelsList"])
            names.push_back(name.get<std::string>());
    return names;
}

struct Outcome {
    bool decided = false;
    bool won = false;
    int stars = 0;
    int saved = 0;
    int coins = 0;
    int32_t balance = 0;

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << (o.decided ? (o.won ? "won with " + std::to_string(o.stars) + " stars" : "lost")
                             : std::string("undecided"))
               << ", " << o.saved << " saved, " << o.coins << " coins picked, balance " << o.balance;
}

// Plays the stroke, switches the pace once the boat sails, and takes the outcome once its page is up and
// the level complete page has paid; recorded, when given, receives the stroke as the controller kept it.
Outcome Play(int index, const std::vector<glm::vec3>& stroke, bool fast,
             std::vector<glm::vec3>* recorded = nullptr) {
    GameWorld world;
    world.Play(index);
    world.Stroke(stroke);
    if (recorded != nullptr)
        *recorded = world.Controller().LastStroke();
    if (fast)
        GamePace::SetFast(true);
    Outcome outcome;
    outcome.decided = world.SailUntilDecided(60.0f);
    EXPECT_FALSE(GamePace::IsFast()) << "a decided level is back at normal pace";
    for (const auto& swimmer : world.Controller().Characters())
        outcome.saved += swimmer->IsSaved() ? 1 : 0;
    outcome.coins = LevelController::CoinsPickedAmount();
    world.UntilOutcomeShown();
    outcome.won = world.Won();
    outcome.stars = outcome.won ? world.Stars() : 0;
    if (outcome.won) {
        world.Game().OnLevelCompletePanelClosed();
        world.Seconds(1.0f);
    }
    outcome.balance = CurrenciesController::Get(CurrencyType::Coins);
    return outcome;
}

TEST(FastForward, EveryShippedProofEndsTheSameAtDoublePace) {
    const std::vector<std::string> names = ShippedLevels();
    ASSERT_FALSE(names.empty());
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1) + ", " + names[i]);
        const Engine::Result<LevelStroke> proof =
            LevelStrokeFile::Read(LevelsFolder() / "solutions" / names[i]);
        ASSERT_TRUE(proof.Ok()) << proof.Error();
        const Outcome normal = Play(static_cast<int>(i), proof.Value().points, false);
        const Outcome fast = Play(static_cast<int>(i), proof.Value().points, true);
        EXPECT_TRUE(normal.decided && normal.won && normal.stars == 3) << normal;
        EXPECT_EQ(fast, normal) << "normal: " << normal << "; fast: " << fast;
    }
}

TEST(StrokeRecording, EveryShippedProofRecordedAndDrawnAgainEndsAsTheOriginal) {
    const std::vector<std::string> names = ShippedLevels();
    ASSERT_FALSE(names.empty());
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1) + ", " + names[i]);
        const Engine::Result<LevelStroke> proof =
            LevelStrokeFile::Read(LevelsFolder() / "solutions" / names[i]);
        ASSERT_TRUE(proof.Ok()) << proof.Error();
        std::vector<glm::vec3> recorded;
        const Outcome original = Play(static_cast<int>(i), proof.Value().points, false, &recorded);
        ASSERT_GE(recorded.size(), 2u);
        EXPECT_LT(glm::distance(recorded.front(), proof.Value().points.front()), 1e-3f)
            << "starts on the marker";
        // Through the stroke file, as `--record` writes it.
        const Engine::Result<LevelStroke> reread =
            LevelStrokeFile::Parse(LevelStrokeFile::ToText(LevelStroke{names[i], recorded}), "recorded");
        ASSERT_TRUE(reread.Ok()) << reread.Error();
        const Outcome replayed = Play(static_cast<int>(i), reread.Value().points, false);
        EXPECT_EQ(replayed, original) << "original: " << original << "; replayed: " << replayed;
    }
}

// The switch is on screen only while the boat sails; every way back to drawing or to a new level comes
// back to normal pace.
TEST(FastForward, TheSwitchDoublesThePaceWhileSailingAndEveryRestartEndsIt) {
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
        LevelStrokeFile::Read(LevelsFolder() / "solutions" / ShippedLevels().at(1));
    ASSERT_TRUE(proof.Ok()) << proof.Error();
    const std::vector<glm::vec3>& stroke = proof.Value().points;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameWorld world;
        world.Play(1);
        UIFastForwardButton& button = *UIController::GetPage<UIGame>()->fastForwardButton.Get();
        const auto x = [&button] { return button.rect.Get()->AnchoredPosition().x; };
        const float offScreen = button.rectXPosBehindOfTheScreen;
        EXPECT_FLOAT_EQ(x(), offScreen) << "off screen while drawing";

        world.Stroke(stroke);
        world.Seconds(0.4f);
        EXPECT_FLOAT_EQ(x(), 0.0f) << "on screen while sailing";
        ASSERT_TRUE(world.Controller().IsInputActive());
        button.OnButtonClicked();
        EXPECT_TRUE(GamePace::IsFast());
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), GamePace::FAST_TIME_SCALE);
        EXPECT_EQ(button.stateImage.Get()->GetSprite(), button.enabledStateSprite);

        c.restart(world, stroke);
        EXPECT_FALSE(GamePace::IsFast());
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(button.stateImage.Get()->GetSprite(), button.disabledStateSprite);
    }
}

} // namespace
} // namespace Velora::Tidewatch
