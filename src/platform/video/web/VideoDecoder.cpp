// The browser build has no FFmpeg: every video is refused, so the
// cross-promotion widget keeps its icon, as it does for a file it cannot play.
#include "platform/video/VideoDecoder.h"

#include <mutex>

#include "platform/system/Log.h"

namespace platform {

namespace {
constexpr const char* kNoDecoder = "this build plays no video (no decoder in the browser)";

void SayOnce() {
    static std::once_flag once;
    std::call_once(once, [] { Log::Info("video: {}; the icon stands in", kNoDecoder); });
}
}  // namespace

struct VideoDecoder::State {};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Open(const std::string&) {
    SayOnce();
    error_ = kNoDecoder;
    return false;
}

bool VideoDecoder::NextFrame(std::vector<std::uint8_t>&) { return false; }
bool VideoDecoder::Rewind() { return false; }

std::optional<VideoDecoder::Info> VideoDecoder::Probe(const std::string&) {
    SayOnce();
    return std::nullopt;
}

}  // namespace platform
