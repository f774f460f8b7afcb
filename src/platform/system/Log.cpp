#include "platform/system/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace platform {

namespace {
struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::filesystem::path path;
    std::uintmax_t size = 0;  // bytes in the open file
    std::uintmax_t maxBytes = Log::kMaxBytes;
    bool echo = true;
    Log::Level echoFrom = Log::Level::Info;
    // The recent lines, a ring of kRecentCapacity once full: the oldest at
    // `oldest`. Lines are written over in place, keeping their room.
    std::vector<Log::Line> recent;
    std::size_t oldest = 0;
};

// Never destroyed: objects torn down at exit (the preference store's last
// flush) may still log after this file's statics would be gone.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

// "2024-05-01 12:34:56.789" in UTC: players' reports come from every time zone.
std::string Timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return fmt::format("{}.{:03}", buf, millis);
}

// The current file becomes log.txt.1 (the one before is dropped) and a fresh
// log.txt takes its place: a long-lived install keeps at most two caps' worth.
// Called with the state locked.
void Rotate(LogState& s) {
    if (s.file) std::fclose(s.file);
    std::error_code ec;
    std::filesystem::rename(s.path, std::filesystem::path(s.path) += ".1", ec);
    s.file = std::fopen(s.path.c_str(), "a");
    s.size = 0;
}
}  // namespace

std::string_view Log::LevelName(Level level) {
    switch (level) {
        case Level::Debug:
            return "Debug";
        case Level::Info:
            return "Info";
        case Level::Warning:
            return "Warning";
        case Level::Error:
            return "Error";
    }
    return "Info";
}

void Log::Write(Level level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const bool echo = s.echo && level >= s.echoFrom;
    // Nobody reads the dated line when it is neither echoed nor filed.
    const std::string line =
        echo || s.file ? fmt::format("{} [{}] {}\n", Timestamp(), LevelName(level), message) : std::string();
    if (echo) std::fputs(line.c_str(), stderr);
    if (s.file) {
        std::fputs(line.c_str(), s.file);
        // Each line goes out at once: the line before a crash is the one we need.
        std::fflush(s.file);
        s.size += line.size();
        if (s.size >= s.maxBytes) Rotate(s);
    }
    if (s.recent.size() < kRecentCapacity) {
        s.recent.push_back(Line{level, std::string(message)});
        return;
    }
    Line& slot = s.recent[s.oldest];
    slot.level = level;
    slot.message.assign(message);
    s.oldest = (s.oldest + 1) % kRecentCapacity;
}

bool Log::Open(const std::filesystem::path& dir, std::uintmax_t maxBytes) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path path = dir / "log.txt";
    bool opened = false;
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.file) std::fclose(s.file);
        s.path = path;
        s.maxBytes = std::max<std::uintmax_t>(maxBytes, 1);
        s.file = std::fopen(path.c_str(), "a");
        if (s.file) {
            const auto size = std::filesystem::file_size(path, ec);
            s.size = ec ? 0 : size;
            if (s.size >= s.maxBytes) Rotate(s);
        }
        opened = s.file != nullptr;
    }
    if (!opened) Warning("Log: cannot open {}; logging to stderr only", path.string());
    return opened;
}

void Log::Close() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetEcho(bool toStderr) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = toStderr;
}

void Log::SetEchoLevel(Level lowest) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = true;
    s.echoFrom = lowest;
}

std::vector<Log::Line> Log::RecentLines() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<Line> out(s.recent.begin() + static_cast<std::ptrdiff_t>(s.oldest), s.recent.end());
    out.insert(out.end(), s.recent.begin(), s.recent.begin() + static_cast<std::ptrdiff_t>(s.oldest));
    return out;
}

void Log::ClearRecent() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.recent.clear();
    s.oldest = 0;
}

}  // namespace platform
