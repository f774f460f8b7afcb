// Reads a video file with FFmpeg: its size, rate and frame count, and its
// frames one after another as RGBA pixels. Only local MP4/QuickTime files are
// opened (the file protocol and the MP4 demuxer), because the files come from
// the network and FFmpeg would otherwise follow playlists to other sources.
// Frames wider or taller than kMaxOutputSide are scaled down to fit.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class VideoDecoder {
public:
    struct Info {
        int width = 0, height = 0;  // the picture as stored
        double frameRate = 0;       // frames per second
        long frameCount = 0;
        double length = 0;  // seconds
    };
    static constexpr int kMaxSide = 8192;        // larger pictures are refused
    static constexpr int kMaxOutputSide = 1024;  // decoded frames are scaled to fit

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // False, with the reason in error(), when the file is not a video we can play.
    bool Open(const std::string& path);
    const Info& info() const { return info_; }
    const std::string& error() const { return error_; }

    // Decodes the next frame into rgba (outputWidth x outputHeight x 4, rows
    // top to bottom). False at the end of the file or on a decoding error.
    bool NextFrame(std::vector<std::uint8_t>& rgba);
    bool Rewind();  // back to the first frame
    int outputWidth() const { return outWidth_; }
    int outputHeight() const { return outHeight_; }

    // Reads the header only: the Info, or nullopt when the file is no video.
    static std::optional<Info> Probe(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> state_;
    Info info_;
    std::string error_;
    int outWidth_ = 0, outHeight_ = 0;
};

}  // namespace platform
