// The data folder from outside, as a player meets it: two games on one
// folder, a folder that cannot be used.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/system/ScratchDir.h"
#include "support/GobbleProcess.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(GobbleProcess::Executable())) GTEST_SKIP() << "build the gobble executable first";
    }
    nlohmann::json Progress() {
        GobbleProcess p({"--print-progress", "--data-dir", data.string()}, scratch.path());
        EXPECT_EQ(p.Wait(), 0) << p.Err();
        return nlohmann::json::parse(p.Out(), nullptr, false);
    }
    ScratchDir scratch;
    fs::path data = scratch / "data";
};

TEST_F(DataFolderTest, ASecondGameOnTheFolderIsToldAndLosesNothing) {
    GobbleProcess first({"--headless", "--autoplay", "--data-dir", data.string(), "--matches", "1000"},
                        scratch.path());
    for (int i = 0; i < 200 && !fs::exists(data / "prefs.sqlite3"); ++i) std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(first.Running()) << first.Err();

    GobbleProcess second({"--headless", "--autoplay", "--data-dir", data.string(), "--matches", "1"},
                         scratch.path());
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.Err().find("already using the data folder"), std::string::npos) << second.Err();
    EXPECT_EQ(second.Out(), "") << "the second game played nothing";

    // A look at the progress works beside the running game.
    const auto progress = Progress();
    EXPECT_TRUE(progress.is_object());
    EXPECT_TRUE(first.Running());
}

TEST_F(DataFolderTest, AFolderThatIsAFileStopsBeforeAMatch) {
    std::ofstream(data) << "not a folder";
    GobbleProcess game({"--headless", "--autoplay", "--data-dir", data.string(), "--seconds", "5"},
                       scratch.path());
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_NE(game.Err().find("is not a folder"), std::string::npos) << game.Err();
    EXPECT_EQ(game.Out(), "");
    GobbleProcess look({"--print-progress", "--data-dir", data.string()}, scratch.path());
    EXPECT_EQ(look.Wait(), 1);
}

}  // namespace
