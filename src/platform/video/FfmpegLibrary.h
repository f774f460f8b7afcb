// FFmpeg's functions as the decoder calls them, found when the first video is
// opened rather than when the program starts (platform/system/SharedLibrary.h):
// libavcodec and libavformat bring some 90 libraries of codecs, protocols and
// their own dependencies with them.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

// Every FFmpeg function the decoder uses, with the library that defines it.
#define GOBBLE_FFMPEG_FUNCTIONS(X)            \
    X(avutil, av_log_set_level)               \
    X(avutil, av_strerror)                    \
    X(avutil, av_dict_set)                    \
    X(avutil, av_dict_free)                   \
    X(avutil, av_frame_alloc)                 \
    X(avutil, av_frame_free)                  \
    X(avutil, av_frame_unref)                 \
    X(swscale, sws_getCachedContext)          \
    X(swscale, sws_scale)                     \
    X(swscale, sws_freeContext)               \
    X(avcodec, av_packet_alloc)               \
    X(avcodec, av_packet_free)                \
    X(avcodec, av_packet_unref)               \
    X(avcodec, avcodec_alloc_context3)        \
    X(avcodec, avcodec_free_context)          \
    X(avcodec, avcodec_parameters_to_context) \
    X(avcodec, avcodec_open2)                 \
    X(avcodec, avcodec_send_packet)           \
    X(avcodec, avcodec_receive_frame)         \
    X(avcodec, avcodec_flush_buffers)         \
    X(avformat, avformat_open_input)          \
    X(avformat, avformat_find_stream_info)    \
    X(avformat, avformat_close_input)         \
    X(avformat, av_find_best_stream)          \
    X(avformat, av_read_frame)                \
    X(avformat, av_seek_frame)

namespace platform {

struct FfmpegLibrary {
#define GOBBLE_FFMPEG_MEMBER(library, name) decltype(&::name) name = nullptr;
    GOBBLE_FFMPEG_FUNCTIONS(GOBBLE_FFMPEG_MEMBER)
#undef GOBBLE_FFMPEG_MEMBER
};

// The libraries of the major versions the decoder was built against, loaded
// on the first call from any thread. Null, with the reason in *error, when
// one of them or one of its functions is missing: then no video plays and
// nothing else changes.
const FfmpegLibrary* LoadFfmpeg(const char** error = nullptr);

}  // namespace platform
