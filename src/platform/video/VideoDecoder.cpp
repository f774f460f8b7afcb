#include "platform/video/VideoDecoder.h"

#include <algorithm>
#include <cmath>

#include "platform/video/FfmpegLibrary.h"

namespace platform {

struct VideoDecoder::State {
    const FfmpegLibrary& av;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    bool drained = false;

    explicit State(const FfmpegLibrary& library) : av(library) {}
    ~State() {
        av.sws_freeContext(scaler);
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        av.avformat_close_input(&format);
    }
};

namespace {
std::string ErrorText(const FfmpegLibrary& av, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(code, text, sizeof text);
    return text;
}

double Seconds(std::int64_t value, AVRational base) {
    if (value == AV_NOPTS_VALUE || value <= 0) return 0;
    return static_cast<double>(value) * av_q2d(base);
}
}  // namespace

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Open(const std::string& path) {
    state_.reset();
    info_ = {};
    error_.clear();
    const char* missing = "";
    const FfmpegLibrary* library = LoadFfmpeg(&missing);
    if (!library) {
        error_ = std::string("no video decoder (") + missing + ")";
        return false;
    }
    const FfmpegLibrary& av = *library;
    // FFmpeg's own chatter would flood the game log on every bad file; we log
    // one line of our own instead.
    av.av_log_set_level(AV_LOG_QUIET);
    auto s = std::make_unique<State>(av);
    AVDictionary* options = nullptr;
    av.av_dict_set(&options, "protocol_whitelist", "file", 0);
    av.av_dict_set(&options, "format_whitelist", "mov,mp4", 0);
    const std::string url = "file:" + path;  // never read as another protocol
    int rc = av.avformat_open_input(&s->format, url.c_str(), nullptr, &options);
    av.av_dict_free(&options);
    if (rc < 0) {
        error_ = "not a video file (" + ErrorText(av, rc) + ")";
        return false;
    }
    if ((rc = av.avformat_find_stream_info(s->format, nullptr)) < 0) {
        error_ = "unreadable video (" + ErrorText(av, rc) + ")";
        return false;
    }
    const AVCodec* decoder = nullptr;
    s->stream = av.av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (s->stream < 0 || !decoder) {
        error_ = "no playable video stream";
        return false;
    }
    AVStream* stream = s->format->streams[s->stream];
    const AVCodecParameters* par = stream->codecpar;
    if (par->width <= 0 || par->height <= 0 || par->width > kMaxSide || par->height > kMaxSide) {
        error_ = "video size out of range";
        return false;
    }
    s->codec = av.avcodec_alloc_context3(decoder);
    if (!s->codec || av.avcodec_parameters_to_context(s->codec, par) < 0 ||
        (rc = av.avcodec_open2(s->codec, decoder, nullptr)) < 0) {
        error_ = "cannot open the video decoder";
        return false;
    }
    s->packet = av.av_packet_alloc();
    s->frame = av.av_frame_alloc();
    if (!s->packet || !s->frame) {
        error_ = "out of memory";
        return false;
    }

    info_.width = par->width;
    info_.height = par->height;
    // The stream's base rate is the one the frames were made at; the average
    // is skewed by the last frame's duration in short clips.
    const double base = stream->r_frame_rate.den > 0 ? av_q2d(stream->r_frame_rate) : 0;
    const double average = stream->avg_frame_rate.den > 0 ? av_q2d(stream->avg_frame_rate) : 0;
    info_.frameRate = base > 0 && base <= 240 ? base : average > 0 ? average : 25.0;
    info_.length = Seconds(stream->duration, stream->time_base);
    if (info_.length <= 0) info_.length = Seconds(s->format->duration, AVRational{1, AV_TIME_BASE});
    info_.frameCount = stream->nb_frames > 0 ? static_cast<long>(stream->nb_frames)
                                             : std::lround(info_.length * info_.frameRate);
    if (info_.length <= 0 && info_.frameCount > 0) info_.length = info_.frameCount / info_.frameRate;

    const double fit = std::min(1.0, static_cast<double>(kMaxOutputSide) / std::max(par->width, par->height));
    outWidth_ = std::max(1, static_cast<int>(par->width * fit));
    outHeight_ = std::max(1, static_cast<int>(par->height * fit));
    state_ = std::move(s);
    return true;
}

bool VideoDecoder::NextFrame(std::vector<std::uint8_t>& rgba) {
    if (!state_) return false;
    State& s = *state_;
    const FfmpegLibrary& av = s.av;
    for (;;) {
        const int got = av.avcodec_receive_frame(s.codec, s.frame);
        if (got == 0) break;
        if (got == AVERROR_EOF) return false;
        if (got != AVERROR(EAGAIN)) return false;
        if (s.drained) return false;
        const int read = av.av_read_frame(s.format, s.packet);
        if (read < 0) {
            s.drained = true;
            av.avcodec_send_packet(s.codec, nullptr);  // flush what the decoder holds
            continue;
        }
        if (s.packet->stream_index == s.stream) av.avcodec_send_packet(s.codec, s.packet);
        av.av_packet_unref(s.packet);
    }
    AVFrame* f = s.frame;
    s.scaler = av.sws_getCachedContext(s.scaler, f->width, f->height, static_cast<AVPixelFormat>(f->format),
                                       outWidth_, outHeight_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                       nullptr);
    if (!s.scaler) {
        av.av_frame_unref(f);
        return false;
    }
    rgba.resize(static_cast<std::size_t>(outWidth_) * outHeight_ * 4);
    std::uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {outWidth_ * 4, 0, 0, 0};
    av.sws_scale(s.scaler, f->data, f->linesize, 0, f->height, planes, strides);
    av.av_frame_unref(f);
    return true;
}

bool VideoDecoder::Rewind() {
    if (!state_) return false;
    State& s = *state_;
    const FfmpegLibrary& av = s.av;
    if (av.av_seek_frame(s.format, s.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    av.avcodec_flush_buffers(s.codec);
    s.drained = false;
    return true;
}

std::optional<VideoDecoder::Info> VideoDecoder::Probe(const std::string& path) {
    VideoDecoder decoder;
    if (!decoder.Open(path)) return std::nullopt;
    return decoder.info();
}

}  // namespace platform
