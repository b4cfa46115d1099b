#include "velora/init/Initialiser.h"

#include "engine/runtime/RunState.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "velora/init/ProjectInitSettings.h"
#include "velora/loading/GameLoading.h"
#include "velora/save/SaveController.h"

#include <vector>

namespace Velora {

namespace {
struct InitialiserState {
    // The initialiser whose creation step ran; a later one never replaces it.
    Engine::Ref<Initialiser> live;
    bool isInitialised = false;
    bool isStartInitialized = false;
    std::shared_ptr<const ProjectInitSettings> initSettings;
    // Every settings list that built modules: the services keep pointers to their modules for the run.
    std::vector<std::shared_ptr<const ProjectInitSettings>> builtSettings;
    Engine::Ref<Engine::Canvas> systemCanvas;
    Engine::Ref<Engine::SceneObject> sceneObject;
};

InitialiserState& Initialisers() {
    return Engine::RunState<InitialiserState>();
}
} // namespace

void Initialiser::OnCreated() {
    screenSettings.Initialise();

    InitialiserState& s = Initialisers();
    if (s.isInitialised)
        return;
    s.isInitialised = true;
    s.live = Engine::Ref<Initialiser>(this);
    s.initSettings = initSettings;
    s.systemCanvas = systemCanvas;
    s.sceneObject = Engine::Ref<Engine::SceneObject>(GetSceneObject());
    // The engine's pointer input is the runtime's own, so there is no input module to attach here.
    Engine::Runtime::Get().Scenes().DontDestroyOnLoad(GetSceneObject());

    if (initSettings) {
        s.builtSettings.push_back(initSettings);
        initSettings->Initialise(*this);
    }
}

void Initialiser::Start() {
    Initialise(true);
}

void Initialiser::OnDestroy() {
    // Only the initialiser that did the work takes the flag with it; a second one going changes nothing.
    InitialiserState& s = Initialisers();
    if (s.live.Get() == this) {
        s.isInitialised = false;
        s.live.Reset();
    }
}

void Initialiser::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        SaveController::Save(false);
}

void Initialiser::Initialise(bool loadingScene) {
    InitialiserState& s = Initialisers();
    if (s.isStartInitialized)
        return;
    s.isStartInitialized = true;
    if (loadingScene)
        GameLoading::LoadGameScene(nullptr);
    else
        GameLoading::SimpleLoad(nullptr);
}

bool Initialiser::IsModuleInitialised(std::type_index moduleType) {
    const std::shared_ptr<const ProjectInitSettings>& settings = Initialisers().initSettings;
    return settings && settings->HasModule(moduleType);
}

bool Initialiser::IsInititalized() {
    return Initialisers().isInitialised;
}

bool Initialiser::IsStartInitialized() {
    return Initialisers().isStartInitialized;
}

std::shared_ptr<const ProjectInitSettings> Initialiser::InitSettings() {
    return Initialisers().initSettings;
}

Engine::Canvas* Initialiser::SystemCanvas() {
    return Initialisers().systemCanvas.Get();
}

Engine::SceneObject* Initialiser::InitialiserSceneObject() {
    return Initialisers().sceneObject.Get();
}

} // namespace Velora
