#include "app/dirudu-stream-viewer/ViewerVideoReceiver.h"

#include <cstdio>
#include <fstream>
#include <utility>

#include <asio.hpp>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "app/dirudu-stream-viewer/ViewerAv.h"
#include "imaging/ImageCodec.h"

namespace dirudu {

namespace {

// Whether a UDP port is free on the host.
bool UdpPortFree(const asio::ip::address& address, int port) {
    asio::io_context io;
    asio::ip::udp::socket socket(io);
    asio::error_code error;
    socket.open(address.is_v6() ? asio::ip::udp::v6() : asio::ip::udp::v4(), error);
    if (!error) socket.bind({address, static_cast<unsigned short>(port)}, error);
    return !error;
}

// An even port whose next three (RTCP, the sound and its RTCP) are free too.
int PickRtpPort(const asio::ip::address& address) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        asio::io_context io;
        asio::ip::udp::socket socket(io);
        asio::error_code error;
        socket.open(asio::ip::udp::v4(), error);
        if (!error) socket.bind({address, 0}, error);
        if (error) return 0;
        int port = socket.local_endpoint().port() & ~1;
        socket.close(error);
        if (port > 1024 && port < 65532 &&
            UdpPortFree(address, port) && UdpPortFree(address, port + 1) && UdpPortFree(address, port + 2) &&
            UdpPortFree(address, port + 3))
            return port;
    }
    return 0;
}

struct Demuxing {
    AVFormatContext* Input = nullptr;
    AVCodecContext* Decoder = nullptr;
    AVFormatContext* Output = nullptr;
    AVFrame* Picture = nullptr;
    AVPacket* Packet = nullptr;
    SwsContext* Scaler = nullptr;
    ~Demuxing() {
        sws_freeContext(Scaler);
        av_packet_free(&Packet);
        av_frame_free(&Picture);
        avcodec_free_context(&Decoder);
        if (Output) {
            if (Output->pb) avio_closep(&Output->pb);
            avformat_free_context(Output);
        }
        avformat_close_input(&Input);
    }
};

}  // namespace

ViewerVideoReceiver::ViewerVideoReceiver(const StreamViewerOptions& options) : m_Options(options) {}

ViewerVideoReceiver::~ViewerVideoReceiver() { Stop(); }

bool ViewerVideoReceiver::Start(std::string& error) {
    asio::error_code parseError;
    asio::ip::address address = asio::ip::make_address(m_Options.host, parseError);
    if (parseError) {
        error = "\"" + m_Options.host + "\" is not an address";
        return false;
    }
    m_Port = m_Options.rtpPort > 0 ? m_Options.rtpPort : PickRtpPort(address.is_unspecified() ? asio::ip::address_v4::any() : address);
    if (m_Port <= 0) {
        error = "no free RTP port";
        return false;
    }
    if (m_Options.headless) {
        std::error_code made;
        std::filesystem::create_directories(m_Options.outFolder, made);
        if (made) {
            error = "can not make " + m_Options.outFolder + ": " + made.message();
            return false;
        }
    }
    if (!m_SdpFile.Write(m_Options.host, m_Port, "video", 96, "a=rtpmap:96 H264/90000\r\na=fmtp:96 packetization-mode=1\r\n",
                         error))
        return false;
    m_Stopping = false;
    m_Thread = std::thread([this] { Run(); });
    return true;
}

void ViewerVideoReceiver::Stop() {
    m_Stopping = true;
    if (m_Thread.joinable()) m_Thread.join();
    m_SdpFile.Remove();
}

bool ViewerVideoReceiver::LatestFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    std::lock_guard lock(m_Lock);
    if (m_Latest.empty()) return false;
    rgba = m_Latest;
    width = m_Width;
    height = m_Height;
    return true;
}

std::filesystem::path ViewerVideoReceiver::RecordingFile() const {
    std::lock_guard lock(m_Lock);
    return m_Recording;
}

std::vector<std::filesystem::path> ViewerVideoReceiver::PngFiles() const {
    std::lock_guard lock(m_Lock);
    return m_Pngs;
}

void ViewerVideoReceiver::Run() {
    // The input gives up when no video came for a while; it listens again until the viewer stops.
    while (!m_Stopping && !ReceiveOnce()) {
    }
}

bool ViewerVideoReceiver::ReceiveOnce() {
    auto log = [](const std::string& text) {
        std::fprintf(stderr, "dirudu-stream-viewer: %s\n", text.c_str());
        return true;
    };
    Demuxing d;
    d.Input = avformat_alloc_context();
    d.Input->interrupt_callback = AVIOInterruptCB{&InterruptWhenSet, &m_Stopping};
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file,udp,rtp", 0);
    av_dict_set(&options, "reorder_queue_size", "64", 0);
    av_dict_set(&options, "buffer_size", "4194304", 0);
    const AVInputFormat* sdpFormat = av_find_input_format("sdp");
    int result = avformat_open_input(&d.Input, m_SdpFile.path().c_str(), sdpFormat, &options);
    av_dict_free(&options);
    if (result < 0) return m_Stopping || log("open the RTP input: " + AvError(result));
    // Waits for the first key frame's parameter sets, which the MP4 needs.
    result = avformat_find_stream_info(d.Input, nullptr);
    if (m_Stopping) return true;
    if (result < 0 || d.Input->nb_streams < 1 || d.Input->streams[0]->codecpar->width <= 0) return false;
    AVStream* in = d.Input->streams[0];
    const AVCodec* codec = avcodec_find_decoder(in->codecpar->codec_id);
    if (!codec) return log("no H.264 decoder");
    d.Decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(d.Decoder, in->codecpar);
    if ((result = avcodec_open2(d.Decoder, codec, nullptr)) < 0) return log("open the decoder: " + AvError(result));

    std::filesystem::path recording, partial;
    AVStream* out = nullptr;
    if (m_Options.headless) {
        recording = FreshRecordingPath(m_Options.outFolder, "stream", "mp4");
        partial = recording.string() + ".part";
        avformat_alloc_output_context2(&d.Output, nullptr, "mp4", partial.c_str());
        if (d.Output) out = avformat_new_stream(d.Output, nullptr);
        if (!out || avcodec_parameters_copy(out->codecpar, in->codecpar) < 0) return log("can not record " + recording.string());
        out->codecpar->codec_tag = 0;
        out->time_base = AVRational{1, 90000};
        if ((result = avio_open(&d.Output->pb, partial.c_str(), AVIO_FLAG_WRITE)) < 0 ||
            (result = avformat_write_header(d.Output, nullptr)) < 0) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return log("can not record " + recording.string() + ": " + AvError(result));
        }
    }

    d.Picture = av_frame_alloc();
    d.Packet = av_packet_alloc();
    std::int64_t firstTs = AV_NOPTS_VALUE, lastDts = AV_NOPTS_VALUE;
    int pngCount = 0;
    auto decodeOne = [&]() {
        while (avcodec_receive_frame(d.Decoder, d.Picture) == 0) {
            const int w = d.Picture->width, h = d.Picture->height;
            d.Scaler = sws_getCachedContext(d.Scaler, w, h, static_cast<AVPixelFormat>(d.Picture->format), w, h, AV_PIX_FMT_RGBA,
                                            SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!d.Scaler) continue;
            std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
            std::uint8_t* planes[1] = {rgba.data()};
            const int strides[1] = {w * 4};
            sws_scale(d.Scaler, d.Picture->data, d.Picture->linesize, 0, h, planes, strides);
            const int count = ++m_Frames;
            if (m_Options.headless && m_Options.pngEvery > 0 && (count - 1) % m_Options.pngEvery == 0) {
                imaging::Image image{w, h, 4, rgba};
                if (auto png = imaging::ImageCodec::EncodePng(image)) {
                    char name[32];
                    std::snprintf(name, sizeof(name), "frame-%06d.png", ++pngCount);
                    const std::filesystem::path file = std::filesystem::path(m_Options.outFolder) / name;
                    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png->data()),
                                                                static_cast<std::streamsize>(png->size()));
                    std::lock_guard lock(m_Lock);
                    m_Pngs.push_back(file);
                }
            }
            std::lock_guard lock(m_Lock);
            m_Latest = std::move(rgba);
            m_Width = w;
            m_Height = h;
        }
    };
    while (!m_Stopping) {
        result = av_read_frame(d.Input, d.Packet);
        if (result == AVERROR(EAGAIN)) continue;
        if (result < 0) break;
        if (d.Packet->stream_index == 0) {
            if (d.Output) {
                AVPacket* copy = av_packet_clone(d.Packet);
                std::int64_t ts = copy->pts != AV_NOPTS_VALUE ? copy->pts : copy->dts;
                if (ts != AV_NOPTS_VALUE) {
                    if (firstTs == AV_NOPTS_VALUE) firstTs = ts;
                    ts = av_rescale_q(ts - firstTs, in->time_base, out->time_base);
                } else {
                    ts = lastDts == AV_NOPTS_VALUE ? 0 : lastDts + 1;
                }
                if (lastDts != AV_NOPTS_VALUE && ts <= lastDts) ts = lastDts + 1;
                copy->pts = copy->dts = lastDts = ts;
                copy->duration = 0;
                copy->stream_index = 0;
                copy->pos = -1;
                av_interleaved_write_frame(d.Output, copy);
                av_packet_free(&copy);
            }
            if (avcodec_send_packet(d.Decoder, d.Packet) == 0) decodeOne();
        }
        av_packet_unref(d.Packet);
    }
    avcodec_send_packet(d.Decoder, nullptr);
    decodeOne();
    if (d.Output) {
        av_write_trailer(d.Output);
        avio_closep(&d.Output->pb);
        std::error_code renamed;
        std::filesystem::rename(partial, recording, renamed);
        if (renamed) return log("can not finish " + recording.string() + ": " + renamed.message());
        std::lock_guard lock(m_Lock);
        m_Recording = recording;
    }
    return true;
}

}  // namespace dirudu
