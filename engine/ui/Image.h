#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <utility>

namespace Engine {

/// A sprite drawn in its rectangle, tinted by the colour. A filled image shows only a fraction of the
/// sprite, swept from an origin: across horizontally, or round a full circle (a countdown ring).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Radial360 };
    /// Fill origins of the horizontal method.
    enum class OriginHorizontal { Left, Right };
    /// Fill origins of the radial method.
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value) { sprite = std::move(value); }
    Type GetType() const { return type; }
    void SetType(Type value) { type = value; }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    /// One of OriginHorizontal or Origin360, by the fill method, as a number.
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value) { fillOrigin = value; }
    void SetFillOrigin(OriginHorizontal value) { fillOrigin = static_cast<int>(value); }
    void SetFillOrigin(Origin360 value) { fillOrigin = static_cast<int>(value); }
    /// Radial fills sweep clockwise from the origin when true.
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }
    /// The shown fraction of a filled image, 0 to 1.
    float FillAmount() const { return fillAmount; }
    /// Clamped to [0, 1]; not a number counts as 0.
    void SetFillAmount(float value);
    /// Keeps the sprite's width-to-height ratio inside the rectangle instead of stretching it.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    /// The part of a rectangle (in the element's own space) that the sprite covers: all of it, or with
    /// the aspect kept, the largest part of the sprite's shape, placed by the pivot along the spare side.
    Rect DrawRect(const Rect& rect, glm::vec2 pivot) const;

private:
    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
};

} // namespace Engine
