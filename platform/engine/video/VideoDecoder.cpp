/*
 * Opens a local file or web URL with FFmpeg and turns it into RGBA pictures one call at a time,
 * passing sound met on the way to a sink. Open must succeed first: it picks the streams, starts
 * the decoders and records the time bases. NextFrame then runs one loop that takes out pictures,
 * sends packets and reads more input. Seek repositions the input and notes a target, which
 * NextFrame and ReceiveAudio use to drop what lies before it. No mutex guards a decoder, so calls
 * on it must not overlap.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/app/DeviceStorage.h"
#include "intake/AsciiCase.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string_view>

namespace engine {

const char* VideoErrorName(VideoError error) {
    switch (error) {
        case VideoError::None: return "None";
        case VideoError::LoadFailed: return "LoadFailed";
        case VideoError::DecodeFailed: return "DecodeFailed";
    }
    return "None";
}

}  // namespace engine

namespace engine::video_detail {

namespace {

constexpr int kOutputRate = 48000;
// Consecutive packets the decoder may refuse before the stream counts as undecodable.
constexpr int kMaxBadPackets = 50;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

// FFmpeg calls this during blocking operations, and a nonzero result makes them give up. A null
// flag means that nothing can interrupt them.
int Interrupted(void* opaque) {
    const auto* flag = static_cast<const std::atomic<bool>*>(opaque);
    return flag && flag->load() ? 1 : 0;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// What FFmpeg is asked to open, and the only protocols it may use for it: a playlist or
// redirect from the network must not reach into local files or other protocols.
struct Target {
    std::string location;
    const char* protocols = nullptr;
};

// Without "://" the url must be an absolute path; http and https pass through unchanged, and file
// URLs are turned into paths. On failure error holds the reason and target is not filled in.
bool Resolve(const std::string& url, Target& target, std::string& error) {
    const std::size_t colon = url.find("://");
    if (colon == std::string::npos) {
        if (url.empty() || url.front() != '/') {
            error = "not an absolute path or URL: '" + url + "'";
            return false;
        }
        target.location = DeviceStorage::Resolve(url);
        target.protocols = "file";
        return true;
    }
    const std::string scheme = intake::ToLowerAscii(std::string_view(url).substr(0, colon));
    if (scheme == "http" || scheme == "https") {
        target.location = url;
        target.protocols = "http,https,tls,tcp,crypto";
        return true;
    }
    if (scheme == "file") {
        std::string rest = url.substr(colon + 3);
        if (rest.rfind("localhost/", 0) == 0) rest = rest.substr(9);
        if (rest.empty() || rest.front() != '/') {
            error = "a file URL names a path on this machine: '" + url + "'";
            return false;
        }
        std::string path;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            // An escape counts only when two hex digits follow: /a%20b becomes "/a b", while the
            // '%' in /50%x stays. The i + 2 bound keeps both digits inside the string.
            if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 && HexValue(rest[i + 2]) >= 0) {
                path += static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
                i += 2;
            } else {
                path += rest[i];
            }
        }
        target.location = DeviceStorage::Resolve(path);
        target.protocols = "file";
        return true;
    }
    error = "the URL scheme '" + scheme + "' is not supported";
    return false;
}

}  // namespace

// FFmpeg state of one opened medium. It owns these pointers, and they start as null because
// FFmpeg's free functions accept null, which lets the destructor clean up after an Open that
// stopped halfway.
struct VideoDecoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    SwsContext* sws = nullptr;
    SwrContext* swr = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* audioFrame = nullptr;
    AVFrame* skipped = nullptr;  // the last frame dropped while seeking
    int videoIndex = -1;
    int audioIndex = -1;
    // Seconds per timestamp tick. A picture's time is its timestamp multiplied by this, minus
    // zero.
    double videoTimeBase = 0.0;
    double audioTimeBase = 0.0;
    double zero = 0.0;  // media time that counts as 0
    double frameDuration = 0.04;
    double lastTime = -1.0;
    double seekTarget = -1.0;
    bool inputDone = false;
    bool packetPending = false;  // read, but the decoder asked for its output first
    bool haveSkipped = false;
    int badPackets = 0;
    std::vector<float> audioBuffer;

    ~Impl() {
        sws_freeContext(sws);
        swr_free(&swr);
        av_frame_free(&frame);
        av_frame_free(&audioFrame);
        av_frame_free(&skipped);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_close_input(&format);
    }
};

VideoDecoder::VideoDecoder() {
    // Failures come back as results and reach the log with their reasons; FFmpeg's own
    // chatter on stderr would only repeat them.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
}
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Fail(VideoError code, std::string message) {
    m_ErrorCode = code;
    m_Error = std::move(message);
    return false;
}

bool VideoDecoder::Open(const std::string& url, const Options& options) {
    m_Impl = std::make_unique<Impl>();
    m_Info = {};
    Impl& d = *m_Impl;
    Target target;
    std::string reason;
    if (!Resolve(url, target, reason)) return Fail(VideoError::LoadFailed, reason);

    d.format = avformat_alloc_context();
    d.format->interrupt_callback.callback = &Interrupted;
    // Set before the input is opened so that connecting can be interrupted too. The const_cast
    // only satisfies FFmpeg's signature, as Interrupted just reads the flag, which must outlive
    // the opened input.
    d.format->interrupt_callback.opaque = const_cast<std::atomic<bool>*>(options.interrupt);
    AVDictionary* dict = nullptr;
    // The options take microseconds: 15.0 seconds becomes "15000000".
    const std::string timeout = std::to_string(static_cast<long long>(options.networkTimeoutSeconds * 1e6));
    av_dict_set(&dict, "protocol_whitelist", target.protocols, 0);
    av_dict_set(&dict, "rw_timeout", timeout.c_str(), 0);
    av_dict_set(&dict, "timeout", timeout.c_str(), 0);
    // On failure this frees the context and sets d.format to null, so the destructor does not
    // close it again. Options that were not consumed remain in dict, hence the free in both cases.
    int ret = avformat_open_input(&d.format, target.location.c_str(), nullptr, &dict);
    av_dict_free(&dict);
    if (ret < 0) return Fail(VideoError::LoadFailed, "cannot open '" + url + "': " + AvError(ret));
    ret = avformat_find_stream_info(d.format, nullptr);
    if (ret < 0) return Fail(VideoError::LoadFailed, "cannot read the streams of '" + url + "': " + AvError(ret));

    const AVCodec* codec = nullptr;
    d.videoIndex = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (d.videoIndex < 0 || !codec) return Fail(VideoError::LoadFailed, "'" + url + "' holds no video that can be decoded");
    AVStream* stream = d.format->streams[d.videoIndex];
    d.video = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(d.video, stream->codecpar);
    d.video->thread_count = options.threads;
    ret = avcodec_open2(d.video, codec, nullptr);
    if (ret < 0) return Fail(VideoError::DecodeFailed, "cannot start the video decoder: " + AvError(ret));
    if (d.video->width <= 0 || d.video->height <= 0 || d.video->width > 16384 || d.video->height > 16384)
        return Fail(VideoError::DecodeFailed, "the video has no usable picture size");

    d.videoTimeBase = av_q2d(stream->time_base);
    // Falls back from the average rate to r_frame_rate and then to 25, so the division for
    // frameDuration has a positive divisor.
    AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    m_Info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    d.frameDuration = 1.0 / m_Info.frameRate;
    // Some media start at a nonzero timestamp. With a start_time of 1500000 microseconds zero is
    // 1.5, and a picture stamped 2.0 s is reported at 0.5 s.
    if (d.format->start_time != AV_NOPTS_VALUE)
        d.zero = static_cast<double>(d.format->start_time) / AV_TIME_BASE;
    else if (stream->start_time != AV_NOPTS_VALUE)
        d.zero = static_cast<double>(stream->start_time) * d.videoTimeBase;
    if (d.format->duration != AV_NOPTS_VALUE && d.format->duration > 0)
        m_Info.duration = static_cast<double>(d.format->duration) / AV_TIME_BASE;
    else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        m_Info.duration = static_cast<double>(stream->duration) * d.videoTimeBase;
    m_Info.width = d.video->width;
    m_Info.height = d.video->height;
    // Without a stored count it is estimated: 10 s at 29.97 fps gives 299.7, rounded to 300. An
    // unknown duration gives 0.
    m_Info.frameCount = stream->nb_frames > 0 ? static_cast<std::uint64_t>(stream->nb_frames)
                                              : static_cast<std::uint64_t>(std::llround(m_Info.duration * m_Info.frameRate));

    if (options.decodeAudio) {
        const AVCodec* audioCodec = nullptr;
        const int index = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, d.videoIndex, &audioCodec, 0);
        if (index >= 0 && audioCodec) {
            AVCodecContext* ctx = avcodec_alloc_context3(audioCodec);
            avcodec_parameters_to_context(ctx, d.format->streams[index]->codecpar);
            ctx->thread_count = 1;
            AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
            if (avcodec_open2(ctx, audioCodec, nullptr) >= 0 &&
                swr_alloc_set_opts2(&d.swr, &stereo, AV_SAMPLE_FMT_FLT, kOutputRate, &ctx->ch_layout, ctx->sample_fmt,
                                    ctx->sample_rate, 0, nullptr) >= 0 &&
                swr_init(d.swr) >= 0) {
                d.audio = ctx;
                d.audioIndex = index;
                d.audioTimeBase = av_q2d(d.format->streams[index]->time_base);
                m_Info.hasAudio = true;
            } else {
                // A video whose sound cannot be decoded still plays, silently.
                avcodec_free_context(&ctx);
                swr_free(&d.swr);
            }
        }
    }
    for (unsigned i = 0; i < d.format->nb_streams; ++i)
        if (static_cast<int>(i) != d.videoIndex && static_cast<int>(i) != d.audioIndex)
            d.format->streams[i]->discard = AVDISCARD_ALL;

    d.packet = av_packet_alloc();
    d.frame = av_frame_alloc();
    d.audioFrame = av_frame_alloc();
    d.skipped = av_frame_alloc();
    m_ErrorCode = VideoError::None;
    m_Error.clear();
    return true;
}

bool VideoDecoder::Convert(DecodedFrame& out) {
    Impl& d = *m_Impl;
    AVFrame* f = d.frame;
    const int w = f->width, h = f->height;
    // The context is reused while size and format stay the same, and replaced if the stream
    // changes them midway.
    d.sws = sws_getCachedContext(d.sws, w, h, static_cast<AVPixelFormat>(f->format), w, h, AV_PIX_FMT_RGBA,
                                 SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!d.sws) return Fail(VideoError::DecodeFailed, "cannot convert the video's pictures");
    out.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    // Written bottom row first: textures keep row 0 at the bottom.
    std::uint8_t* dst[4] = {out.rgba.data() + static_cast<std::size_t>(h - 1) * w * 4, nullptr, nullptr, nullptr};
    // The negative stride puts each row before the previous one: for a 4 x 3 picture the rows
    // start at bytes 32, 16 and 0.
    int dstStride[4] = {-w * 4, 0, 0, 0};
    sws_scale(d.sws, f->data, f->linesize, 0, h, dst, dstStride);
    return true;
}

// Empties the audio decoder: each frame is resampled, trimmed against the seek target and given to
// the sink. The loop ends at the first result that is not a frame, and the return value is true
// even if that was an error.
bool VideoDecoder::ReceiveAudio() {
    Impl& d = *m_Impl;
    while (avcodec_receive_frame(d.audio, d.audioFrame) == 0) {
        const std::int64_t pts = d.audioFrame->best_effort_timestamp;
        const double time = pts == AV_NOPTS_VALUE ? -1.0 : static_cast<double>(pts) * d.audioTimeBase - d.zero;
        const int capacity = swr_get_out_samples(d.swr, d.audioFrame->nb_samples);
        d.audioBuffer.resize(static_cast<std::size_t>(std::max(capacity, 0)) * 2);
        auto* outPtr = reinterpret_cast<std::uint8_t*>(d.audioBuffer.data());
        const int got = swr_convert(d.swr, &outPtr, capacity, const_cast<const std::uint8_t**>(d.audioFrame->extended_data),
                                    d.audioFrame->nb_samples);
        av_frame_unref(d.audioFrame);
        if (got <= 0 || !m_AudioSink) continue;
        std::size_t skip = 0;
        // A block can straddle the target. With a target of 2.0, a block of 1024 samples starting
        // at 1.984375 loses 750 of them (0.015625 * 48000), and the other 274 go out with the time
        // 2.0.
        if (d.seekTarget >= 0.0 && time >= 0.0 && time < d.seekTarget)
            skip = static_cast<std::size_t>((d.seekTarget - time) * kOutputRate);
        if (skip >= static_cast<std::size_t>(got)) continue;
        m_AudioSink(std::span<const float>(d.audioBuffer.data() + skip * 2, (static_cast<std::size_t>(got) - skip) * 2),
                    time + static_cast<double>(skip) / kOutputRate);
    }
    return true;
}

// Each turn does the first thing that applies: take out a picture, send the packet held back, or
// read a new one. Asking for output first makes room in the decoder before it is fed again.
VideoDecoder::Result VideoDecoder::NextFrame(DecodedFrame& out) {
    if (!m_Impl || !m_Impl->video) {
        Fail(VideoError::LoadFailed, "no video is open");
        return Result::Error;
    }
    Impl& d = *m_Impl;
    while (true) {
        int ret = avcodec_receive_frame(d.video, d.frame);
        if (ret == 0) {
            const std::int64_t pts = d.frame->best_effort_timestamp;
            double time = pts == AV_NOPTS_VALUE ? d.lastTime + d.frameDuration
                                                : static_cast<double>(pts) * d.videoTimeBase - d.zero;
            if (d.lastTime >= 0.0 && pts == AV_NOPTS_VALUE) time = d.lastTime + d.frameDuration;
            const double duration =
                d.frame->pkt_duration > 0 ? static_cast<double>(d.frame->pkt_duration) * d.videoTimeBase : d.frameDuration;
            // At 25 fps with a target of 1.0, the picture at 0.96 ends at 1.0 and is skipped. With
            // a target of 0.99 it is still showing and is returned. The small margin absorbs
            // rounding.
            if (d.seekTarget >= 0.0 && time + duration <= d.seekTarget + 1e-6) {
                // Before the seek's target: keep it only in case nothing comes after it.
                av_frame_unref(d.skipped);
                av_frame_move_ref(d.skipped, d.frame);
                d.haveSkipped = true;
                d.lastTime = time;
                continue;
            }
            d.seekTarget = -1.0;
            d.haveSkipped = false;
            d.lastTime = time;
            out.time = time;
            out.duration = duration;
            const bool converted = Convert(out);
            av_frame_unref(d.frame);
            return converted ? Result::Frame : Result::Error;
        }
        if (ret == AVERROR_EOF) {
            if (d.haveSkipped) {
                // A seek past the last picture shows the last picture.
                d.haveSkipped = false;
                d.seekTarget = -1.0;
                av_frame_move_ref(d.frame, d.skipped);
                out.time = d.lastTime;
                out.duration = d.frameDuration;
                const bool converted = Convert(out);
                av_frame_unref(d.frame);
                return converted ? Result::Frame : Result::Error;
            }
            return Result::EndOfStream;
        }
        if (ret != AVERROR(EAGAIN)) {
            Fail(VideoError::DecodeFailed, "the video cannot be decoded: " + AvError(ret));
            return Result::Error;
        }
        if (d.packetPending) {
            ret = avcodec_send_packet(d.video, d.packet);
            if (ret == AVERROR(EAGAIN)) continue;  // still full: keep taking pictures out
            d.packetPending = false;
            const bool accepted = ret >= 0;
            av_packet_unref(d.packet);
            // Counts refusals in a row: the 51st gives up, while one accepted packet starts the
            // count again, so scattered damage is tolerated.
            if (!accepted && ++d.badPackets > kMaxBadPackets) {
                Fail(VideoError::DecodeFailed, "the video's data is damaged: " + AvError(ret));
                return Result::Error;
            }
            if (accepted) d.badPackets = 0;
            continue;
        }
        if (d.inputDone) return Result::EndOfStream;

        ret = av_read_frame(d.format, d.packet);
        // A read error at the end of the input, as with a file cut short, counts as a normal end.
        // AVERROR_EXIT is excluded there so that an interrupted read is reported as an error.
        if (ret == AVERROR_EOF || (ret < 0 && d.format->pb && avio_feof(d.format->pb) && ret != AVERROR_EXIT)) {
            d.inputDone = true;
            // A null packet starts draining, so pictures the decoder held back for reordering
            // still come out. Until Seek clears inputDone, nothing more is read.
            avcodec_send_packet(d.video, nullptr);
            if (d.audio) {
                avcodec_send_packet(d.audio, nullptr);
                ReceiveAudio();
            }
            continue;
        }
        if (ret < 0) {
            Fail(VideoError::LoadFailed, "reading the video failed: " + AvError(ret));
            return Result::Error;
        }
        // The packet stays in d.packet until the decoder takes it. The pending branch above runs
        // before any read, so av_read_frame cannot overwrite it.
        if (d.packet->stream_index == d.videoIndex) {
            d.packetPending = true;  // sent at the top of the next turn
            continue;
        }
        if (d.packet->stream_index == d.audioIndex && d.audio) {
            ret = avcodec_send_packet(d.audio, d.packet);
            // The audio decoder is full: taking its frames out makes room for the same packet. A
            // packet it rejects is dropped, so damaged sound does not stop the pictures.
            if (ret == AVERROR(EAGAIN)) {
                ReceiveAudio();
                ret = avcodec_send_packet(d.audio, d.packet);
            }
            if (ret >= 0) ReceiveAudio();
        }
        av_packet_unref(d.packet);
    }
}

// Jumps to a point at or before the wanted time, since decoding has to start from a key frame, and
// leaves the exact positioning to NextFrame. Negative times count as 0.
bool VideoDecoder::Seek(double seconds) {
    if (!m_Impl || !m_Impl->video) return Fail(VideoError::LoadFailed, "no video is open");
    Impl& d = *m_Impl;
    seconds = std::max(seconds, 0.0);
    // Adds zero back to get the stream's own time: 2.0 s with a zero of 1.5 and a time base of
    // 1/512 gives 1792.
    const auto ts = static_cast<std::int64_t>(std::floor((seconds + d.zero) / d.videoTimeBase));
    int ret = av_seek_frame(d.format, d.videoIndex, ts, AVSEEK_FLAG_BACKWARD);
    if (ret < 0) {
        // Sets only the message. errorCode keeps its value and none of the decoding state below is
        // reset, so the caller can go on with NextFrame.
        m_Error = "the video cannot seek: " + AvError(ret);
        return false;
    }
    // Besides dropping data from the old position, this ends draining; without it the decoder
    // would refuse packets after the end was reached.
    avcodec_flush_buffers(d.video);
    if (d.audio) {
        avcodec_flush_buffers(d.audio);
        // Initializing again drops samples the resampler still held from the old position.
        swr_init(d.swr);
    }
    av_frame_unref(d.skipped);
    if (d.packetPending) av_packet_unref(d.packet);
    d.packetPending = false;
    d.haveSkipped = false;
    d.inputDone = false;
    d.lastTime = -1.0;
    d.badPackets = 0;
    d.seekTarget = seconds;
    return true;
}

}  // namespace engine::video_detail
