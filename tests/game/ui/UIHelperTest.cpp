/*
 * Checks the panel width for a character count: 200 at 0, rising to 300 at 5, with the height
 * fixed at 115.
 */
#include "game/ui/UIHelper.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

namespace {

using Velora::Tidewatch::UIHelper;

struct PanelCase {
    int32_t charactersCount;
    float width;
};

// GoogleTest finds this by argument type and prints a failing case by field.
void PrintTo(const PanelCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "charactersCount", c.charactersCount, "width", c.width);
}

class PanelSize : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelSize, GrowsWithTheCountAndTakesTheLargestOutsideTheTable) {
    EXPECT_EQ(UIHelper::GetPanelSize(GetParam().charactersCount), glm::vec2(GetParam().width, 115.0f));
}

// Counts past the table, and -1 below it, take 300, the largest width.
INSTANTIATE_TEST_SUITE_P(Counts, PanelSize,
                         ::testing::Values(PanelCase{0, 200.0f}, PanelCase{1, 215.0f}, PanelCase{2, 240.0f},
                                           PanelCase{3, 268.0f}, PanelCase{4, 285.0f}, PanelCase{5, 300.0f},
                                           PanelCase{6, 300.0f}, PanelCase{9, 300.0f},
                                           PanelCase{-1, 300.0f}));

} // namespace
