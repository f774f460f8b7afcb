#include "support/TestMedia.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/media/Bitmap.h"

using namespace platform;

namespace TestMedia {

std::string Png(int width, int height, std::uint8_t tint) {
    Bitmap b;
    b.width = width;
    b.height = height;
    b.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto* p = &b.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = tint;
            p[1] = static_cast<std::uint8_t>(x * 255 / std::max(1, width - 1));
            p[2] = static_cast<std::uint8_t>(y * 255 / std::max(1, height - 1));
            p[3] = 255;
        }
    const auto bytes = b.EncodePng();
    return std::string(bytes.begin(), bytes.end());
}

namespace {
bool Drain(AVCodecContext* codec, AVFormatContext* out, AVStream* stream, AVPacket* packet) {
    for (;;) {
        const int rc = avcodec_receive_packet(codec, packet);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        if (rc < 0) return false;
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(out, packet) < 0) return false;
    }
}
}  // namespace

bool WriteMp4(const std::filesystem::path& file, int width, int height, int frames, int fps) {
    AVFormatContext* out = nullptr;
    if (avformat_alloc_output_context2(&out, nullptr, "mp4", file.c_str()) < 0 || !out) return false;
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVCodecContext* codec = encoder ? avcodec_alloc_context3(encoder) : nullptr;
    AVStream* stream = avformat_new_stream(out, nullptr);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    bool ok = codec && stream && frame && packet;
    if (ok) {
        codec->width = width;
        codec->height = height;
        codec->time_base = AVRational{1, fps};
        codec->framerate = AVRational{fps, 1};
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        codec->gop_size = 10;
        codec->bit_rate = 400000;
        if (out->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        ok = avcodec_open2(codec, encoder, nullptr) >= 0 &&
             avcodec_parameters_from_context(stream->codecpar, codec) >= 0;
    }
    if (ok) {
        stream->time_base = codec->time_base;
        ok = avio_open(&out->pb, file.c_str(), AVIO_FLAG_WRITE) >= 0 &&
             avformat_write_header(out, nullptr) >= 0;
    }
    if (ok) {
        frame->format = codec->pix_fmt;
        frame->width = width;
        frame->height = height;
        ok = av_frame_get_buffer(frame, 0) >= 0;
    }
    for (int i = 0; ok && i < frames; ++i) {
        ok = av_frame_make_writable(frame) >= 0;
        for (int y = 0; ok && y < height; ++y)
            for (int x = 0; x < width; ++x)
                frame->data[0][y * frame->linesize[0] + x] = (x + y + i * 8) & 0xff;
        for (int y = 0; ok && y < height / 2; ++y)
            for (int x = 0; x < width / 2; ++x) {
                frame->data[1][y * frame->linesize[1] + x] = static_cast<std::uint8_t>(128 + y + i * 2);
                frame->data[2][y * frame->linesize[2] + x] = static_cast<std::uint8_t>(64 + x + i * 5);
            }
        frame->pts = i;
        ok = ok && avcodec_send_frame(codec, frame) >= 0 && Drain(codec, out, stream, packet);
    }
    if (ok) ok = avcodec_send_frame(codec, nullptr) >= 0 && Drain(codec, out, stream, packet);
    if (ok) ok = av_write_trailer(out) >= 0;
    if (out && out->pb) avio_closep(&out->pb);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avformat_free_context(out);
    return ok;
}

std::string Mp4(int width, int height, int frames, int fps) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("gobble-test-" + std::to_string(::getpid()) + "-" + std::to_string(width) + "x" +
                       std::to_string(height) + ".mp4");
    if (!WriteMp4(file, width, height, frames, fps)) return {};
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::filesystem::remove(file);
    return bytes;
}

}  // namespace TestMedia
