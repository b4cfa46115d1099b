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
            std::lock_guard lock(Hooks().mutex);
            hooks.swap(Hooks().hooks);
        }
        if (hooks.empty())
            break;
        for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
            (*it)();
    }
    Time::Reset();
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

template <class F> void Runtime::ForEachLive(F&& hook) {
    // Components added during the phase wait for the next one.
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c != nullptr && Lifecycle::IsLive(*c))
            hook(*c);
    }
}

void Runtime::StartPending() {
    ForEachLive([](Component& c) { Lifecycle::StartIfNeeded(c); });
}

void Runtime::Tick(float realSeconds) {
    platform->BeginFrame(realSeconds);
    Time::BeginFrame(realSeconds, platform->RealtimeSinceStartup());
    scenes->Update(realSeconds);

    StartPending();
    fixedAccumulator += Time::DeltaTime();
    const double step = Time::FixedDeltaTime();
    // A little slack keeps float frame times (sixty 1/60 s frames) from losing a step to rounding.
    while (fixedAccumulator >= step - 1e-7) {
        fixedAccumulator -= step;
        fixedTime += step;
        Time::BeginFixedStep(fixedTime);
        ForEachLive([](Component& c) {
            if (Lifecycle::IsStarted(c))
                Lifecycle::FixedUpdate(c);
        });
        physics->Step(static_cast<float>(step));
        Time::EndFixedStep();
    }

    frameEvents.clear();
    platform->PollPointerEvents(frameEvents);
    pointer->BeginFrame(frameEvents);
    eventSystem->Process(frameEvents);

    StartPending();
    ForEachLive([](Component& c) {
        if (Lifecycle::IsStarted(c))
            Lifecycle::Update(c);
    });
    routines->Resume();
    ForEachLive([](Component& c) {
        if (Lifecycle::IsStarted(c))
            Lifecycle::LateUpdate(c);
    });
    FlushDestroyed();
}

void Runtime::Run(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i)
        Tick(frameSeconds);
}

void Runtime::SetApplicationFocus(bool hasFocus) {
    ForEachLive([hasFocus](Component& c) { Lifecycle::ApplicationFocus(c, hasFocus); });
}

SceneObject& Runtime::AddObject(std::string name, Scene& scene) {
    objects.push_back(std::make_unique<SceneObject>(std::move(name), scene));
    objects.back()->storeIndex = objects.size() - 1;
    liveObjects++;
    return *objects.back();
}

void Runtime::RegisterComponent(Component& component) {
    component.registryIndex = components.size();
    components.push_back(&component);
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

void Runtime::CompactStores() {
    // Freed entries are left empty while anything may walk the stores, and closed up here.
    if (componentsDirty) {
        components.erase(std::remove(components.begin(), components.end(), nullptr), components.end());
        for (size_t i = 0; i < components.size(); ++i)
            components[i]->registryIndex = i;
        componentsDirty = false;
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

void Runtime::CallOnDestroy(SceneObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i)
        Lifecycle::Destroyed(*object.components[i]);
    const std::vector<Transform*> kids = object.GetTransform().Children();
    for (Transform* child : kids)
        CallOnDestroy(child->GetSceneObject());
}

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

void Runtime::DestroyNow(Component& component) {
    SceneObject& owner = component.GetSceneObject();
    Lifecycle::Disable(component);
    routines->StopAll(component);
    Lifecycle::Destroyed(component);
    Unregister(component);
    owner.RemoveComponent(component);
}

void Runtime::Unregister(Component& component) {
    routines->StopAll(component);
    if (component.registryIndex < components.size() && components[component.registryIndex] == &component) {
        components[component.registryIndex] = nullptr;
        componentsDirty = true;
    }
}

void Destroy(SceneObject& object) {
    Runtime::Get().Destroy(object);
}
void Destroy(Component& component) {
    Runtime::Get().Destroy(component);
}

} // namespace Engine
