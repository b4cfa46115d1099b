#pragma once

#include "velora/save/GlobalSave.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Velora {

class BaseSaveWrapper;

/// The one background thread that writes saves, so that a save never stalls the frame and two writes
/// never run into one file at once. Writes run in order; a newer snapshot for a file replaces an older
/// one that has not started yet.
class SaveWriter {
public:
    /// No thread until the first write.
    SaveWriter() = default;
    /// Finishes the queued writes and joins the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Queues a write of the snapshot through the back-end; starts the thread when it is not running.
    void Post(std::shared_ptr<BaseSaveWrapper> wrapper, GlobalSave snapshot, std::string fileName);
    /// Blocks until every queued write has finished.
    void WaitUntilIdle();
    /// Finishes the queued writes and ends the thread; a later Post starts it again.
    void Stop();

private:
    struct Job {
        std::shared_ptr<BaseSaveWrapper> wrapper;
        GlobalSave snapshot;
        std::string fileName;
    };

    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> queue;
    bool writing = false;
    bool stopping = false;
    std::thread thread;
};

} // namespace Velora
