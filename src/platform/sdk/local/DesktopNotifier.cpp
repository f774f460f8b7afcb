#include "platform/sdk/local/DesktopNotifier.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/system/Application.h"
#include "platform/system/Log.h"

extern char** environ;

namespace platform {

namespace {
std::mutex handlerMutex;
DesktopNotifier::Handler handler;

// Starts the client with stdin and stdout on /dev/null (stdout carries the
// headless runner's JSON lines). The client exits as soon as the desktop has
// the message; a small thread reaps it so it never lingers as a zombie.
bool Spawn(const std::string& title, const std::string& body) {
#ifdef __EMSCRIPTEN__
    // A browser tab starts no programs: the log stands in for the desktop.
    (void)title;
    (void)body;
    return false;
#else
    // The client needs a desktop session to talk to; on a headless machine it
    // would start and fail quietly, so the log is the better place there.
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (!set("DBUS_SESSION_BUS_ADDRESS") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) return false;
    const std::string program(DesktopNotifier::kProgram);
    const std::string appName = "--app-name=" + std::string(Application::productName);
    // "--" ends the options: a title starting with '-' stays a title.
    std::vector<char*> argv{
        const_cast<char*>(program.c_str()), const_cast<char*>(appName.c_str()), const_cast<char*>("--"),
        const_cast<char*>(title.c_str()),   const_cast<char*>(body.c_str()),    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
#endif
}
}  // namespace

bool DesktopNotifier::Show(const std::string& title, const std::string& body) {
    Handler h;
    {
        std::lock_guard lock(handlerMutex);
        h = handler;
    }
    if (h) return h(title, body);
    if (Spawn(title, body)) return true;
    Log::Info("Notification: {} | {}", title, body);
    return false;
}

void DesktopNotifier::SetHandler(Handler h) {
    std::lock_guard lock(handlerMutex);
    handler = std::move(h);
}

}  // namespace platform
