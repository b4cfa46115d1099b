/*
 * Turns a screen size into a scale by comparing it with the reference resolution. ScaleFactor does
 * not look at whether the scaler is enabled or on a root canvas; Canvas::ScaleFactor makes those
 * checks.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/scene/LayoutRevision.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Only a real change counts as a layout change: fitters set these every frame.
void CanvasScaler::SetReferenceResolution(glm::vec2 value) {
    if (value == referenceResolution)
        return;
    referenceResolution = value;
    LayoutRevision::Advance();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    const float match = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (match == matchWidthOrHeight)
        return;
    matchWidthOrHeight = match;
    LayoutRevision::Advance();
}

void CanvasScaler::SetMatchMode(ScreenMatchMode value) {
    if (value == matchMode)
        return;
    matchMode = value;
    LayoutRevision::Advance();
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const {
    // The negated form also catches NaN, and both ratios are positive afterwards, as log2 needs.
    if (!(screenSize.x > 0.0f && screenSize.y > 0.0f && referenceResolution.x > 0.0f &&
          referenceResolution.y > 0.0f))
        return 1.0f;
    const float byWidth = screenSize.x / referenceResolution.x;
    const float byHeight = screenSize.y / referenceResolution.y;
    // A 2160x1920 screen against 1080x1920 has ratios 2 and 1: Expand gives 1, Shrink 2.
    if (matchMode == ScreenMatchMode::Expand)
        return std::min(byWidth, byHeight);
    if (matchMode == ScreenMatchMode::Shrink)
        return std::max(byWidth, byHeight);
    const float logWidth = std::log2(byWidth);
    const float logHeight = std::log2(byHeight);
    // Ratios 1 and 4 have logarithms 0 and 2, so a match of 0.5 gives exp2(1) = 2, where a plain
    // average would give 2.5.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor() const {
    return ScaleFactorFor(Canvas::ScreenSize());
}

} // namespace Engine
