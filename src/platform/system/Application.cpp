#include "platform/system/Application.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/system/Log.h"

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

std::optional<std::string> FindOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    std::string_view rest(path);
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        // An empty entry means the current folder; we never run programs from there.
        if (!dir.empty() && dir.front() == '/') {
            std::string candidate = std::string(dir) + "/" + std::string(program);
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        if (colon == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(colon + 1);
    }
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

// Starts `program url` detached: the intermediate child exits at once so the
// opener is adopted by init and never lingers as our zombie. Between fork and
// exec only async-signal-safe calls are made (we may have SDK threads running).
// A close-on-exec pipe tells us whether the exec itself worked.
bool Spawn(const std::string& program, const std::string& url) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};

    const pid_t child = ::fork();
    if (child == 0) {
        const pid_t opener = ::fork();
        if (opener != 0) ::_exit(opener < 0 ? 1 : 0);
        // stdout belongs to the headless runner's JSON lines; the opener gets none of it.
        if (devNull >= 0) {
            ::dup2(devNull, STDIN_FILENO);
            ::dup2(devNull, STDOUT_FILENO);
        }
        ::execv(program.c_str(), argv.data());
        const int err = errno;
        [[maybe_unused]] const auto n = ::write(report[1], &err, sizeof err);
        ::_exit(127);
    }
    ::close(report[1]);
    if (devNull >= 0) ::close(devNull);
    if (child < 0) {
        ::close(report[0]);
        return false;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execErrno = 0;
    ssize_t got;
    while ((got = ::read(report[0], &execErrno, sizeof execErrno)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    // Nothing read: the exec closed the pipe. A failed intermediate fork also
    // reads nothing but leaves a non-zero status.
    return got == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

    const std::optional<std::string> program = FindOnPath(kOpenerProgram);
    if (!program) {
        Log::Warning("Application: no {} on PATH; cannot open {}", kOpenerProgram, text);
        return false;
    }
    if (!Spawn(*program, text)) {
        Log::Warning("Application: could not start {} for {}", *program, text);
        return false;
    }
    return true;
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
