/*
 * Turns progress into eased values from two sources. Built-in formulas sit in a table made on
 * first use and indexed by the numeric value of Type. Named curves live in per-run state that
 * Initialise refills from the settings, and are found by name hash; an unknown one logs an error
 * and yields a default curve, so lookups also work before Initialise. Both kinds are handed out
 * behind the same interface. The formulas do not clamp, so callers keep progress within 0 to 1.
 */
#include "velora/tween/Ease.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "velora/tween/EasingSettings.h"

#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velora {

namespace {

constexpr float PI = Ease::PI;
constexpr float HALF_PI = Ease::HALF_PI;

float Linear(float p) {
    return p;
}
float QuadIn(float p) {
    return p * p;
}
float QuadOut(float p) {
    return -(p * (p - 2.0f));
}
// Slow at both ends despite the name. The two parabolas meet at the middle: at 0.5 the first gives
// 2 * 0.25 = 0.5 and the second 2 - 0.5 - 1 = 0.5.
float QuadOutIn(float p) {
    return p < 0.5f ? 2.0f * p * p : (4.0f * p) - (2.0f * p * p) - 1.0f;
}
float CubicIn(float p) {
    return p * p * p;
}
float CubicOut(float p) {
    const float f = p - 1.0f;
    return f * f * f + 1.0f;
}
float CubicInOut(float p) {
    if (p < 0.5f)
        return 4.0f * p * p * p;
    // f runs from -1 to 0 over the second half, so its cube rises to meet 1: p = 0.75 gives f =
    // -0.5 and 0.5 * -0.125 + 1 = 0.9375.
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}
float QuartIn(float p) {
    return p * p * p * p;
}
float QuartOut(float p) {
    const float f = p - 1.0f;
    // The factor (1 - p) is -f and supplies the minus sign an even power lacks: at p = 0.5 this is
    // -0.125 * 0.5 + 1 = 0.9375.
    return f * f * f * (1.0f - p) + 1.0f;
}
float QuartInOut(float p) {
    if (p < 0.5f)
        return 8.0f * p * p * p * p;
    const float f = p - 1.0f;
    return -8.0f * f * f * f * f + 1.0f;
}
float QuintIn(float p) {
    return p * p * p * p * p;
}
float QuintOut(float p) {
    const float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}
float QuintInOut(float p) {
    if (p < 0.5f)
        return 16.0f * p * p * p * p * p;
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}
float SineIn(float p) {
    return std::sin((p - 1.0f) * HALF_PI) + 1.0f;
}
float SineOut(float p) {
    return std::sin(p * HALF_PI);
}
float SineInOut(float p) {
    return 0.5f * (1.0f - std::cos(p * PI));
}
// Needs p within -1 to 1: beyond that the root's argument is negative and the result is NaN.
float CircIn(float p) {
    return 1.0f - std::sqrt(1.0f - p * p);
}
float CircOut(float p) {
    return std::sqrt((2.0f - p) * p);
}
float CircInOut(float p) {
    if (p < 0.5f)
        return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
    // The product under the root goes from 0 at p = 0.5 to 1 at p = 1, so the result runs from 0.5
    // to 1.
    return 0.5f * (std::sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f);
}
float ExpoIn(float p) {
    // The power never reaches zero: at p = 0 it would give 2^-10, about 0.001, so the start is
    // returned exactly.
    return p == 0.0f ? p : std::exp2(10.0f * (p - 1.0f));
}
float ExpoOut(float p) {
    return p == 1.0f ? p : 1.0f - std::exp2(-10.0f * p);
}
float ExpoInOut(float p) {
    // Both ends are returned as they are, since the exponentials would miss 0 and 1 by about
    // 0.0005.
    if (p == 0.0f || p == 1.0f)
        return p;
    if (p < 0.5f)
        return 0.5f * std::exp2((20.0f * p) - 10.0f);
    return -0.5f * std::exp2((-20.0f * p) + 10.0f) + 1.0f;
}
// A sine whose swing grows with p. It passes below 0 on the way and ends on 1, because 13 quarter
// turns leave the sine at its peak.
float ElasticIn(float p) {
    return std::sin(13.0f * HALF_PI * p) * std::exp2(10.0f * (p - 1.0f));
}
float ElasticOut(float p) {
    return std::sin(-13.0f * HALF_PI * (p + 1.0f)) * std::exp2(-10.0f * p) + 1.0f;
}
float ElastinInOut(float p) {
    if (p < 0.5f)
        return 0.5f * std::sin(13.0f * HALF_PI * (2.0f * p)) * std::exp2(10.0f * ((2.0f * p) - 1.0f));
    // The sine starts this half at -1, so (-1 + 2) * 0.5 = 0.5 joins the first half; at p = 1 it
    // is zero, leaving 1.
    return 0.5f * (std::sin(-13.0f * HALF_PI * (2.0f * p)) * std::exp2(-10.0f * (2.0f * p - 1.0f)) + 2.0f);
}
// Pulls back before moving forward: at p = 0.5 the value is 0.125 - 0.5 = -0.375, so users must
// accept results outside 0 to 1.
float BackIn(float p) {
    return p * p * p - p * std::sin(p * PI);
}
float BackOut(float p) {
    const float f = 1.0f - p;
    return 1.0f - (f * f * f - f * std::sin(f * PI));
}
float BackInOut(float p) {
    if (p < 0.5f) {
        const float f = 2.0f * p;
        return 0.5f * (f * f * f - f * std::sin(f * PI));
    }
    // f falls from 1 to 0 here, which plays the pull-back mirrored as an overshoot: p = 0.75 gives
    // f = 0.5 and 0.5 * 1.375 + 0.5 = 1.1875.
    const float f = 1.0f - (2.0f * p - 1.0f);
    return 0.5f * (1.0f - (f * f * f - f * std::sin(f * PI))) + 0.5f;
}

using EasingFormula = float (*)(float);

/// A built-in easing: one formula behind the common interface.
class FormulaEasingFunction final : public Ease::IEasingFunction {
public:
    explicit FormulaEasingFunction(EasingFormula formula) : formula(formula) {}
    float Interpolate(float p) const override { return formula(p); }

private:
    EasingFormula formula;
};

using FunctionTable = std::array<std::shared_ptr<const Ease::IEasingFunction>, Ease::TYPES_COUNT>;

const FunctionTable& BuiltInFunctions() {
    // Built once and kept for the rest of the process, which lets GetFunction return references
    // into it.
    static const FunctionTable table = [] {
        // The order must match Ease::Type entry by entry, as the enumerator's value is the index.
        // Too short a list would still compile and leave null formulas at the end.
        const std::array<EasingFormula, Ease::TYPES_COUNT> formulas = {Linear,
                                                                       QuadIn,
                                                                       QuadOut,
                                                                       QuadOutIn,
                                                                       CubicIn,
                                                                       CubicOut,
                                                                       CubicInOut,
                                                                       QuartIn,
                                                                       QuartOut,
                                                                       QuartInOut,
                                                                       QuintIn,
                                                                       QuintOut,
                                                                       QuintInOut,
                                                                       SineIn,
                                                                       SineOut,
                                                                       SineInOut,
                                                                       CircIn,
                                                                       CircOut,
                                                                       CircInOut,
                                                                       ExpoIn,
                                                                       ExpoOut,
                                                                       ExpoInOut,
                                                                       ElasticIn,
                                                                       ElasticOut,
                                                                       ElastinInOut,
                                                                       BackIn,
                                                                       BackOut,
                                                                       BackInOut,
                                                                       Ease::BounceEaseIn,
                                                                       Ease::BounceEaseOut,
                                                                       Ease::BounceEaseInOut};
        FunctionTable functions;
        for (size_t i = 0; i < formulas.size(); ++i)
            functions[i] = std::make_shared<FormulaEasingFunction>(formulas[i]);
        return functions;
    }();
    return table;
}

struct EaseState {
    std::vector<std::shared_ptr<const CustomEasingFunction>> customEasingFunctions;
    // Name hash to position in customEasingFunctions; the two containers are only valid together.
    std::unordered_map<int32_t, size_t> customEasingFunctionsLink;
    std::shared_ptr<const CustomEasingFunction> defaultEasingFunction =
        std::make_shared<CustomEasingFunction>("default", Engine::Curve::Linear01());
};

// Named curves belong to one run: a fresh runtime starts without them.
EaseState& State() {
    return Engine::RunState<EaseState>();
}

// Gives null for an unknown hash and logs nothing, leaving the error and the default to the public
// lookups.
std::shared_ptr<const Ease::IEasingFunction> FindCustom(int32_t hash) {
    const EaseState& state = State();
    const auto it = state.customEasingFunctionsLink.find(hash);
    if (it == state.customEasingFunctionsLink.end())
        return nullptr;
    return state.customEasingFunctions[it->second];
}

} // namespace

void Ease::Initialise(const EasingSettings* easingSettings) {
    EaseState& state = State();
    // Both containers are emptied together, so no old index can point into the new list. Curves
    // already handed out live on through their shared pointers.
    state.customEasingFunctionsLink.clear();
    state.customEasingFunctions.clear();
    if (easingSettings == nullptr)
        return;
    for (const CustomEasingFunction& function : easingSettings->customEasingFunctions) {
        const size_t index = state.customEasingFunctions.size();
        // The curve is copied, so the settings object need not outlive this call.
        state.customEasingFunctions.push_back(std::make_shared<CustomEasingFunction>(function));
        // emplace keeps an existing entry, so a later curve with the same hash stays in the list
        // but cannot be looked up, even if its name differs.
        state.customEasingFunctionsLink.emplace(NameHash(function.Name()), index);
    }
}

const std::shared_ptr<const Ease::IEasingFunction>& Ease::GetFunction(Type type) {
    const auto index = static_cast<int32_t>(type);
    const FunctionTable& table = BuiltInFunctions();
    // Out-of-range values, such as -1 or 31, fall back to index 0, which is Linear.
    return table[index >= 0 && index < TYPES_COUNT ? static_cast<size_t>(index) : 0];
}

float Ease::Interpolate(float p, Type type) {
    return GetFunction(type)->Interpolate(p);
}

std::shared_ptr<const Ease::IEasingFunction> Ease::GetCustomEasingFunction(std::string_view name) {
    if (auto function = FindCustom(NameHash(name)))
        return function;
    Engine::Log::Error("[Tween]: Custom easing " + std::string(name) + " is missing!");
    return State().defaultEasingFunction;
}

std::shared_ptr<const Ease::IEasingFunction> Ease::GetCustomEasingFunction(int32_t hash) {
    if (auto function = FindCustom(hash))
        return function;
    Engine::Log::Error("[Tween]: Custom easing is missing!");
    return State().defaultEasingFunction;
}

int32_t Ease::NameHash(std::string_view name) {
    // 32-bit FNV-1a over the name's bytes: a run-time key only, never stored.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Where char is signed, a byte above 127 would sign-extend and flip the upper 24 bits too;
        // the cast keeps the value within 0 to 255.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

float Ease::BounceEaseIn(float p) {
    // Bounce-out played backwards and upside down, so the small bounces come first.
    return 1.0f - BounceEaseOut(1.0f - p);
}

float Ease::BounceEaseOut(float p) {
    // Four parabolas that meet at 1, the floor of the bounce: at p = 4/11 the first gives 121 *
    // (16/121) / 16 = 1, and the next starts from there, dips to 0.7 at 6/11 and is back at 1 by
    // 8/11. A changed coefficient or limit would make the motion jump.
    if (p < 4.0f / 11.0f)
        return (121.0f * p * p) / 16.0f;
    if (p < 8.0f / 11.0f)
        return (363.0f / 40.0f * p * p) - (99.0f / 10.0f * p) + 17.0f / 5.0f;
    if (p < 9.0f / 10.0f)
        return (4356.0f / 361.0f * p * p) - (35442.0f / 1805.0f * p) + 16061.0f / 1805.0f;
    return (54.0f / 5.0f * p * p) - (513.0f / 25.0f * p) + 268.0f / 25.0f;
}

float Ease::BounceEaseInOut(float p) {
    if (p < 0.5f)
        return 0.5f * BounceEaseIn(p * 2.0f);
    // Each half is squeezed to half the time and height. At p = 0.5 this branch gives 0.5 * 0 +
    // 0.5 = 0.5, where the first half ends.
    return 0.5f * BounceEaseOut(p * 2.0f - 1.0f) + 0.5f;
}

} // namespace Velora
