/*
 * Keeps the running tween cases in one table per update phase and advances them from the engine's
 * frame and physics callbacks. AddTween gives a case a slot and records it in activeID, and
 * RunPass steps the cases in slot order. Cases queued by MarkForKilling are taken out by
 * RemoveActiveTween only when the walk is over, and Compact closes the holes before the next walk
 * or registration. All of this lives in one RunnerState shared by the static calls and the
 * component, so cases can be registered before a runner exists, but passes and coroutines need
 * one.
 */
#include "velora/tween/Tween.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/TweenCaseCollection.h"

#include <algorithm>
#include <array>
#include <string>

namespace Velora {

namespace {
constexpr int32_t GROWTH_STEP = 50;
// Indexed by the value of UpdateMethod, as are the tables and the capacities in Initialise, so all
// of them must keep the same order.
constexpr std::array<const char*, 3> PHASE_LABELS = {"update", "fixed", "late"};

// Guards the array lookups in Table and PHASE_LABELS, which do no range check of their own.
bool IsPhase(UpdateMethod method) {
    const auto value = static_cast<int32_t>(method);
    return value >= 0 && value < static_cast<int32_t>(PHASE_LABELS.size());
}

// Calls act on every case registered in a phase table. The bound is read again for every slot, as
// acting on a case may change it.
template <class PhaseTable, class Act> void ForEachCase(PhaseTable& table, Act act) {
    for (int32_t i = 0; i <= table.maxActiveLookupID; ++i)
        if (TweenCase* tween = table.tweens[static_cast<size_t>(i)].get())
            act(*tween);
}
} // namespace

// A registered case's activeID equals its slot. After Compact the cases fill slots 0 to
// tweensCount - 1; after a removal there may be holes, with cases as high as maxActiveLookupID.
struct Tween::PhaseTable {
    int32_t framesCount = 0;
    // The size is the capacity, so free slots hold null.
    std::vector<std::shared_ptr<TweenCase>> tweens;
    int32_t tweensCount = 0;
    bool hasActiveTweens = false;
    bool requiresActiveReorganization = false;
    // The lowest hole, or -1 when there is none; Compact starts here.
    int32_t reorganizeFromID = -1;
    int32_t maxActiveLookupID = -1;
    // Only registered cases of this table get here, at most once each, so capacity never needs to grow
    // beyond the table's.
    std::vector<TweenCase*> killingTweens;

    // The case sits in this table at id; a case that never made it in, or was cleared out, does not.
    bool Holds(int32_t id, const TweenCase* tween) const {
        return id >= 0 && id < static_cast<int32_t>(tweens.size()) &&
               tweens[static_cast<size_t>(id)].get() == tween;
    }
};

struct Tween::RunnerState {
    std::array<PhaseTable, 3> tables;
    Engine::Ref<Tween> instance;
    bool systemLogs = false;
    bool initialised = false;
    std::shared_ptr<TweenCaseCollection> activeTweenCaseCollection;
    bool isActiveTweenCaseCollectionEnabled = false;
    // Above zero while a pass runs. It is a count and not a flag, so a pass started inside another
    // does not release retired cases too early.
    int32_t passDepth = 0;
    // Cases cleared out of the tables while a pass walks them stay alive until the pass is over.
    std::vector<std::shared_ptr<TweenCase>> retired;
};

Tween::RunnerState& Tween::Runner() {
    return Engine::RunState<RunnerState>();
}

Tween::PhaseTable& Tween::Table(UpdateMethod method) {
    return Runner().tables[static_cast<size_t>(method)];
}

void Tween::Initialise(int32_t tweensUpdateCount, int32_t tweensFixedUpdateCount,
                       int32_t tweensLateUpdateCount, bool systemLogs) {
    RunnerState& state = Runner();
    if (state.initialised) {
        Engine::Log::Warning("[Tween]: Tween is already initialised.");
        return;
    }
    state.initialised = true;
    state.systemLogs = systemLogs;
    const std::array<int32_t, 3> capacities = {tweensUpdateCount, tweensFixedUpdateCount,
                                               tweensLateUpdateCount};
    for (size_t i = 0; i < capacities.size(); ++i) {
        PhaseTable& table = state.tables[i];
        // Cases registered before the runner was set up keep their slots.
        const auto capacity = static_cast<size_t>(std::max(capacities[i], table.tweensCount));
        // Tables only grow: asking for 30 when early registrations already made 50 slots leaves
        // 50.
        if (capacity > table.tweens.size())
            table.tweens.resize(capacity);
        table.killingTweens.reserve(table.tweens.size());
    }
}

void Tween::AddTween(const std::shared_ptr<TweenCase>& tween, UpdateMethod tweenType) {
    // A case with a slot is refused, since a second slot would advance it twice per pass and
    // activeID can name only one.
    if (tween == nullptr || !IsPhase(tweenType) || tween->activeID >= 0 || tween->isKilling)
        return;
    RunnerState& state = Runner();
    PhaseTable& table = Table(tweenType);
    if (table.tweensCount >= static_cast<int32_t>(table.tweens.size())) {
        table.tweens.resize(table.tweens.size() + GROWTH_STEP);
        table.killingTweens.reserve(table.tweens.size());
        Engine::Log::Warning(std::string("[Tween]: The amount of the tweens (") +
                             PHASE_LABELS[static_cast<size_t>(tweenType)] +
                             ") was adjusted. Current size - " + std::to_string(table.tweens.size()) +
                             ". Change the default amount to prevent performance leak!");
    }
    // The next slot is taken from the count, which is right only without holes. With slot 0
    // removed from three cases the count is 2, yet slot 2 is still occupied until compaction.
    if (table.requiresActiveReorganization)
        Compact(table);

    // The case is killed and removed through the table of its own phase.
    tween->updateMethod = tweenType;
    tween->isActive = true;
    const int32_t slot = table.tweensCount;
    table.tweens[static_cast<size_t>(slot)] = tween;
    tween->activeID = slot;
    table.maxActiveLookupID = slot;
    table.hasActiveTweens = true;
    table.tweensCount++;

    if (state.isActiveTweenCaseCollectionEnabled && state.activeTweenCaseCollection != nullptr)
        state.activeTweenCaseCollection->AddTween(tween);
}

void Tween::MarkForKilling(TweenCase& tween) {
    if (!IsPhase(tween.updateMethod))
        return;
    PhaseTable& table = Table(tween.updateMethod);
    // A case that has no slot has nothing to be removed from. For one that has, the plain pointer
    // stays valid because its slot owns it until the removal.
    if (!table.Holds(tween.activeID, &tween))
        return;
    table.killingTweens.push_back(&tween);
}

void Tween::RemoveActiveTween(TweenCase& tween) {
    if (!IsPhase(tween.updateMethod))
        return;
    PhaseTable& table = Table(tween.updateMethod);
    const int32_t id = tween.activeID;
    if (!table.Holds(id, &tween))
        return;
    // A removed case is never raised again: its handlers go now, and with them anything they keep alive.
    const std::vector<SimpleCallback> handlers = std::move(tween.tweenCompleted);
    tween.tweenCompleted.clear();
    tween.activeID = -1;
    table.requiresActiveReorganization = true;
    // Keeps the lowest hole when several cases are removed before compaction.
    if (table.reorganizeFromID == -1 || table.reorganizeFromID > id)
        table.reorganizeFromID = id;
    // The case and its handlers are held by locals until the return, so whatever their destruction
    // sets off finds the slot empty and the counts already updated.
    const std::shared_ptr<TweenCase> released = std::move(table.tweens[static_cast<size_t>(id)]);
    table.tweensCount--;
    table.hasActiveTweens = table.tweensCount > 0;
}

void Tween::Compact(PhaseTable& table) {
    if (table.tweensCount <= 0) {
        table.reorganizeFromID = -1;
        table.maxActiveLookupID = -1;
        table.requiresActiveReorganization = false;
        return;
    }
    // The lowest hole is the top slot, so it is the only one and lowering the bound is enough.
    if (table.reorganizeFromID == table.maxActiveLookupID) {
        table.maxActiveLookupID--;
        table.reorganizeFromID = -1;
        table.requiresActiveReorganization = false;
        return;
    }
    // Stable: every case above the first hole moves down over the holes below it, once.
    int32_t write = table.reorganizeFromID;
    // With slots 1 and 3 of 0 to 4 empty, the case in 2 moves to 1 and the one in 4 moves to 2;
    // write ends at 3 and the highest used slot becomes 2.
    for (int32_t read = table.reorganizeFromID; read <= table.maxActiveLookupID; ++read) {
        std::shared_ptr<TweenCase>& slot = table.tweens[static_cast<size_t>(read)];
        if (slot == nullptr)
            continue;
        if (read != write) {
            slot->activeID = write;
            table.tweens[static_cast<size_t>(write)] = std::move(slot);
        }
        write++;
    }
    table.maxActiveLookupID = write - 1;
    table.reorganizeFromID = -1;
    table.requiresActiveReorganization = false;
}

void Tween::RunPass(UpdateMethod method, float deltaTime, float unscaledDeltaTime) {
    RunnerState& state = Runner();
    PhaseTable& table = Table(method);
    // Counted before the early return, so passes with nothing to run count too.
    table.framesCount++;
    if (!table.hasActiveTweens)
        return;
    if (table.requiresActiveReorganization)
        Compact(table);

    state.passDepth++;
    // The count is read again for every slot: cases started by callbacks run in this same pass. A case
    // stays in its slot, and so alive, until the removal below.
    for (int32_t i = 0; i < table.tweensCount; ++i) {
        TweenCase* tween = table.tweens[static_cast<size_t>(i)].get();
        if (tween == nullptr)
            continue;
        // Checked before the pause test, so a paused case that is no longer valid is killed as
        // well.
        if (!tween->Validate()) {
            tween->Kill();
            continue;
        }
        if (!tween->isActive || tween->isPaused)
            continue;
        float dt = unscaledDeltaTime;
        if (!tween->isUnscaled) {
            // At a time scale of zero a scaled case is skipped entirely, completion check
            // included, while unscaled cases go on.
            if (Engine::Time::TimeScale() == 0.0f)
                continue;
            dt = deltaTime;
        }
        // A pass advances either the delay or the state, never both, so Invoke is not called while
        // the case waits.
        if (tween->delay > 0.0f && tween->delay > tween->currentDelay) {
            tween->UpdateDelay(dt);
        } else {
            tween->UpdateState(dt);
            tween->Invoke(dt);
        }
        // The end value is written before the handlers run, so they see the finished state, and
        // the kill comes last.
        if (tween->isCompleted) {
            tween->DefaultComplete();
            tween->InvokeCompleteEvent();
            tween->Kill();
        }
    }
    // Last killed first; a removal may queue more kills of this phase, which are taken too.
    while (!table.killingTweens.empty()) {
        TweenCase* tween = table.killingTweens.back();
        table.killingTweens.pop_back();
        RemoveActiveTween(*tween);
    }
    state.passDepth--;
    if (state.passDepth == 0)
        state.retired.clear();
}

// Marks only the cases registered now; one added later is not affected.
void Tween::Pause(UpdateMethod tweenType) {
    if (IsPhase(tweenType))
        ForEachCase(Table(tweenType), [](TweenCase& tween) { tween.isPaused = true; });
}

void Tween::Resume(UpdateMethod tweenType) {
    if (IsPhase(tweenType))
        ForEachCase(Table(tweenType), [](TweenCase& tween) { tween.isPaused = false; });
}

void Tween::PauseAll() {
    Pause(UpdateMethod::Update);
    Pause(UpdateMethod::FixedUpdate);
    Pause(UpdateMethod::LateUpdate);
}

void Tween::ResumeAll() {
    Resume(UpdateMethod::Update);
    Resume(UpdateMethod::FixedUpdate);
    Resume(UpdateMethod::LateUpdate);
}

void Tween::Remove(UpdateMethod tweenType) {
    if (IsPhase(tweenType))
        ForEachCase(Table(tweenType), [](TweenCase& tween) { tween.Kill(); });
}

void Tween::RemoveAll() {
    Remove(UpdateMethod::Update);
    Remove(UpdateMethod::FixedUpdate);
    Remove(UpdateMethod::LateUpdate);
}

// Routines run on the runner component, so without one nothing is started, an error is logged and
// 0 is returned.
Engine::RoutineId Tween::InvokeCoroutine(Engine::Routine routine) {
    Tween* runner = Runner().instance.Get();
    if (runner == nullptr) {
        Engine::Log::Error("[Tween]: InvokeCoroutine was called before the tween module was initialised.");
        return 0;
    }
    return runner->StartRoutine(std::move(routine));
}

void Tween::StopCustomCoroutine(Engine::RoutineId handle) {
    if (Tween* runner = Runner().instance.Get())
        runner->StopRoutine(handle);
}

// Cases added from now until EndTweenCaseCollection are also put in this collection. Only one is
// open at a time: a second call replaces the first, and ending it does not bring the first back.
std::shared_ptr<TweenCaseCollection> Tween::BeginTweenCaseCollection() {
    RunnerState& state = Runner();
    state.activeTweenCaseCollection = TweenCaseCollection::Create();
    state.isActiveTweenCaseCollectionEnabled = true;
    return state.activeTweenCaseCollection;
}

void Tween::EndTweenCaseCollection() {
    RunnerState& state = Runner();
    // Drops only the runner's hold; the collection lives on with whoever kept the returned
    // pointer.
    state.activeTweenCaseCollection.reset();
    state.isActiveTweenCaseCollectionEnabled = false;
}

void Tween::ClearTable(PhaseTable& table) {
    RunnerState& state = Runner();
    // Every slot, not only those below the count: before compaction cases may sit above it.
    for (std::shared_ptr<TweenCase>& slot : table.tweens) {
        if (slot == nullptr)
            continue;
        // With no slot recorded, a later kill or removal of the case fails the Holds test and
        // leaves the table alone.
        slot->activeID = -1;
        slot->tweenCompleted.clear();
        if (state.passDepth > 0)
            state.retired.push_back(std::move(slot));
        slot.reset();
    }
    table.tweensCount = 0;
    table.hasActiveTweens = false;
    table.requiresActiveReorganization = false;
    table.reorganizeFromID = -1;
    table.maxActiveLookupID = -1;
    table.killingTweens.clear();
}

void Tween::DestroyObject() {
    RunnerState& state = Runner();
    if (Tween* runner = state.instance.Get())
        runner->StopAllRoutines();
    for (PhaseTable& table : state.tables)
        ClearTable(table);
}

int32_t Tween::UpdateFramesCount() {
    return Table(UpdateMethod::Update).framesCount;
}
int32_t Tween::FixedUpdateFramesCount() {
    return Table(UpdateMethod::FixedUpdate).framesCount;
}
int32_t Tween::LateUpdateFramesCount() {
    return Table(UpdateMethod::LateUpdate).framesCount;
}
// The vector includes empty slots, so readers must test each entry for null; TweensCount gives the
// number of cases.
const std::vector<std::shared_ptr<TweenCase>>& Tween::UpdateTweens() {
    return Table(UpdateMethod::Update).tweens;
}
const std::vector<std::shared_ptr<TweenCase>>& Tween::FixedTweens() {
    return Table(UpdateMethod::FixedUpdate).tweens;
}
const std::vector<std::shared_ptr<TweenCase>>& Tween::LateTweens() {
    return Table(UpdateMethod::LateUpdate).tweens;
}
int32_t Tween::TweensCount(UpdateMethod tweenType) {
    return IsPhase(tweenType) ? Table(tweenType).tweensCount : 0;
}
bool Tween::SystemLogs() {
    return Runner().systemLogs;
}

bool Tween::IsRunner() const {
    return Runner().instance.Get() == this;
}

void Tween::OnCreated() {
    RunnerState& state = Runner();
    // The first live runner is recorded and later ones do not replace it.
    if (state.instance.Get() == nullptr)
        state.instance = Engine::Ref<Tween>(*this);
    Engine::Runtime::Get().Scenes().DontDestroyOnLoad(GetSceneObject());
}

// Only the recorded runner advances cases; a second runner would advance them twice.
void Tween::Update() {
    if (IsRunner())
        RunPass(UpdateMethod::Update, Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
}

void Tween::FixedUpdate() {
    if (!IsRunner())
        return;
    // A physics step covers fixedDeltaTime of scaled time, so fixedDeltaTime / scale of real time.
    const float step = Engine::Time::FixedDeltaTime();
    const float scale = Engine::Time::TimeScale();
    // With a step of 0.02 at scale 0.5 the unscaled step is 0.04. A scale of zero falls back to
    // the plain step to avoid the division.
    RunPass(UpdateMethod::FixedUpdate, step, scale > 0.0f ? step / scale : step);
}

void Tween::LateUpdate() {
    if (IsRunner())
        RunPass(UpdateMethod::LateUpdate, Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
}

void Tween::OnDestroy() {
    if (!IsRunner())
        return;
    // Must come before the reset, because DestroyObject finds the runner whose routines it stops
    // through the recorded instance.
    DestroyObject();
    Runner().instance.Reset();
}

} // namespace Velora
