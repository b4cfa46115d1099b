#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "velora/init/ScreenSettings.h"

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace Engine {
class Canvas;
class SceneObject;
} // namespace Engine

namespace Velora {

class ProjectInitSettings;

/// The loading scene's start-up component. When created it applies the screen settings and builds the
/// authored modules on its own object, which then lives across scene loads; when started it begins the
/// loading. Only the first initialiser of a run does either: a later one applies its screen settings
/// and nothing more.
///
/// Its fields are authored: give them to the constructor, or set them in a template's builder, since
/// the creation step runs as soon as the component is on a live object.
class Initialiser : public Engine::Component {
public:
    Initialiser() = default;
    explicit Initialiser(std::shared_ptr<const ProjectInitSettings> initSettings,
                         ScreenSettings screenSettings = {}, Engine::Ref<Engine::Canvas> systemCanvas = {})
        : initSettings(std::move(initSettings)), systemCanvas(systemCanvas), screenSettings(screenSettings) {}

    /// Starts the loading, once per run: with loadingScene the next scene of the build order is loaded,
    /// without it only the loading tasks run.
    static void Initialise(bool loadingScene);
    /// True when the live settings list a module of exactly this type, as core or other module.
    static bool IsModuleInitialised(std::type_index moduleType);
    template <class T> static bool IsModuleInitialised() { return IsModuleInitialised(typeid(T)); }

    /// An initialiser has run its creation step and has not been destroyed.
    static bool IsInititalized();
    /// The loading has been started in this run.
    static bool IsStartInitialized();
    /// The live initialiser's settings, or none.
    static std::shared_ptr<const ProjectInitSettings> InitSettings();
    /// The live initialiser's canvas for system windows, or null.
    static Engine::Canvas* SystemCanvas();
    /// The live initialiser's own object, which modules attach their components to; null before.
    static Engine::SceneObject* InitialiserSceneObject();

    /// Which modules to build; none builds none.
    std::shared_ptr<const ProjectInitSettings> initSettings;
    /// The canvas for system windows.
    Engine::Ref<Engine::Canvas> systemCanvas;
    ScreenSettings screenSettings;

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroy() override;
    /// Losing focus is the moment the player's progress is written (when anything marked it).
    void OnApplicationFocus(bool hasFocus) override;
};

} // namespace Velora
