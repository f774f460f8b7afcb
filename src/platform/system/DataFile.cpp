#include "platform/system/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/system/Log.h"

namespace platform {

std::optional<std::string> DataFile::Read(const std::filesystem::path& file) {
    std::string error;
    auto text = ReadRegular(file, kMaxBytes, error);
    if (!text && !error.empty()) Log::Warning("{}; it is read as absent", error);
    return text;
}

std::optional<std::string> DataFile::ReadRegular(const std::filesystem::path& file, std::size_t maxBytes,
                                                 std::string& error) {
    error.clear();
    // Non-blocking, so that opening a pipe with no writer does not hang
    // before it can be refused.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) error = "cannot read " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::optional<std::string> text;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = file.string() + " is not a regular file";
    } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        error = file.string() + " is larger than " + std::to_string(maxBytes >> 20) + " MB";
    } else {
        std::string bytes;
        char chunk[65536];
        ssize_t n;
        // The size can change under us: stop one byte past the cap.
        while (bytes.size() <= maxBytes && (n = ::read(fd, chunk, sizeof chunk)) != 0) {
            if (n < 0) {
                if (errno == EINTR) continue;
                break;
            }
            bytes.append(chunk, static_cast<std::size_t>(n));
        }
        if (n < 0) {
            error = "cannot read " + file.string() + ": " + std::strerror(errno);
        } else if (bytes.size() > maxBytes) {
            error = file.string() + " is larger than " + std::to_string(maxBytes >> 20) + " MB";
        } else {
            text = std::move(bytes);
        }
    }
    ::close(fd);
    return text;
}

bool DataFile::WriteReplacing(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            Log::Error("Cannot write {}", temp.string());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        Log::Error("Cannot replace {}: {}", file.string(), ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace platform
