#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Ref.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class EventSystem;
class PhysicsWorld;
class Platform;
class Pointer;
class RoutineScheduler;
class Scene;
class SceneManager;
class SceneObject;

/// The frame loop and the owner of every live scene object. One runtime lives at a time; class-wide state
/// is kept with RunState so that a fresh runtime starts clean.
class Runtime {
public:
    explicit Runtime(Platform& platform);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The live runtime, or null.
    static Runtime* Current();
    /// The live runtime; asserts that there is one.
    static Runtime& Get();

    /// One rendered frame covering realSeconds of real time: time, physics steps, input, Update and
    /// routines, LateUpdate, deferred destruction.
    void Tick(float realSeconds);
    /// Ticks count frames of the given length.
    void Run(int frames, float frameSeconds);

    Platform& GetPlatform() { return *platform; }
    SceneManager& Scenes() { return *scenes; }
    RoutineScheduler& Routines() { return *routines; }
    PhysicsWorld& Physics() { return *physics; }
    Pointer& GetPointer() { return *pointer; }
    EventSystem& UIEvents() { return *eventSystem; }

    /// Destroys the object (and its children) at the end of the frame.
    void Destroy(SceneObject& object);
    /// Destroys the component at the end of the frame.
    void Destroy(Component& component);
    /// Tells every live component whether the application has focus.
    void SetApplicationFocus(bool hasFocus);

    /// Runs when the live runtime shuts down, after every object is gone, latest added first; RunState
    /// books its resets here. Safe from any thread.
    static void AddShutdownHook(std::function<void()> hook);

    /// Number of live scene objects.
    size_t ObjectCount() const { return liveObjects; }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;
    friend class SceneObject;

    SceneObject& AddObject(std::string name, Scene& scene);
    void RegisterComponent(Component& component);
    std::vector<SceneObject*> RootObjectsOf(const Scene& scene) const;
    SceneObject* FindIn(const Scene& scene, std::string_view name) const;
    void DestroySceneNow(const Scene& scene);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void CallOnDestroy(SceneObject& object);
    void FreeTree(SceneObject& object);
    void Unregister(Component& component);
    void FlushDestroyed();
    void CompactStores();
    // Orders the start heap so that its top is the earliest created component.
    static bool CreatedLater(const Component* a, const Component* b);
    void QueueStart(Component& component);
    void StartPending();
    template <class Call> void RunFrameHook(size_t hook, Call&& call);

    Platform* platform;
    // Held apart so that this header, which most of the engine includes, needs none of theirs.
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<Pointer> pointer;
    std::unique_ptr<EventSystem> eventSystem;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Component*> components;
    // Per frame hook, the components that may have it, in creation order; one whose class turns out not
    // to have it leaves the list.
    std::array<std::vector<Component*>, 3> hookLists;
    // Live components waiting for Start: a heap on creation order, and those held for the next phase.
    std::vector<Component*> startHeap;
    std::vector<Component*> startLater;
    std::vector<Ref<SceneObject>> objectsToDestroy;
    std::vector<Ref<Component>> componentsToDestroy;
    std::vector<PointerEvent> frameEvents;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    bool componentsDirty = false;
    bool hookListsDirty = false;
    bool objectsDirty = false;
    size_t liveObjects = 0;
};

/// Deferred destruction through the live runtime.
void Destroy(SceneObject& object);
void Destroy(Component& component);

} // namespace Engine
