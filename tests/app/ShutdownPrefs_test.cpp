// What the game stores on its way out reaches the preference file: the ad
// placement writes its counter when it is disabled, at the very end of a run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/AdvertisingEventsListener.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/Programs.h"

using namespace platform;

namespace {
namespace fs = std::filesystem;

TEST(ShutdownPrefsTest, AHeadlessRunFromAFreshFolderStoresTheAdPlacementCounter) {
    if (!fs::exists(programs::Gobble())) GTEST_SKIP() << "build the gobble executable first";
    const fs::path dir = fs::temp_directory_path() / ("gobble-shutdown-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::vector<std::string> args{programs::Gobble().string(),
                                        "--headless",
                                        "--autoplay",
                                        "--from-start",
                                        "--matches",
                                        "2",
                                        "--seed",
                                        "6",
                                        "--data-dir",
                                        (dir / "d").string()};
    ASSERT_EQ(programs::Run(args, std::chrono::seconds(120), dir / "out.txt"), 0);

    ASSERT_TRUE(PlayerPrefs::OpenReadOnly(dir / "d"));
    EXPECT_TRUE(PlayerPrefs::HasKey(qendo::AdvertisingEventsListener::kMissionsPlayedKey));
    PlayerPrefs::Close();
    fs::remove_all(dir);
}
}  // namespace
