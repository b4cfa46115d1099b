#pragma once

#include <memory>

namespace Engine {
class Scene;
} // namespace Engine

namespace Velora {
class ProjectInitSettings;
} // namespace Velora

namespace Velora::Tidewatch::Content {

/// The loading scene: the "Initialiser" object with its system canvas, carrying the initialiser with the
/// given start-up settings and the game's screen settings. The initialiser builds the start-up modules as
/// it is created and keeps its object across scene loads; when it starts, the loading begins. The engine's
/// pointer input is the runtime's own, so the scene needs no event system object of its own.
void BuildLoadingScene(Engine::Scene& scene, std::shared_ptr<const ProjectInitSettings> initSettings);

} // namespace Velora::Tidewatch::Content
