#include "engine/ui/ScrollRect.h"

#include "engine/input/Pointer.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float ScrollRect::ScrollOffset() const {
    const RectTransform* rect = content.Get();
    return rect != nullptr ? rect->AnchoredPosition().y : 0.0f;
}

float ScrollRect::MaxScrollOffset() const {
    const RectTransform* rect = content.Get();
    const RectTransform* view = viewport.Get();
    if (rect == nullptr || view == nullptr)
        return 0.0f;
    return std::max(0.0f, rect->Rect().Height() - view->Rect().Height());
}

void ScrollRect::ScrollToTop() {
    ScrollTo(0.0f);
}

void ScrollRect::ScrollTo(float offset) {
    tracking = false;
    velocity = 0.0f;
    SetOffset(offset);
}

void ScrollRect::Glide(float seconds) {
    // Below this speed the glide would only creep a pixel now and then, which reads as jitter.
    constexpr float STOP_SPEED = 10.0f;
    if (velocity == 0.0f || seconds <= 0.0f)
        return;
    const float from = ScrollOffset();
    SetOffset(from + velocity * seconds);
    const float at = ScrollOffset();
    velocity *= std::pow(decelerationRate, seconds);
    if (std::abs(velocity) < STOP_SPEED || at == 0.0f || at == MaxScrollOffset())
        velocity = 0.0f;
}

void ScrollRect::SetOffset(float offset) {
    RectTransform* rect = content.Get();
    if (rect == nullptr)
        return;
    const glm::vec2 at = rect->AnchoredPosition();
    const float clamped = std::clamp(offset, 0.0f, MaxScrollOffset());
    if (at.y != clamped)
        rect->SetAnchoredPosition({at.x, clamped});
}

void ScrollRect::Update() {
    const RectTransform* view = viewport.Get();
    if (view == nullptr)
        return;
    const Pointer& pointer = Runtime::Get().GetPointer();
    // Screen pixels per canvas unit, from the viewport's size on screen.
    const Engine::Rect onScreen = view->WorldRect();
    const float local = view->Rect().Height();
    const float scale = local > 0.0f && onScreen.Height() > 0.0f ? onScreen.Height() / local : 1.0f;
    const float seconds = Time::UnscaledDeltaTime();
    if (pointer.WentDown()) {
        tracking = onScreen.Contains(pointer.Position());
        dragged = false;
        pressY = pointer.Position().y;
        pressOffset = ScrollOffset();
        // A finger on a gliding content catches it.
        if (tracking)
            velocity = 0.0f;
    }
    if (!tracking || !vertical) {
        if (inertia && vertical)
            Glide(seconds);
        return;
    }
    if (!pointer.IsHeld()) {
        tracking = false;
        return;
    }
    // Screen y grows upwards, as the offset does: a finger moving up scrolls the content up.
    const float moved = (pointer.Position().y - pressY) / scale;
    if (!dragged && std::abs(moved) >= dragThreshold)
        dragged = true;
    if (dragged) {
        const float before = ScrollOffset();
        SetOffset(pressOffset + moved);
        // The finger's speed, smoothed over a few frames so that one uneven frame does not fling.
        if (seconds > 0.0f) {
            const float speed = (ScrollOffset() - before) / seconds;
            velocity += (speed - velocity) * std::min(1.0f, seconds * 10.0f);
        }
    }
    if (pointer.Released()) {
        tracking = false;
        if (!inertia)
            velocity = 0.0f;
    }
}

} // namespace Engine
