#include "vendor/media_codec/MediaOutput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <nlohmann/json.hpp>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "vendor/media_codec/MediaCodecControl.h"
#include "intake/JsonDepth.h"

namespace vendor::media_codec {

namespace {

constexpr int kMaxSide = 8192;
constexpr std::int64_t kKeyFrameMicroseconds = 1000000;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

bool Fail(std::string& error, std::string what) {
    error = std::move(what);
    return false;
}

// The largest datagram an RTP packet of ours fills, as FFmpeg's own UDP output has it.
constexpr int kRtpPacketSize = 1472;

// Where one RTP muxer's packets go: the media to the port, RTCP to the port above, both from the
// output's one socket. FFmpeg's own rtp:// output would bind a second local port, its first plus
// one, and fail when another program holds that.
struct RtpTarget {
    int socket = -1;
    sockaddr_storage media{}, control{};
    socklen_t length = 0;
};

int SendRtp(void* opaque, std::uint8_t* data, int size) {
    const auto* target = static_cast<const RtpTarget*>(opaque);
    // RTCP's packet types are where RTP has its marker bit and payload type.
    const int type = size > 1 ? data[1] : 0;
    const bool control = (type >= 192 && type <= 195) || (type >= 200 && type <= 210);
    const sockaddr_storage& to = control ? target->control : target->media;
    for (;;) {
        if (sendto(target->socket, data, static_cast<std::size_t>(size), 0, reinterpret_cast<const sockaddr*>(&to),
                   target->length) >= 0)
            return size;
        if (errno != EINTR) return AVERROR(errno);
    }
}

struct UdpSocket {
    int fd = -1;
    ~UdpSocket() {
        if (fd >= 0) close(fd);
    }
};

// One muxer with its streams' encoders.
struct Muxer {
    AVFormatContext* format = nullptr;
    bool headerWritten = false;
    bool ownIo = false;  // the muxer's output is an RtpTarget of ours, not a file or URL

    void CloseIo() {
        if (!format || !format->pb) return;
        if (ownIo) {
            avio_flush(format->pb);
            av_freep(&format->pb->buffer);
            avio_context_free(&format->pb);
        } else if (!(format->oformat->flags & AVFMT_NOFILE)) {
            avio_closep(&format->pb);
        }
    }
    ~Muxer() {
        if (!format) return;
        CloseIo();
        avformat_free_context(format);
    }
};

struct Track {
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    Muxer* muxer = nullptr;
    ~Track() { avcodec_free_context(&codec); }
};

}  // namespace

bool EncodeSettings::Parse(const std::string& json, EncodeSettings& out, std::string& error) {
    const nlohmann::json root = intake::TryParseJson(json);
    if (!root.is_object()) return Fail(error, "the configuration is not a JSON object");
    EncodeSettings s;
    auto integer = [&](const char* key, int& field, int low, int high) {
        const auto it = root.find(key);
        if (it == root.end()) return true;
        if (!it->is_number_integer() || it->get<long long>() < low || it->get<long long>() > high)
            return Fail(error, std::string("\"") + key + "\" is not a number from " + std::to_string(low) + " to " + std::to_string(high));
        field = it->get<int>();
        return true;
    };
    auto boolean = [&](const char* key, bool& field) {
        const auto it = root.find(key);
        if (it == root.end()) return true;
        if (!it->is_boolean()) return Fail(error, std::string("\"") + key + "\" is not true or false");
        field = it->get<bool>();
        return true;
    };
    // No picture size (0 by 0, or none given) is the audio-only recorder's configuration.
    auto side = [&](const char* key, int& field) {
        const auto it = root.find(key);
        if (it != root.end() && it->is_number_integer() && it->get<long long>() == 0) return true;
        return integer(key, field, 2, kMaxSide);
    };
    if (!side("width", s.width) || !side("height", s.height) ||
        !integer("bitRate", s.bitRate, 0, 200000000) || !integer("fps", s.fps, 1, 240) ||
        !integer("codecType", s.codecType, 0, 2) || !integer("audioSampleRate", s.audioSampleRate, 8000, 48000) ||
        !integer("audioBitRate", s.audioBitRate, 8000, 512000) || !boolean("addMicphoneAudio", s.addMicphoneAudio) ||
        !boolean("addInternalAudio", s.addInternalAudio))
        return false;
    if ((s.width == 0) != (s.height == 0)) return Fail(error, "\"width\" and \"height\" are given together");
    if (const auto it = root.find("outPutPath"); it != root.end()) {
        if (!it->is_string()) return Fail(error, "\"outPutPath\" is not a text");
        s.outPutPath = it->get<std::string>();
    }
    out = std::move(s);
    return true;
}

struct MediaOutput::State {
    EncodeSettings settings;
    std::filesystem::path file, partial;
    // Before the muxers, which may still send as they close.
    UdpSocket rtpSocket;
    RtpTarget videoTarget, audioTarget;
    Muxer video, audio;  // the audio muxer only for RTP, else the video muxer takes both
    Track videoTrack, audioTrack;
    AVFrame* picture = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int scalerWidth = 0, scalerHeight = 0;
    std::int64_t lastPts = -1;
    std::int64_t lastKeyPts = -1;  // microseconds; only for a stream (key frames forced by time)
    bool keysByTime = false;
    std::int64_t audioPts = 0;
    std::vector<float> pending;
    bool finished = false;

    ~State() {
        sws_freeContext(scaler);
        av_frame_free(&picture);
        av_frame_free(&sound);
        av_packet_free(&packet);
    }

    bool Drain(Track& track, AVFrame* frame, std::string& error) {
        int result = avcodec_send_frame(track.codec, frame);
        if (result < 0 && result != AVERROR_EOF) return Fail(error, "send frame: " + AvError(result));
        for (;;) {
            result = avcodec_receive_packet(track.codec, packet);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
            if (result < 0) return Fail(error, "receive packet: " + AvError(result));
            av_packet_rescale_ts(packet, track.codec->time_base, track.stream->time_base);
            packet->stream_index = track.stream->index;
            result = av_interleaved_write_frame(track.muxer->format, packet);
            if (result < 0) return Fail(error, "write packet: " + AvError(result));
        }
    }
};

MediaOutput::MediaOutput() = default;

MediaOutput::~MediaOutput() {
    if (m_State && !m_State->finished && !m_State->partial.empty()) {
        const std::filesystem::path partial = m_State->partial;
        m_State.reset();
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
    }
}

namespace {

bool OpenMuxer(Muxer& muxer, const char* formatName, const std::string& url, std::string& error) {
    const int result = avformat_alloc_output_context2(&muxer.format, nullptr, formatName, url.c_str());
    if (result < 0 || !muxer.format) return Fail(error, "output " + url + ": " + AvError(result));
    return true;
}

// rtp: the packets go to target.
bool StartMuxer(Muxer& muxer, const std::string& url, RtpTarget* target, std::string& error) {
    if (target) {
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kRtpPacketSize));
        if (buffer) muxer.format->pb = avio_alloc_context(buffer, kRtpPacketSize, 1, target, nullptr, SendRtp, nullptr);
        if (!muxer.format->pb) {
            av_free(buffer);
            return Fail(error, "no output for " + url);
        }
        muxer.ownIo = true;
        muxer.format->pb->max_packet_size = kRtpPacketSize;
    } else if (!(muxer.format->oformat->flags & AVFMT_NOFILE)) {
        const int result = avio_open(&muxer.format->pb, url.c_str(), AVIO_FLAG_WRITE);
        if (result < 0) return Fail(error, "open " + url + ": " + AvError(result));
    }
    const int result = avformat_write_header(muxer.format, nullptr);
    if (result < 0) return Fail(error, "header of " + url + ": " + AvError(result));
    muxer.headerWritten = true;
    return true;
}

bool OpenVideo(Track& track, Muxer& muxer, const EncodeSettings& s, bool headersInBand, std::string& error) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) return Fail(error, "libx264 is missing");
    track.codec = avcodec_alloc_context3(codec);
    track.muxer = &muxer;
    AVCodecContext* c = track.codec;
    c->width = s.width & ~1;
    c->height = s.height & ~1;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->time_base = AVRational{1, 1000000};
    c->framerate = AVRational{s.fps, 1};
    c->gop_size = s.fps;
    c->max_b_frames = 0;
    if (s.bitRate > 0) c->bit_rate = s.bitRate;
    av_opt_set(c->priv_data, "preset", "ultrafast", 0);
    av_opt_set(c->priv_data, "tune", "zerolatency", 0);
    if (headersInBand) {
        // A stream a receiver joins late (or whose first packets were lost) needs the parameter sets
        // before every key frame, and key frames it can count on: one each second of the stream's
        // time (WriteVideo forces them, so a slow sender still sends them), none from scene cuts.
        // The encoder's own interval only backs that up when the time stands still.
        c->gop_size = s.fps * 10;
        av_opt_set(c->priv_data, "x264-params", "repeat-headers=1:scenecut=0", 0);
        av_opt_set(c->priv_data, "forced-idr", "1", 0);
    } else if (muxer.format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(c, codec, nullptr);
    if (result < 0) return Fail(error, "open H.264: " + AvError(result));
    track.stream = avformat_new_stream(muxer.format, nullptr);
    if (!track.stream) return Fail(error, "no video stream");
    track.stream->time_base = c->time_base;
    result = avcodec_parameters_from_context(track.stream->codecpar, c);
    if (result < 0) return Fail(error, "video parameters: " + AvError(result));
    return true;
}

bool OpenAudio(Track& track, Muxer& muxer, const EncodeSettings& s, std::string& error) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) return Fail(error, "no AAC encoder");
    track.codec = avcodec_alloc_context3(codec);
    track.muxer = &muxer;
    AVCodecContext* c = track.codec;
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c->sample_rate = s.audioSampleRate;
    av_channel_layout_default(&c->ch_layout, 1);
    c->bit_rate = s.audioBitRate;
    c->time_base = AVRational{1, s.audioSampleRate};
    if (muxer.format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(c, codec, nullptr);
    if (result < 0) return Fail(error, "open AAC: " + AvError(result));
    track.stream = avformat_new_stream(muxer.format, nullptr);
    if (!track.stream) return Fail(error, "no audio stream");
    track.stream->time_base = c->time_base;
    result = avcodec_parameters_from_context(track.stream->codecpar, c);
    if (result < 0) return Fail(error, "audio parameters: " + AvError(result));
    return true;
}

// The host and port of "rtp://host:port"; the port leaves room for the three above it.
bool RtpAddress(const std::string& url, std::string& host, int& port, std::string& error) {
    char proto[16] = {}, name[256] = {};
    port = -1;
    av_url_split(proto, sizeof proto, nullptr, 0, name, sizeof name, &port, nullptr, 0, url.c_str());
    if (std::string(proto) != "rtp" || name[0] == '\0' || port <= 0 || port + 3 > 65535)
        return Fail(error, "\"" + url + "\" is not an rtp://host:port address");
    host = name;
    return true;
}

bool Resolve(const std::string& host, int port, int family, sockaddr_storage& out, socklen_t& length, std::string& error) {
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const int result = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (result != 0 || !found) return Fail(error, "can not resolve " + host + ": " + gai_strerror(result));
    std::memcpy(&out, found->ai_addr, found->ai_addrlen);
    length = found->ai_addrlen;
    freeaddrinfo(found);
    return true;
}

// The video's packets to port and port + 1, the sound's to port + 2 and port + 3, all from one
// socket bound to a port the system picks.
bool OpenRtpTargets(const std::string& host, int port, UdpSocket& udp, RtpTarget& video, RtpTarget& audio, std::string& error) {
    if (!Resolve(host, port, AF_UNSPEC, video.media, video.length, error)) return false;
    const int family = video.media.ss_family;
    udp.fd = socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (udp.fd < 0) return Fail(error, std::string("no UDP socket: ") + std::strerror(errno));
    sockaddr_storage any{};
    any.ss_family = static_cast<sa_family_t>(family);
    if (bind(udp.fd, reinterpret_cast<sockaddr*>(&any), video.length) != 0)
        return Fail(error, std::string("can not bind a UDP port: ") + std::strerror(errno));
    for (RtpTarget* target : {&video, &audio}) {
        const int base = target == &video ? port : port + 2;
        target->socket = udp.fd;
        if (!Resolve(host, base, family, target->media, target->length, error) ||
            !Resolve(host, base + 1, family, target->control, target->length, error))
            return false;
    }
    return true;
}

}  // namespace

bool MediaOutput::Open(const EncodeSettings& settings, std::string& error) {
    auto state = std::make_unique<State>();
    State& s = *state;
    s.settings = settings;
    s.packet = av_packet_alloc();
    s.picture = av_frame_alloc();
    if (settings.outPutPath.empty()) return Fail(error, "no output path is set");
    std::string videoUrl = settings.outPutPath, audioUrl;
    const std::string formatName = OutputFormatName(settings.codecType);
    if (formatName.empty()) return Fail(error, "codec type " + std::to_string(settings.codecType) + " is unknown");
    if (settings.codecType == 0) {
        s.file = settings.outPutPath;
        s.partial = s.file;
        s.partial += ".part";
        videoUrl = s.partial.string();
    } else if (settings.codecType == 2) {
        std::string host;
        int port = 0;
        if (!RtpAddress(settings.outPutPath, host, port, error) ||
            !OpenRtpTargets(host, port, s.rtpSocket, s.videoTarget, s.audioTarget, error))
            return false;
        audioUrl = "rtp://" + host + ":" + std::to_string(port + 2);
    }
    if (!OpenMuxer(s.video, formatName.c_str(), videoUrl, error)) return false;
    if (!OpenVideo(s.videoTrack, s.video, settings, settings.codecType == 2, error)) return false;
    s.keysByTime = settings.codecType == 2;
    if (settings.hasAudio()) {
        Muxer* muxer = &s.video;
        if (settings.codecType == 2) {
            if (!OpenMuxer(s.audio, "rtp", audioUrl, error)) return false;
            muxer = &s.audio;
        }
        if (!OpenAudio(s.audioTrack, *muxer, settings, error)) return false;
        s.sound = av_frame_alloc();
        s.sound->format = AV_SAMPLE_FMT_FLTP;
        s.sound->sample_rate = settings.audioSampleRate;
        av_channel_layout_default(&s.sound->ch_layout, 1);
        s.sound->nb_samples = s.audioTrack.codec->frame_size > 0 ? s.audioTrack.codec->frame_size : 1024;
        if (av_frame_get_buffer(s.sound, 0) < 0) return Fail(error, "no audio frame");
    }
    const bool rtp = settings.codecType == 2;
    if (!StartMuxer(s.video, videoUrl, rtp ? &s.videoTarget : nullptr, error)) return false;
    if (s.audio.format && !StartMuxer(s.audio, audioUrl, &s.audioTarget, error)) return false;
    s.picture->format = AV_PIX_FMT_YUV420P;
    s.picture->width = s.videoTrack.codec->width;
    s.picture->height = s.videoTrack.codec->height;
    if (av_frame_get_buffer(s.picture, 0) < 0) return Fail(error, "no picture frame");
    m_State = std::move(state);
    return true;
}

bool MediaOutput::WriteVideo(const std::uint8_t* rgba, int width, int height, std::int64_t microseconds, std::string& error) {
    if (!m_State) return Fail(error, "not open");
    State& s = *m_State;
    if (!rgba || width < 2 || height < 2) return Fail(error, "an empty picture");
    if (!s.scaler || width != s.scalerWidth || height != s.scalerHeight) {
        sws_freeContext(s.scaler);
        s.scaler = sws_getContext(width, height, AV_PIX_FMT_RGBA, s.picture->width, s.picture->height, AV_PIX_FMT_YUV420P,
                                  SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
        if (!s.scaler) return Fail(error, "no converter for " + std::to_string(width) + " x " + std::to_string(height));
        s.scalerWidth = width;
        s.scalerHeight = height;
    }
    if (av_frame_make_writable(s.picture) < 0) return Fail(error, "picture frame busy");
    // Rows come from the bottom: start at the last one and step backwards.
    const std::uint8_t* source[1] = {rgba + static_cast<std::ptrdiff_t>(height - 1) * width * 4};
    const int stride[1] = {-width * 4};
    sws_scale(s.scaler, source, stride, 0, height, s.picture->data, s.picture->linesize);
    s.lastPts = std::max(microseconds, s.lastPts + 1);
    s.picture->pts = s.lastPts;
    s.picture->pict_type = AV_PICTURE_TYPE_NONE;
    if (s.keysByTime && (s.lastKeyPts < 0 || s.lastPts - s.lastKeyPts >= kKeyFrameMicroseconds)) {
        s.picture->pict_type = AV_PICTURE_TYPE_I;
        s.lastKeyPts = s.lastPts;
    }
    return s.Drain(s.videoTrack, s.picture, error);
}

bool MediaOutput::WriteAudio(const float* samples, int count, std::string& error) {
    if (!m_State) return Fail(error, "not open");
    State& s = *m_State;
    if (!s.sound || count <= 0) return true;
    s.pending.insert(s.pending.end(), samples, samples + count);
    const auto frame = static_cast<std::size_t>(s.sound->nb_samples);
    std::size_t used = 0;
    while (s.pending.size() - used >= frame) {
        if (av_frame_make_writable(s.sound) < 0) return Fail(error, "sound frame busy");
        std::copy_n(s.pending.data() + used, frame, reinterpret_cast<float*>(s.sound->data[0]));
        s.sound->pts = s.audioPts;
        s.audioPts += static_cast<std::int64_t>(frame);
        used += frame;
        if (!s.Drain(s.audioTrack, s.sound, error)) return false;
    }
    s.pending.erase(s.pending.begin(), s.pending.begin() + static_cast<std::ptrdiff_t>(used));
    return true;
}

bool MediaOutput::Finish(std::string& error) {
    if (!m_State) return Fail(error, "not open");
    State& s = *m_State;
    bool ok = s.Drain(s.videoTrack, nullptr, error);
    if (ok && s.sound) ok = s.Drain(s.audioTrack, nullptr, error);
    for (Muxer* muxer : {&s.video, &s.audio}) {
        if (!muxer->format || !muxer->headerWritten) continue;
        const int result = av_write_trailer(muxer->format);
        if (result < 0 && ok) ok = Fail(error, "trailer: " + AvError(result));
        muxer->CloseIo();
    }
    if (ok && !s.partial.empty()) {
        std::error_code failed;
        std::filesystem::rename(s.partial, s.file, failed);
        if (failed) ok = Fail(error, "rename to " + s.file.string() + ": " + failed.message());
    }
    if (ok) s.finished = true;
    return ok;
}

}  // namespace vendor::media_codec
