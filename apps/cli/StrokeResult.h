#pragma once

#include <glm/vec3.hpp>
#include <vector>

/// What one stroke did on a level, played through the real game.
struct StrokeResult {
    enum class Outcome {
        /// At least one swimmer was saved by the time the level ended.
        Won,
        /// The level ended with no swimmer saved, or the boat sank.
        Lost,
        /// The level had not ended when the run stopped: the stroke sailed nothing (it began off the
        /// start marker, or was too short to make a path), or the time limit came first.
        Undecided,
    };

    Outcome outcome = Outcome::Undecided;
    /// 1 to 3 for a win, else 0.
    int stars = 0;
    /// Swimmers in the level, those picked up, and those whose countdown ran out before the end.
    int swimmers = 0;
    int swimmersSaved = 0;
    int swimmersDrowned = 0;
    /// Coins in the level and coins picked.
    int coins = 0;
    int coinsPicked = 0;
    /// The boat hit an obstacle.
    bool boatSank = false;
    /// Seconds the finger took to draw the stroke.
    float drawSeconds = 0.0f;
    /// Seconds from the finger's lift (the boat sets off and the countdowns start) to the end of the
    /// level, or to the time limit when undecided.
    float endSeconds = 0.0f;
    /// Where the boat was when the run stopped (where it sank, when it sank).
    glm::vec3 boatPosition{0.0f};
    /// Length of the path the boat was given (after the game smoothed the stroke's ends), world units.
    float pathLength = 0.0f;
    /// For each swimmer in the level's order: the seconds its countdown still had when it was picked up,
    /// or a negative number when it was not picked up.
    std::vector<float> savedWithSecondsLeft;

    bool operator==(const StrokeResult&) const = default;

    /// Whether the level was won with every star.
    bool ThreeStars() const { return outcome == Outcome::Won && stars == 3; }
    /// "won", "lost" or "undecided", as the commands print it.
    static const char* OutcomeName(Outcome outcome);
    /// The smallest of savedWithSecondsLeft over the swimmers picked up; 0 when none was.
    float TightestMargin() const;
};
