#pragma once

namespace Engine {
class Scene;
} // namespace Engine

namespace Velora::Tidewatch::Content {

/// The developer panel on the game scene's interface, above every page: a column of four buttons at the
/// left edge (first level, previous level, next level, put the panel away). Nothing when the scene has no
/// interface root ("UI").
void BuildDevPanel(Engine::Scene& scene);

} // namespace Velora::Tidewatch::Content
