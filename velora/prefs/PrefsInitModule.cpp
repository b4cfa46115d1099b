/*
 * Puts the authored settings in use at start-up; a null pointer leaves the current ones unchanged.
 */
#include "velora/prefs/PrefsInitModule.h"

namespace Velora {

void PrefsInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    if (prefsSettings)
        prefsSettings->Initialise();
}

} // namespace Velora
