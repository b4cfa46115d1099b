#pragma once

#include "engine/math/MathUtils.h"

#include <span>
#include <vector>

namespace Engine {

/// A colour ramp over [0, 1]: colour keys give red, green and blue, alpha keys give alpha, each
/// interpolated on its own. Before the first key and after the last the end values hold.
class Gradient {
public:
    /// A colour (its alpha is ignored) at a time in [0, 1].
    struct ColorKey {
        Color color{1.0f};
        float time = 0.0f;
    };
    /// An alpha at a time in [0, 1].
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };
    /// Blend mixes neighbouring keys; Fixed gives each key's value from the previous key's time up to
    /// its own, without mixing.
    enum class Mode { Blend, Fixed };

    /// Opaque white everywhere.
    Gradient() = default;
    /// From one colour (alpha included) at 0 to another at 1.
    Gradient(const Color& start, const Color& end);

    /// Replaces the keys; each list is sorted by time and its times clamped to [0, 1].
    void SetKeys(std::span<const ColorKey> colors, std::span<const AlphaKey> alphas);
    const std::vector<ColorKey>& ColorKeys() const { return colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return alphaKeys; }

    Mode GetMode() const { return mode; }
    void SetMode(Mode value) { mode = value; }

    /// The colour at t (clamped to [0, 1]); opaque white channels where a list has no keys.
    Color Evaluate(float t) const;

private:
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
    Mode mode = Mode::Blend;
};

} // namespace Engine
