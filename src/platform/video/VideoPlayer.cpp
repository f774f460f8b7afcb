#include "platform/video/VideoPlayer.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/engine/Time.h"

namespace {
VideoPlayer::Probe& CurrentProbe() {
    static VideoPlayer::Probe probe;
    return probe;
}
}  // namespace

void VideoPlayer::SetProbe(Probe probe) { CurrentProbe() = std::move(probe); }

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

void VideoPlayer::Stop() { preparing_ = prepared_ = playing_ = playWhenPrepared_ = paused_ = false; }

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
    if (!isPlaying() || paused_ || info_.length <= 0) return;
    if (time() < info_.length) return;
    if (isLooping)
        startedAt_ += info_.length * std::floor(time() / info_.length);
    else
        playing_ = false;
    loopPointReached.Raise(this);
}
