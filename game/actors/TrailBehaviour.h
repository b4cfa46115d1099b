#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Engine {
class Material;
class TrailRenderer;
} // namespace Engine

namespace Velora::Tidewatch {

/// A ribbon on the water that records where its anchor goes: the main trail records the stroke and
/// carries the path handed to the boat; the second one keeps a faint copy while the boat sails.
class TrailBehaviour : public Engine::Component {
public:
    /// A path: the points the boat sails through, in order.
    using Path = std::shared_ptr<const std::vector<glm::vec3>>;

    /// The ribbon that records and draws positions.
    Engine::Ref<Engine::TrailRenderer> trailRendererRef;
    /// Look of the main trail.
    std::shared_ptr<Engine::Material> normalMaterial;
    /// Look of the second trail.
    std::shared_ptr<Engine::Material> transparentMaterial;

    /// Empties the trail, forgets its path and takes the main or the second trail's look.
    void Init(bool isMainTrail);
    /// Moves the anchor to position, empties the trail and forgets its path.
    void Reset(const glm::vec3& position);
    /// Takes the anchor position and every recorded position of another trail; not its path.
    void CopyPointsFrom(const TrailBehaviour& originTrail);
    /// Drops the oldest recorded position, if there is one.
    void RemovePointOnTheBeginning();

    /// The ribbon.
    Engine::TrailRenderer* TrailRenderer() const { return trailRendererRef.Get(); }
    /// The path handed to the boat, or none.
    const Path& PathPointsList() const { return pathPointsList; }
    void SetPathPointsList(Path value) { pathPointsList = std::move(value); }
    /// True when the path holds three points or more.
    bool PathAvailable() const { return pathPointsList != nullptr && pathPointsList->size() > 2; }

private:
    Path pathPointsList;
    // Reused by RemovePointOnTheBeginning, so that the sailing boat shortens the trail without allocating.
    std::vector<glm::vec3> scratch;
};

} // namespace Velora::Tidewatch
