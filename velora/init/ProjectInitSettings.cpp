#include "velora/init/ProjectInitSettings.h"

#include "engine/runtime/Log.h"
#include "velora/audio/AudioControllerInitModule.h"
#include "velora/prefs/PrefsInitModule.h"

#include <typeinfo>

namespace Velora {

void ProjectInitSettings::Initialise(Initialiser& initialiser) const {
    // The audio controller reads the stored volume and vibration when it is built, so the preferences
    // have to be loaded by then. The authored order stands; a list that gets it wrong is pointed out.
    bool prefsBuilt = false;
    for (const ModuleList* list : {&coreModules, &modules}) {
        for (const std::shared_ptr<InitModule>& module : *list) {
            if (!module)
                continue;
            if (dynamic_cast<const PrefsInitModule*>(module.get()) != nullptr)
                prefsBuilt = true;
            else if (!prefsBuilt && dynamic_cast<const AudioControllerInitModule*>(module.get()) != nullptr)
                Engine::Log::Warning(
                    "[Initialiser]: Audio Controller module is created before Prefs Settings "
                    "module, so stored volume and vibration aren't read! Move Prefs Settings "
                    "module up in Project Init Settings.");
            module->CreateComponent(initialiser);
        }
    }
}

bool ProjectInitSettings::HasModule(std::type_index moduleType) const {
    for (const ModuleList* list : {&coreModules, &modules})
        for (const std::shared_ptr<InitModule>& module : *list)
            if (const InitModule* entry = module.get(); entry != nullptr && typeid(*entry) == moduleType)
                return true;
    return false;
}

} // namespace Velora
