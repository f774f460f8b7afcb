#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "FullDisk.h"
#include "platform/system/Log.h"
#include "platform/system/ScratchDir.h"

using namespace platform;

namespace {
double MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override {
        PlayerPrefs::UseMemoryOnly();
        Log::SetEcho(true);
    }
    ScratchDir dir;
};

TEST_F(PlayerPrefsTest, ValuesSurviveCloseAndReopen) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    EXPECT_TRUE(PlayerPrefs::IsPersistent());
    PlayerPrefs::SetInt("points", 1500);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("yourName", "Dino");
    PlayerPrefs::Close();

    EXPECT_FALSE(PlayerPrefs::HasKey("points"));  // closed: an empty store in memory
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("points"), 1500);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("yourName"), "Dino");
    EXPECT_EQ(PlayerPrefs::GetInt("yourName", -1), -1);  // another type reads as the default
    EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
}

// The last flush is the one the exit code hangs on.
TEST_F(PlayerPrefsTest, CloseSaysWhetherEverythingWasSaved) {
    FullDisk disk;
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    PlayerPrefs::SetInt("points", 1500);
    EXPECT_TRUE(PlayerPrefs::Close());

    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    FullDisk::full = true;
    PlayerPrefs::SetInt("points", 2000);
    EXPECT_FALSE(PlayerPrefs::Close());
    FullDisk::full = false;
    EXPECT_TRUE(PlayerPrefs::Close()) << "nothing pending in the memory store that replaced it";

    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("points"), 1500);
    PlayerPrefs::Close();  // while the disk's file layer is still there
}

TEST_F(PlayerPrefsTest, DeleteAllAndDeleteKeyAreSaved) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

// SDK callbacks may write from worker threads while the main thread ticks.
TEST_F(PlayerPrefsTest, WorkerThreadsAndTheMainThreadShareTheStore) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    constexpr int kThreads = 4, kWrites = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([t] {
            const std::string key = "worker" + std::to_string(t);
            for (int i = 1; i <= kWrites; ++i) PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + 1);
        });
    for (double now = 0; now < 50; now += 0.25) PlayerPrefs::Tick(now);
    for (auto& w : workers) w.join();
    PlayerPrefs::Close();

    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(PlayerPrefs::GetInt("worker" + std::to_string(t)), kWrites);
}

// A game process killed without warning: every change older than a second
// must already be in the file. The child writes a new key every 50 ms, ticks
// every few milliseconds and tells the parent when each write happened.
TEST_F(PlayerPrefsTest, KillLosesNothingOlderThanASecond) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    PlayerPrefs::SetInt("doomed", 1);
    PlayerPrefs::Close();

    struct Written {
        int index;
        double at;
    };
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(channel[0]);
        PlayerPrefs::Open(dir.path());
        const double start = MonotonicSeconds();
        PlayerPrefs::DeleteKey("doomed");
        for (int tick = 0, index = 0;; ++tick) {
            const double now = MonotonicSeconds();
            if (tick % 10 == 0) {
                PlayerPrefs::SetInt("k" + std::to_string(index), index);
                const Written w{index++, MonotonicSeconds()};
                if (::write(channel[1], &w, sizeof w) != sizeof w) ::_exit(3);
            }
            PlayerPrefs::Tick(now - start);
            if (now - start > 20) ::_exit(2);  // the parent is gone
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ::close(channel[1]);
    std::vector<Written> writes;
    Written w{};
    while (::read(channel[0], &w, sizeof w) == sizeof w) {
        writes.push_back(w);
        if (w.at - writes.front().at >= 3.5) break;
    }
    ::kill(child, SIGKILL);
    const double killedAt = MonotonicSeconds();
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(channel[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended on its own: " << status;

    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    EXPECT_FALSE(PlayerPrefs::HasKey("doomed"));
    int checked = 0;
    for (const Written& write : writes) {
        // A quarter second of slack for the scheduler between the child's last tick and the kill.
        if (write.at >= killedAt - 1.0 - 0.25) continue;
        EXPECT_EQ(PlayerPrefs::GetInt("k" + std::to_string(write.index), -1), write.index) << write.index;
        ++checked;
    }
    EXPECT_GE(checked, 15);
}
}  // namespace
