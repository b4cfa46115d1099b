/*
 * Shows how a colour looks under a colour-vision deficiency and how far apart two colours are.
 * Both start by decoding sRGB to linear light; a simulated colour is encoded back, so it can go
 * straight into the difference. Channels run from 0 to 255 as doubles and are not rounded on the
 * way, and nothing is kept between calls.
 */
#include "ColourVision.h"

#include <algorithm>
#include <cmath>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0.
constexpr Matrix PROTANOPIA{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// Each row of these matrices sums to 1 within rounding, so greys stay grey.
constexpr Matrix DEUTERANOPIA{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix TRITANOPIA{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

double ToLinear(double channel) {
    const double c = channel / 255.0;
    // Channel 10 (0.0392) still takes the straight segment, 11 (0.0431) the power curve.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double ToEncoded(double linear) {
    // The matrices can leave the 0 to 1 range: pure green under protanopia gives a red of 1.05 and
    // a blue of -0.05, which become 255 and 0.
    const double c = std::clamp(linear, 0.0, 1.0);
    return 255.0 * (c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055);
}

double LabCurve(double t) {
    constexpr double EPSILON = 216.0 / 24389.0;
    constexpr double KAPPA = 24389.0 / 27.0;
    // The two branches meet at EPSILON, where KAPPA * t is 8 and both give 6/29.
    return t > EPSILON ? std::cbrt(t) : (KAPPA * t + 16.0) / 116.0;
}

} // namespace

ColourVision::Rgb ColourVision::Simulate(const Rgb& srgb, Deficiency deficiency) {
    if (deficiency == Deficiency::None)
        return srgb;
    const Matrix& m = deficiency == Deficiency::Protanopia     ? PROTANOPIA
                      : deficiency == Deficiency::Deuteranopia ? DEUTERANOPIA
                                                               : TRITANOPIA;
    const std::array<double, 3> linear{ToLinear(srgb[0]), ToLinear(srgb[1]), ToLinear(srgb[2])};
    Rgb seen{};
    for (size_t row = 0; row < 3; ++row)
        seen[row] = ToEncoded(m[row][0] * linear[0] + m[row][1] * linear[1] + m[row][2] * linear[2]);
    return seen;
}

ColourVision::Lab ColourVision::ToLab(const Rgb& srgb) {
    const double r = ToLinear(srgb[0]);
    const double g = ToLinear(srgb[1]);
    const double b = ToLinear(srgb[2]);
    // Dividing by the white point brings white to x = y = z = 1, hence L 100 with a and b 0; its Y
    // is already 1 and needs no division.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = LabCurve(x);
    const double fy = LabCurve(y);
    const double fz = LabCurve(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double ColourVision::DeltaE(const Rgb& a, const Rgb& b) {
    const Lab la = ToLab(a);
    const Lab lb = ToLab(b);
    return std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) +
                     (la[2] - lb[2]) * (la[2] - lb[2]));
}

const char* ColourVision::Name(Deficiency deficiency) {
    switch (deficiency) {
    case Deficiency::None:
        return "normal";
    case Deficiency::Protanopia:
        return "protanopia";
    case Deficiency::Deuteranopia:
        return "deuteranopia";
    case Deficiency::Tritanopia:
        return "tritanopia";
    }
    // Reached only by a value outside the enumerators.
    return "";
}
