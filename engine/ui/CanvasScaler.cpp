#include "engine/ui/CanvasScaler.h"

#include "engine/scene/LayoutRevision.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CanvasScaler::SetReferenceResolution(glm::vec2 value) {
    referenceResolution = value;
    LayoutRevision::Advance();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    matchWidthOrHeight = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    LayoutRevision::Advance();
}

void CanvasScaler::SetMatchMode(ScreenMatchMode value) {
    matchMode = value;
    LayoutRevision::Advance();
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const {
    if (!(screenSize.x > 0.0f && screenSize.y > 0.0f && referenceResolution.x > 0.0f &&
          referenceResolution.y > 0.0f))
        return 1.0f;
    const float byWidth = screenSize.x / referenceResolution.x;
    const float byHeight = screenSize.y / referenceResolution.y;
    if (matchMode == ScreenMatchMode::Expand)
        return std::min(byWidth, byHeight);
    if (matchMode == ScreenMatchMode::Shrink)
        return std::max(byWidth, byHeight);
    const float logWidth = std::log2(byWidth);
    const float logHeight = std::log2(byHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor() const {
    return ScaleFactorFor(Canvas::ScreenSize());
}

} // namespace Engine
