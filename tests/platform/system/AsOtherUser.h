// Runs a check the way a player without rights to the files would: in a
// child process that, when the tests run as root, gives up root first (root
// may write to read-only files and folders, so a permission check would
// never fail for it). The check returns what went wrong, empty when all held.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

inline constexpr uid_t kNobody = 65534;

// Lets the other user into a folder made by the test (mkdtemp makes it 0700).
inline void OpenToOthers(const std::filesystem::path& dir, std::filesystem::perms perms) {
    std::filesystem::permissions(dir, perms);
}

inline std::string AsOtherUser(const std::function<std::string()>& check) {
    int report[2];
    if (::pipe(report) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        std::string failure;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            failure = "cannot drop root";
        if (failure.empty()) failure = check();
        [[maybe_unused]] const auto n = ::write(report[1], failure.data(), failure.size());
        ::_exit(0);
    }
    ::close(report[1]);
    std::string failure;
    char buf[512];
    for (ssize_t got; (got = ::read(report[0], buf, sizeof buf)) > 0;)
        failure.append(buf, static_cast<std::size_t>(got));
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "the check crashed";
    return failure;
}
