/*
 * Holds injected pointer events until the next poll appends them, in order, to the caller's list
 * and empties the queue. Orientation and safe area come from the value set, or from the base
 * Platform while none is set. Vibrations and web addresses are only recorded, and an address
 * refused for want of a browser leaves no record.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

namespace Engine {

HeadlessPlatform::HeadlessPlatform(float frameTime, glm::ivec2 screenSize)
    : frameTime(frameTime), screen(screenSize) {}

void HeadlessPlatform::PollPointerEvents(std::vector<PointerEvent>& out) {
    out.insert(out.end(), queued.begin(), queued.end());
    queued.clear();
}

void HeadlessPlatform::PointerDown(glm::vec2 position, int id, bool touch) {
    queued.push_back({PointerEvent::Type::Down, position, id, touch});
}

void HeadlessPlatform::PointerMove(glm::vec2 position, int id, bool touch) {
    queued.push_back({PointerEvent::Type::Move, position, id, touch});
}

void HeadlessPlatform::PointerUp(glm::vec2 position, int id, bool touch) {
    queued.push_back({PointerEvent::Type::Up, position, id, touch});
}

} // namespace Engine

namespace Engine {

ScreenOrientation HeadlessPlatform::Orientation() const {
    return orientation.value_or(Platform::Orientation());
}

PixelRect HeadlessPlatform::SafeArea() const {
    return safeArea.value_or(Platform::SafeArea());
}

void HeadlessPlatform::StartVibration(int64_t milliseconds) {
    ++vibrationCount;
    // Dropping the oldest before adding keeps the size at the limit: after 65 calls the list holds
    // calls 2 to 65, while vibrationCount reads 65.
    if (vibrations.size() == RECENT_VIBRATIONS)
        vibrations.erase(vibrations.begin());
    vibrations.push_back(milliseconds);
}

bool HeadlessPlatform::LaunchBrowser(const std::string& address) {
    if (!browserAvailable)
        return false;
    openedAddresses.push_back(address);
    return true;
}

} // namespace Engine
