#include "content/scenes/CoreServices.h"

#include "content/scenes/StartUpModules.h"
#include "content/sound/GameAudioSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "velora/audio/AudioControllerInitModule.h"
#include "velora/init/Initialiser.h"
#include "velora/prefs/PrefsInitModule.h"
#include "velora/tween/TweenInitModule.h"

namespace Velora::Tidewatch::Content {

void StartCoreServices(Engine::Scene& scene) {
    Engine::SceneObject& holder = scene.CreateObject("[Initialiser]");
    auto& initialiser = holder.AddComponent<Initialiser>();
    auto& keeper = holder.AddComponent<StartUpModules>();
    keeper.modules.push_back(std::make_unique<TweenInitModule>());
    keeper.modules.push_back(std::make_unique<PrefsInitModule>(std::make_shared<PrefsSettings>(true, 1.0f)));
    // The game's tune plays from the first frame; the stored volume (the sound switch) decides whether
    // it is heard.
    keeper.modules.push_back(std::make_unique<AudioControllerInitModule>(MakeAudioSettings()));
    for (const auto& module : keeper.modules)
        module->CreateComponent(initialiser);
    // The game scene opens straight away, without a loading scene before it: no scene to load.
    Initialiser::Initialise(false);
}

} // namespace Velora::Tidewatch::Content
