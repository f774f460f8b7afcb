// The content files from outside: what a run does when one is broken or
// missing, seen through its exit code, its output and the saved progress.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"
#include "platform/system/ScratchDir.h"
#include "support/GobbleProcess.h"

using namespace platform;

namespace {
namespace fs = std::filesystem;

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(GobbleProcess::Executable())) GTEST_SKIP() << "build the gobble executable first";
    }
    // The shipped assets, linked, except the files the test writes itself.
    fs::path AssetsReplacing(const std::string& folder) {
        const fs::path assets = scratch / "assets";
        fs::create_directories(assets / folder);
        for (const auto& e : fs::directory_iterator(Resources::AssetsDir()))
            if (e.path().filename() != folder)
                fs::create_directory_symlink(e.path(), assets / e.path().filename());
        for (const auto& e : fs::directory_iterator(fs::path(Resources::AssetsDir()) / folder))
            fs::create_symlink(e.path(), assets / folder / e.path().filename());
        return assets;
    }
    GobbleProcess Run(std::vector<std::string> args, const fs::path& assets) {
        args.insert(args.end(), {"--data-dir", (scratch / "data").string()});
        return GobbleProcess(args, scratch.path(), {"GOBBLE_ASSETS_DIR=" + assets.string()});
    }
    ScratchDir scratch;
};

// A broken map ends the run with an error before any match, and the
// statistics count nothing.
TEST_F(ContentTest, ABrokenMapEndsTheRunAndIsNotCounted) {
    const fs::path assets = AssetsReplacing("maps");
    fs::remove(assets / "maps" / "City.json");
    std::ofstream(assets / "maps" / "City.json") << R"({"halfSize": "big", "spawnPoints": [[1]]})";

    GobbleProcess game = Run({"--headless", "--autoplay", "--map", "City"}, assets);
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_NE(game.Err().find("City.json: halfSize: expected a number"), std::string::npos) << game.Err();
    EXPECT_EQ(game.Out(), "") << "no match ended";

    GobbleProcess look = Run({"--print-progress"}, assets);
    ASSERT_EQ(look.Wait(), 0) << look.Err();
    const auto progress = nlohmann::json::parse(look.Out(), nullptr, false);
    ASSERT_TRUE(progress.contains("statistics")) << look.Out();
    EXPECT_EQ(progress["statistics"].value("gamesPlayed", -1), 0);
}

// A table value of the wrong type or range keeps its built-in value, named
// in the log; the rest of the file still applies and the match plays.
TEST_F(ContentTest, BadTableValuesKeepTheirBuiltInValues) {
    const fs::path assets = AssetsReplacing("match");
    std::ifstream shipped(fs::path(Resources::AssetsDir()) / "match" / "classic.json");
    auto tables = nlohmann::json::parse(shipped);
    tables["enemyCount"] = 1e30;
    tables["countdownSeconds"] = "soon";
    fs::remove(assets / "match" / "classic.json");
    std::ofstream(assets / "match" / "classic.json") << tables.dump();

    GobbleProcess game = Run(
        {"--headless", "--autoplay", "--map", "City", "--seed", "3", "--matches", "1", "--seconds", "600"},
        assets);
    EXPECT_EQ(game.Wait(std::chrono::seconds(120)), 0) << game.Err();
    EXPECT_NE(game.Err().find("classic.json: enemyCount: expected a number"), std::string::npos)
        << game.Err();
    EXPECT_NE(game.Err().find("classic.json: countdownSeconds: expected a number"), std::string::npos);
    EXPECT_NE(game.Out().find("\"event\":\"match_end\""), std::string::npos);
}

// Without the classic tables file (or with an empty one) the built-in tables
// stand in, and they must still make a match that ends.
TEST_F(ContentTest, TheBuiltInTablesPlayAWholeMatch) {
    for (const char* content : {"", "{}"}) {
        const fs::path assets = AssetsReplacing("match");
        fs::remove(assets / "match" / "classic.json");
        if (*content) std::ofstream(assets / "match" / "classic.json") << content;
        // 600 seconds of simulated play is five times a classic match's two minutes.
        GobbleProcess game = Run({"--headless", "--autoplay", "--map", "Town", "--seed", "5", "--matches",
                                  "1", "--seconds", "600"},
                                 assets);
        EXPECT_EQ(game.Wait(std::chrono::seconds(120)), 0) << game.Err();
        EXPECT_NE(game.Out().find("\"event\":\"match_end\""), std::string::npos)
            << (*content ? "classic.json {}" : "no classic.json") << ": the match never ended";
        fs::remove_all(scratch / "assets");
        fs::remove_all(scratch / "data");
    }
}
}  // namespace
