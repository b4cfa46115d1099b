#include "apps/desktop/ContentFault.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {
// A box needs a screen someone looks at: SDL's headless drivers and a session without a display have
// none, and there a box would wait forever for a click.
bool CanShowBox() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy"))
        return false;
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}
} // namespace

void ContentFault::Report(const std::string& message, bool interactive) {
    std::cerr << "tidewatch: cannot start: " << message << std::endl;
    if (interactive && CanShowBox())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tidewatch cannot start", message.c_str(), nullptr);
}
