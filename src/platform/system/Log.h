// The diagnostic log: plain text lines, one per message, appended to log.txt
// in the log folder (the app picks it) and echoed to stderr. Never stdout: the headless runner
// speaks JSON lines there and a stray message would break its reader.
// Safe to call from any thread (SDK workers log too).
#pragma once
#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Log {
public:
    // Debug lines go to the file (and to stderr only when asked for): what
    // ran in which order, which nobody but a developer reads.
    enum class Level { Debug, Info, Warning, Error };

    struct Line {
        Level level;
        std::string message;
    };

    static void Debug(std::string_view message) { Write(Level::Debug, message); }
    static void Info(std::string_view message) { Write(Level::Info, message); }
    static void Warning(std::string_view message) { Write(Level::Warning, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }

    // fmt-style forms. They take at least one argument so that a plain string
    // always picks the overload above (and braces in it are not parsed).
    template <typename A, typename... Rest>
    static void Info(fmt::format_string<A, Rest...> f, A&& a, Rest&&... rest) {
        Format(Level::Info, f, std::forward<A>(a), std::forward<Rest>(rest)...);
    }
    template <typename A, typename... Rest>
    static void Warning(fmt::format_string<A, Rest...> f, A&& a, Rest&&... rest) {
        Format(Level::Warning, f, std::forward<A>(a), std::forward<Rest>(rest)...);
    }
    template <typename A, typename... Rest>
    static void Error(fmt::format_string<A, Rest...> f, A&& a, Rest&&... rest) {
        Format(Level::Error, f, std::forward<A>(a), std::forward<Rest>(rest)...);
    }

    static void Write(Level level, std::string_view message);

private:
    // Formatted in place: a line of a match (a bot spawned, the last seconds)
    // costs no heap block of its own.
    template <typename... Args>
    static void Format(Level level, fmt::format_string<Args...> f, Args&&... args) {
        fmt::memory_buffer buffer;
        fmt::format_to(std::back_inserter(buffer), f, std::forward<Args>(args)...);
        Write(level, std::string_view(buffer.data(), buffer.size()));
    }

public:
    // Appends to <dir>/log.txt from now on (closing a file opened before),
    // creating the folder. Once the file reaches `maxBytes` it moves to
    // log.txt.1 and a new one starts. Returns false, and keeps logging to
    // stderr only, when the file cannot be opened.
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;
    static bool Open(const std::filesystem::path& dir, std::uintmax_t maxBytes = kMaxBytes);
    static void Close();
    static void SetEcho(bool toStderr);
    // Echoes to stderr only lines of this level and above (the file gets all).
    static void SetEchoLevel(Level lowest);

    // The most recent lines, oldest first, so tests can assert on what was said.
    static constexpr std::size_t kRecentCapacity = 256;
    static std::vector<Line> RecentLines();
    static void ClearRecent();

    static std::string_view LevelName(Level level);
};

}  // namespace platform
