/*
 * Limits an image's fill fraction and fits its sprite's shape inside a rectangle.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Image::SetFillAmount(float value) {
    // Clamping alone would let a NaN through, since its comparisons are false.
    fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

Rect Image::DrawRect(const Rect& rect, glm::vec2 pivot) const {
    if (!preserveAspect || sprite == nullptr || sprite->Aspect() <= 0.0f || rect.size.y <= 0.0f ||
        rect.size.x <= 0.0f)
        return rect;
    const float spriteRatio = sprite->Aspect();
    Rect out = rect;
    if (spriteRatio > rect.size.x / rect.size.y) {
        // A 2:1 sprite in a 100 by 100 rectangle becomes 50 high, raised 25 by a pivot of 0.5.
        out.size.y = rect.size.x / spriteRatio;
        out.min.y += (rect.size.y - out.size.y) * pivot.y;
    } else {
        out.size.x = rect.size.y * spriteRatio;
        out.min.x += (rect.size.x - out.size.x) * pivot.x;
    }
    return out;
}

} // namespace Engine
