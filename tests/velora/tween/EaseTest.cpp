/*
 * Checks the easing functions, the key-based curves and the named custom curves, first as plain
 * functions of progress and then through tweens that move an object. Parameterised suites compare
 * the built-in types with their end values, with each other and with worked points. The named
 * curves live in state shared by the static Ease functions, so those tests call Ease::Initialise
 * before looking a curve up. In the tween tests one Tick is a quarter of a second, which makes a
 * one-second case advance by 0.25.
 */
#include "TweenFixture.h"

#include "engine/render/Curve.h"
#include "tests/support/PrintFields.h"
#include "velora/tween/Ease.h"
#include "velora/tween/EasingSettings.h"
#include "velora/tween/TransformTweenCases.h"
#include "velora/tween/TweenCase.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using TestSupport::TweenFixture;
using Velora::Ease;
using Type = Velora::Ease::Type;

// Leaves room for float rounding at the ends, roughly 17 times the float step at 1.
constexpr float TOLERANCE = 2e-6f;

// Casts the numbers from 0 to TYPES_COUNT - 1, so it relies on the enumeration having no gaps.
std::vector<Type> AllTypes() {
    std::vector<Type> types;
    for (int32_t i = 0; i < Ease::TYPES_COUNT; ++i)
        types.push_back(static_cast<Type>(i));
    return types;
}

class EveryType : public ::testing::TestWithParam<Type> {};

// The ends may be off by rounding, but the function object and the static call must agree exactly,
// as a tween and a direct caller should see the same curve.
TEST_P(EveryType, StartsAtZeroAndEndsAtOne) {
    EXPECT_NEAR(Ease::Interpolate(0.0f, GetParam()), 0.0f, TOLERANCE);
    EXPECT_NEAR(Ease::Interpolate(1.0f, GetParam()), 1.0f, TOLERANCE);
    EXPECT_EQ(Ease::GetFunction(GetParam())->Interpolate(0.3f), Ease::Interpolate(0.3f, GetParam()));
}

// The ten families below with three curves each, plus Linear, make the 31 types.
INSTANTIATE_TEST_SUITE_P(AllThirtyOne, EveryType, ::testing::ValuesIn(AllTypes()));

// Each family's out curve mirrors its in curve, and its in-out curve is the in curve on the first half and
// the out curve on the second.
struct Family {
    // Becomes part of the test name, so it must be unique and made of letters and digits.
    std::string name;
    Type in;
    Type out;
    Type inOut;
};

// GoogleTest finds this overload by the argument's namespace and uses it to print a failing
// parameter readably.
void PrintTo(const Family& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "in", c.in, "out", c.out, "inOut", c.inOut);
}

class EasingFamily : public ::testing::TestWithParam<Family> {};

TEST_P(EasingFamily, OutMirrorsInAndInOutJoinsThem) {
    const Family& f = GetParam();
    for (int i = 0; i <= 20; ++i) {
        const float p = static_cast<float>(i) / 20.0f;
        EXPECT_NEAR(Ease::Interpolate(p, f.out), 1.0f - Ease::Interpolate(1.0f - p, f.in), 1e-5f)
            << "p " << p;
        const float joined = p < 0.5f ? 0.5f * Ease::Interpolate(2.0f * p, f.in)
                                      : 0.5f + 0.5f * Ease::Interpolate(2.0f * p - 1.0f, f.out);
        EXPECT_NEAR(Ease::Interpolate(p, f.inOut), joined, 1e-5f) << "p " << p;
    }
}

// The enumerators QuadOutIn and ElastinInOut stand in the in-out place of their families; the
// mixed order of Quad's name does not change the curve expected of it.
INSTANTIATE_TEST_SUITE_P(
    Families, EasingFamily,
    ::testing::Values(Family{"Quad", Type::QuadIn, Type::QuadOut, Type::QuadOutIn},
                      Family{"Cubic", Type::CubicIn, Type::CubicOut, Type::CubicInOut},
                      Family{"Quart", Type::QuartIn, Type::QuartOut, Type::QuartInOut},
                      Family{"Quint", Type::QuintIn, Type::QuintOut, Type::QuintInOut},
                      Family{"Sine", Type::SineIn, Type::SineOut, Type::SineInOut},
                      Family{"Circ", Type::CircIn, Type::CircOut, Type::CircInOut},
                      Family{"Expo", Type::ExpoIn, Type::ExpoOut, Type::ExpoInOut},
                      Family{"Elastic", Type::ElasticIn, Type::ElasticOut, Type::ElastinInOut},
                      Family{"Back", Type::BackIn, Type::BackOut, Type::BackInOut},
                      Family{"Bounce", Type::BounceIn, Type::BounceOut, Type::BounceInOut}),
    [](const auto& info) { return info.param.name; });

// A progress and the value worked out for it by hand, independent of the other curves.
struct PointCase {
    Type type;
    float p;
    float expected;
};

void PrintTo(const PointCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "type", c.type, "p", c.p, "expected", c.expected);
}

class KnownPoints : public ::testing::TestWithParam<PointCase> {};

TEST_P(KnownPoints, MatchTheirFormulas) {
    EXPECT_NEAR(Ease::Interpolate(GetParam().p, GetParam().type), GetParam().expected, 1e-6f);
}

// Some of the sums: BounceOut at 0.25 is 7.5625 * 0.0625 = 0.47265625, CircIn at 0.6 is 1 - sqrt(1
// - 0.36) = 0.2, ExpoIn at 0.9 is 2^-1 = 0.5, and BackIn at 0.5 is 0.125 - 0.5 * sin(pi / 2) =
// -0.375. The last one shows that a curve may leave the range from 0 to 1, so results must not be
// clamped.
INSTANTIATE_TEST_SUITE_P(
    Points, KnownPoints,
    ::testing::Values(PointCase{Type::BounceOut, 0.25f, 0.47265625f},
                      PointCase{Type::BounceOut, 0.5f, 0.71875f},
                      PointCase{Type::BounceOut, 0.8f, 0.91224377f},
                      PointCase{Type::BounceOut, 0.95f, 0.973f}, PointCase{Type::Linear, 0.3f, 0.3f},
                      PointCase{Type::QuadIn, 0.5f, 0.25f}, PointCase{Type::CubicIn, 0.5f, 0.125f},
                      PointCase{Type::QuartIn, 0.5f, 0.0625f}, PointCase{Type::QuintIn, 0.5f, 0.03125f},
                      PointCase{Type::SineOut, 0.5f, 0.70710677f}, PointCase{Type::CircIn, 0.6f, 0.2f},
                      PointCase{Type::ExpoIn, 0.9f, 0.5f}, PointCase{Type::BackIn, 0.5f, -0.375f},
                      PointCase{Type::ElasticIn, 0.9f, -0.22699525f}));

// Compared exactly, because the helpers and the types must not drift apart even by rounding.
TEST(EaseHelpers, BounceHelpersAreTheBounceTypes) {
    for (float p : {0.1f, 0.4f, 0.6f, 0.85f, 0.97f}) {
        EXPECT_EQ(Ease::BounceEaseIn(p), Ease::Interpolate(p, Type::BounceIn));
        EXPECT_EQ(Ease::BounceEaseOut(p), Ease::Interpolate(p, Type::BounceOut));
        EXPECT_EQ(Ease::BounceEaseInOut(p), Ease::Interpolate(p, Type::BounceInOut));
    }
}

// The values 31 and -1 lie just beyond the two ends of the enumeration. Both must fall back to
// returning the progress unchanged.
TEST(EaseHelpers, AValueOutsideTheEnumerationIsLinear) {
    EXPECT_EQ(Ease::Interpolate(0.3f, static_cast<Type>(31)), 0.3f);
    EXPECT_EQ(Ease::Interpolate(0.3f, static_cast<Type>(-1)), 0.3f);
}

// --- curves -------------------------------------------------------------------------------------------

struct CurveCase {
    float time;
    float expected;
};

void PrintTo(const CurveCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "time", c.time, "expected", c.expected);
}

class CurveEvaluation : public ::testing::TestWithParam<CurveCase> {};

// The keys are passed latest first, so the curve has to order them by time itself. At 1.5 the
// position between the keys is 0.25, the eased share 3 * 0.0625 - 2 * 0.015625 = 0.15625, and the
// value 2 + 4 * 0.15625 = 2.625. Times before the first key or after the last one give the value
// of that key.
TEST_P(CurveEvaluation, HoldsItsEndsAndFollowsItsTangents) {
    // Flat tangents: an ease-in-out from (1, 2) to (3, 6); the middle is the average.
    const Engine::Curve curve({{3.0f, 6.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(GetParam().time), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Times, CurveEvaluation,
                         ::testing::Values(CurveCase{0.0f, 2.0f}, CurveCase{1.0f, 2.0f},
                                           CurveCase{1.5f, 2.625f}, CurveCase{2.0f, 4.0f},
                                           CurveCase{2.5f, 5.375f}, CurveCase{3.0f, 6.0f},
                                           CurveCase{9.0f, 6.0f}));

// The line rises by 2 per second, so 1.3 gives 2.6. A curve without keys must answer 0 for both
// its value and its last time.
TEST(EasingCurves, ALineIsStraightAndAnEmptyCurveIsZero) {
    const auto line = Engine::Curve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.3f), 2.6f);
    EXPECT_EQ(line.LastKeyTime(), 2.0f);
    EXPECT_EQ(Engine::Curve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(Engine::Curve().LastKeyTime(), 0.0f);
}

// --- named curves -------------------------------------------------------------------------------------

Velora::EasingSettings Settings() {
    Velora::EasingSettings settings;
    settings.customEasingFunctions.emplace_back("double", Engine::Curve::Linear(0.0f, 0.0f, 2.0f, 4.0f));
    settings.customEasingFunctions.emplace_back("flat", Engine::Curve::Linear(0.0f, 0.5f, 1.0f, 0.5f));
    // A second curve under a name already taken. The expected values below hold for the first one,
    // so the earlier entry must win.
    settings.customEasingFunctions.emplace_back("double", Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 9.0f));
    return settings;
}

TEST_F(TweenFixture, ANamedCurveIsStretchedOverTheProgress) {
    const auto settings = Settings();
    Ease::Initialise(&settings);
    const auto function = Ease::GetCustomEasingFunction("double");
    // The curve lasts 2 s, so progress 0.25 reads it at 0.5 s, where it is 1. The later duplicate
    // would give 2.25.
    EXPECT_FLOAT_EQ(function->Interpolate(0.25f), 1.0f);
    EXPECT_FLOAT_EQ(function->Interpolate(1.0f), 4.0f);
    // A lookup by hash must find the same curve as one by name.
    EXPECT_EQ(Ease::GetCustomEasingFunction(Ease::NameHash("flat"))->Interpolate(0.9f), 0.5f);
    EXPECT_TRUE(logs.Entries().empty());
}

struct MissingCase {
    std::string name;
    bool byHash;
    // A lookup by name can quote the name in its message, while one by hash has just the number
    // and leaves it out.
    std::string message;
};

void PrintTo(const MissingCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "byHash", c.byHash, "message", c.message);
}

// TweenFixture already is a test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second test base.
class MissingCurve : public TweenFixture, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingCurve, LogsTheErrorAndEasesInAStraightLine) {
    const auto settings = Settings();
    Ease::Initialise(&settings);
    const MissingCase& c = GetParam();
    const auto function = c.byHash ? Ease::GetCustomEasingFunction(Ease::NameHash(c.name))
                                   : Ease::GetCustomEasingFunction(c.name);
    // One failed lookup logs once. Stopping here on another count also protects the indexing
    // below.
    ASSERT_EQ(logs.Entries().size(), 1u);
    EXPECT_EQ(logs.Entries()[0].text, c.message);
    EXPECT_EQ(logs.Entries()[0].level, Engine::LogLevel::Error);

    // The fallback must be usable by a tween and not merely be non-null: after one Tick the object
    // has moved a quarter of the way.
    Engine::SceneObject& target = MakeObject();
    Velora::TransformTweenCases::DOLocalMove(target, {1.0f, 0.0f, 0.0f}, 1.0f)->SetCustomEasing(function);
    Tick();
    EXPECT_FLOAT_EQ(target.GetTransform().LocalPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(function->Interpolate(0.6f), 0.6f);
}

INSTANTIATE_TEST_SUITE_P(Lookups, MissingCurve,
                         ::testing::Values(MissingCase{"ghost", false,
                                                       "[Tween]: Custom easing ghost is missing!"},
                                           MissingCase{"ghost", true, "[Tween]: Custom easing is missing!"},
                                           MissingCase{"", false, "[Tween]: Custom easing  is missing!"}));

TEST_F(TweenFixture, InitialisingWithoutSettingsForgetsEarlierCurves) {
    const auto settings = Settings();
    Ease::Initialise(&settings);
    Ease::Initialise(nullptr);
    // The forgotten curve would give 1 here; the straight line gives 0.25.
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("double")->Interpolate(0.25f), 0.25f);
    EXPECT_EQ(logs.Count("[Tween]: Custom easing double is missing!"), 1u);
}

// Uses no fixture because it needs two runtimes, one after the other. The inner block ends the
// first before the second is made, and the capture is declared outside so that it records both.
TEST(NamedCurves, AFreshRuntimeStartsWithoutThem) {
    Engine::LogCapture logs;
    {
        Engine::HeadlessPlatform platform;
        Engine::Runtime runtime(platform);
        const auto settings = Settings();
        Ease::Initialise(&settings);
        // Proves that the curve was there in the first runtime. Otherwise the check below would
        // pass without showing anything.
        ASSERT_FLOAT_EQ(Ease::GetCustomEasingFunction("double")->Interpolate(0.25f), 1.0f);
    }
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime(platform);
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("double")->Interpolate(0.25f), 0.25f);
    // The lookup in the first runtime succeeded, so the single message comes from the second.
    EXPECT_EQ(logs.Count("[Tween]: Custom easing double is missing!"), 1u);
}

TEST_F(TweenFixture, ACurveEasingIsStretchedOverTheCase) {
    Engine::SceneObject& target = MakeObject();
    // Authored over two seconds, reaching 1 at its last key.
    const Engine::Curve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f, 0.0f}});
    // The case takes 1 s and the curve 2 s. Two ticks are progress 0.5, read at curve time 1,
    // where the value is 0.5, so x is 4 * 0.5 = 2. The third tick reads curve time 1.5, with the
    // value 0.84375, and x is 3.375.
    Velora::TransformTweenCases::DOLocalMove(target, {4.0f, 0.0f, 0.0f}, 1.0f)->SetCurveEasing(curve);
    Ticks(2);
    EXPECT_FLOAT_EQ(target.GetTransform().LocalPosition().x, 2.0f);
    Tick();
    EXPECT_FLOAT_EQ(target.GetTransform().LocalPosition().x, 4.0f * curve.Evaluate(1.5f));
}

} // namespace
