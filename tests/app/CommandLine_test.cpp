// The gobble executable's command line as a player or a script meets it: the
// version, the help with its exit codes, a refused option, and where a run
// puts its log.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/ScratchDir.h"
#include "platform/system/Version.h"
#include "support/GobbleProcess.h"

namespace {
namespace fs = std::filesystem;

fs::path Gobble() { return fs::read_symlink("/proc/self/exe").parent_path() / "gobble"; }

struct Result {
    int exitCode = -1;
    std::string out;
};

// Runs `env <environment> gobble <arguments>` with stderr discarded. Every
// value passed here is a path this test made or a literal.
Result RunGobble(const std::string& environment, const std::string& arguments) {
    const std::string command =
        "env " + environment + " '" + Gobble().string() + "' " + arguments + " 2>/dev/null";
    Result r;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) r.out.append(buf, n);
    const int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(Gobble())) GTEST_SKIP() << "build the gobble executable first";
    }
    ScratchDir dir;
};

TEST_F(CommandLine, VersionAndHelpGoToStdoutAndSucceed) {
    const Result version = RunGobble("", "--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("Gobble Arena ") + GOBBLE_VERSION + "\n");

    const Result help = RunGobble("", "--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* said : {"--log-dir", "--version", "Exit codes", "  2  a bad command line"})
        EXPECT_NE(help.out.find(said), std::string::npos) << said << " missing from:\n" << help.out;
}

TEST_F(CommandLine, BadCommandLinesExitWithTwo) {
    EXPECT_EQ(RunGobble("", "--no-such-option").exitCode, 2);
    EXPECT_EQ(RunGobble("", "--map Moon").exitCode, 2);
    EXPECT_EQ(RunGobble("", "--headless --scene nowhere --data-dir " + Quoted(dir / "d")).exitCode, 2);
}

// No display at all: one line that says what to do instead, at once, never
// a window drawn nowhere (SDL's off-screen fallback) that plays flat out.
TEST_F(CommandLine, WithoutADisplayItSaysSoInOneLineAndExitsOne) {
    fs::create_directories(dir / "run");
    GobbleProcess game(
        {"--data-dir", (dir / "d").string()}, dir.path(),
        {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "XDG_RUNTIME_DIR=" + (dir / "run").string()});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(game.Wait(std::chrono::seconds(20)), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    const std::string err = game.Err();
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// Each row: the options given, and where log.txt must appear (relative to the scratch folder).
struct LogPlace {
    const char* options;
    const char* logAt;
};

TEST_F(CommandLine, LogGoesToTheChosenFolderAndNeverElsewhere) {
    const LogPlace cases[] = {
        {"", "state/gobble-arena/log.txt"},
        {"--data-dir {data}", "data/log.txt"},
        {"--data-dir {data} --log-dir {logs}", "logs/log.txt"},
    };
    for (const LogPlace& c : cases) {
        fs::remove_all(dir / "state");
        fs::remove_all(dir / "data");
        fs::remove_all(dir / "logs");
        std::string options = c.options;
        for (auto [key, value] : {std::pair{"{data}", dir / "data"}, std::pair{"{logs}", dir / "logs"}})
            if (auto at = options.find(key); at != std::string::npos) options.replace(at, 6, Quoted(value));
        const std::string env = "HOME=" + Quoted(dir / "home") + " XDG_STATE_HOME=" + Quoted(dir / "state") +
                                " XDG_DATA_HOME=" + Quoted(dir / "share");
        const Result r = RunGobble(env, "--headless --autoplay --scene City --seconds 1 --seed 1 " + options);
        EXPECT_EQ(r.exitCode, 0) << c.options;
        EXPECT_TRUE(fs::is_regular_file(dir / c.logAt)) << c.options << ": no " << c.logAt;
        int logs = 0;
        for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
            logs += entry.path().filename() == "log.txt";
        EXPECT_EQ(logs, 1) << c.options << ": a log was written somewhere else too";
    }
}

// A copy of the game outside any checkout, with no GOBBLE_ASSETS_DIR, stops
// at once with one line that says where it looked and what to set; a setting
// that points at a folder without the game's data is refused the same way.
TEST_F(CommandLine, WithoutItsDataTheGameSaysWhereItLookedAndExitsWithOne) {
    const fs::path bin = dir / "elsewhere" / "bin";
    fs::create_directories(bin);
    fs::copy_file(Gobble(), bin / "gobble");
    fs::create_directories(dir / "empty");
    struct Case {
        std::string environment;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"-u GOBBLE_ASSETS_DIR",
         {"looked in " + (dir / "elsewhere/share/gobble-arena").string(), "assets/ in " + bin.string(),
          "GOBBLE_ASSETS_DIR=<checkout>/assets"}},
        {"GOBBLE_ASSETS_DIR=" + Quoted(dir / "empty"),
         {"GOBBLE_ASSETS_DIR=" + (dir / "empty").string() + " holds no game data"}},
    };
    for (const Case& c : cases) {
        const std::string command = "env " + c.environment + " HOME=" + Quoted(dir / "home") + " " +
                                    Quoted(bin / "gobble") + " --headless --seconds 1 --data-dir " +
                                    Quoted(dir / "data") + " 2>&1";
        std::string out;
        std::FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
        const int status = ::pclose(pipe);
        ASSERT_TRUE(WIFEXITED(status)) << out;
        EXPECT_EQ(WEXITSTATUS(status), 1) << out;
        for (const std::string& s : c.said)
            EXPECT_NE(out.find(s), std::string::npos) << s << " not in:\n" << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << "more than one line:\n" << out;
    }
}
}  // namespace
