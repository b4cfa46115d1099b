/*
 * Runs posted saves one at a time on a thread that starts on demand. The mutex guards the queue
 * and the flags but is released during the write itself, so posting never waits for the disk.
 */
#include "velora/save/SaveWriter.h"

#include "velora/save/BaseSaveWrapper.h"

#include <algorithm>

namespace Velora {

SaveWriter::~SaveWriter() {
    Stop();
}

void SaveWriter::Post(std::shared_ptr<BaseSaveWrapper> wrapper, GlobalSave snapshot, std::string fileName,
                      Done done) {
    {
        std::lock_guard lock(mutex);
        auto queued = std::find_if(queue.begin(), queue.end(),
                                   [&](const Job& job) { return job.fileName == fileName; });
        // A replacement keeps the old job's place: with A and B queued, a new A still goes before
        // B.
        if (queued != queue.end())
            *queued = Job{std::move(wrapper), std::move(snapshot), std::move(fileName), std::move(done)};
        else
            queue.push_back(
                Job{std::move(wrapper), std::move(snapshot), std::move(fileName), std::move(done)});
        // Not joinable means never started or already joined by Stop, so the stop flag is reset
        // before the new thread can see it.
        if (!thread.joinable()) {
            stopping = false;
            thread = std::thread([this] { Run(); });
            return;
        }
    }
    // Woken outside the lock, so that the writer does not wake only to wait for it.
    wake.notify_one();
}

void SaveWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return queue.empty() && !writing; });
}

bool SaveWriter::LastWriteFailed() {
    std::lock_guard lock(mutex);
    return lastWriteFailed;
}

void SaveWriter::Stop() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    // Joined without the lock, which Run needs to finish its remaining jobs.
    if (thread.joinable())
        thread.join();
    std::lock_guard lock(mutex);
    lastWriteFailed = false;
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        // An empty queue after the wait means stopping; jobs still queued are written first.
        if (queue.empty())
            return;
        Job job = std::move(queue.front());
        queue.pop_front();
        // Set before unlocking, since the job has left the queue and WaitUntilIdle would otherwise
        // take the writer for idle.
        writing = true;
        lock.unlock();
        const bool stored = job.wrapper->Save(job.snapshot, job.fileName);
        if (job.done)
            job.done(stored);
        // The snapshot goes while unlocked: freeing a large record should not hold up the main thread.
        job = Job{};
        lock.lock();
        lastWriteFailed = !stored;
        writing = false;
        if (queue.empty())
            idle.notify_all();
    }
}

} // namespace Velora
