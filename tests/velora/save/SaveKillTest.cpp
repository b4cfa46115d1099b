#include "tests/velora/save/SaveFixture.h"

#include "velora/save/SaveController.h"
#include "velora/save/SimpleIntSave.h"

#include <chrono>
#include <csignal>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using TestSupport::SaveFixture;
using Velora::SaveController;
using Velora::SimpleIntSave;

constexpr int KILLS = 100;
// A child left alone (its parent gone) stops by itself after this.
constexpr auto CHILD_LIFETIME = std::chrono::seconds(10);

class SaveKillTest : public SaveFixture {
protected:
    // The child: loads the save, then saves the next level again and again through the save controller,
    // telling the parent each level whose write has finished.
    [[noreturn]] static void SaveUntilKilled(int acknowledgements) {
        const auto end = std::chrono::steady_clock::now() + CHILD_LIFETIME;
        const pid_t parent = ::getppid();
        SaveController::Initialise(false, false, -1.0f);
        const auto level = SaveController::GetSaveObject<SimpleIntSave>("Level Number");
        while (std::chrono::steady_clock::now() < end && ::getppid() == parent) {
            level->SetValue(level->Value() + 1);
            SaveController::Save(true);
            SaveController::WaitForWrites();
            const int32_t written = level->Value();
            if (::write(acknowledgements, &written, sizeof written) != sizeof written)
                break;
        }
        ::_exit(0);
    }

    // The last level the child acknowledged before it died, or none; waits up to timeout for one.
    static std::optional<int32_t> ReadAcknowledgements(int fd, int timeoutMs, std::optional<int32_t> last) {
        pollfd poll{fd, POLLIN, 0};
        while (::poll(&poll, 1, timeoutMs) > 0) {
            int32_t level = 0;
            if (::read(fd, &level, sizeof level) != sizeof level)
                break;
            last = level;
            timeoutMs = 0;
        }
        return last;
    }

    std::optional<int32_t> StoredLevel() {
        if (!std::filesystem::exists(SaveFile()))
            return std::nullopt;
        const std::optional<std::string> json = JsonOf(ReadSaveFile(), "Level Number");
        return json ? std::optional<int32_t>(std::stoi(json->substr(9))) : std::nullopt;
    }
};

TEST_F(SaveKillTest, ASaveKilledAtAnyMomentLoadsAsTheLastOrTheNextRecord) {
    std::mt19937 random(20261225u);
    int32_t stored = 0;
    int killedMidRun = 0;
    int killedWhileSaving = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        // A fresh state for the child to load, as a new start would have.
        Restart();
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            SaveUntilKilled(pipe[1]);
        }
        ::close(pipe[1]);

        // Mostly while it saves, sometimes while it starts and loads.
        std::optional<int32_t> acknowledged;
        if (random() % 5 != 0) {
            acknowledged = ReadAcknowledgements(pipe[0], 5000, std::nullopt);
            ASSERT_TRUE(acknowledged.has_value()) << "the child never saved";
            ++killedWhileSaving;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        acknowledged = ReadAcknowledgements(pipe[0], 0, acknowledged);
        ::close(pipe[0]);
        if (WIFSIGNALED(status))
            ++killedMidRun;

        // The last acknowledged record, or the one that was being written: never a damaged file.
        const int32_t last = acknowledged.value_or(stored);
        const std::optional<int32_t> now = StoredLevel();
        if (last == 0 && !now)
            continue;
        ASSERT_TRUE(now.has_value()) << "kill " << kill;
        ASSERT_TRUE(*now == last || *now == last + 1) << "kill " << kill << ": " << *now << " after " << last;
        stored = *now;

        // The next start finds only the save: nothing kept aside, no temporary file left.
        Restart();
        SaveController::Initialise(false, false, -1.0f);
        ASSERT_EQ(temp.Listing(), std::vector<std::string>{"save"}) << "kill " << kill;
        ASSERT_FALSE(logs.Contains("could not be read")) << "kill " << kill;
    }
    // Each child that was let save moved the record on by one at least.
    EXPECT_GE(stored, killedWhileSaving);
    EXPECT_GT(killedMidRun, KILLS / 2);
}

} // namespace
