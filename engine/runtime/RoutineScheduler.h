#pragma once

#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {

class Component;

/// Runs the routines of the live runtime once per frame, after every Update.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Takes the routine, runs its first step at once and keeps it if it is not finished.
    RoutineId Start(Component& host, Routine routine);
    /// Stops one routine; unknown or finished ids are ignored.
    void Stop(RoutineId id);
    /// Stops every routine the component hosts.
    void StopAll(const Component& host);
    /// Resumes every routine whose wait is over.
    void Resume();
    bool IsRunning(RoutineId id) const;
    size_t Count() const;

private:
    struct Entry {
        RoutineId id;
        Ref<Component> host;
        Routine::Handle handle;
        bool stopped;
    };
    bool Ready(const Entry& entry) const;
    void Collect();

    std::vector<Entry> entries;
    RoutineId nextId = 0;
    int running = 0;
};

} // namespace Engine
