/*
 * Maps SDL mouse and finger events to one pointer form. SetSizes must follow every size change,
 * since Translate works from the stored sizes; it changes no state and leaves out untouched when
 * it returns false.
 */
#include "engine/platform/sdl/SdlPointerTranslator.h"

#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>
#include <glm/common.hpp>

namespace Engine {

void SdlPointerTranslator::SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    // A size of at least 1 keeps the scale free of division by zero and the top row from going
    // below 0.
    window = glm::max(windowSize, glm::ivec2(1));
    drawable = glm::max(drawableSize, glm::ivec2(1));
}

bool SdlPointerTranslator::Translate(const SDL_Event& event, PointerEvent& out) const {
    const glm::vec2 scale = glm::vec2(drawable) / glm::vec2(window);
    // SDL counts y downwards, so it is taken from the top row. With a 400x300 window and an
    // 800x600 drawable, scale is 2 and top is 599: mouse (10, 20) becomes (20, 559), and finger
    // (1, 1) becomes (799, 0).
    const auto top = static_cast<float>(drawable.y - 1);
    auto fromMouse = [&](Sint32 x, Sint32 y) {
        return glm::vec2(static_cast<float>(x) * scale.x, top - static_cast<float>(y) * scale.y);
    };
    // Touch positions are shares of the window: 0 at the first pixel, 1 at the last.
    auto fromFinger = [&](float x, float y) {
        return glm::vec2(x * static_cast<float>(drawable.x - 1), (1.0f - y) * top);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return false;
        out = {event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up,
               fromMouse(event.button.x, event.button.y), 0, false};
        return true;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return false;
        out = {PointerEvent::Type::Move, fromMouse(event.motion.x, event.motion.y), 0, false};
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
            return false;
        const PointerEvent::Type type = event.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                                        : event.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                                     : PointerEvent::Type::Move;
        // Finger ids are 64-bit; the low 31 bits tell the fingers of one touch apart.
        const int id = static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF);
        // A finger's masked id can be 0, the mouse's id, so the touch flag is what separates them.
        out = {type, fromFinger(event.tfinger.x, event.tfinger.y), id, true};
        return true;
    }
    default:
        return false;
    }
}

} // namespace Engine
