/*
 * Connects the toggle button's hooks to ColourBlindPalette, which holds the state.
 */
#include "velora/settings/SettingsColourBlindToggleButton.h"

#include "velora/settings/ColourBlindPalette.h"

#include <utility>

namespace Velora {

bool SettingsColourBlindToggleButton::StoredState() const {
    return ColourBlindPalette::IsOn();
}

void SettingsColourBlindToggleButton::StoreState(bool on) {
    ColourBlindPalette::SetOn(on);
}

Engine::HandlerId SettingsColourBlindToggleButton::Watch(std::function<void()> changed) {
    // The event's new value is dropped because changed takes no argument; StoredState gives the
    // current one.
    return ColourBlindPalette::OnChanged.Add([changed = std::move(changed)](bool) { changed(); });
}

// Needs the id that Watch returned.
void SettingsColourBlindToggleButton::Unwatch(Engine::HandlerId handler) {
    ColourBlindPalette::OnChanged.Remove(handler);
}

} // namespace Velora
