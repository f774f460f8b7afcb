#include "platform/system/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>

#include "platform/system/Log.h"
#include "platform/system/SystemOpener.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
struct AppState {
    std::mutex mutex;
    fs::path dataDir;  // as set, or empty for the default
    Application::UrlOpener opener;
    std::optional<int> quitCode;
};

AppState& State() {
    static AppState* state = new AppState;  // outlives other statics' teardown
    return *state;
}

// A URL must start with a scheme ("https:", "market:"). That keeps a bare path
// from being opened as a local file and a leading '-' from reading as an option
// of the opener, whatever a downloaded catalogue puts in a link.
bool HasScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!alpha(url[0])) return false;
    for (char c : url.substr(1, colon - 1))
        if (!alpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
    return true;
}

}  // namespace

namespace {
std::string HomeDir() {
    if (const char* env = std::getenv("HOME"); env && *env) return env;
    passwd entry{};
    passwd* found = nullptr;
    char buf[4096];
    if (::getpwuid_r(::getuid(), &entry, buf, sizeof buf, &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

// An XDG base folder: the variable when it holds an absolute path (relative
// ones are to be ignored, as the base-directory rules say), else <home>/<fallback>.
fs::path XdgDir(const char* variable, const char* fallback, const char* lastResort) {
    if (const char* xdg = std::getenv(variable); xdg && *xdg == '/') return fs::path(xdg) / "gobble-arena";
    const std::string home = HomeDir();
    if (home.empty()) return fs::path(lastResort);
    return fs::path(home) / fallback / "gobble-arena";
}
}  // namespace

fs::path Application::DefaultDataPath() {
    return XdgDir("XDG_DATA_HOME", ".local/share", "gobble-arena-data");
}

fs::path Application::DefaultLogPath() {
    return XdgDir("XDG_STATE_HOME", ".local/state", "gobble-arena-state");
}

fs::path Application::PersistentDataPath() {
    fs::path dir;
    {
        AppState& s = State();
        std::lock_guard lock(s.mutex);
        dir = s.dataDir;
    }
    if (dir.empty()) dir = DefaultDataPath();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Error("Application: cannot create data folder {}: {}", dir.string(), ec.message());
    return dir;
}

void Application::SetPersistentDataPath(fs::path dir) {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    s.dataDir = std::move(dir);
}

void Application::SetUrlOpener(UrlOpener opener) {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    s.opener = std::move(opener);
}

bool Application::OpenURL(std::string_view url) {
    if (!HasScheme(url) || url.find('\0') != std::string_view::npos) {
        Log::Warning("Application: not opening \"{}\": not a URL", url);
        return false;
    }
    const std::string text(url);
    UrlOpener opener;
    {
        AppState& s = State();
        std::lock_guard lock(s.mutex);
        opener = s.opener;
    }
    if (opener) return opener(text);
    return SystemOpener::Open(text);
}

void Application::Quit(int exitCode) {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.quitCode) s.quitCode = exitCode;
}

std::optional<int> Application::QuitRequested() {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    return s.quitCode;
}

void Application::ClearQuitRequest() {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    s.quitCode.reset();
}

}  // namespace platform
