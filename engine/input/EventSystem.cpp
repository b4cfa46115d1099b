#include "engine/input/EventSystem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Engine {

namespace {

// The first object from this one up whose components include a live handler of this kind.
template <class Handler> SceneObject* FindHandler(SceneObject& from) {
    for (Transform* t = &from.GetTransform(); t != nullptr; t = t->Parent()) {
        SceneObject& object = t->GetSceneObject();
        for (const auto& c : object.Components())
            if (dynamic_cast<Handler*>(c.get()) != nullptr && c->IsActiveAndEnabled())
                return &object;
    }
    return nullptr;
}

// Calls every live handler of this kind on the object. Handlers may add components or switch each
// other off, so the list is walked by index and each handler checked just before its call.
template <class Handler, class Call> void Execute(SceneObject& object, Call&& call) {
    const Ref<SceneObject> target(object);
    const size_t count = object.Components().size();
    for (size_t i = 0; i < count && target && i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(component);
            handler != nullptr && component->IsActiveAndEnabled())
            call(*handler);
    }
}

} // namespace

void EventSystem::Process(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& e : events) {
        switch (primary.Apply(e)) {
        case PrimaryPointerFilter::Action::Press:
            Press(e);
            break;
        case PrimaryPointerFilter::Action::Move:
            position = e.position;
            hasPosition = true;
            break;
        case PrimaryPointerFilter::Action::Release:
            Release(e);
            break;
        case PrimaryPointerFilter::Action::Ignore:
            break;
        }
    }
}

Graphic* EventSystem::RaycastTopMost(glm::vec2 screenPoint) {
    drawList.Build();
    return drawList.RaycastTopMost(screenPoint);
}

bool EventSystem::IsPointerOverUI() {
    return hasPosition && RaycastTopMost(position) != nullptr;
}

SceneObject* EventSystem::HitObject(glm::vec2 screenPoint) {
    Graphic* graphic = RaycastTopMost(screenPoint);
    return graphic != nullptr ? &graphic->GetSceneObject() : nullptr;
}

void EventSystem::Press(const PointerEvent& event) {
    position = event.position;
    pressPosition = event.position;
    hasPosition = true;
    pressTarget.Reset();
    clickTarget.Reset();
    SceneObject* hit = HitObject(event.position);
    if (hit == nullptr)
        return;
    const Ref<SceneObject> clickHandler(FindHandler<IPointerClickHandler>(*hit));
    const PointerEventData data{event.position, pressPosition, event.id, event.touch};
    SceneObject* downHandler = FindHandler<IPointerDownHandler>(*hit);
    if (downHandler != nullptr)
        Execute<IPointerDownHandler>(*downHandler, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a press handler the click handler takes the press, so that it hears the release.
    pressTarget = downHandler != nullptr ? Ref<SceneObject>(downHandler) : clickHandler;
    clickTarget = clickHandler;
}

void EventSystem::Release(const PointerEvent& event) {
    position = event.position;
    hasPosition = true;
    const Ref<SceneObject> pressed = pressTarget;
    const Ref<SceneObject> clickable = clickTarget;
    pressTarget.Reset();
    clickTarget.Reset();
    if (!pressed && !clickable)
        return;
    // What lies under the release is judged before the release handlers run, as they may change it.
    SceneObject* hit = HitObject(event.position);
    const Ref<SceneObject> releasedOn(hit != nullptr ? FindHandler<IPointerClickHandler>(*hit) : nullptr);
    const PointerEventData data{event.position, pressPosition, event.id, event.touch};
    if (SceneObject* target = pressed.Get())
        Execute<IPointerUpHandler>(*target, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    SceneObject* target = clickable.Get();
    if (target != nullptr && releasedOn.Get() == target)
        Execute<IPointerClickHandler>(*target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

} // namespace Engine
