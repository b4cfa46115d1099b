/*
 * Puts an outcome into words for the logs, using the singular only for exactly one star.
 */
#include "apps/desktop/LevelOutcome.h"

std::string LevelOutcome::Describe() const {
    switch (state) {
    case State::Won:
        return "won with " + std::to_string(stars) + (stars == 1 ? " star" : " stars");
    case State::Lost:
        return "lost";
    case State::Playing:
        break;
    }
    return "still being played";
}
