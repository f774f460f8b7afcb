// What the game asks about the application it runs in: who it is, where its
// data lives, whether this is a development build, and a way to hand a link to
// the desktop's opener (store pages, the privacy policy).
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/Version.h"

namespace platform {

class Application {
public:
    static constexpr std::string_view identifier = "com.halvorn.gobblearena";
    static constexpr std::string_view productName = "Gobble Arena";
    static constexpr std::string_view version = GOBBLE_VERSION;
#if defined(GOBBLE_DEVELOPMENT_BUILD)
    static constexpr bool isDevelopmentBuild = true;
#else
    static constexpr bool isDevelopmentBuild = false;
#endif

    // Screen sleep timeout in seconds, or one of the two special values. A plain
    // field: the game sets NeverSleep while it runs, and the window back end is
    // the one that acts on it (a headless run has no screen to dim).
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static inline int sleepTimeout = SystemSetting;

    // The persistent data folder, created when first asked for. The app sets it
    // from --data-dir; otherwise $XDG_DATA_HOME/gobble-arena, falling back to
    // ~/.local/share/gobble-arena. An empty path returns to that default.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path dir);
    static std::filesystem::path DefaultDataPath();
    // Where the log goes unless told otherwise: $XDG_STATE_HOME/gobble-arena,
    // falling back to ~/.local/state/gobble-arena. Not created here.
    static std::filesystem::path DefaultLogPath();

    // Hands the URL to the system opener (xdg-open on PATH) as one argument,
    // without a shell, and returns at once. False, with a log line, when the URL
    // is refused or no opener could be started.
    static bool OpenURL(std::string_view url);

    // Tests replace the opener to see the URL instead of launching a browser.
    // The handler returns what OpenURL should. An empty handler restores the real one.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);

    static constexpr std::string_view kOpenerProgram = "xdg-open";

    // Asks the run to end after the current frame with this exit code (content
    // the game cannot play without). The first request wins.
    static void Quit(int exitCode);
    static std::optional<int> QuitRequested();
    static void ClearQuitRequest();  // tests
};

}  // namespace platform
