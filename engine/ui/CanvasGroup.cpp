/*
 * Combines the enabled groups from an object up to the top of its hierarchy. Alpha and touch
 * blocking are stored in the draw list, so their setters note a layout change; the interactable
 * flag is looked up at click time and needs none.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Includes the object itself and each enabled group on it, so two groups of alpha 0.5 on one
// object give 0.25.
template <class F> void ForEachEnabledGroup(const SceneObject& object, F&& visit) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
        for (const auto& c : t->GetSceneObject().Components())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
                group != nullptr && group->Enabled())
                visit(*group);
}

} // namespace

void CanvasGroup::SetAlpha(float value) {
    // NaN is handled first because std::clamp would let it through, and it would then spread into
    // every product below the group.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (clamped == alpha)
        return;
    alpha = clamped;
    GetTransform().NoteLayoutChange();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (blocksRaycasts == value)
        return;
    blocksRaycasts = value;
    GetTransform().NoteLayoutChange();
}

float CanvasGroup::InheritedAlpha(const SceneObject& object) {
    float product = 1.0f;
    ForEachEnabledGroup(object, [&](const CanvasGroup& g) { product *= g.Alpha(); });
    return product;
}

bool CanvasGroup::InheritedInteractable(const SceneObject& object) {
    bool all = true;
    ForEachEnabledGroup(object, [&](const CanvasGroup& g) { all = all && g.Interactable(); });
    return all;
}

bool CanvasGroup::InheritedBlocksRaycasts(const SceneObject& object) {
    bool all = true;
    ForEachEnabledGroup(object, [&](const CanvasGroup& g) { all = all && g.BlocksRaycasts(); });
    return all;
}

} // namespace Engine
