/*
 * Checks the game's procedural meshes as geometry, without drawing them. One table lists each mesh
 * with its maker and expected measures, and the parameterised tests run every entry through
 * MeshFacts for flat shading, closed outward-facing parts, size and height against the water.
 * Further tests cover sharing of meshes between equal arguments, and details of the look such as
 * skin colours, caps, stripes and the marker's arrow. The last test samples the countdown ring's
 * gradient.
 */
#include "content/art/Meshes.h"
#include "content/art/BoatSkin.h"
#include "content/art/SeaColours.h"
#include "engine/runtime/Log.h"
#include "tests/content/art/MeshFacts.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>

namespace {

using namespace Velora::Tidewatch::Content;
using Engine::Color;
using Engine::Mesh;
using Testing::MeshFacts;

// Negative, so it cannot be mistaken for a real measure.
constexpr float UNCHECKED = -1.0f;

// Holds a function rather than a mesh, so each test builds the mesh while it runs and not while
// the list is made.
struct MeshCase {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    /// Authored width (x), height (y) and length (z); UNCHECKED where the look sets no number.
    glm::vec3 size;
    /// Where the lowest and the highest points must lie, against the water at y = 0.
    float lowestFrom, lowestTo, highestFrom, highestTo;
};

void PrintTo(const MeshCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "size", c.size, "highestTo", c.highestTo);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within the suite.
std::string CaseName(const ::testing::TestParamInfo<MeshCase>& info) {
    return info.param.name;
}

std::vector<MeshCase> AllMeshes() {
    // The four numbers after each size are the bounds for the lowest and then the highest point.
    // Rocks are twice their radius across and rise to roughly 0.7 to 1.05 times the radius: a
    // radius of 0.3 gives a width of 0.6 and a top between 0.21 and 0.32.
    std::vector<MeshCase> cases{
        {"ObstacleBoat",
         [] { return ObstacleBoatMesh(); },
         {0.8f, UNCHECKED, 1.8f},
         -0.2f,
         -0.05f,
         0.5f,
         0.8f},
        {"Swimmer",
         [] { return SwimmerMesh(SeaColours::SWIMMER_CAPS[0]); },
         {0.7f, UNCHECKED, 0.7f},
         -0.15f,
         -0.01f,
         0.2f,
         0.4f},
        {"Coin", [] { return CoinMesh(); }, {0.9f, 0.9f, UNCHECKED}, 0.05f, 0.2f, 0.9f, 1.2f},
        {"SmallRock",
         [] { return RockMesh(0.3f, 1); },
         {0.6f, UNCHECKED, 0.6f},
         -0.1f,
         -0.005f,
         0.21f,
         0.32f},
        {"MiddleRock",
         [] { return RockMesh(0.55f, 7); },
         {1.1f, UNCHECKED, 1.1f},
         -0.2f,
         -0.005f,
         0.38f,
         0.58f},
        {"LargeRock",
         [] { return RockMesh(0.8f, 42); },
         {1.6f, UNCHECKED, 1.6f},
         -0.25f,
         -0.005f,
         0.56f,
         0.84f},
        {"StartMarker",
         [] { return StartMarkerMesh(); },
         {2.0f, UNCHECKED, 2.36f},
         -0.001f,
         0.001f,
         0.01f,
         0.05f},
        {"RingEffect",
         [] { return RingEffectMesh(); },
         {1.0f, UNCHECKED, 1.0f},
         -0.001f,
         0.001f,
         0.005f,
         0.02f},
    };
    // The expected width and length scale with the skin's proportions, while the height bounds are
    // the same for every skin. The maker keeps a reference to the skin, so the loop has to run
    // over the elements of BOAT_SKINS themselves and not over copies.
    for (const BoatSkin& skin : BOAT_SKINS)
        cases.push_back({"PlayerBoat_" + std::string(skin.id),
                         [&skin] { return PlayerBoatMesh(skin); },
                         {0.7f * skin.shape.beam, UNCHECKED, 1.4f * skin.shape.length},
                         -0.2f,
                         -0.05f,
                         0.4f,
                         0.6f});
    return cases;
}

class EveryMesh : public ::testing::TestWithParam<MeshCase> {};

TEST_P(EveryMesh, IsDrawableFlatShadedGeometry) {
    const std::shared_ptr<Mesh> mesh = GetParam().make();
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->IsValid());
    EXPECT_GT(mesh->TriangleCount(), 0u);
    // Normals and colours are read by vertex index, so there must be exactly one of each per
    // vertex.
    EXPECT_EQ(mesh->Normals().size(), mesh->VertexCount());
    EXPECT_EQ(mesh->Colors().size(), mesh->VertexCount());
    const MeshFacts facts = MeshFacts::Of(*mesh);
    EXPECT_EQ(facts.sharedVertices, 0u) << "a shared corner would smooth the facets";
    EXPECT_EQ(facts.badNormals, 0u) << "each corner carries its face's unit normal";
    for (const Color& c : mesh->Colors()) {
        // Every corner must be fully opaque.
        EXPECT_EQ(c.w, 1.0f);
        EXPECT_TRUE(c.x >= 0.0f && c.x <= 1.0f && c.y >= 0.0f && c.y <= 1.0f && c.z >= 0.0f && c.z <= 1.0f);
    }
}

TEST_P(EveryMesh, IsClosedWithEveryPartFacingOutward) {
    const MeshFacts facts = MeshFacts::Of(*GetParam().make());
    // A hole or a flipped face shows as a gap once back faces are culled.
    EXPECT_EQ(facts.unmatchedEdges, 0u);
    // Without this check a mesh with no parts would pass the loop below unnoticed.
    ASSERT_FALSE(facts.partVolumes.empty());
    for (const float volume : facts.partVolumes)
        EXPECT_GT(volume, 0.0f) << "a part is inside out";
}

TEST_P(EveryMesh, HasTheAuthoredSizeAndSitsOnTheWater) {
    const MeshCase& c = GetParam();
    const MeshFacts facts = MeshFacts::Of(*c.make());
    const glm::vec3 size = facts.Size();
    for (int axis = 0; axis < 3; ++axis) {
        // An exact comparison works because the constant is stored unchanged.
        if (c.size[axis] == UNCHECKED)
            continue;
        // The tolerance is 15 percent of the authored size, so the coin's 0.9 accepts 0.765 to
        // 1.035.
        EXPECT_NEAR(size[axis], c.size[axis], 0.15f * c.size[axis]) << "axis " << axis;
    }
    // Heights are checked as absolute positions, because the right height at the wrong level would
    // still float or sink.
    EXPECT_GE(facts.min.y, c.lowestFrom);
    EXPECT_LE(facts.min.y, c.lowestTo);
    EXPECT_GE(facts.max.y, c.highestFrom);
    EXPECT_LE(facts.max.y, c.highestTo);
    // Centred on its origin across the water, so it turns and sits where it is placed.
    EXPECT_NEAR(facts.min.x + facts.max.x, 0.0f, 0.1f * size.x);
}

INSTANTIATE_TEST_SUITE_P(Content, EveryMesh, ::testing::ValuesIn(AllMeshes()), CaseName);

// Two calls and whether they must return the very same mesh object.
struct SharingCase {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> first;
    std::function<std::shared_ptr<Mesh>()> again;
    bool same;
};

void PrintTo(const SharingCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "same", c.same);
}

class MeshSharing : public ::testing::TestWithParam<SharingCase> {};

TEST_P(MeshSharing, SameArgumentsShareOneMesh) {
    const SharingCase& c = GetParam();
    // Compares the pointers, not the geometry. Both results stay alive until the comparison is
    // done, so a second mesh cannot reuse the address of a freed first one.
    EXPECT_EQ(c.first() == c.again(), c.same);
}

// Each differing pair changes a single argument, so a cache key that left that argument out would
// fail its case.
INSTANTIATE_TEST_SUITE_P(
    Content, MeshSharing,
    ::testing::Values(
        SharingCase{"Coin", [] { return CoinMesh(); }, [] { return CoinMesh(); }, true},
        SharingCase{"SameRock", [] { return RockMesh(0.5f, 3); }, [] { return RockMesh(0.5f, 3); }, true},
        SharingCase{"OtherSeed", [] { return RockMesh(0.5f, 3); }, [] { return RockMesh(0.5f, 4); }, false},
        SharingCase{"OtherRadius", [] { return RockMesh(0.5f, 3); }, [] { return RockMesh(0.6f, 3); }, false},
        SharingCase{"SameCap", [] { return SwimmerMesh(SeaColours::SWIMMER_CAPS[1]); },
                    [] { return SwimmerMesh(SeaColours::SWIMMER_CAPS[1]); }, true},
        SharingCase{"OtherCap", [] { return SwimmerMesh(SeaColours::SWIMMER_CAPS[1]); },
                    [] { return SwimmerMesh(SeaColours::SWIMMER_CAPS[2]); }, false},
        SharingCase{"SameSkin", [] { return PlayerBoatMesh(SUNSET_BOAT_SKIN); },
                    [] { return PlayerBoatMesh(SUNSET_BOAT_SKIN); }, true},
        SharingCase{"OtherSkin", [] { return PlayerBoatMesh(CLASSIC_BOAT_SKIN); },
                    [] { return PlayerBoatMesh(HARBOUR_BOAT_SKIN); }, false}),
    [](const auto& info) { return info.param.name; });

// Collects each colour once. Arrays are used because a set needs an ordering, which they provide.
std::set<std::array<float, 4>> ColoursOf(const Mesh& mesh) {
    std::set<std::array<float, 4>> colours;
    for (const Color& c : mesh.Colors())
        colours.insert({c.x, c.y, c.z, c.w});
    return colours;
}

std::array<float, 4> Channels(const Color& c) {
    return {c.x, c.y, c.z, c.w};
}

TEST(PlayerBoat, ASkinOfTheClassicBuildRecoloursItAndOtherBuildsDiffer) {
    const auto classic = PlayerBoatMesh(CLASSIC_BOAT_SKIN);
    for (const BoatSkin& skin : BOAT_SKINS) {
        const auto boat = PlayerBoatMesh(skin);
        const BoatProportions& shape = skin.shape;
        // Exact comparison is meant here: a skin with all four proportions at 1 must match the
        // classic boat's positions exactly, and any other build must not.
        const bool classicBuild = shape.length == 1.0f && shape.beam == 1.0f && shape.cabinLength == 1.0f &&
                                  shape.cabinHeight == 1.0f;
        EXPECT_EQ(boat->Positions() == classic->Positions(), classicBuild) << skin.id;
        // Comparing whole sets catches both a missing colour and a stray one. If a skin uses one
        // colour for two parts, it collapses to one entry on both sides.
        const std::set<std::array<float, 4>> expected{
            Channels(skin.hull),  Channels(skin.stripe), Channels(skin.bottom), Channels(skin.deck),
            Channels(skin.cabin), Channels(skin.roof),   Channels(skin.glass)};
        EXPECT_EQ(ColoursOf(*boat), expected) << skin.id << " uses exactly its own colours";
    }
}

TEST(PlayerBoat, SkinsHaveDistinctNames) {
    std::set<std::string_view> ids;
    // The insert reports false for an id already in the set, which names the duplicate.
    for (const BoatSkin& skin : BOAT_SKINS)
        EXPECT_TRUE(ids.insert(skin.id).second) << skin.id;
    EXPECT_EQ(BOAT_SKINS.front().id, CLASSIC_BOAT_SKIN.id);
}

// The colour of the triangle whose centre is highest: what the camera sees on top.
Color TopColour(const Mesh& mesh) {
    // Starts below any height, so the first triangle is taken even if it lies under the water.
    float best = -std::numeric_limits<float>::infinity();
    Color colour{0.0f};
    for (size_t t = 0; t < mesh.TriangleCount(); ++t) {
        // Takes the corners as three consecutive vertices starting at the triangle's first index,
        // so it suits only meshes that store each triangle's corners in order and unshared.
        const uint32_t i = mesh.Indices()[3 * t];
        const float y =
            (mesh.Positions()[i].y + mesh.Positions()[i + 1].y + mesh.Positions()[i + 2].y) / 3.0f;
        // On a tie the earlier triangle is kept.
        if (y > best) {
            best = y;
            colour = mesh.Colors()[i];
        }
    }
    return colour;
}

TEST(Swimmer, WearsTheCapOnTop) {
    for (const Color& cap : SeaColours::SWIMMER_CAPS) {
        const auto swimmer = SwimmerMesh(cap);
        // The cap must be the highest part, not merely present somewhere on the swimmer.
        EXPECT_EQ(TopColour(*swimmer), cap);
        EXPECT_TRUE(ColoursOf(*swimmer).contains(Channels(cap)));
    }
}

TEST(ObstacleBoat, ShowsYellowAndBlackStripesFromAbove) {
    const auto boat = ObstacleBoatMesh();
    bool yellow = false;
    bool black = false;
    for (size_t i = 0; i < boat->VertexCount(); ++i) {
        // Keeps only faces turned up to within about 45 degrees, those a camera overhead sees
        // well.
        if (boat->Normals()[i].y < 0.7f)
            continue;
        const Color& c = boat->Colors()[i];
        // Ranges rather than exact colours leave room to adjust the shades while they still read
        // as yellow and black.
        yellow = yellow || (c.x > 0.9f && c.y > 0.7f && c.z < 0.3f);
        black = black || (c.x < 0.15f && c.y < 0.15f && c.z < 0.15f);
    }
    EXPECT_TRUE(yellow);
    EXPECT_TRUE(black);
}

TEST(ObstacleBoat, IsDarkRedAlongItsTopsides) {
    const auto boat = ObstacleBoatMesh();
    size_t red = 0;
    for (size_t i = 0; i < boat->VertexCount(); ++i) {
        const Color& c = boat->Colors()[i];
        // A sideways part above 0.9 means the face is within about 26 degrees of vertical on
        // either side of the boat; the absolute value covers both sides.
        if (std::abs(boat->Normals()[i].x) > 0.9f && c.x > 0.4f && c.x < 0.8f && c.y < 0.25f && c.z < 0.25f)
            ++red;
    }
    EXPECT_GT(red, 0u);
}

// The arrow lies outside the ring, ahead of the resting boat's bow, and nothing lies outside it behind.
TEST(StartMarker, ArrowPointsForward) {
    const auto marker = StartMarkerMesh();
    float ahead = 0.0f;
    float behind = 0.0f;
    for (const glm::vec3& p : marker->Positions()) {
        // The ring's radius is 1, half the marker's width of 2.0. The extra 0.01 keeps points on
        // its rim from counting as outside.
        if (std::hypot(p.x, p.z) < 1.01f)
            continue;
        ahead = std::max(ahead, p.z);
        // Stays at exactly 0 unless some point outside the ring has a negative z, so the test
        // below can compare exactly.
        behind = std::max(behind, -p.z);
    }
    // The authored length of 2.36 runs from about -1 at the back of the ring to about 1.36 at the
    // tip.
    EXPECT_GT(ahead, 1.2f) << "the arrow's tip, ahead of the ring";
    EXPECT_EQ(behind, 0.0f);
}

TEST(Coin, StandsOnItsEdgeSoItCanSpinAboutUp) {
    const MeshFacts facts = MeshFacts::Of(*CoinMesh());
    // The thin side must lie along z, leaving the round face upright in x and y. Lying flat, the
    // coin would be thin in y instead.
    EXPECT_LT(facts.Size().z, 0.25f * facts.Size().x);
    EXPECT_NEAR(facts.min.z + facts.max.z, 0.0f, 1e-4f) << "centred on the spin axis";
}

TEST(Rock, SeedsGiveDifferentShapesOfTheSameSize) {
    const auto a = RockMesh(0.6f, 11);
    const auto b = RockMesh(0.6f, 12);
    // The radius is the same, so any difference in the positions comes from the seed.
    EXPECT_NE(a->Positions(), b->Positions());
    EXPECT_TRUE(ColoursOf(*a).contains(Channels(SeaColours::FOAM))) << "a foam collar at the waterline";
}

TEST(Rock, UnusableRadiusIsLoggedAndGivesTheDefaultRock) {
    // NaN needs a case of its own, since a plain "radius <= 0" comparison is false for it.
    for (const float radius :
         {0.0f, -0.4f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // A fresh capture for each radius, so the count below covers this pass alone.
        Engine::LogCapture log;
        const auto rock = RockMesh(radius, 5);
        // Compares pointers: the fallback must be the shared rock of radius 0.5 with the requested
        // seed kept. This second call also runs under the capture, so a count of 1 shows that the
        // usable radius logs nothing.
        EXPECT_EQ(rock, RockMesh(0.5f, 5)) << radius;
        EXPECT_EQ(log.Count("RockMesh:", Engine::LogLevel::Warning), 1u) << radius;
    }
}

struct CountdownCase {
    float share;
    Color expected;
};

TEST(SeaColours, CountdownRingRunsFromGreenThroughYellowToRed) {
    const Engine::Gradient ring = SeaColours::CountdownRing();
    // The share of 0.75 lies midway between the stops at 0.5 and 1, so it expects the mean of
    // their colours. That shows the ring blends instead of jumping from one stop to the next.
    const CountdownCase cases[] = {{1.0f, SeaColours::COUNTDOWN_FULL},
                                   {0.5f, SeaColours::COUNTDOWN_HALF},
                                   {0.0f, SeaColours::COUNTDOWN_EMPTY},
                                   {0.75f, (SeaColours::COUNTDOWN_FULL + SeaColours::COUNTDOWN_HALF) * 0.5f}};
    for (const CountdownCase& c : cases) {
        const Color got = ring.Evaluate(c.share);
        // Only the colour channels get a tolerance; alpha is checked apart and must be exactly 1.
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(got[ch], c.expected[ch], 1e-4f) << "share " << c.share << " channel " << ch;
        EXPECT_EQ(got.w, 1.0f);
    }
}

} // namespace
