/*
 * Owns the coroutine frames of started routines and resumes those whose wait is over. A routine's
 * co_await stores its wait in the promise through SuspendFor, and each Resume pass tests it with
 * Ready. Stopping only marks an entry; Collect destroys the marked frames, and starts doing so
 * only when running is zero, so a frame is not freed while a routine's step is still on the stack.
 */
#include "engine/runtime/RoutineScheduler.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {

void Routine::promise_type::unhandled_exception() noexcept {
    Log::Error("A routine threw an exception; no exception may cross a frame.");
    std::abort();
}

void Detail::SuspendFor(Routine::promise_type& promise, RoutineWait wait, double seconds) {
    promise.wait = wait;
    promise.suspendFrame = Time::FrameCount();
    if (wait == RoutineWait::Seconds)
        promise.resumeAt = Time::TimeSinceStartDouble() + seconds;
    else if (wait == RoutineWait::SecondsRealtime)
        promise.resumeAt = Time::UnscaledTimeDouble() + seconds;
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries)
        e.handle.destroy();
}

RoutineId RoutineScheduler::Start(Component& host, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle)
        return 0;
    const RoutineId id = ++nextId;
    running++;
    // The first step runs before the routine has an entry; one that finishes here is destroyed and
    // reported as 0 without entering the list.
    handle.resume();
    running--;
    if (handle.done()) {
        handle.destroy();
        return 0;
    }
    entries.push_back({id, Ref<Component>(host), handle, false});
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (Entry& e : entries)
        if (e.id == id)
            e.stopped = true;
    Collect();
}

void RoutineScheduler::StopAll(const Component& host) {
    for (Entry& e : entries)
        if (e.host.Get() == &host || e.host.IsDestroyed())
            e.stopped = true;
    Collect();
}

bool RoutineScheduler::Ready(const Entry& e) const {
    const auto& p = e.handle.promise();
    switch (p.wait) {
    case RoutineWait::NextFrame:
        return Time::FrameCount() > p.suspendFrame;
    case RoutineWait::Seconds:
        // The slack absorbs rounding: ten steps of 0.1 sum to 0.9999999999999999, which would
        // otherwise miss a resume time of 1.0 and wait for another pass.
        return Time::TimeSinceStartDouble() >= p.resumeAt - 1e-9;
    case RoutineWait::SecondsRealtime:
        return Time::UnscaledTimeDouble() >= p.resumeAt - 1e-9;
    case RoutineWait::Until:
        return Time::FrameCount() > p.suspendFrame && (!p.condition || p.condition());
    case RoutineWait::None:
        return true;
    }
    return true;
}

void RoutineScheduler::Resume() {
    // Routines started during this pass ran their first step already and wait for a later frame.
    const size_t count = entries.size();
    // Above zero, running makes Collect return early, so entries may grow during the pass but not
    // shrink, and indexes below count stay valid.
    running++;
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].stopped)
            continue;
        Component* host = entries[i].host.Get();
        // An inactive host ends its routines rather than pausing them; reactivating it does not
        // bring them back.
        if (host == nullptr || !host->GetSceneObject().ActiveInHierarchy()) {
            entries[i].stopped = true;
            continue;
        }
        if (!Ready(entries[i]))
            continue;
        // The handle is copied out because the step may start routines, and the push_back can move
        // the entries in memory.
        Routine::Handle handle = entries[i].handle;
        handle.resume();
        if (handle.done())
            entries[i].stopped = true;
    }
    running--;
    Collect();
}

void RoutineScheduler::Collect() {
    // A routine may stop itself or another one while running; its frame is freed once nothing runs.
    if (running > 0)
        return;
    // Freeing a frame runs the destructors of its locals, which may stop or start routines: the walk
    // counts as running, so they only mark or append, and another walk frees what they stopped.
    bool stoppedLeft = true;
    while (stoppedLeft) {
        running++;
        size_t keep = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].stopped) {
                Routine::Handle frame = entries[i].handle;
                frame.destroy();
                continue;
            }
            // Live entries slide down over destroyed ones, keeping their order. The loop goes by
            // index and rereads the size because a destructor may append.
            entries[keep++] = entries[i];
        }
        entries.resize(keep);
        running--;
        stoppedLeft = std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return e.stopped; });
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const Entry& e : entries)
        if (e.id == id && !e.stopped)
            return true;
    return false;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (const Entry& e : entries)
        n += e.stopped ? 0 : 1;
    return n;
}

} // namespace Engine
