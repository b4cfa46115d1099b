#pragma once

#include <string>

/// How the level being played stands: still going, won with a number of stars, or lost.
struct LevelOutcome {
    enum class State { Playing, Won, Lost };
    State state = State::Playing;
    int stars = 0;

    /// As the logs say it: "won with 2 stars", "lost", "still being played".
    std::string Describe() const;
};
