/*
 * Backs the toggle's state with GamePace, so the switch keeps no copy of its own.
 */
#include "game/ui/mainmenu/UIFastForwardButton.h"

#include "game/controllers/GamePace.h"

#include <utility>

namespace Velora {

bool UIFastForwardButton::IsStateActive() const {
    return Tidewatch::GamePace::IsFast();
}

void UIFastForwardButton::SetIsStateActive(bool value) {
    Tidewatch::GamePace::SetFast(value);
}

Engine::HandlerId UIFastForwardButton::Watch(std::function<void()> changed) {
    // The bool that comes with the event is dropped: the toggle's callback takes no argument.
    return Tidewatch::GamePace::OnChanged.Add([changed = std::move(changed)](bool) { changed(); });
}

void UIFastForwardButton::Unwatch(Engine::HandlerId handler) {
    Tidewatch::GamePace::OnChanged.Remove(handler);
}

} // namespace Velora
