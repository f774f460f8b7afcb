#include "platform/system/SystemOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/system/Application.h"
#include "platform/system/Log.h"

namespace platform {

namespace {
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

bool SystemOpener::Open(const std::string& url) {
    const std::optional<std::string> program = FindOnPath(Application::kOpenerProgram);
    if (!program) {
        Log::Warning("Application: no {} on PATH; cannot open {}", Application::kOpenerProgram, url);
        return false;
    }
    if (!Spawn(*program, url)) {
        Log::Warning("Application: could not start {} for {}", *program, url);
        return false;
    }
    return true;
}

}  // namespace platform
