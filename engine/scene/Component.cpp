/*
 * Turns changes of the enabled flag into lifecycle hooks and passes routine calls on to the live
 * runtime's scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

void Component::SetEnabled(bool value) {
    if (enabled == value)
        return;
    enabled = value;
    GetTransform().NoteLayoutChange();
    // On an object that is asleep or inactive, only the flag changes and no hook runs.
    if (!owner->IsAwake() || !owner->ActiveInHierarchy())
        return;
    if (value) {
        // Does nothing if OnCreated has already run; otherwise that hook must come before
        // OnEnable.
        Lifecycle::Created(*this);
        Lifecycle::Enable(*this);
    } else {
        Lifecycle::Disable(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return live;
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner->ActiveInHierarchy())
        return 0;
    return Runtime::Get().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    // Uses Current rather than Get, so stopping without a live runtime does nothing.
    if (Runtime* r = Runtime::Current())
        r->Routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (Runtime* r = Runtime::Current())
        r->Routines().StopAll(*this);
}

} // namespace Engine
