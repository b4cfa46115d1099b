#include "content/ContentDirectory.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/ui/TutorialHandStroke.h"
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

std::filesystem::path LevelsFolder() {
    return Content::ContentDirectory::SourceFolder() / "levels";
}

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// The shipped levels in play order, read when the tests are listed so each level is a test of its own.
std::vector<std::string> ShippedLevels() {
    std::vector<std::string> names;
    const nlohmann::json database = ReadJson(LevelsFolder() / "levels.json");
    if (database.is_object() && database.contains("levelsList"))
        for (const auto& name : database["levelsList"])
            names.push_back(name.get<std::string>());
    return names;
}

int PlayIndex(const std::string& name) {
    const std::vector<std::string> names = ShippedLevels();
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

// A stroke file's world points on the sea.
std::vector<glm::vec3> Proof(const std::string& name) {
    std::vector<glm::vec3> points;
    const nlohmann::json proof = ReadJson(LevelsFolder() / "solutions" / name);
    if (proof.is_object() && proof.contains("points"))
        for (const auto& point : proof["points"])
            points.push_back(GameWorld::Sea(point.at(0).get<float>(), point.at(1).get<float>()));
    return points;
}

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
    if (!world.SailUntilDecided(60.0f))
        return outcome;
    outcome.saved = 0;
    for (const auto& swimmer : world.Controller().Characters())
        outcome.saved += swimmer->IsSaved() ? 1 : 0;
    outcome.swimmers = world.Controller().CharactersAmount();
    outcome.coins = LevelController::CoinsPickedAmount();
    outcome.totalCoins = LevelController::TotalCoinsPerLevel();
    outcome.sank = world.Controller().CharactersSavedAmount() == 0 && outcome.saved > 0;
    world.Seconds(0.6f);
    outcome.won = world.Won();
    outcome.stars = outcome.won ? world.Stars() : 0;
    return outcome;
}

class ShippedLevel : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedLevel, ItsProofWinsThreeStars) {
    const std::vector<glm::vec3> proof = Proof(GetParam());
    ASSERT_GE(proof.size(), 2u) << "no proof stroke for " << GetParam();
    const Outcome outcome = PlayStroke(PlayIndex(GetParam()), proof);
    EXPECT_TRUE(outcome.won && outcome.stars == 3) << GetParam() << ": " << outcome;
}

TEST_P(ShippedLevel, ItsProofNamesItsLevel) {
    const nlohmann::json proof = ReadJson(LevelsFolder() / "solutions" / GetParam());
    ASSERT_TRUE(proof.is_object()) << GetParam();
    EXPECT_EQ(proof.value("level", std::string()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(0, info.param.find('.'));
                         });

TEST(ShippedLevels, AreAtLeastFortyEachWithAProof) {
    const std::vector<std::string> names = ShippedLevels();
    EXPECT_GE(names.size(), 40u);
    for (const std::string& name : names)
        EXPECT_TRUE(std::filesystem::exists(LevelsFolder() / "solutions" / name)) << name;
}

TEST(ShippedLevels, TheFirstLevelsProofIsTheTutorialHandsStroke) {
    const std::vector<std::string> names = ShippedLevels();
    ASSERT_FALSE(names.empty());
    GameWorld world;
    world.Play(0);
    const glm::vec3 start = LevelController::CurrentLevel().StartPoint();
    const std::vector<glm::vec3> hand{start,
                                      start + glm::vec3(0.0f, 0.0f, TutorialHandStroke::STROKE_LENGTH)};
    const std::vector<glm::vec3> proof = Proof(names.front());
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
    ASSERT_LT(PlayIndex(c.level), static_cast<int>(ShippedLevels().size())) << c.level << " is not shipped";
    const Outcome outcome = PlayStroke(PlayIndex(c.level), c.stroke);
    if (c.lost)
        EXPECT_FALSE(outcome.won) << outcome;
    else
        EXPECT_LT(outcome.stars, 3) << outcome;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelMistake, ::testing::ValuesIn(Mistakes()),
                         [](const ::testing::TestParamInfo<WrongStroke>& info) {
                             return info.param.level.substr(0, info.param.level.find('.'));
                         });

} // namespace
} // namespace Velora::Tidewatch
