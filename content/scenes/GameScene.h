#pragma once

#include <filesystem>

namespace Engine {
class Scene;
} // namespace Engine

namespace Velora::Tidewatch::Content {

/// The game scene: the camera over the sea, the sea (tagged "Ground" on the touch layer), the pool
/// manager with the game's pools, the "Effects" object (the named-effect registry, initialised with the
/// game's effects, and the start marker's ring), the skin store, the pages, and the "Scripts Holder" object
/// carrying the level and game flow controllers with the levels read from the levels database file. The game
/// flow controller loads the current level in the scene's first frame. The start-up services (tweens,
/// preferences, audio, ads, messages) are the loading scene's and must already run.
void BuildGameScene(Engine::Scene& scene);

/// The levels database file the game scene reads: levels/levels.json under the content folder in use.
std::filesystem::path LevelsDatabasePath();

} // namespace Velora::Tidewatch::Content
