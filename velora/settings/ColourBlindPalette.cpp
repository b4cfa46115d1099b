/*
 * Keeps the choice as an integer in the preference store, nonzero meaning on.
 */
#include "velora/settings/ColourBlindPalette.h"

#include "engine/storage/PreferenceStore.h"

namespace Velora {

Engine::Event<bool> ColourBlindPalette::OnChanged;

bool ColourBlindPalette::IsOn() {
    return Engine::PreferenceStore::GetInt(STORE_KEY, 0) != 0;
}

void ColourBlindPalette::SetOn(bool on) {
    // Setting the current value again writes nothing and raises nothing.
    if (on == IsOn())
        return;
    Engine::PreferenceStore::SetInt(STORE_KEY, on ? 1 : 0);
    (void)Engine::PreferenceStore::Save();
    OnChanged.Raise(on);
}

} // namespace Velora
