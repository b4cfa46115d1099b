#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace Engine {

/// The ad network's own thread: runs posted tasks when their time has come, in due-time order and, for
/// equal times, in the order posted. Destroying it drops the tasks still waiting and joins the thread.
class AdNetworkWorker {
public:
    /// Starts the thread.
    AdNetworkWorker();
    /// Drops the waiting tasks and joins the thread; never called from the worker itself.
    ~AdNetworkWorker();
    AdNetworkWorker(const AdNetworkWorker&) = delete;
    AdNetworkWorker& operator=(const AdNetworkWorker&) = delete;

    /// Runs task on the worker after delaySeconds of real time (at once for 0). Callable from any thread,
    /// the worker's own included.
    void Post(double delaySeconds, std::function<void()> task);
    /// True when called from the worker's thread.
    bool IsWorkerThread() const { return std::this_thread::get_id() == thread.get_id(); }

private:
    using Clock = std::chrono::steady_clock;
    // Due time, then the order of posting.
    using Key = std::pair<Clock::time_point, std::uint64_t>;

    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::map<Key, std::function<void()>> tasks;
    std::uint64_t nextSequence = 0;
    bool stopping = false;
    std::thread thread;
};

} // namespace Engine
