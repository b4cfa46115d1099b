/*
 * Pins down which per-frame hooks run, in what order and from which moment on. Components write
 * "Hook:ObjectName" into a journal, and a test runs frames of one physics step each and compares
 * the whole journal with the expected one. The expected order within a frame is Start,
 * FixedUpdate, a second round of Start for components enabled or added meanwhile, Update, then
 * LateUpdate. The tests vary what happens between or inside those phases: components are disabled,
 * destroyed, added or enabled, sometimes by another component's hook.
 */
#include "tests/support/HeadlessWorld.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Notes its per-frame hooks in a shared journal as "Hook:ObjectName".
struct Recorder : Engine::Component {
    explicit Recorder(Journal& journal) : journal(&journal) {}
    // Not owned: the journal must outlive the component, which writes through this pointer in its
    // hooks.
    Journal* journal;

protected:
    void Note(const char* hook) { journal->push_back(std::string(hook) + ":" + GetSceneObject().Name()); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

// Only a late hook: it must never be reached for the others, and keeps its place among late hooks.
struct LateOnly : Engine::Component {
    explicit LateOnly(Journal& journal) : journal(&journal) {}
    Journal* journal;

protected:
    void LateUpdate() override { journal->push_back("LateUpdate:" + GetSceneObject().Name()); }
};

// No per-frame hook at all.
struct Quiet : Engine::Component {};

// A frame of exactly one physics step.
constexpr float STEP_FRAME = 0.02f;

class FrameHooksTest : public ::testing::Test {
protected:
    template <class T> T& Add(const std::string& name) { return t.Create(name).AddComponent<T>(journal); }
    // Clears the journal before the frame, so the copy returned holds that frame alone, and
    // entries from setup or earlier frames cannot leak into a comparison.
    Journal Frame() {
        journal.clear();
        t.Frames(1, STEP_FRAME);
        return journal;
    }

    Journal journal; // outlives the runtime
    TestSupport::HeadlessWorld t;
};

TEST_F(FrameHooksTest, EachHookRunsInCreationOrderAmongTheComponentsThatHaveIt) {
    Add<Recorder>("A");
    t.Create("Q1").AddComponent<Quiet>();
    Add<LateOnly>("B");
    t.Create("Q2").AddComponent<Quiet>();
    Add<Recorder>("C");
    const Journal expected{"FixedUpdate:A", "FixedUpdate:C", "Update:A",    "Update:C",
                           "LateUpdate:A",  "LateUpdate:B",  "LateUpdate:C"};
    // The first frame also holds the Start entries, so its journal is dropped.
    Frame();
    EXPECT_EQ(Frame(), expected);
    EXPECT_EQ(Frame(), expected) << "the order holds once the components without a hook have left its list";
}

TEST_F(FrameHooksTest, DisabledInactiveAndDestroyedComponentsAreSkippedAndTheRestKeepTheirOrder) {
    auto& a = Add<Recorder>("A");
    auto& b = Add<Recorder>("B");
    auto& c = Add<Recorder>("C");
    auto& d = Add<Recorder>("D");
    // Gets the four Starts out of the way, so the later journals hold per-frame hooks only.
    Frame();
    // Two ways to silence a component: B by its own flag, C through its object. A and D must close
    // ranks without changing places.
    b.SetEnabled(false);
    c.GetSceneObject().SetActive(false);
    EXPECT_EQ(Frame(), (Journal{"FixedUpdate:A", "FixedUpdate:D", "Update:A", "Update:D", "LateUpdate:A",
                                "LateUpdate:D"}));
    Engine::Destroy(a);
    // Coming back does not move B and C to the end: they take their old places between A and D.
    b.SetEnabled(true);
    c.GetSceneObject().SetActive(true);
    EXPECT_EQ(Frame(), (Journal{"FixedUpdate:A", "FixedUpdate:B", "FixedUpdate:C", "FixedUpdate:D",
                                "Update:A", "Update:B", "Update:C", "Update:D", "LateUpdate:A",
                                "LateUpdate:B", "LateUpdate:C", "LateUpdate:D"}))
        << "a destroyed component runs to the end of its frame";
    // Destroying the object rather than the component follows the same rule: D runs through this
    // frame and is missing from the one after.
    Engine::Destroy(d.GetSceneObject());
    EXPECT_EQ(Frame(), (Journal{"FixedUpdate:B", "FixedUpdate:C", "FixedUpdate:D", "Update:B", "Update:C",
                                "Update:D", "LateUpdate:B", "LateUpdate:C", "LateUpdate:D"}));
    EXPECT_EQ(Frame(), (Journal{"FixedUpdate:B", "FixedUpdate:C", "Update:B", "Update:C", "LateUpdate:B",
                                "LateUpdate:C"}));
}

TEST(FrameHooksPhaseTest, AComponentAddedDuringAPhaseJoinsFromTheNextOne) {
    // Adds a recorder from the given hook, once.
    struct Spawner : Engine::Component {
        Journal* journal = nullptr;
        int inHook = 0;

    protected:
        void FixedUpdate() override { Spawn(0); }
        void Update() override { Spawn(1); }
        void LateUpdate() override { Spawn(2); }
        void Spawn(int hook) {
            // The spawner runs its hooks in each frame, so the flag keeps it to a single recorder;
            // a second one would add entries to the next frame's journal.
            if (hook != inHook || spawned)
                return;
            spawned = true;
            GetSceneObject().GetScene().CreateObject("New").AddComponent<Recorder>(*journal);
        }
        bool spawned = false;
    };
    struct Case {
        const char* name;
        int hook;
        Journal sameFrame;
        Journal nextFrame;
    };
    // Start runs ahead of the physics steps and of Update, so one added after that waits a frame.
    const Case cases[] = {
        {"from FixedUpdate",
         0,
         {"Start:New", "Update:New", "LateUpdate:New"},
         {"FixedUpdate:New", "Update:New", "LateUpdate:New"}},
        {"from Update", 1, {}, {"Start:New", "FixedUpdate:New", "Update:New", "LateUpdate:New"}},
        {"from LateUpdate", 2, {}, {"Start:New", "FixedUpdate:New", "Update:New", "LateUpdate:New"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal log;
        TestSupport::HeadlessWorld world;
        world.Frames(1, STEP_FRAME);
        auto& spawner = world.Create("Spawner").AddComponent<Spawner>();
        // Both fields must be set before the next frame, since the spawning hook dereferences the
        // journal pointer, which starts out null.
        spawner.journal = &log;
        spawner.inHook = c.hook;
        // The frame in which the recorder is born. Added in the physics step, it misses that
        // step's FixedUpdate but is started before Update and joins from there. Added in Update or
        // LateUpdate, it leaves this journal empty.
        world.Frames(1, STEP_FRAME);
        EXPECT_EQ(log, c.sameFrame);
        log.clear();
        world.Frames(1, STEP_FRAME);
        EXPECT_EQ(log, c.nextFrame);
    }
}

TEST_F(FrameHooksTest, StartsComeInCreationOrderAndOneEnabledByAnEarlierStartFollowsInTheSameWalk) {
    // Enables its target from Start.
    struct Enabler : Recorder {
        using Recorder::Recorder;
        Engine::Component* target = nullptr;

    protected:
        void Start() override {
            // Notes its own Start before it enables the target, so the journal would show a target
            // started from inside the call as coming second too.
            Recorder::Start();
            target->SetEnabled(true);
        }
    };
    auto& before = Add<Recorder>("Before");
    auto& enabler = Add<Enabler>("Enabler");
    auto& after = Add<Recorder>("After");
    // Switched off before the first frame, so neither has started when the enablers do. Creation
    // order is Before, Enabler, After, Other, which puts one target behind the walk and one ahead
    // of it.
    before.SetEnabled(false);
    after.SetEnabled(false);
    auto& other = Add<Enabler>("Other");
    enabler.target = &after;
    other.target = &before;
    // Enabler starts and enables After, which comes later and starts in the same walk; Other enables
    // Before, which comes earlier and waits for the walk ahead of Update, after the physics step.
    EXPECT_EQ(Frame(), (Journal{"Start:Enabler", "Start:After", "Start:Other", "FixedUpdate:Enabler",
                                "FixedUpdate:After", "FixedUpdate:Other", "Start:Before", "Update:Before",
                                "Update:Enabler", "Update:After", "Update:Other", "LateUpdate:Before",
                                "LateUpdate:Enabler", "LateUpdate:After", "LateUpdate:Other"}));
}

TEST_F(FrameHooksTest, AComponentSwitchedOffBeforeItsStartStartsOnceWhenItComesBack) {
    auto& late = Add<Recorder>("Late");
    // Toggled while it still waits for Start: the wait must survive being switched off and must
    // not be booked twice by the switching on in between.
    late.SetEnabled(false);
    late.SetEnabled(true);
    late.SetEnabled(false);
    EXPECT_EQ(Frame(), Journal{});
    late.SetEnabled(true);
    EXPECT_EQ(Frame(), (Journal{"Start:Late", "FixedUpdate:Late", "Update:Late", "LateUpdate:Late"}));
    // Once started, going off and on again must not bring a second Start.
    late.SetEnabled(false);
    late.SetEnabled(true);
    EXPECT_EQ(Frame(), (Journal{"FixedUpdate:Late", "Update:Late", "LateUpdate:Late"}));
}

TEST_F(FrameHooksTest, AComponentDestroyedBeforeItsFirstFrameNeverStarts) {
    // Adds a recorder and destroys it at once, from LateUpdate: it waits for Start when it goes.
    struct Churn : Engine::Component {
        Journal* journal = nullptr;

    protected:
        void LateUpdate() override {
            // The recorder is made after this frame's rounds of Start and is gone at the frame's
            // end, so no round of Start finds it. A stale entry in the waiting list would show up
            // in the next frame as "Start:Gone" or as a read of freed memory.
            auto& made = GetSceneObject().GetScene().CreateObject("Gone").AddComponent<Recorder>(*journal);
            Engine::Destroy(made.GetSceneObject());
        }
    };
    t.Create("Churn").AddComponent<Churn>().journal = &journal;
    Add<Recorder>("Stays");
    Frame();
    EXPECT_EQ(Frame(), (Journal{"FixedUpdate:Stays", "Update:Stays", "LateUpdate:Stays"}));
    // Churn and Stays remain; the two objects made in the two frames have been freed.
    EXPECT_EQ(t.runtime.ObjectCount(), 2u);
}

} // namespace
