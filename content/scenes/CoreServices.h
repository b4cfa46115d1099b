#pragma once

namespace Engine {
class Scene;
} // namespace Engine

namespace Velora::Tidewatch::Content {

/// Builds the core services the game scene stands on, for runs that open the game scene without the
/// loading scene (tests, tools, a desktop run started straight into play): the tween runner, the
/// preference settings and the audio controller with the game's sounds, on an "[Initialiser]" object kept
/// across scene loads. Call it once per runtime, before building the game scene.
void StartCoreServices(Engine::Scene& scene);

} // namespace Velora::Tidewatch::Content
