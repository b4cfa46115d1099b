#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

class RectTransform;

/// Lets a finger drag a tall content element up and down inside its viewport. The content hangs from the
/// viewport's top (anchor and pivot at the top), its anchored y the scrolled distance, kept between 0 and
/// the part of the content below the viewport. A press turns into a drag only once the finger has moved
/// by the drag threshold, so a tap still reaches the element under it.
class ScrollRect final : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    /// Canvas units the finger moves before a press scrolls.
    float dragThreshold = 24.0f;

    /// Whether a drag scrolls; a locked scroll stays where it is.
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    /// How far the content is scrolled, in canvas units from the top.
    float ScrollOffset() const;
    /// The furthest the content scrolls: its height beyond the viewport's, or 0.
    float MaxScrollOffset() const;
    /// Scrolls back to the top.
    void ScrollToTop();
    /// True from the moment the current (or last) press began to scroll until the next press: a click
    /// that ends such a press is a drag's end, not a tap.
    bool DraggedThisPress() const { return dragged; }

protected:
    void Update() override;

private:
    void SetOffset(float offset);

    bool vertical = true;
    bool tracking = false;
    bool dragged = false;
    float pressY = 0.0f;
    float pressOffset = 0.0f;
};

} // namespace Engine
