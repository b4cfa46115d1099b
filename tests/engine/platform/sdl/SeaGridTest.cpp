#include "engine/platform/sdl/gles2/SeaPass.h"

#include "engine/math/MathUtils.h"
#include "engine/platform/sdl/gles2/CameraMatrices.h"

#include <glm/matrix.hpp>
#include <gtest/gtest.h>

#include <cmath>

#include <vector>

namespace {

using Engine::SeaPass;
using Engine::SeaStyle;
constexpr size_t SEA_FLOATS = SeaPass::FLOATS_PER_VERTEX;

std::vector<float> Grid(const SeaStyle& style) {
    std::vector<float> out;
    SeaPass::BuildGrid(style, out);
    return out;
}

SeaStyle Patch(glm::vec2 size, float cell, float jitter, uint32_t seed = 7) {
    SeaStyle s;
    s.center = {3.0f, -2.0f};
    s.size = size;
    s.cellSize = cell;
    s.jitter = jitter;
    s.seed = seed;
    return s;
}

struct GridCase {
    glm::vec2 size;
    float cell;
    size_t cells;
};

void PrintTo(const GridCase& c, std::ostream* out) {
    *out << c.size.x << "x" << c.size.y << " in cells of " << c.cell;
}

class SeaGridSize : public ::testing::TestWithParam<GridCase> {};

TEST_P(SeaGridSize, EveryCellIsTwoFacetsOfThreeCorners) {
    const auto grid = Grid(Patch(GetParam().size, GetParam().cell, 0.3f));
    EXPECT_EQ(grid.size(), GetParam().cells * 6 * SEA_FLOATS);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SeaGridSize,
                         ::testing::Values(GridCase{{10.0f, 10.0f}, 1.0f, 100},
                                           GridCase{{10.0f, 10.0f}, 3.0f, 16},
                                           GridCase{{0.5f, 0.5f}, 2.0f, 1},
                                           GridCase{{4.0f, 2.0f}, 0.0f, 80 * 40}));

TEST(SeaGrid, CornersOfOneFacetAgreeSoItShadesFlat) {
    const auto grid = Grid(Patch({12.0f, 9.0f}, 1.5f, 0.45f));
    for (size_t v = 0; v < grid.size() / SEA_FLOATS; v += 3) {
        for (size_t k = 0; k < 3; ++k) {
            for (size_t c = 0; c < 6; ++c)
                ASSERT_EQ(grid[(v + k) * SEA_FLOATS + c], grid[v * SEA_FLOATS + c]);
            EXPECT_EQ(grid[(v + k) * SEA_FLOATS + 6], static_cast<float>(k));
        }
        const glm::vec2 a{grid[v * SEA_FLOATS], grid[v * SEA_FLOATS + 1]};
        const glm::vec2 b{grid[v * SEA_FLOATS + 2], grid[v * SEA_FLOATS + 3]};
        const glm::vec2 c{grid[v * SEA_FLOATS + 4], grid[v * SEA_FLOATS + 5]};
        const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        EXPECT_GT(area, 0.05f); // even at the strongest nudge no facet collapses
    }
}

TEST(SeaGrid, RimStaysOnThePatchAndInnerPointsStayInside) {
    const SeaStyle style = Patch({12.0f, 9.0f}, 1.5f, 0.45f);
    const auto grid = Grid(style);
    const glm::vec2 lo = style.center - style.size * 0.5f;
    const glm::vec2 hi = style.center + style.size * 0.5f;
    glm::vec2 seenLo{1e9f};
    glm::vec2 seenHi{-1e9f};
    for (size_t i = 0; i < grid.size(); i += SEA_FLOATS) {
        for (size_t c = 0; c < 6; c += 2) {
            const glm::vec2 p{grid[i + c], grid[i + c + 1]};
            seenLo = glm::min(seenLo, p);
            seenHi = glm::max(seenHi, p);
        }
    }
    EXPECT_NEAR(seenLo.x, lo.x, 1e-4f);
    EXPECT_NEAR(seenLo.y, lo.y, 1e-4f);
    EXPECT_NEAR(seenHi.x, hi.x, 1e-4f);
    EXPECT_NEAR(seenHi.y, hi.y, 1e-4f);
}

TEST(SeaGrid, TheSeedAloneDecidesTheNudges) {
    EXPECT_EQ(Grid(Patch({8.0f, 8.0f}, 1.0f, 0.3f, 5)), Grid(Patch({8.0f, 8.0f}, 1.0f, 0.3f, 5)));
    EXPECT_NE(Grid(Patch({8.0f, 8.0f}, 1.0f, 0.3f, 5)), Grid(Patch({8.0f, 8.0f}, 1.0f, 0.3f, 6)));
}

// The game's view: looking down at 60 degrees from behind the play area, 40 degrees high.
struct SeaCoverCase {
    float aspect;
    bool grows;
};

class SeaCovering : public ::testing::TestWithParam<SeaCoverCase> {};

TEST_P(SeaCovering, HoldsWhereEveryViewCornerMeetsTheWater) {
    const SeaCoverCase c = GetParam();
    const Engine::CameraMatrices view = Engine::CameraMatrices::FromTransform(
        {0.0f, 31.0f, -19.4f}, Engine::Math::Euler(60.0f, 0.0f, 0.0f), 40.0f, c.aspect, 0.3f, 1000.0f);
    const SeaStyle before;
    const SeaStyle after = SeaPass::Covering(before, view.ViewProjection());
    EXPECT_EQ(after.size != before.size, c.grows);
    const glm::vec2 low = after.center - after.size * 0.5f;
    const glm::vec2 high = after.center + after.size * 0.5f;
    // The old patch stays inside, grown by whole cells.
    EXPECT_LE(low.x, -24.0f);
    EXPECT_GE(high.x, 24.0f);
    EXPECT_LE(low.y, -36.0f);
    EXPECT_GE(high.y, 36.0f);
    const glm::vec2 cells = after.size / before.cellSize;
    EXPECT_NEAR(cells.x, std::round(cells.x), 1e-3f);
    EXPECT_NEAR(cells.y, std::round(cells.y), 1e-3f);
    const glm::mat4 inverse = glm::inverse(view.ViewProjection());
    for (const glm::vec2 ndc : {glm::vec2{-1, -1}, glm::vec2{1, -1}, glm::vec2{-1, 1}, glm::vec2{1, 1}}) {
        const glm::vec4 n = inverse * glm::vec4(ndc, -1.0f, 1.0f);
        const glm::vec4 f = inverse * glm::vec4(ndc, 1.0f, 1.0f);
        const glm::vec3 a = glm::vec3(n) / n.w;
        const glm::vec3 d = glm::vec3(f) / f.w - a;
        const glm::vec3 hit = a + d * ((after.level - a.y) / d.y);
        EXPECT_GT(hit.x, low.x) << ndc.x << "," << ndc.y;
        EXPECT_LT(hit.x, high.x) << ndc.x << "," << ndc.y;
        EXPECT_GT(hit.z, low.y) << ndc.x << "," << ndc.y;
        EXPECT_LT(hit.z, high.y) << ndc.x << "," << ndc.y;
    }
    // A second look finds nothing more to grow.
    EXPECT_EQ(SeaPass::Covering(after, view.ViewProjection()).size, after.size);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, SeaCovering,
                         ::testing::Values(SeaCoverCase{9.0f / 16.0f, false}, SeaCoverCase{1.5f, true},
                                           SeaCoverCase{3.0f, true}));

// A view that looks above the horizon is cut at the reach, not grown without end.
TEST(SeaCovering, ReachBoundsAViewOfTheHorizon) {
    const Engine::CameraMatrices view = Engine::CameraMatrices::FromTransform(
        {0.0f, 5.0f, 0.0f}, Engine::Math::Euler(5.0f, 0.0f, 0.0f), 60.0f, 2.0f, 0.3f, 1000.0f);
    const SeaStyle after = SeaPass::Covering(SeaStyle{}, view.ViewProjection());
    EXPECT_LE(after.size.x, 2.0f * (SeaPass::MAX_REACH + 2.0f * after.cellSize + after.cellSize));
    EXPECT_LE(after.size.y, 2.0f * (SeaPass::MAX_REACH + 2.0f * after.cellSize + after.cellSize));
}

struct FillCase {
    const char* label;
    glm::vec3 position;
    float pitch;
    float aspect;
    float farPlane;
    bool fills;
};

void PrintTo(const FillCase& c, std::ostream* out) {
    *out << c.label;
}

class SeaFilling : public ::testing::TestWithParam<FillCase> {};

TEST_P(SeaFilling, OnlyAViewWhoseEveryCornerMeetsTheWaterIsFilled) {
    const FillCase& c = GetParam();
    const Engine::CameraMatrices view = Engine::CameraMatrices::FromTransform(
        c.position, Engine::Math::Euler(c.pitch, 0.0f, 0.0f), 40.0f, c.aspect, 0.3f, c.farPlane);
    EXPECT_EQ(SeaPass::Fills(SeaStyle{}, view.ViewProjection()), c.fills) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Views, SeaFilling,
    ::testing::Values(
        FillCase{"the game's portrait view", {0.0f, 31.0f, -19.4f}, 60.0f, 9.0f / 16.0f, 1000.0f, true},
        FillCase{"the game's view on a wide window", {0.0f, 31.0f, -19.4f}, 60.0f, 3.0f, 1000.0f, true},
        FillCase{"straight down", {0.0f, 10.0f, 0.0f}, 90.0f, 1.0f, 1000.0f, true},
        FillCase{"a view of the horizon", {0.0f, 5.0f, 0.0f}, 5.0f, 2.0f, 1000.0f, false},
        FillCase{"a far plane above the troughs", {0.0f, 10.0f, 0.0f}, 90.0f, 1.0f, 10.1f, false},
        FillCase{"a camera under the water", {0.0f, -3.0f, 0.0f}, 90.0f, 1.0f, 1000.0f, false}));

} // namespace
