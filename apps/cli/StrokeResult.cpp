/*
 * Reduces a run to its closest rescue and gives outcomes their printed names.
 */
#include "apps/cli/StrokeResult.h"

#include <algorithm>
#include <limits>

float StrokeResult::TightestMargin() const {
    // Negative entries are swimmers not picked up: {-1, 4.5, 2} gives 2, while {-1, -1} leaves
    // this starting value, which is returned as 0.
    float tightest = std::numeric_limits<float>::max();
    for (float left : savedWithSecondsLeft)
        if (left >= 0.0f)
            tightest = std::min(tightest, left);
    return tightest == std::numeric_limits<float>::max() ? 0.0f : tightest;
}

const char* StrokeResult::OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Won:
        return "won";
    case Outcome::Lost:
        return "lost";
    case Outcome::Undecided:
        break;
    }
    return "undecided";
}
