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
    /// Whether the content glides on after the finger lifts, slowing down, until it stops or meets an end.
    bool inertia = false;
    /// The share of its speed a gliding content keeps after one second.
    float decelerationRate = 0.135f;

    /// Whether a drag scrolls; a locked scroll stays where it is.
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    /// How far the content is scrolled, in canvas units from the top.
    float ScrollOffset() const;
    /// The furthest the content scrolls: its height beyond the viewport's, or 0.
    float MaxScrollOffset() const;
    /// Scrolls back to the top.
    void ScrollToTop();
    /// Scrolls to an offset, kept between the ends, and stops any glide.
    void ScrollTo(float offset);
    /// Canvas units a second the content moves: while dragged, the finger's smoothed speed; after, the
    /// glide's.
    float Velocity() const { return velocity; }
    /// True from the moment the current (or last) press began to scroll until the next press: a click
    /// that ends such a press is a drag's end, not a tap.
    bool DraggedThisPress() const { return dragged; }

protected:
    void Update() override;

private:
    void SetOffset(float offset);
    void Glide(float seconds);

    bool vertical = true;
    bool tracking = false;
    bool dragged = false;
    float pressY = 0.0f;
    float pressOffset = 0.0f;
    float velocity = 0.0f;
};

} // namespace Engine
