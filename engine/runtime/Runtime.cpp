/*
 * Drives the frame loop and owns the scene objects until they are freed. Tick advances the clock,
 * starts waiting components, runs fixed steps, input, Update, routines and LateUpdate, and ends by
 * destroying what was queued. Components sit as raw pointers in a registry and in one list per
 * frame hook, and each component stores its own positions there. Removal therefore only nulls a
 * slot and sets a dirty flag; CompactStores later closes the gaps and renumbers. The destructor
 * takes down objects first, then runs the shutdown hooks while Current() still finds the runtime.
 */
#include "engine/runtime/Runtime.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Pointer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Assert.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace Engine {

namespace {
// Read from other threads too: run-scoped state may first be used off the main thread.
std::atomic<Runtime*> current{nullptr};

constexpr int MAX_SHUTDOWN_ROUNDS = 8;

// Kept outside any Runtime because AddShutdownHook is static and may be called from any thread;
// the mutex guards the list.
struct ShutdownHooks {
    std::mutex mutex;
    std::vector<std::function<void()>> hooks;
};

ShutdownHooks& Hooks() {
    static ShutdownHooks hooks;
    return hooks;
}
} // namespace

Runtime::Runtime(Platform& p)
    : platform(&p), scenes(std::make_unique<SceneManager>()), routines(std::make_unique<RoutineScheduler>()),
      physics(std::make_unique<PhysicsWorld>()), pointer(std::make_unique<Pointer>()),
      eventSystem(std::make_unique<EventSystem>()) {
    TW_ASSERT(current == nullptr, "only one runtime may live at a time");
    // Set after the members are built, so the service constructors run while Current() still
    // returns null.
    current = this;
    Time::Reset();
    Random::InitState(12345u);
}

Runtime::~Runtime() {
    // Objects go first, with their hooks, while the services they use still exist.
    std::vector<SceneObject*> roots;
    for (const auto& o : objects)
        if (o && o->GetTransform().Parent() == nullptr)
            roots.push_back(o.get());
    // Hooks run for one root may destroy another, so each root is looked up again through its Ref
    // before use.
    std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (SceneObject* o = r.Get())
            DestroyNow(*o);
    objects.clear();
    // A reset may touch state whose own reset has already run, booking it again: run rounds until none
    // is booked, so nothing waits for the next runtime's end (the bound only stops two states that keep
    // booking each other).
    for (int round = 0; round < MAX_SHUTDOWN_ROUNDS; ++round) {
        std::vector<std::function<void()>> hooks;
        {
            // The list is taken under the lock but run outside it: a reset may call
            // AddShutdownHook, which locks the same non-recursive mutex.
            std::lock_guard lock(Hooks().mutex);
            hooks.swap(Hooks().hooks);
        }
        if (hooks.empty())
            break;
        for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
            (*it)();
    }
    Time::Reset();
    // Cleared after the rounds, because BookRunEnd books nothing once Current() is null and a
    // state touched again by a reset would then miss its own.
    current = nullptr;
}

Runtime* Runtime::Current() {
    return current;
}

Runtime& Runtime::Get() {
    TW_ASSERT(current != nullptr, "no runtime is live");
    return *current.load();
}

void Runtime::AddShutdownHook(std::function<void()> hook) {
    std::lock_guard lock(Hooks().mutex);
    Hooks().hooks.push_back(std::move(hook));
}

bool Runtime::CreatedLater(const Component* a, const Component* b) {
    return a->registryIndex > b->registryIndex;
}

// Calls one frame hook on each live, started component in its list. The base hooks set a bit in
// lackedHooks, so a class without an override is found out by its first call: Update is hook 1,
// its mask is 2, and once that bit is set the component leaves the list.
template <class Call> void Runtime::RunFrameHook(size_t hook, Call&& call) {
    std::vector<Component*>& list = hookLists[hook];
    const uint8_t lacked = static_cast<uint8_t>(1u << hook);
    // Components added during the phase wait for the next one.
    const size_t count = list.size();
    // Walked by index, since a hook may add components and make the vector reallocate.
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c == nullptr || !c->live || !c->started)
            continue;
        call(*c);
        if ((c->lackedHooks & lacked) != 0) {
            // Nulled rather than erased: erasing would shift later entries under this walk and
            // invalidate their hookSlots.
            list[i] = nullptr;
            c->hookSlots[hook] = Component::NOT_LISTED;
            hookListsDirty = true;
        }
    }
}

void Runtime::QueueStart(Component& component) {
    if (component.startQueued)
        return;
    // Stays set while the component waits in startHeap or startLater, so switching it off and on
    // meanwhile adds no second entry.
    component.startQueued = true;
    startHeap.push_back(&component);
    std::push_heap(startHeap.begin(), startHeap.end(), CreatedLater);
}

// Starts the waiting components as one walk in creation order over every component would: one enabled
// by a Start during the walk starts in it when it comes later in that order, otherwise in the next
// phase, and one added during the walk waits for the next phase.
void Runtime::StartPending() {
    if (startHeap.empty())
        return;
    const size_t count = components.size();
    size_t next = 0;
    while (!startHeap.empty()) {
        std::pop_heap(startHeap.begin(), startHeap.end(), CreatedLater);
        Component* c = startHeap.back();
        startHeap.pop_back();
        // With count 5 and index 3 just started, next is 4: a component enabled by that Start runs
        // in this walk if its index is 4, but is held back if its index is 1 (already passed) or 5
        // (added during the walk).
        if (c->registryIndex >= count || c->registryIndex < next) {
            startLater.push_back(c);
            continue;
        }
        next = c->registryIndex + 1;
        c->startQueued = false;
        // One switched off before its turn is queued again when it comes back.
        if (c->started || !c->live)
            continue;
        // Set before the call, so a Start that disables and re-enables its own component does not
        // queue it again.
        c->started = true;
        c->Start();
    }
    for (Component* c : startLater) {
        startHeap.push_back(c);
        std::push_heap(startHeap.begin(), startHeap.end(), CreatedLater);
    }
    startLater.clear();
}

void Runtime::Tick(float realSeconds) {
    platform->BeginFrame(realSeconds);
    Time::BeginFrame(realSeconds, platform->RealtimeSinceStartup());
    scenes->Update(realSeconds);

    StartPending();
    // DeltaTime is already scaled and capped, which bounds the steps a long frame can cause. With
    // 1/60 s frames and a 0.02 s step, the first frame leaves about 0.0167 and runs no step; the
    // second reaches 0.0333, runs one and carries 0.0133 over.
    fixedAccumulator += Time::DeltaTime();
    const double step = Time::FixedDeltaTime();
    // A little slack keeps float frame times (sixty 1/60 s frames) from losing a step to rounding.
    while (fixedAccumulator >= step - 1e-7) {
        fixedAccumulator -= step;
        fixedTime += step;
        Time::BeginFixedStep(fixedTime);
        RunFrameHook(Component::FIXED_UPDATE_HOOK, [](Component& c) { c.FixedUpdate(); });
        physics->Step(static_cast<float>(step));
        Time::EndFixedStep();
    }

    frameEvents.clear();
    platform->PollPointerEvents(frameEvents);
    pointer->BeginFrame(frameEvents);
    eventSystem->Process(frameEvents);

    // A second start phase, so components enabled by the physics steps or the input events get
    // Start before this frame's Update.
    StartPending();
    RunFrameHook(Component::UPDATE_HOOK, [](Component& c) { c.Update(); });
    routines->Resume();
    RunFrameHook(Component::LATE_UPDATE_HOOK, [](Component& c) { c.LateUpdate(); });
    FlushDestroyed();
}

void Runtime::Run(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i)
        Tick(frameSeconds);
}

void Runtime::SetApplicationFocus(bool hasFocus) {
    // Rare enough to walk every component.
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = components[i]; c != nullptr && c->live)
            c->OnApplicationFocus(hasFocus);
}

SceneObject& Runtime::AddObject(std::string name, Scene& scene) {
    objects.push_back(std::make_unique<SceneObject>(std::move(name), scene));
    // Lets FreeTree find the owning slot without a search; CompactStores renews it when objects
    // move.
    objects.back()->storeIndex = objects.size() - 1;
    liveObjects++;
    return *objects.back();
}

void Runtime::RegisterComponent(Component& component) {
    static_assert(std::tuple_size_v<decltype(hookLists)> == Component::FRAME_HOOKS);
    component.registryIndex = components.size();
    components.push_back(&component);
    // Which hooks the class overrides is not known yet, so the component joins every list and
    // RunFrameHook drops it where it has none.
    for (size_t hook = 0; hook < hookLists.size(); ++hook) {
        component.hookSlots[hook] = static_cast<uint32_t>(hookLists[hook].size());
        hookLists[hook].push_back(&component);
    }
}

std::vector<SceneObject*> Runtime::RootObjectsOf(const Scene& scene) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects)
        if (o && &o->GetScene() == &scene && o->GetTransform().Parent() == nullptr)
            out.push_back(o.get());
    return out;
}

SceneObject* Runtime::FindIn(const Scene& scene, std::string_view name) const {
    for (const auto& o : objects)
        if (o && &o->GetScene() == &scene && o->Name() == name)
            return o.get();
    return nullptr;
}

void Runtime::Destroy(SceneObject& object) {
    if (object.IsDestroyQueued())
        return;
    object.MarkDestroyQueued();
    objectsToDestroy.emplace_back(object);
}

void Runtime::Destroy(Component& component) {
    if (Lifecycle::IsDestroyQueued(component))
        return;
    Lifecycle::MarkDestroyQueued(component);
    componentsToDestroy.emplace_back(component);
}

void Runtime::FlushDestroyed() {
    // Hooks run here may queue more destruction; keep going until nothing is left.
    while (!objectsToDestroy.empty() || !componentsToDestroy.empty()) {
        // Moved to a local first, because OnDisable and OnDestroy may queue more and would
        // otherwise grow the vector being walked. A Ref whose target went with an earlier entry
        // yields null and is skipped.
        auto comps = std::move(componentsToDestroy);
        componentsToDestroy.clear();
        for (auto& ref : comps)
            if (Component* c = ref.Get())
                DestroyNow(*c);
        auto objs = std::move(objectsToDestroy);
        objectsToDestroy.clear();
        for (auto& ref : objs)
            if (SceneObject* o = ref.Get())
                DestroyNow(*o);
    }
    CompactStores();
}

// Closes the gaps and renumbers the survivors: a registry of A, null, C becomes A, C, and the
// registryIndex of C drops from 2 to 1. std::remove keeps the relative order, so the lists stay in
// creation order and the start heap, which compares registryIndex, remains valid.
void Runtime::CompactStores() {
    // Freed entries are left empty while anything may walk the stores, and closed up here.
    if (componentsDirty) {
        components.erase(std::remove(components.begin(), components.end(), nullptr), components.end());
        for (size_t i = 0; i < components.size(); ++i)
            components[i]->registryIndex = i;
        componentsDirty = false;
    }
    if (hookListsDirty) {
        for (size_t hook = 0; hook < hookLists.size(); ++hook) {
            std::vector<Component*>& list = hookLists[hook];
            list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
            for (size_t i = 0; i < list.size(); ++i)
                list[i]->hookSlots[hook] = static_cast<uint32_t>(i);
        }
        hookListsDirty = false;
    }
    if (objectsDirty) {
        objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
        for (size_t i = 0; i < objects.size(); ++i)
            objects[i]->storeIndex = i;
        objectsDirty = false;
    }
}

void Runtime::DestroySceneNow(const Scene& scene) {
    std::vector<Ref<SceneObject>> roots;
    for (SceneObject* o : RootObjectsOf(scene))
        roots.emplace_back(*o);
    for (auto& ref : roots)
        if (SceneObject* o = ref.Get())
            DestroyNow(*o);
    CompactStores();
}

// Takes down a whole tree at once: deactivation first, then OnDestroy throughout the tree, and
// memory last, so OnDestroy hooks can still reach the other objects of the tree. Hooks may destroy
// this very object, hence the check of self after each stage that runs them.
void Runtime::DestroyNow(SceneObject& object) {
    Ref<SceneObject> self(object);
    object.MarkDestroyQueued();
    if (object.IsAwake() && object.ActiveInHierarchy())
        object.PropagateActivation(false);
    if (!self)
        return;
    CallOnDestroy(object);
    if (!self)
        return;
    object.GetTransform().DetachFromParent();
    FreeTree(object);
}

// Goes from parent to children. Components are walked by index with the size read afresh, so one
// added by an OnDestroy is visited too, and the children are copied so that hooks may change the
// hierarchy.
void Runtime::CallOnDestroy(SceneObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i)
        Lifecycle::Destroyed(*object.components[i]);
    const std::vector<Transform*> kids = object.GetTransform().Children();
    for (Transform* child : kids)
        CallOnDestroy(child->GetSceneObject());
}

// Frees children before their parent. Resetting the slot deletes the object, so the reference must
// not be used after this returns.
void Runtime::FreeTree(SceneObject& object) {
    const std::vector<Transform*> kids = object.GetTransform().Children();
    for (Transform* child : kids)
        FreeTree(child->GetSceneObject());
    for (auto& c : object.components)
        Unregister(*c);
    std::unique_ptr<SceneObject>& slot = objects[object.storeIndex];
    if (slot.get() == &object) {
        liveObjects--;
        objectsDirty = true;
        slot.reset();
    }
}

// The owner is fetched first and removes the component last, once no store still points to it.
// Disable comes before Destroyed, so a live component gets OnDisable ahead of OnDestroy.
void Runtime::DestroyNow(Component& component) {
    SceneObject& owner = component.GetSceneObject();
    Lifecycle::Disable(component);
    routines->StopAll(component);
    Lifecycle::Destroyed(component);
    Unregister(component);
    owner.RemoveComponent(component);
}

void Runtime::Unregister(Component& component) {
    // Repeated even after DestroyNow has done it, because OnDestroy may have started a new
    // routine; on the FreeTree path it is the stop made here.
    routines->StopAll(component);
    component.GetTransform().NoteLayoutChange();
    // The slot is cleared only if it still holds this component, so a second call cannot wipe
    // another one's entry.
    if (component.registryIndex < components.size() && components[component.registryIndex] == &component) {
        components[component.registryIndex] = nullptr;
        componentsDirty = true;
    }
    for (size_t hook = 0; hook < hookLists.size(); ++hook) {
        const uint32_t slot = component.hookSlots[hook];
        if (slot != Component::NOT_LISTED && slot < hookLists[hook].size() &&
            hookLists[hook][slot] == &component) {
            hookLists[hook][slot] = nullptr;
            component.hookSlots[hook] = Component::NOT_LISTED;
            hookListsDirty = true;
        }
    }
    if (component.startQueued) {
        startHeap.erase(std::remove(startHeap.begin(), startHeap.end(), &component), startHeap.end());
        // Erasing from the middle breaks the heap order that pop_heap relies on, so the heap is
        // rebuilt.
        std::make_heap(startHeap.begin(), startHeap.end(), CreatedLater);
        component.startQueued = false;
    }
}

void Destroy(SceneObject& object) {
    Runtime::Get().Destroy(object);
}
void Destroy(Component& component) {
    Runtime::Get().Destroy(component);
}

} // namespace Engine
