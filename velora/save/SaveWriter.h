#pragma once

#include "velora/save/GlobalSave.h"

#include <condition_variable>
#include <deque>
#include <functional>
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

    /// Called on the writer's thread when a write has finished, with whether it stored the record.
    using Done = std::function<void(bool stored)>;

    /// Queues a write of the snapshot through the back-end; starts the thread when it is not running.
    /// done, when given, hears how the write went (a replaced snapshot's done is never called).
    void Post(std::shared_ptr<BaseSaveWrapper> wrapper, GlobalSave snapshot, std::string fileName,
              Done done = {});
    /// Blocks until every queued write has finished.
    void WaitUntilIdle();
    /// True when the last write that finished could not store its record, so its changes are not in
    /// the file until a later write succeeds.
    bool LastWriteFailed();
    /// Finishes the queued writes and ends the thread; a later Post starts it again. Forgets a failure.
    void Stop();

private:
    struct Job {
        std::shared_ptr<BaseSaveWrapper> wrapper;
        GlobalSave snapshot;
        std::string fileName;
        Done done;
    };

    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> queue;
    bool writing = false;
    bool stopping = false;
    bool lastWriteFailed = false;
    std::thread thread;
};

} // namespace Velora
