#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace Velora {

struct EasingSettings;

/// The easing library: 31 fixed curves chosen by type, and named curves authored in easing settings.
class Ease {
public:
    /// The built-in easing curves.
    enum class Type : int32_t {
        Linear = 0,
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
        BounceIn,
        BounceOut,
        BounceInOut,
    };

    /// A curve that maps normalised progress to an eased value.
    class IEasingFunction {
    public:
        virtual ~IEasingFunction() = default;
        /// The eased value at progress p (0 at the start, 1 at the end).
        virtual float Interpolate(float p) const = 0;
    };

    /// Single-precision pi and half pi, as the formulas use them.
    static constexpr float PI = 3.1415927f;
    static constexpr float HALF_PI = 1.5707964f;
    /// Number of built-in types.
    static constexpr int32_t TYPES_COUNT = 31;

    /// Takes the named curves of the settings (none when null); the first curve of a name wins.
    static void Initialise(const EasingSettings* easingSettings);

    /// The built-in function of a type; a value outside the enumeration gives Linear.
    static const std::shared_ptr<const IEasingFunction>& GetFunction(Type type);
    /// The built-in function of a type at progress p.
    static float Interpolate(float p, Type type);

    /// The named curve, or the straight-line default with an error when there is none of that name.
    static std::shared_ptr<const IEasingFunction> GetCustomEasingFunction(std::string_view name);
    /// The named curve under a name hash, or the straight-line default with an error.
    static std::shared_ptr<const IEasingFunction> GetCustomEasingFunction(int32_t hash);
    /// The run-time key of a curve name.
    static int32_t NameHash(std::string_view name);

    /// The bounce curves, for modules that call them directly.
    static float BounceEaseIn(float p);
    /// The bounce-out curve in its closed polynomial form.
    static float BounceEaseOut(float p);
    /// Bounce in on the first half, out on the second.
    static float BounceEaseInOut(float p);
};

} // namespace Velora
