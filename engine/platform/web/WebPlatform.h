#pragma once

#include "engine/platform/PixelRect.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlWindowSettings.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

namespace Engine {

/// The SDL platform inside a browser page: the window is the page's canvas (sized by the page, drawn at
/// the device pixel ratio and following resizes and turns), the page being hidden is the loss of focus
/// a phone reports when the game is put away, the safe area comes from the browser's insets, and web
/// addresses open in a new tab.
class WebPlatform : public SdlPlatform {
public:
    /// Opens the canvas with its WebGL context as SdlPlatform::Open does, then follows the page's
    /// visibility.
    bool Open(const SdlWindowSettings& settings);

    /// The canvas less the browser's safe-area insets (notches, rounded corners, the home indicator).
    PixelRect SafeArea() const override;
    /// A phone's browser (a touch screen as the main pointer) behaves as a phone.
    bool IsPhonePlatform() const override { return onPhone; }
    /// The page was hidden (false) or shown again (true): the focus callback hears it at once.
    void ReportPageVisible(bool visible);

protected:
    /// The phone's vibrator through the browser (nothing where it has none).
    void StartVibration(int64_t milliseconds) override;
    /// Opens a validated address in a new tab; false when the browser blocked it.
    bool LaunchBrowser(const std::string& address) override;

private:
    // The insets are read again only when the canvas changes size (a turn changes both).
    mutable glm::ivec2 safeAreaFor{-1};
    mutable PixelRect safeArea;
    bool onPhone = false;
};

} // namespace Engine
