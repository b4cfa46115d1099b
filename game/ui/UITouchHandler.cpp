/*
 * Keeps a single pressed flag that pointer down sets and pointer up clears; the event data plays
 * no part.
 */
#include "game/ui/UITouchHandler.h"

#include "engine/runtime/Log.h"

namespace Velora::Tidewatch {

void UITouchHandler::OnPointerDown(const Engine::PointerEventData& /*eventData*/) {
    Engine::Log::Info("[UI Module] On screen touched.");
    isMouseDown = true;
}

void UITouchHandler::OnPointerUp(const Engine::PointerEventData& /*eventData*/) {
    isMouseDown = false;
}

} // namespace Velora::Tidewatch
