#include "platform/video/VideoFrames.h"

#include <functional>
#include <unordered_map>

namespace platform {

namespace {
struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
std::unordered_map<std::string, VideoFrame, Hash, std::equal_to<>>& Frames() {
    static std::unordered_map<std::string, VideoFrame, Hash, std::equal_to<>> frames;
    return frames;
}
std::uint64_t nextSerial = 1;
}  // namespace

VideoFrame& VideoFrames::Write(std::string_view name) {
    auto it = Frames().find(name);
    if (it == Frames().end()) it = Frames().emplace(std::string(name), VideoFrame{}).first;
    return it->second;
}

void VideoFrames::Touch(VideoFrame& frame) { frame.serial = nextSerial++; }

const VideoFrame* VideoFrames::Find(std::string_view name) {
    auto it = Frames().find(name);
    return it == Frames().end() || it->second.serial == 0 ? nullptr : &it->second;
}

void VideoFrames::Remove(std::string_view name) {
    if (auto it = Frames().find(name); it != Frames().end()) Frames().erase(it);
}

void VideoFrames::Clear() { Frames().clear(); }

}  // namespace platform
