#pragma once

#include "engine/runtime/Event.h"

namespace Velora {

/// The player's choice of the colour-blind-safe palette: off by default, kept in the preference store
/// under "settings_ColourBlindPalette" so it survives a restart. What is drawn reads it every frame or
/// follows OnChanged, so a switch shows at once.
class ColourBlindPalette {
public:
    /// The store key of the setting.
    static constexpr const char* STORE_KEY = "settings_ColourBlindPalette";

    /// True when the safe palette is chosen.
    static bool IsOn();
    /// Stores the choice and saves the store at once; raises OnChanged when it changed.
    static void SetOn(bool on);

    /// Raised with the new choice.
    static Engine::Event<bool> OnChanged;
};

} // namespace Velora
