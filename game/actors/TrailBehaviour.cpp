/*
 * Keeps two separate records: the positions held by the ribbon, and a shared path set from
 * outside. Init and Reset drop both, while copying from another trail and shortening leave the
 * path as it is.
 */
#include "game/actors/TrailBehaviour.h"

#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"

#include <span>

namespace Velora::Tidewatch {

void TrailBehaviour::Init(bool isMainTrail) {
    pathPointsList.reset();
    if (Engine::TrailRenderer* trail = trailRendererRef.Get()) {
        trail->Clear();
        trail->SetSharedMaterial(isMainTrail ? normalMaterial : transparentMaterial);
    }
}

void TrailBehaviour::Reset(const glm::vec3& position) {
    GetTransform().SetPosition(position);
    if (Engine::TrailRenderer* trail = trailRendererRef.Get())
        trail->Clear();
    pathPointsList.reset();
}

void TrailBehaviour::CopyPointsFrom(const TrailBehaviour& originTrail) {
    GetTransform().SetPosition(originTrail.GetTransform().Position());
    Engine::TrailRenderer* trail = trailRendererRef.Get();
    const Engine::TrailRenderer* origin = originTrail.trailRendererRef.Get();
    if (trail == nullptr)
        return;
    trail->Clear();
    if (origin != nullptr)
        trail->AddPositions(origin->Positions());
}

void TrailBehaviour::RemovePointOnTheBeginning() {
    Engine::TrailRenderer* trail = trailRendererRef.Get();
    if (trail == nullptr || trail->PositionCount() == 0)
        return;
    // Copied out first because Clear empties the ribbon that Positions reads from. The early
    // return above guarantees one element, which subspan(1) needs: A, B, C becomes B, C, and a
    // single position leaves none.
    scratch.assign(trail->Positions().begin(), trail->Positions().end());
    trail->Clear();
    trail->AddPositions(std::span<const glm::vec3>(scratch).subspan(1));
}

} // namespace Velora::Tidewatch
