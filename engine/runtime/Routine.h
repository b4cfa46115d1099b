#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

/// What a suspended routine waits for.
enum class RoutineWait { None, NextFrame, Seconds, SecondsRealtime, Until };

/// A coroutine hosted by a component: write a function returning Routine and `co_await` one of the waits
/// below. Start it with Component::StartRoutine; its first step runs inside that call.
class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double resumeAt = 0.0;
        int64_t suspendFrame = 0;
        std::function<bool()> condition;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle)
                handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle)
            handle.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle); }
    /// Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() { return std::exchange(handle, {}); }

private:
    Handle handle;
};

/// Identifies a started routine, for stopping it; 0 is none.
using RoutineId = uint64_t;

namespace Detail {
void SuspendFor(Routine::promise_type& promise, RoutineWait wait, double seconds);
}

/// Resumes after the next frame's Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        Detail::SuspendFor(h.promise(), RoutineWait::NextFrame, 0.0);
    }
    void await_resume() const noexcept {}
};

/// Resumes once this much scaled time has passed.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        Detail::SuspendFor(h.promise(), RoutineWait::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

/// Resumes once this much real (unscaled) time has passed.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        Detail::SuspendFor(h.promise(), RoutineWait::SecondsRealtime, seconds);
    }
    void await_resume() const noexcept {}
};

/// Resumes in the first routine pass, from the next frame on, in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().condition = condition;
        Detail::SuspendFor(h.promise(), RoutineWait::Until, 0.0);
    }
    void await_resume() const noexcept {}
};

} // namespace Engine
