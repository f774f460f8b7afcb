// One game per data folder. Two games writing one preference store each keep
// their own copy in memory and save over each other, so the second to start
// is told and stops. The lock is an advisory flock on <folder>/gobble.lock:
// the kernel drops it with the process, so one left by a killed or crashed
// game never blocks the next start. The file itself only names the holder.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class DataFolderLock {
public:
    static constexpr std::string_view kFileName = "gobble.lock";

    enum class State {
        Owned,     // this process owns the folder until the lock is destroyed
        Busy,      // another running game owns it
        Unusable,  // not a folder, or one this process cannot write to
    };

    // Creates the folder if needed, checks it can be written, and takes the lock.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    bool owned() const { return state_ == State::Owned; }
    // Why the folder is not ours, in a sentence for the player.
    const std::string& problem() const { return problem_; }

private:
    State state_ = State::Unusable;
    int fd_ = -1;
    std::string problem_;
};

}  // namespace platform
