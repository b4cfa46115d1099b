#include "engine/adnetwork/AdNetworkWorker.h"

#include "engine/runtime/Assert.h"

#include <algorithm>

namespace Engine {

AdNetworkWorker::AdNetworkWorker() : thread([this] { Run(); }) {}

AdNetworkWorker::~AdNetworkWorker() {
    TW_ASSERT(!IsWorkerThread(), "the ad network's thread cannot stop itself");
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

void AdNetworkWorker::Post(double delaySeconds, std::function<void()> task) {
    // Bounded so that no latency setting (NaN included) can overflow the clock.
    constexpr double LONGEST = 1e6;
    const double seconds = delaySeconds > 0.0 ? std::min(delaySeconds, LONGEST) : 0.0;
    const auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    {
        std::lock_guard lock(mutex);
        tasks.emplace(Key{Clock::now() + delay, nextSequence++}, std::move(task));
    }
    wake.notify_all();
}

void AdNetworkWorker::Run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (tasks.empty()) {
            wake.wait(lock);
            continue;
        }
        const Clock::time_point due = tasks.begin()->first.first;
        if (Clock::now() < due) {
            wake.wait_until(lock, due);
            continue;
        }
        std::function<void()> run = std::move(tasks.begin()->second);
        tasks.erase(tasks.begin());
        lock.unlock();
        run();
        // What the task held goes before the lock is taken again: letting go of it may post more work.
        run = nullptr;
        lock.lock();
    }
}

} // namespace Engine
