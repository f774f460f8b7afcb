#include "platform/system/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace fs = std::filesystem;

namespace {
std::string HolderOf(int fd) {
    char buf[32] = {};
    const ssize_t got = ::pread(fd, buf, sizeof buf - 1, 0);
    std::string pid(buf, got > 0 ? static_cast<std::size_t>(got) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid.find_first_not_of("0123456789") == std::string::npos ? pid : std::string();
}
}  // namespace

DataFolderLock::DataFolderLock(const fs::path& folder) {
    const std::string where = folder.string();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        problem_ = "the data folder " + where + " is not a folder" + (ec ? " (" + ec.message() + ")" : "");
        return;
    }
    // The store writes its WAL and index beside the file: the folder itself
    // must take new files, not only the lock file that may already be there.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        problem_ = "the data folder " + where + " cannot be written (" + std::strerror(errno) + ")";
        return;
    }
    const fs::path file = folder / kFileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        problem_ = "the data folder " + where + " cannot be written (" + std::strerror(errno) + ")";
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            const std::string holder = HolderOf(fd_);
            state_ = State::Busy;
            problem_ = "another Gobble Arena" +
                       (holder.empty() ? std::string() : " (process " + holder + ")") +
                       " is already using the data folder " + where +
                       "; close it first, or give this one its own --data-dir";
        } else {
            problem_ = "cannot lock the data folder " + where + " (" + std::strerror(err) + ")";
        }
        ::close(fd_);
        fd_ = -1;
        return;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Only names the holder for a second game's message; the lock holds without it.
    [[maybe_unused]] const bool named =
        ::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, pid.data(), pid.size(), 0) >= 0;
    state_ = State::Owned;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace platform
