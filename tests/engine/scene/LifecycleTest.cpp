/*
 * Tests the life of scene objects and components: creation from a template, activation down the
 * tree, destruction at the end of a frame, and lookup. Most tests build a parent and a child that
 * log their hooks in one shared journal, clear it after the setup, do one thing and compare what
 * was logged. Hooks for enabling and disabling come inside the call that causes them, whereas
 * Start and the actual destruction wait for a frame, so those tests run one before they look. Refs
 * show whether an object is still alive without touching its memory.
 */
#include "tests/engine/scene/HookRecorder.h"
#include "tests/support/HeadlessWorld.h"

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

namespace {

using Journal = std::vector<std::string>;
using TestSupport::HookRecorder;

class LifecycleTest : public ::testing::Test {
protected:
    // A parent with a child, each carrying a recorder; childActive sets the child's own flag.
    Engine::Template Family(bool childActive) {
        // The template is a name and a function that fills in the root; it captures the fixture to
        // reach the journal, so it must not outlive the test.
        return {"Parent", [this, childActive](Engine::SceneObject& root) {
                    root.AddComponent<HookRecorder>(journal);
                    auto& child = root.GetScene().CreateObject("Child", &root.GetTransform());
                    child.AddComponent<HookRecorder>(journal);
                    // Comes after the recorder was added, yet an inactive child must log nothing:
                    // hooks wait until the whole tree is built and its flags are known.
                    child.SetActive(childActive);
                }};
    }

    Journal journal; // outlives the runtime, whose shutdown still reports hooks
    TestSupport::HeadlessWorld t;
};

TEST_F(LifecycleTest, InstantiateRunsCreatedAndEnableInsideTheCallAndStartNextFrame) {
    Engine::Instantiate(Family(true));
    EXPECT_EQ(journal, (Journal{"OnCreated:Parent", "OnEnable:Parent", "OnCreated:Child", "OnEnable:Child"}));
    journal.clear();
    t.Frames(1);
    EXPECT_EQ(journal, (Journal{"Start:Parent", "Start:Child"}));
}

TEST_F(LifecycleTest, InactiveChildWaitsForItsFirstActivation) {
    auto& root = Engine::Instantiate(Family(false));
    EXPECT_EQ(journal, (Journal{"OnCreated:Parent", "OnEnable:Parent"}));
    journal.clear();
    // The first activation makes up for the OnCreated that was held back, before OnEnable.
    root.GetTransform().GetChild(0)->GetSceneObject().SetActive(true);
    EXPECT_EQ(journal, (Journal{"OnCreated:Child", "OnEnable:Child"}));
}

TEST_F(LifecycleTest, ActivationCascadesThroughChildren) {
    struct Case {
        const char* name;
        bool childActive;
        Journal onDeactivate;
        Journal onReactivate;
    };
    const Case cases[] = {
        {"active child",
         true,
         {"OnDisable:Parent", "OnDisable:Child"},
         {"OnEnable:Parent", "OnEnable:Child"}},
        {"inactive child", false, {"OnDisable:Parent"}, {"OnEnable:Parent"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Families of earlier cases stay in the world, but nothing touches them again, so they add
        // nothing to the journal.
        auto& root = Engine::Instantiate(Family(c.childActive));
        journal.clear();
        root.SetActive(false);
        EXPECT_EQ(journal, c.onDeactivate);
        journal.clear();
        root.SetActive(false);
        EXPECT_TRUE(journal.empty()) << "a repeated SetActive(false) changes nothing";
        root.SetActive(true);
        // The child's own flag decides: one that was switched off itself stays off when its parent
        // returns.
        EXPECT_EQ(journal, c.onReactivate);
    }
}

// Switches its object's first child off when it is disabled, as a component hiding its model does.
class HidesChildOnDisable : public Engine::Component {
protected:
    void OnDisable() override { GetTransform().GetChild(0)->GetSceneObject().SetActive(false); }
};

TEST_F(LifecycleTest, AChildSwitchedOffDuringItsParentsDeactivationIsStillDisabled) {
    auto& root = Engine::Instantiate(Family(true));
    // Added after the parent's recorder, so "OnDisable:Parent" is logged before this one switches
    // the child off from within the parent's own deactivation.
    root.AddComponent<HidesChildOnDisable>();
    Engine::SceneObject& child = root.GetTransform().GetChild(0)->GetSceneObject();
    Engine::SceneObject& grandchild = root.GetScene().CreateObject("Grandchild", &child.GetTransform());
    auto& deep = grandchild.AddComponent<HookRecorder>(journal);
    journal.clear();
    root.SetActive(false);
    // The child and grandchild are reached twice, by the nested SetActive and by the outer walk,
    // but must be disabled exactly once. Judging by the hierarchy alone would miss them, as the
    // parent already counts as inactive.
    EXPECT_EQ(journal, (Journal{"OnDisable:Parent", "OnDisable:Child", "OnDisable:Grandchild"}));
    EXPECT_FALSE(deep.IsActiveAndEnabled());
    EXPECT_FALSE(child.ActiveSelf());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisables) {
    auto& holder = t.Create("Holder");
    holder.SetActive(false);
    auto& root = Engine::Instantiate(Family(true));
    journal.clear();
    root.GetTransform().SetParent(&holder.GetTransform());
    EXPECT_EQ(journal, (Journal{"OnDisable:Parent", "OnDisable:Child"}));
    // The inactive holder silences the root, while the root's own flag stays on.
    EXPECT_FALSE(root.ActiveInHierarchy());
    EXPECT_TRUE(root.ActiveSelf());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    struct Probe : Engine::Component {
        Engine::Ref<Engine::SceneObject> target;
        bool sawTargetThisFrame = false;

    protected:
        void Update() override { sawTargetThisFrame = static_cast<bool>(target); }
    };
    auto& root = Engine::Instantiate(Family(true));
    auto& probe = t.Create("Probe").AddComponent<Probe>();
    Engine::Ref<Engine::SceneObject> parentRef(root);
    Engine::Ref<Engine::SceneObject> childRef(root.GetTransform().GetChild(0)->GetSceneObject());
    // The probe keeps its own Ref, so its Update can tell whether the target still answers in the
    // frame that ends it.
    probe.target = parentRef;
    t.Frames(1);
    journal.clear();

    Engine::Destroy(root);
    EXPECT_TRUE(parentRef) << "still answers until the frame ends";
    EXPECT_TRUE(root.IsDestroyQueued());
    // Queuing the destruction runs no hooks; they come at the end of the next frame.
    EXPECT_TRUE(journal.empty());
    t.Frames(1);
    EXPECT_TRUE(probe.sawTargetThisFrame) << "queries during the frame still see it";
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(parentRef.IsDestroyed());
    // The whole tree is disabled before the first OnDestroy, so no component is destroyed while
    // another in the tree is still enabled.
    EXPECT_EQ(journal,
              (Journal{"OnDisable:Parent", "OnDisable:Child", "OnDestroy:Parent", "OnDestroy:Child"}));
}

// Sends its children back to the scene root as it goes, as a pool gives back its instances.
class ReleasesChildrenOnDestroy : public Engine::Component {
protected:
    void OnDestroy() override {
        // Moving a child out shrinks the list, so index 0 is the next child each time; counting an
        // index up would skip every other one.
        while (GetTransform().ChildCount() > 0)
            GetTransform().GetChild(0)->SetParent(nullptr);
    }
};

TEST_F(LifecycleTest, AChildMovedOutOfATreeBeingDestroyedLivesOnAndCanBeDestroyedLater) {
    auto& root = Engine::Instantiate(Family(true));
    root.AddComponent<ReleasesChildrenOnDestroy>();
    Engine::SceneObject& child = root.GetTransform().GetChild(0)->GetSceneObject();
    Engine::Ref<Engine::SceneObject> childRef(child);
    Engine::Destroy(root);
    EXPECT_TRUE(child.IsDestroyQueued()) << "it goes with its parent unless something takes it out";
    t.Frames(1);
    ASSERT_TRUE(childRef);
    // Leaving the tree takes back the queued destruction. If the mark stayed, the Destroy below
    // could be taken for a repeat and ignored.
    EXPECT_FALSE(child.IsDestroyQueued());
    EXPECT_TRUE(child.ActiveInHierarchy());
    journal.clear();
    Engine::Destroy(child);
    t.Frames(1);
    EXPECT_FALSE(childRef);
    // One OnDisable and one OnDestroy show that the child was live again and went through a normal
    // end.
    EXPECT_EQ(journal, (Journal{"OnDisable:Child", "OnDestroy:Child"}));
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    auto& object = t.Create("Solo");
    auto& recorder = object.AddComponent<HookRecorder>(journal);
    Engine::Ref<HookRecorder> ref(recorder);
    journal.clear();
    Engine::Destroy(recorder);
    t.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<HookRecorder>(), nullptr);
    // Start is still logged: the component was queued before its first frame but stays a full
    // member until that frame ends.
    EXPECT_EQ(journal, (Journal{"Start:Solo", "OnDisable:Solo", "OnDestroy:Solo"}));
}

TEST_F(LifecycleTest, EnabledFlagRunsEnableAndDisable) {
    auto& object = t.Create("Flag");
    auto& recorder = object.AddComponent<HookRecorder>(journal);
    journal.clear();
    recorder.SetEnabled(false);
    // Repeats the value already set and must not log a second OnDisable.
    recorder.SetEnabled(false);
    recorder.SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"OnDisable:Flag", "OnEnable:Flag"}));
    // Disabled by its own flag before the object is toggled, so the object's activation has
    // nothing to switch.
    recorder.SetEnabled(false);
    journal.clear();
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(journal.empty()) << "a disabled component hears nothing of its object's activation";
}

TEST_F(LifecycleTest, UpdateRunsInCreationOrderAndNotForComponentsAddedDuringThePhase) {
    struct Spawner : Engine::Component {
        Journal* journal = nullptr;

    protected:
        void Update() override {
            if (!spawned) {
                spawned = true;
                GetSceneObject()
                    .GetScene()
                    .CreateObject("Late")
                    .AddComponent<HookRecorder>(*journal)
                    .recordFrames = true;
            }
        }
        bool spawned = false;
    };
    auto& first = t.Create("First").AddComponent<HookRecorder>(journal);
    first.recordFrames = true;
    // The pointer is set before any frame runs, as the spawner's Update dereferences it.
    t.Create("Spawner").AddComponent<Spawner>().journal = &journal;
    auto& second = t.Create("Second").AddComponent<HookRecorder>(journal);
    second.recordFrames = true;
    journal.clear();
    // 5 ms is shorter than a 0.02 s physics step, and so are both frames together, so no
    // FixedUpdate entry appears.
    t.Frames(1, 0.005f);
    // Late is created and enabled inside the spawner's Update, hence its place between First and
    // Second, but its own Update is missing from this phase.
    EXPECT_EQ(journal, (Journal{"Start:First", "Start:Second", "Update:First", "OnCreated:Late",
                                "OnEnable:Late", "Update:Second"}));
    journal.clear();
    t.Frames(1, 0.005f);
    // Late starts ahead of the updates and then runs last, as the newest component.
    EXPECT_EQ(journal, (Journal{"Start:Late", "Update:First", "Update:Second", "Update:Late"}));
}

TEST_F(LifecycleTest, GetComponentFindsInterfacesAndChildren) {
    struct Touchable {
        virtual ~Touchable() = default;
        virtual int Id() const = 0;
    };
    // The interface is a second base unrelated to Component, so finding it from a component takes
    // a cast across the bases at run time.
    struct Buoy : Engine::Component, Touchable {
        int Id() const override { return 7; }
    };
    auto& root = t.Create("Root");
    auto& child = t.Create("Child", &root);
    child.AddComponent<Buoy>();
    // A plain lookup covers the object's own components only and does not go down to the child.
    EXPECT_EQ(root.GetComponent<Touchable>(), nullptr);
    ASSERT_NE(root.GetComponentInChildren<Touchable>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Touchable>()->Id(), 7);
    Engine::Ref<Touchable> ref(child.GetComponent<Touchable>());
    EXPECT_TRUE(ref);
    child.SetActive(false);
    // An inactive child is passed over unless the caller asks for inactive ones with true.
    EXPECT_EQ(root.GetComponentInChildren<Touchable>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Touchable>(true), nullptr);
    Engine::Destroy(child);
    t.Frames(1);
    EXPECT_FALSE(ref) << "a Ref to an interface dies with its component";
}

} // namespace
