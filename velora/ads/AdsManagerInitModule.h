#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "velora/ads/AdsSettings.h"
#include "velora/init/InitModule.h"

#include <memory>

namespace Engine {
class SceneObject;
}

namespace Velora {

/// Start-up module of the ads manager: its settings, the dummy provider's canvas and the consent panel.
/// Lives as long as the authored start-up settings, that is for the whole run.
class AdsManagerInitModule : public InitModule {
public:
    AdsManagerInitModule() : InitModule("Ads Manager") {}

    /// Starts the ads manager; its per-frame queue runs on the initialiser's object.
    void CreateComponent(Initialiser& initialiser) override;

    /// The initialiser's object the module was created on, or none.
    Engine::SceneObject* HostObject() const { return hostObject.Get(); }

    std::shared_ptr<AdsSettings> Settings;
    /// Builds the dummy provider's canvas (an AdDummyController on its root).
    Engine::Template DummyCanvasTemplate;
    /// Builds the consent panel (a GDPRPanel on its root).
    Engine::Template GDPRTemplate;
    bool LoadAdOnStart = true;

private:
    Engine::Ref<Engine::SceneObject> hostObject;
};

} // namespace Velora
