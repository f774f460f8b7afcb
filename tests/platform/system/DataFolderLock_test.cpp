#include "platform/system/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>

#include "platform/system/AsOtherUser.h"
#include "platform/system/ScratchDir.h"

using namespace platform;

namespace {
namespace fs = std::filesystem;

TEST(DataFolderLockTest, OneOwnerAtATimeAndTheSecondIsTold) {
    ScratchDir dir;
    {
        DataFolderLock first(dir.path());
        ASSERT_TRUE(first.owned()) << first.problem();
        DataFolderLock second(dir.path());
        EXPECT_EQ(second.state(), DataFolderLock::State::Busy);
        EXPECT_NE(second.problem().find("already using"), std::string::npos) << second.problem();
        EXPECT_NE(second.problem().find("process " + std::to_string(getpid())), std::string::npos)
            << second.problem();
    }
    EXPECT_TRUE(DataFolderLock(dir.path()).owned()) << "released with its owner";
}

// A game killed while it held the folder leaves the lock file behind, but not
// the lock: the next start goes ahead.
TEST(DataFolderLockTest, ALockOfAKilledGameNeverBlocks) {
    ScratchDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        DataFolderLock held(dir.path());
        const char c = held.owned() ? 'y' : 'n';
        [[maybe_unused]] const auto n = write(ready[1], &c, 1);
        pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_EQ(DataFolderLock(dir.path()).state(), DataFolderLock::State::Busy);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(fs::exists(dir / DataFolderLock::kFileName));
    EXPECT_TRUE(DataFolderLock(dir.path()).owned());
    close(ready[0]);
    close(ready[1]);
}

TEST(DataFolderLockTest, AFileOrAFolderWithoutWriteRightsIsUnusable) {
    ScratchDir dir;
    std::ofstream(dir / "file") << "x";
    const DataFolderLock onFile(dir / "file");
    EXPECT_EQ(onFile.state(), DataFolderLock::State::Unusable);
    EXPECT_NE(onFile.problem().find("is not a folder"), std::string::npos) << onFile.problem();

    fs::create_directories(dir / "locked");
    OpenToOthers(dir.path(), fs::perms::all);
    // Written by no one, so the check holds whether it runs as another user
    // (the suite as root) or as the folder's owner (the suite as a user).
    OpenToOthers(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    if (const std::string why = OtherUserCannotReach(dir / "locked"); !why.empty()) GTEST_SKIP() << why;
    EXPECT_EQ(AsOtherUser([&]() -> std::string {
                  const DataFolderLock lock(dir / "locked");
                  if (lock.state() != DataFolderLock::State::Unusable) return "usable";
                  if (lock.problem().find("cannot be written") == std::string::npos) return lock.problem();
                  return {};
              }),
              "");
}
}  // namespace
