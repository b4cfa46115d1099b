#include "engine/platform/web/WebPlatform.h"

#include "engine/platform/sdl/SdlUrlOpener.h"
#include "engine/runtime/Log.h"

#include <emscripten/em_asm.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The page's element whose padding is the browser's safe-area insets (env(safe-area-inset-*)).
constexpr const char* SAFE_AREA_PROBE = "safe-area-probe";

enum Side { TOP, RIGHT, BOTTOM, LEFT };

// One inset in CSS pixels; 0 when the page has no probe.
double InsetOf(Side side) {
    // clang-format off
    return EM_ASM_DOUBLE({
        var probe = document.getElementById(UTF8ToString($0));
        if (!probe)
            return 0;
        var style = getComputedStyle(probe);
        var value = style[("paddingTop paddingRight paddingBottom paddingLeft").split(" ")[$1]];
        return parseFloat(value) || 0;
    }, SAFE_AREA_PROBE, static_cast<int>(side));
    // clang-format on
}

EM_BOOL OnVisibilityChange(int /*eventType*/, const EmscriptenVisibilityChangeEvent* event, void* platform) {
    Log::Info(event->hidden != 0 ? "[Web]: the page is hidden" : "[Web]: the page is shown");
    static_cast<WebPlatform*>(platform)->ReportPageVisible(event->hidden == 0);
    return EM_FALSE;
}

} // namespace

bool WebPlatform::Open(const SdlWindowSettings& settings) {
    if (!SdlPlatform::Open(settings))
        return false;
    // A hidden page gets no more frames, so what the game does on losing focus (saving) happens in the
    // browser's event itself.
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &OnVisibilityChange);
    // A visible page has the game's focus, whether or not the browser has sent the window a focus event
    // yet (a page opened in the background, or headless, gets none).
    EmscriptenVisibilityChangeEvent visibility{};
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS)
        ReportPageVisible(visibility.hidden == 0);
    // clang-format off
    onPhone = EM_ASM_INT({
        return (navigator.maxTouchPoints > 0 && matchMedia("(pointer: coarse)").matches) ? 1 : 0;
    }) != 0;
    // clang-format on
    return true;
}

void WebPlatform::ReportPageVisible(bool visible) {
    ReportFocus(visible);
}

PixelRect WebPlatform::SafeArea() const {
    const glm::ivec2 size = ScreenSize();
    if (size == safeAreaFor)
        return safeArea;
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const double scale = cssWidth > 0.0 ? size.x / cssWidth : 1.0;
    auto pixels = [scale](Side side) { return static_cast<int>(std::lround(InsetOf(side) * scale)); };
    const int top = pixels(TOP);
    const int right = pixels(RIGHT);
    const int bottom = pixels(BOTTOM);
    const int left = pixels(LEFT);
    safeArea = {left, bottom, std::max(size.x - left - right, 0), std::max(size.y - top - bottom, 0)};
    safeAreaFor = size;
    return safeArea;
}

void WebPlatform::StartVibration(int64_t milliseconds) {
    if (milliseconds <= 0)
        return;
    // clang-format off
    EM_ASM({
        if (navigator.vibrate)
            navigator.vibrate($0);
    }, static_cast<double>(milliseconds));
    // clang-format on
}

bool WebPlatform::LaunchBrowser(const std::string& address) {
    // Platform::OpenURL has checked the address; the same check again keeps this entry point safe alone.
    if (!SdlUrlOpener::IsWebAddress(address)) {
        Log::Warning("[Web]: refusing to open \"" + address + "\": only http and https addresses are opened");
        return false;
    }
    // The new tab gets no handle on this page.
    // clang-format off
    const int opened = EM_ASM_INT({
        var tab = window.open(UTF8ToString($0), "_blank");
        if (!tab)
            return 0;
        tab.opener = null;
        return 1;
    }, address.c_str());
    // clang-format on
    if (opened == 0)
        Log::Warning("[Web]: the browser did not open " + address + " (a blocked pop-up)");
    return opened != 0;
}

} // namespace Engine
