#include "platform/system/Application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/Log.h"
#include "platform/system/ScratchDir.h"

using namespace platform;

namespace {
namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class EnvVar {
public:
    EnvVar(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvVar() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

bool MentionsRecentLog(std::string_view text) {
    for (const auto& line : Log::RecentLines())
        if (line.message.find(text) != std::string::npos) return true;
    return false;
}

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearRecent();
    }
    void TearDown() override {
        Application::SetUrlOpener(nullptr);
        Application::SetPersistentDataPath({});
        Log::SetEcho(true);
    }
    ScratchDir dir;
};

TEST_F(ApplicationTest, DataFolderDefaultsAndIsCreatedOnDemand) {
    {
        EnvVar xdg("XDG_DATA_HOME", (dir / "xdg").string());
        EXPECT_EQ(Application::PersistentDataPath(), dir / "xdg" / "gobble-arena");
        EXPECT_TRUE(fs::is_directory(dir / "xdg" / "gobble-arena"));
    }
    {
        EnvVar xdg("XDG_DATA_HOME", std::string("relative/path"));  // not absolute: ignored
        EnvVar home("HOME", (dir / "home").string());
        EXPECT_EQ(Application::DefaultDataPath(), dir / "home" / ".local" / "share" / "gobble-arena");
    }
    Application::SetPersistentDataPath(dir / "chosen" / "data");
    EXPECT_EQ(Application::PersistentDataPath(), dir / "chosen" / "data");
    EXPECT_TRUE(fs::is_directory(dir / "chosen" / "data"));
}

TEST_F(ApplicationTest, LogFolderFollowsTheStateBaseFolder) {
    {
        EnvVar xdg("XDG_STATE_HOME", (dir / "state").string());
        EXPECT_EQ(Application::DefaultLogPath(), dir / "state" / "gobble-arena");
    }
    EnvVar xdg("XDG_STATE_HOME", std::string("relative"));  // not absolute: ignored
    EnvVar home("HOME", (dir / "home").string());
    EXPECT_EQ(Application::DefaultLogPath(), dir / "home" / ".local" / "state" / "gobble-arena");
    EXPECT_FALSE(fs::exists(dir / "home")) << "asking for the folder must not create it";
}

TEST_F(ApplicationTest, TestOpenerSeesTheUrlUnchanged) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const std::string url = "market://details?id=com.halvorn.other&referrer=utm_source%3Dx";
    EXPECT_TRUE(Application::OpenURL(url));
    EXPECT_EQ(opened, std::vector<std::string>{url});
}

// Only text that starts with a scheme is a URL; anything else could make the
// opener read an option or open a local file.
TEST_F(ApplicationTest, RefusesTextThatIsNoUrl) {
    int calls = 0;
    Application::SetUrlOpener([&](const std::string&) { return ++calls > 0; });
    for (std::string_view bad :
         {std::string_view(""), std::string_view("--help"), std::string_view("/etc/passwd"),
          std::string_view("no scheme here"), std::string_view("1http://x"), std::string_view(":x"),
          std::string_view("https://a\0b", 11)}) {
        EXPECT_FALSE(Application::OpenURL(bad)) << bad;
    }
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(MentionsRecentLog("not a URL"));
}

std::string WaitForFile(const fs::path& file) {
    for (int i = 0; i < 500 && !fs::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let the script finish writing
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST_F(ApplicationTest, SystemOpenerGetsTheUrlAsOneArgumentWithoutAShell) {
    // A stand-in opener that records its arguments and chatters on stdout.
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    const fs::path script = bin / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\necho chatter\nprintf '%s|' \"$#\" \"$@\" > \""
                          << (dir / "args.tmp").string() << "\"\nmv \"" << (dir / "args.tmp").string()
                          << "\" \"" << (dir / "args").string() << "\"\n";
    fs::permissions(script, fs::perms::owner_all);
    EnvVar path("PATH", bin.string() + ":/usr/bin:/bin");

    const std::string url =
        "https://example.com/a b?q=1;touch " + (dir / "pwned").string() + "&x=$(id)`id`'\"";
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(Application::OpenURL(url));
    const std::string args = WaitForFile(dir / "args");
    const std::string out = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(args, "1|" + url + "|");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    EXPECT_EQ(out, "");
}

TEST_F(ApplicationTest, NoOpenerOnPathIsLogged) {
    fs::create_directories(dir / "empty");
    EnvVar path("PATH", (dir / "empty").string());
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(MentionsRecentLog("no xdg-open on PATH"));
}
}  // namespace
