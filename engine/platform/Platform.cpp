/*
 * Supplies default answers derived from the screen size, and the public calls that check or store
 * a value before passing it to a back-end's virtual hook.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/WebAddress.h"
#include "engine/runtime/Log.h"

namespace Engine {

ScreenOrientation Platform::Orientation() const {
    const glm::ivec2 size = ScreenSize();
    // A square screen counts as portrait; size alone cannot tell the upside-down or right-hand
    // orientations apart.
    return size.y >= size.x ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

PixelRect Platform::SafeArea() const {
    const glm::ivec2 size = ScreenSize();
    return {0, 0, size.x, size.y};
}

void Platform::Vibrate(int64_t milliseconds) {
    if (milliseconds > 0)
        StartVibration(milliseconds);
}

bool Platform::OpenURL(std::string_view address) {
    // The reason doubles as the verdict: empty means accepted, anything else goes into the log.
    if (const std::string_view reason = WebAddress::Refusal(address); !reason.empty()) {
        Log::Error("[Platform]: Refused to open the web address \"" + WebAddress::Printable(address) +
                   "\": " + std::string(reason) + ".");
        return false;
    }
    if (!LaunchBrowser(std::string(address))) {
        Log::Error("[Platform]: Could not open the web address \"" + WebAddress::Printable(address) + "\".");
        return false;
    }
    return true;
}

void Platform::SetSleepTimeout(int value) {
    // Stored before the hook runs, so a back-end that reads SleepTimeout there sees the new value.
    sleepTimeout = value;
    ApplySleepTimeout(value);
}

void Platform::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
    ApplyTargetFrameRate(framesPerSecond);
}

} // namespace Engine
