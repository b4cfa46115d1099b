#pragma once

#include "velora/init/InitModule.h"
#include "velora/prefs/PrefsSettings.h"

#include <memory>

namespace Velora {

/// Start-up module that loads the preference settings; it must come before the audio module.
class PrefsInitModule : public InitModule {
public:
    /// A module over the authored settings asset.
    explicit PrefsInitModule(std::shared_ptr<PrefsSettings> prefsSettings)
        : InitModule("Prefs Settings"), prefsSettings(std::move(prefsSettings)) {}

    /// Initialises the settings: they become the ones in use and load from the store.
    void CreateComponent(Initialiser& initialiser) override;

private:
    std::shared_ptr<PrefsSettings> prefsSettings;
};

} // namespace Velora
