#include "engine/adnetwork/AdNetworkWorker.h"
#include "tests/velora/ads/AdsFixture.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace AdsTesting {
namespace {

// The main-thread queue fed from other threads while the main thread drains it frame after frame; run
// under ThreadSanitizer as well.
class AdsQueueThreadTest : public AdsFixture {
protected:
    AdsQueueThreadTest() {
        settings->bannerType = AdProvider::Disable;
        settings->interstitialType = AdProvider::Disable;
        settings->rewardedVideoType = AdProvider::Disable;
    }
};

TEST_F(AdsQueueThreadTest, EveryCallbackRunsOnceInQueueOrderOnTheMainThread) {
    constexpr int PRODUCERS = 3;
    constexpr int PER_PRODUCER = 6000;
    constexpr int PER_FRAME = 3;
    constexpr int WORKER = PRODUCERS;
    InitManager(false);
    const std::thread::id mainThread = std::this_thread::get_id();
    // Written by the callbacks only, which run on the main thread.
    std::vector<std::vector<int>> seen(PRODUCERS + 1);
    std::atomic<int> offMainThread{0};
    std::atomic<long long> frames{0};
    auto queue = [&](int producer, int index) {
        AdsManager::CallEventInMainThread([&, producer, index] {
            if (std::this_thread::get_id() != mainThread)
                offMainThread.fetch_add(1);
            seen[producer].push_back(index);
        });
    };

    std::vector<std::thread> producers;
    for (int p = 0; p < PRODUCERS; ++p) {
        producers.emplace_back([&, p] {
            // A few callbacks each frame, so that queueing and draining overlap for thousands of frames.
            for (int i = 0; i < PER_PRODUCER; i += PER_FRAME) {
                const long long frame = frames.load();
                for (int k = i; k < i + PER_FRAME && k < PER_PRODUCER; ++k)
                    queue(p, k);
                while (frames.load() == frame)
                    std::this_thread::yield();
            }
        });
    }
    {
        // The ad network's own thread queues as its answers do.
        Engine::AdNetworkWorker worker;
        for (int i = 0; i < PER_PRODUCER; ++i)
            worker.Post(0.0, [&, i] { queue(WORKER, i); });
        auto complete = [&] {
            for (const std::vector<int>& list : seen)
                if (list.size() < static_cast<size_t>(PER_PRODUCER))
                    return false;
            return true;
        };
        // Bounded in real time, so that a lost callback fails the test instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!complete() && std::chrono::steady_clock::now() < deadline) {
            runtime->Frames(1);
            frames.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
    for (std::thread& producer : producers)
        producer.join();
    runtime->Frames(1);

    EXPECT_GE(frames.load(), PER_PRODUCER / PER_FRAME);
    EXPECT_EQ(offMainThread.load(), 0);
    EXPECT_EQ(AdsManager::MainThreadEventsCount(), 0);
    for (int p = 0; p <= PRODUCERS; ++p) {
        ASSERT_EQ(seen[p].size(), static_cast<size_t>(PER_PRODUCER)) << "producer " << p;
        for (int i = 0; i < PER_PRODUCER; ++i)
            ASSERT_EQ(seen[p][i], i) << "producer " << p;
    }
}

TEST_F(AdsQueueThreadTest, AThreadQueueingAcrossTheEndOfARunLeavesNothingBehind) {
    InitManager(false);
    std::atomic<bool> stop{false};
    std::atomic<int> ran{0};
    std::thread producer([&] {
        while (!stop.load()) {
            AdsManager::CallEventInMainThread([&] { ran.fetch_add(1); });
            std::this_thread::yield();
        }
    });
    // Headless frames take no time, so each run waits until the producer has really queued something.
    const auto waitForQueued = [] {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (AdsManager::MainThreadEventsCount() == 0 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
    };
    waitForQueued();
    Frames(50);
    Restart();
    InitManager(false);
    waitForQueued();
    Frames(50);
    stop.store(true);
    producer.join();
    Frames(1);

    EXPECT_GT(ran.load(), 0);
    EXPECT_EQ(AdsManager::MainThreadEventsCount(), 0);
}

} // namespace
} // namespace AdsTesting
