#pragma once

#include <array>

/// Colour-vision deficiency simulation and colour difference, for checking what screenshots show: the
/// Machado, Oliveira and Fernandes (2009) matrices at severity 1.0, applied to linear RGB, and the
/// CIE76 difference in CIELAB (D65).
struct ColourVision {
    enum class Deficiency { None, Protanopia, Deuteranopia, Tritanopia };
    /// 8-bit sRGB.
    using Rgb = std::array<double, 3>;
    using Lab = std::array<double, 3>;

    /// How someone with the deficiency sees the colour, as 8-bit sRGB.
    static Rgb Simulate(const Rgb& srgb, Deficiency deficiency);
    static Lab ToLab(const Rgb& srgb);
    /// CIE76 difference of two sRGB colours.
    static double DeltaE(const Rgb& a, const Rgb& b);
    static const char* Name(Deficiency deficiency);
};
