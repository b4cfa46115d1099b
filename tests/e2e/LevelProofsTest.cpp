/*
 * Sails strokes through a GameWorld and checks how the levels end. One test compares the first
 * level's stored solution with the stroke the tutorial hand draws. A parameterised suite turns
 * rows of a JSON table into wrong strokes while tests are being registered, finds each row's level
 * by its place in the shipped list, and sails the stroke. PlayStroke gathers the result in an
 * Outcome, which the expectations read and also print when they fail.
 */
#include "content/ContentDirectory.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/levels/LevelStrokeFile.h"
#include "game/ui/TutorialHandStroke.h"
#include "tests/e2e/ShippedLevels.h"
#include "tests/support/GameWorld.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    // With exceptions turned off, a missing or malformed file gives a discarded value instead of
    // throwing, so callers test the type before using it.
    return nlohmann::json::parse(in, nullptr, false);
}

// Zero-based place of the file in play order. An unknown name gives the size of the list, which
// callers must rule out before playing it.
int PlayIndex(const std::string& name) {
    const std::vector<std::string> names = ShippedLevels::Names();
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

// A level's proof stroke, or none when it does not read.
std::vector<glm::vec3> Proof(const std::string& name) {
    const Engine::Result<LevelStroke> proof =
        LevelStrokeFile::Read(ShippedLevels::Folder() / "solutions" / name);
    return proof.Ok() ? proof.Value().points : std::vector<glm::vec3>{};
}

// The defaults describe a run that was never decided: not won, no stars, nothing counted.
struct Outcome {
    bool won = false;
    int stars = 0;
    int saved = 0;
    int swimmers = 0;
    int coins = 0;
    int totalCoins = 0;
    bool sank = false;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << (o.won ? "won with " + std::to_string(o.stars) + " stars" : std::string("lost"))
               << (o.sank ? ", the boat sank" : "") << ", " << o.saved << " of " << o.swimmers
               << " swimmers saved, " << o.coins << " of " << o.totalCoins << " coins";
}

Outcome PlayStroke(int index, const std::vector<glm::vec3>& stroke) {
    GameWorld world;
    world.Play(index);
    world.Stroke(stroke);
    Outcome outcome;
    // An undecided run returns the defaults, so it prints as lost, 0 of 0 swimmers.
    if (!world.SailUntilDecided(60.0f))
        return outcome;
    outcome.saved = 0;
    for (const auto& swimmer : world.Controller().Characters())
        outcome.saved += swimmer->IsSaved() ? 1 : 0;
    outcome.swimmers = world.Controller().CharactersAmount();
    outcome.coins = LevelController::CoinsPickedAmount();
    outcome.totalCoins = LevelController::TotalCoinsPerLevel();
    // Swimmers still flagged as saved while the controller's own count is zero mean the boat sank:
    // two flagged and a count of 0 sets this.
    outcome.sank = world.Controller().CharactersSavedAmount() == 0 && outcome.saved > 0;
    // The verdict and stars are read only after this wait, while the tallies above are taken at
    // the moment of decision.
    world.Seconds(0.6f);
    outcome.won = world.Won();
    outcome.stars = outcome.won ? world.Stars() : 0;
    return outcome;
}

TEST(ShippedLevels, TheFirstLevelsProofIsTheTutorialHandsStroke) {
    const std::vector<std::string> names = ShippedLevels::Names();
    ASSERT_FALSE(names.empty());
    GameWorld world;
    world.Play(0);
    const glm::vec3 start = LevelController::CurrentLevel().StartPoint();
    const std::vector<glm::vec3> hand{start,
                                      start + glm::vec3(0.0f, 0.0f, TutorialHandStroke::STROKE_LENGTH)};
    const std::vector<glm::vec3> proof = Proof(names.front());
    // Must stop the test on a mismatch, because the loop indexes both lists. An unreadable proof
    // arrives empty and fails here as 0 against 2.
    ASSERT_EQ(proof.size(), hand.size());
    for (size_t i = 0; i < hand.size(); ++i)
        EXPECT_LT(glm::distance(proof[i], hand[i]), 1e-4f) << "point " << i;
}

// Where a level's point is a hazard or an order, the stroke that ignores it does not earn three stars;
// where it is a hazard in the way, that stroke loses (tests/e2e/level-mistakes.json).
struct WrongStroke {
    std::string level;
    std::string mistake;
    std::vector<glm::vec3> stroke;
    bool lost = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WrongStroke.
void PrintTo(const WrongStroke& c, std::ostream* out) {
    *out << c.level << ": " << c.mistake;
}

std::vector<WrongStroke> Mistakes() {
    std::vector<WrongStroke> mistakes;
    const nlohmann::json table =
        ReadJson(std::filesystem::path(TIDEWATCH_TEST_DIR) / "e2e" / "level-mistakes.json");
    if (!table.is_array())
        return mistakes;
    for (const auto& entry : table) {
        // Filled by position, so the order follows the fields of WrongStroke; the empty braces are
        // the stroke, added point by point below. A missing key throws.
        WrongStroke mistake{entry.at("level").get<std::string>(),
                            entry.at("mistake").get<std::string>(),
                            {},
                            entry.at("lost").get<bool>()};
        for (const auto& point : entry.at("points"))
            mistake.stroke.push_back(GameWorld::Sea(point.at(0).get<float>(), point.at(1).get<float>()));
        mistakes.push_back(std::move(mistake));
    }
    return mistakes;
}

class ShippedLevelMistake : public ::testing::TestWithParam<WrongStroke> {};

TEST_P(ShippedLevelMistake, FallsShortOfThreeStars) {
    const WrongStroke& c = GetParam();
    ASSERT_LT(PlayIndex(c.level), static_cast<int>(ShippedLevels::Names().size()))
        << c.level << " is not shipped";
    const Outcome outcome = PlayStroke(PlayIndex(c.level), c.stroke);
    // A row marked lost must not win at all; the others may lose or win with one or two stars.
    if (c.lost)
        EXPECT_FALSE(outcome.won) << outcome;
    else
        EXPECT_LT(outcome.stars, 3) << outcome;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelMistake, ::testing::ValuesIn(Mistakes()),
                         [](const ::testing::TestParamInfo<WrongStroke>& info) {
                             // Test names allow no dots, so level08.json becomes level08. Names
                             // must also be unique, which limits the table to one row per level.
                             return info.param.level.substr(0, info.param.level.find('.'));
                         });

} // namespace
} // namespace Velora::Tidewatch
