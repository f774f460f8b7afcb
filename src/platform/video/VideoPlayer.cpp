#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoFrames.h"

namespace platform {

namespace {
std::optional<VideoPlayer::Info> ReadHeader(const std::string& path) {
    const auto info = VideoDecoder::Probe(path);
    if (!info) return std::nullopt;
    return VideoPlayer::Info{info->width, info->height, info->length, info->frameRate, info->frameCount};
}

VideoPlayer::Probe& CurrentProbe() {
    static VideoPlayer::Probe probe = ReadHeader;
    return probe;
}

bool frameDecoding = false;
// A late player catches up by skipping, not by decoding a backlog in one frame.
constexpr int kMaxDecodesPerUpdate = 4;
}  // namespace

void VideoPlayer::SetProbe(Probe probe) { CurrentProbe() = probe ? std::move(probe) : Probe(ReadHeader); }

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetFrameDecoding(bool on) { frameDecoding = on; }

std::string VideoPlayer::PathOf(const std::string& url) {
    constexpr std::string_view kFile = "file://";
    std::string path = url.rfind(kFile, 0) == 0 ? url.substr(kFile.size()) : url;
    // Anything else with a scheme would be a network address.
    if (path.empty() || path.find("://") != std::string::npos) return {};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    return path;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::Prepare() {
    if (isPrepared() || preparing_) return;
    prepared_ = false;
    playing_ = false;
    preparing_ = true;
}

void VideoPlayer::Play() {
    if (!isPrepared()) {
        playWhenPrepared_ = true;
        Prepare();
        return;
    }
    if (playing_ && paused_) {
        paused_ = false;
        startedAt_ += Time::unscaledTime() - pausedAt_;
        return;
    }
    if (playing_) return;
    playing_ = true;
    paused_ = false;
    startedAt_ = Time::unscaledTime();
}

void VideoPlayer::Pause() {
    if (!isPlaying() || paused_) return;
    paused_ = true;
    pausedAt_ = Time::unscaledTime();
}

void VideoPlayer::Stop() {
    preparing_ = prepared_ = playing_ = playWhenPrepared_ = paused_ = false;
    ReleaseDecoder();
}

void VideoPlayer::OnDestroy() { ReleaseDecoder(); }

void VideoPlayer::ReleaseDecoder() {
    decoder_.reset();
    decodedFrame_ = -1;
    if (!publishedTo_.empty()) VideoFrames::Remove(publishedTo_);
    publishedTo_.clear();
}

long VideoPlayer::frame() const {
    if (!isPlaying() || info_.frameRate <= 0) return -1;
    long index = static_cast<long>(std::floor(time() * info_.frameRate));
    if (info_.frameCount > 0) index = std::min(index, info_.frameCount - 1);
    return index;
}

void VideoPlayer::DecodeDueFrame() {
    const long due = frame();
    if (due < 0 || targetTexture.empty()) return;
    if (!decoder_) {
        decoder_ = std::make_unique<VideoDecoder>();
        if (!decoder_->Open(PathOf(url))) {
            Log::Error("VideoPlayer: cannot decode {}: {}", url, decoder_->error());
            decoder_.reset();
            return;
        }
    }
    if (due < decodedFrame_) {  // looped round
        if (!decoder_->Rewind()) return;
        decodedFrame_ = -1;
    }
    if (due == decodedFrame_) return;
    if (!publishedTo_.empty() && publishedTo_ != targetTexture) VideoFrames::Remove(publishedTo_);
    VideoFrame& out = VideoFrames::Write(targetTexture);
    publishedTo_ = targetTexture;
    if (due - decodedFrame_ > kMaxDecodesPerUpdate) decodedFrame_ = due - kMaxDecodesPerUpdate;
    bool got = false;
    while (decodedFrame_ < due && decoder_->NextFrame(out.rgba)) {
        ++decodedFrame_;
        got = true;
    }
    if (!got) return;
    out.width = decoder_->outputWidth();
    out.height = decoder_->outputHeight();
    VideoFrames::Touch(out);
}

double VideoPlayer::time() const {
    if (!isPlaying()) return 0;
    return (paused_ ? pausedAt_ : Time::unscaledTime()) - startedAt_;
}

void VideoPlayer::FinishPreparing() {
    preparing_ = false;
    const std::string path = PathOf(url);
    std::optional<Info> info;
    if (!path.empty()) info = CurrentProbe() ? CurrentProbe()(path) : std::optional<Info>(Info{});
    if (!info) {
        playWhenPrepared_ = false;
        Log::Error("VideoPlayer: {} is not a video we can play", url);
        errorReceived.Raise(this, "Cannot open video: " + url);
        return;
    }
    info_ = *info;
    if (!std::isfinite(info_.length) || info_.length < 0) info_.length = 0;
    prepared_ = true;
    preparedUrl_ = url;
    prepareCompleted.Raise(this);
    if (playWhenPrepared_ && isPrepared()) {
        playWhenPrepared_ = false;
        Play();
    }
}

void VideoPlayer::Update() {
    // A url changed under a prepared player needs a fresh preparation.
    if (prepared_ && preparedUrl_ != url) {
        const bool wasPlaying = playing_;
        Stop();
        if (wasPlaying) Play();
    }
    if (preparing_) {
        FinishPreparing();
        return;
    }
    if (!isPlaying() || paused_) return;
    if (info_.length > 0 && time() >= info_.length) {
        if (isLooping)
            startedAt_ += info_.length * std::floor(time() / info_.length);
        else
            playing_ = false;
        loopPointReached.Raise(this);
    }
    if (frameDecoding && isPlaying()) DecodeDueFrame();
}

}  // namespace platform
