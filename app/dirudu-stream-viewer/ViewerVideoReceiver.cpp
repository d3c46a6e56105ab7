/*
 * Receives H.264 video by RTP, decodes it to RGBA pictures and, when headless, also writes PNG
 * files and one MP4 for each stream that yields a picture. Receive, on one thread, joins packets
 * into access units and queues them under m_QueueLock; Decode, on another, takes them out, and
 * Decoded publishes each picture under m_Lock for callers of LatestFrame and WaitForFrames. The
 * MP4 holds the access units as they arrived, not encoded again. Stop ends the receiving thread
 * first and the decoding thread second, so that what was queued is still decoded.
 */
#include "app/dirudu-stream-viewer/ViewerVideoReceiver.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <utility>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <asio.hpp>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "app/dirudu-stream-viewer/ViewerAv.h"
#include "imaging/ImageCodec.h"

namespace dirudu {

namespace {

// 4 MiB asked of the system, so that a burst of packets can wait in the socket while the receiving
// thread is busy.
constexpr int kReceiveBuffer = 4 << 20;
// Pictures waiting for a decoder that cannot keep up are dropped, oldest first, past this.
constexpr std::size_t kMaxQueuedBytes = 64u << 20;
constexpr int kH264PayloadType = 96;
// NAL unit types of H.264: the sequence and picture parameter sets, and a slice of a key frame.
constexpr int kSps = 7, kPps = 8, kIdr = 5;

// The NAL units of one type in an access unit, each with its start code.
std::vector<std::uint8_t> NalUnits(const std::vector<std::uint8_t>& bytes, int type) {
    // For the bytes 00 00 00 01 67 AA 00 00 00 01 68 BB, type 7 gives the first six and type 8 the
    // last six, since 0x67 & 0x1f is 7 and 0x68 & 0x1f is 8. Only four-byte start codes are
    // recognised; several units of the type are joined in order.
    std::vector<std::uint8_t> found;
    std::size_t at = 0;
    auto next = [&](std::size_t from) {
        for (std::size_t i = from; i + 4 <= bytes.size(); ++i)
            if (bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 0 && bytes[i + 3] == 1) return i;
        return bytes.size();
    };
    for (at = next(0); at < bytes.size();) {
        const std::size_t end = next(at + 4);
        // A start code at the very end has no type byte after it and is skipped.
        if (at + 4 < end && (bytes[at + 4] & 0x1f) == type) found.insert(found.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                                                           bytes.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
    return found;
}

}  // namespace

ViewerVideoReceiver::ViewerVideoReceiver(const StreamViewerOptions& options) : m_Options(options) {}

ViewerVideoReceiver::~ViewerVideoReceiver() { Stop(); }

// The state of one call of Decode, touched by that thread alone and so without a lock. The
// destructor leaves Output out: FinishRecording must have closed it before this goes away.
struct ViewerVideoReceiver::Decoding {
    AVCodecContext* Decoder = nullptr;
    AVFrame* Picture = nullptr;
    AVPacket* Packet = nullptr;
    SwsContext* Scaler = nullptr;
    // Counts the files written, not the pictures, and runs on across streams so that their names
    // do not collide.
    int PngCount = 0;
    // The stream's latest parameter sets, for the recording's header.
    std::vector<std::uint8_t> Sps, Pps;
    // The recording of the current stream, once its first picture decoded.
    AVFormatContext* Output = nullptr;
    // Recording stays set when opening the file failed, which keeps Decoded from trying again for
    // each picture of the same stream.
    std::filesystem::path Recording, Partial;
    std::int64_t StreamTime = 0;  // 90 kHz, from the recording's first unit, across wraps
    std::uint32_t LastTimestamp = 0;
    // Starts below 0, so that a first time of 0 counts as later.
    std::int64_t LastDts = -1;

    ~Decoding() {
        sws_freeContext(Scaler);
        av_packet_free(&Packet);
        av_frame_free(&Picture);
        avcodec_free_context(&Decoder);
    }
};

// The address is checked first because a bad one would otherwise show up as a lack of free ports.
// The threads start last, once everything that can fail has succeeded.
bool ViewerVideoReceiver::Start(std::string& error) {
    asio::error_code parseError;
    asio::ip::make_address(m_Options.host, parseError);
    if (parseError) {
        error = "\"" + m_Options.host + "\" is not an address";
        return false;
    }
    if (m_Options.rtpPort <= 0 && !BindFourPorts()) {
        error = "no four free RTP ports in a row";
        return false;
    }
    // Ports already bound stay held when the folder can not be made; Stop, which the destructor
    // also calls, closes them.
    if (m_Options.headless) {
        std::error_code made;
        std::filesystem::create_directories(m_Options.outFolder, made);
        if (made) {
            error = "can not make " + m_Options.outFolder + ": " + made.message();
            return false;
        }
    }
    if (m_Options.rtpPort > 0) {
        m_Port = m_Options.rtpPort;
        m_Socket = BindUdp(m_Options.host, m_Port, kReceiveBuffer);
        // The sender's RTCP goes to the port above; it is held, never read.
        if (m_Socket >= 0) m_RtcpSocket = BindUdp(m_Options.host, m_Port + 1, 0);
    }
    if (m_Socket < 0 || m_RtcpSocket < 0) {
        error = "can not bind the RTP port " + std::to_string(m_Port) + ": " + std::strerror(errno);
        if (m_Socket >= 0) ::close(m_Socket);
        m_Socket = -1;
        return false;
    }
    // Both flags are reset before the threads exist, so m_Received needs no lock here.
    m_Stopping = false;
    m_Received = false;
    m_Receiver = std::thread([this] { Receive(); });
    m_Decoder = std::thread([this] { Decode(); });
    return true;
}

// The system's pick for the video, when even, and the three above it bound straight away: the sound
// receiver's pair is held here until it takes them, so no other program gets between.
bool ViewerVideoReceiver::BindFourPorts() {
    // The size the sound receiver asks for when it binds its own socket; a socket handed over
    // keeps it.
    constexpr int kSoundBuffer = 1 << 20;
    for (int attempt = 0; attempt < 50; ++attempt) {
        int fds[4] = {BindUdp(m_Options.host, 0, kReceiveBuffer), -1, -1, -1};
        // When the system has no port to give at all, more attempts are pointless.
        if (fds[0] < 0) return false;
        sockaddr_storage bound{};
        socklen_t length = sizeof bound;
        int port = 0;
        if (::getsockname(fds[0], reinterpret_cast<sockaddr*>(&bound), &length) == 0)
            port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                                     : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
        // RTP customarily takes an even port and RTCP the odd one above. A pick of 40000 leads to
        // 40000 to 40003; 40001 is refused as odd, and 65534 because 65537 does not exist.
        bool all = port > 0 && port % 2 == 0 && port + 3 <= 65535;
        // Stops at the first port that is taken. The entries not reached stay -1, which the
        // closing loop below skips.
        for (int i = 1; all && i < 4; ++i) {
            fds[i] = BindUdp(m_Options.host, port + i, i == 2 ? kSoundBuffer : 0);
            all = fds[i] >= 0;
        }
        if (all) {
            m_Port = port;
            m_Socket = fds[0];
            m_RtcpSocket = fds[1];
            m_SoundSockets[0] = fds[2];
            m_SoundSockets[1] = fds[3];
            return true;
        }
        for (int fd : fds)
            if (fd >= 0) ::close(fd);
    }
    return false;
}

// Passes ownership on: the members become -1, so Stop no longer closes these sockets and a second
// call returns false. With a chosen rtpPort none are held, both come back as -1, and the sound
// receiver binds its own.
bool ViewerVideoReceiver::TakeSoundSockets(int& rtp, int& rtcp) {
    rtp = std::exchange(m_SoundSockets[0], -1);
    rtcp = std::exchange(m_SoundSockets[1], -1);
    return rtp >= 0 && rtcp >= 0;
}

// A second call finds both threads joined and the sockets at -1, so nothing is closed twice.
void ViewerVideoReceiver::Stop() {
    // The receiver hands over what it has before the decoder is told to end.
    m_Stopping = true;
    if (m_Receiver.joinable()) m_Receiver.join();
    {
        // Set under the lock, as the decoder could otherwise check the flag, miss the notification
        // and then sleep for good.
        std::lock_guard lock(m_QueueLock);
        m_Received = true;
    }
    m_QueueReady.notify_all();
    if (m_Decoder.joinable()) m_Decoder.join();
    for (int* fd : {&m_Socket, &m_RtcpSocket, &m_SoundSockets[0], &m_SoundSockets[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

// Returns at once when enough pictures are already there, and false when the limit passes first.
// Decoded changes m_Frames under the same lock, so no wake-up is lost.
bool ViewerVideoReceiver::WaitForFrames(int count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(m_Lock);
    return m_FrameDecoded.wait_for(lock, limit, [&] { return m_Frames.load() >= count; });
}

// Copies picture and size under one lock so that they belong together; the arguments are left as
// they were when there is no picture yet.
bool ViewerVideoReceiver::LatestFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    std::lock_guard lock(m_Lock);
    if (m_Latest.empty()) return false;
    rgba = m_Latest;
    width = m_Width;
    height = m_Height;
    return true;
}

// Names the latest finished recording, so while a stream is being recorded this is still the one
// before, or empty.
std::filesystem::path ViewerVideoReceiver::RecordingFile() const {
    std::lock_guard lock(m_Lock);
    return m_Recording;
}

std::vector<std::filesystem::path> ViewerVideoReceiver::PngFiles() const {
    std::lock_guard lock(m_Lock);
    return m_Pngs;
}

void ViewerVideoReceiver::Receive() {
    RtpH264Assembler assembler;
    std::vector<H264AccessUnit> finished;
    std::vector<std::uint8_t> datagram(65536);
    // Moves the finished units into the queue and wakes the decoder. Most packets may finish none,
    // and then the lock is not touched.
    auto hand = [&] {
        if (finished.empty()) return;
        {
            std::lock_guard lock(m_QueueLock);
            for (H264AccessUnit& unit : finished) {
                m_QueuedBytes += unit.bytes.size();
                m_Queue.push_back(std::move(unit));
            }
            // At least one unit stays, so a single unit above the limit still gets decoded and
            // front() below has something to refer to.
            while (m_QueuedBytes > kMaxQueuedBytes && m_Queue.size() > 1) {
                m_QueuedBytes -= m_Queue.front().bytes.size();
                const bool newStream = m_Queue.front().newStream;
                m_Queue.pop_front();
                // The mark moves to the next unit when its own is dropped; without it Decode would
                // feed the new stream to the old decoder and the old recording.
                if (newStream) m_Queue.front().newStream = true;
            }
        }
        finished.clear();
        m_QueueReady.notify_one();
    };
    while (!m_Stopping) {
        const int got = ReceiveDatagram(m_Socket, datagram);
        if (got <= 0) continue;
        const auto packet = ParseRtp(std::span<const std::uint8_t>(datagram.data(), static_cast<std::size_t>(got)));
        if (!packet || packet->payloadType != kH264PayloadType) continue;
        ++m_Packets;
        assembler.Push(*packet, finished);
        hand();
    }
    // The last access unit has no following packet to complete it, so it is pushed out here.
    assembler.Flush(finished);
    hand();
}

void ViewerVideoReceiver::Decode() {
    auto log = [](const std::string& text) { std::fprintf(stderr, "dirudu-stream-viewer: %s\n", text.c_str()); };
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!codec) return log("no H.264 decoder");
    Decoding d;
    d.Picture = av_frame_alloc();
    d.Packet = av_packet_alloc();
    for (;;) {
        H264AccessUnit unit;
        {
            std::unique_lock lock(m_QueueLock);
            m_QueueReady.wait(lock, [&] { return m_Received || !m_Queue.empty(); });
            // Reached with an empty queue only once m_Received is set, so everything queued is
            // decoded before the loop ends.
            if (m_Queue.empty()) break;
            unit = std::move(m_Queue.front());
            m_Queue.pop_front();
            // Must take off exactly what Receive added, or the limit there would drift. The lock
            // ends with this block, so receiving goes on during the decoding.
            m_QueuedBytes -= unit.bytes.size();
        }
        // The missing decoder covers the first unit and also the one after a failed open, which
        // tries again.
        if (unit.newStream || !d.Decoder) {
            // The stream before is decoded to its end and its recording finished.
            if (d.Decoder) {
                avcodec_send_packet(d.Decoder, nullptr);
                // The empty unit tells Decoded that these are leftover pictures, which must not
                // open a recording.
                Decoded(d, H264AccessUnit{});
            }
            FinishRecording(d);
            avcodec_free_context(&d.Decoder);
            // The old parameter sets would describe the wrong stream in the next recording's
            // header.
            d.Sps.clear();
            d.Pps.clear();
            ++m_Streams;
            d.Decoder = avcodec_alloc_context3(codec);
            if (const int result = avcodec_open2(d.Decoder, codec, nullptr); result < 0) {
                avcodec_free_context(&d.Decoder);
                log("open the decoder: " + AvError(result));
                continue;
            }
        }
        // Replaced only when the unit carries a set, as many units hold none and the latest stays
        // in force.
        if (std::vector<std::uint8_t> sps = NalUnits(unit.bytes, kSps); !sps.empty()) d.Sps = std::move(sps);
        if (std::vector<std::uint8_t> pps = NalUnits(unit.bytes, kPps); !pps.empty()) d.Pps = std::move(pps);
        if (av_new_packet(d.Packet, static_cast<int>(unit.bytes.size())) < 0) continue;
        std::memcpy(d.Packet->data, unit.bytes.data(), unit.bytes.size());
        d.Packet->pts = d.Packet->dts = unit.timestamp;
        // Units before the stream's parameter sets and first key frame fail here and are passed over.
        const int sent = avcodec_send_packet(d.Decoder, d.Packet);
        av_packet_unref(d.Packet);
        if (sent == 0) Decoded(d, unit);
        // Comes after Decoded, which may have just opened the recording with this very unit; that
        // way the file begins with the key frame.
        if (d.Output) Record(d, unit);
    }
    if (d.Decoder) {
        avcodec_send_packet(d.Decoder, nullptr);
        Decoded(d, H264AccessUnit{});
    }
    FinishRecording(d);
}

// Takes out every picture the decoder has ready, which may be none or several for one unit. Each
// is converted, possibly saved, and then published.
void ViewerVideoReceiver::Decoded(Decoding& d, const H264AccessUnit& unit) {
    while (avcodec_receive_frame(d.Decoder, d.Picture) == 0) {
        const int w = d.Picture->width, h = d.Picture->height;
        // Gives back the same scaler while size and format stay the same and makes a new one when
        // they change.
        d.Scaler = sws_getCachedContext(d.Scaler, w, h, static_cast<AVPixelFormat>(d.Picture->format), w, h, AV_PIX_FMT_RGBA,
                                        SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!d.Scaler) continue;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
        std::uint8_t* planes[1] = {rgba.data()};
        const int strides[1] = {w * 4};
        sws_scale(d.Scaler, d.Picture->data, d.Picture->linesize, 0, h, planes, strides);
        // The stream's first picture opens its recording, with the key frame that made it.
        if (m_Options.headless && !d.Output && d.Recording.empty() && !unit.bytes.empty() && !d.Sps.empty() && !d.Pps.empty()) {
            d.Recording = FreshRecordingPath(m_Options.outFolder, "stream", "mp4");
            d.Partial = d.Recording.string() + ".part";
            avformat_alloc_output_context2(&d.Output, nullptr, "mp4", d.Partial.c_str());
            AVStream* out = d.Output ? avformat_new_stream(d.Output, nullptr) : nullptr;
            int result = out ? 0 : AVERROR(ENOMEM);
            if (out) {
                // Ticks of the 90 kHz clock that H.264 uses in RTP, so Record can write
                // differences of time stamps without converting them.
                out->time_base = AVRational{1, 90000};
                out->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
                out->codecpar->codec_id = AV_CODEC_ID_H264;
                out->codecpar->width = w;
                out->codecpar->height = h;
                // The MP4 header needs both parameter sets before the first packet is written; the
                // muxer builds its own configuration from them.
                std::vector<std::uint8_t> header = d.Sps;
                header.insert(header.end(), d.Pps.begin(), d.Pps.end());
                out->codecpar->extradata = static_cast<std::uint8_t*>(av_mallocz(header.size() + AV_INPUT_BUFFER_PADDING_SIZE));
                if (out->codecpar->extradata) {
                    std::memcpy(out->codecpar->extradata, header.data(), header.size());
                    out->codecpar->extradata_size = static_cast<int>(header.size());
                }
                if ((result = avio_open(&d.Output->pb, d.Partial.c_str(), AVIO_FLAG_WRITE)) >= 0)
                    result = avformat_write_header(d.Output, nullptr);
            }
            if (result < 0) {
                std::fprintf(stderr, "dirudu-stream-viewer: can not record %s: %s\n", d.Recording.string().c_str(),
                             AvError(result).c_str());
                if (d.Output) {
                    // Freeing the format context does not close the file, so that is done first.
                    if (d.Output->pb) avio_closep(&d.Output->pb);
                    avformat_free_context(d.Output);
                    d.Output = nullptr;
                }
                std::error_code ignored;
                std::filesystem::remove(d.Partial, ignored);
            } else {
                d.StreamTime = 0;
                // Makes the first difference in Record 0, so the recording starts at time 0
                // whatever the sender's clock shows.
                d.LastTimestamp = unit.timestamp;
                d.LastDts = -1;
            }
        }
        // Only this thread changes m_Frames, so reading it before taking the lock gives the right
        // number.
        const int count = m_Frames + 1;
        // With pngEvery at 30 the pictures 1, 31 and 61 are saved, as frame-000001.png,
        // frame-000002.png and frame-000003.png. A value of 0 or less saves none.
        if (m_Options.headless && m_Options.pngEvery > 0 && (count - 1) % m_Options.pngEvery == 0) {
            imaging::Image image{w, h, 4, rgba};
            if (auto png = imaging::ImageCodec::EncodePng(image)) {
                char name[32];
                std::snprintf(name, sizeof(name), "frame-%06d.png", ++d.PngCount);
                const std::filesystem::path file = std::filesystem::path(m_Options.outFolder) / name;
                std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png->data()),
                                                            static_cast<std::streamsize>(png->size()));
                std::lock_guard lock(m_Lock);
                m_Pngs.push_back(file);
            }
        }
        {
            std::lock_guard lock(m_Lock);
            m_Latest = std::move(rgba);
            m_Width = w;
            m_Height = h;
            m_Frames = count;
        }
        // The lock is released by now, so a woken waiter can take it straight away.
        m_FrameDecoded.notify_all();
    }
}

void ViewerVideoReceiver::Record(Decoding& d, const H264AccessUnit& unit) {
    // The unsigned difference read as signed carries the time across the 32-bit wrap: from
    // 4294967000 to 704 is 1000 ticks forward. A stamp slightly earlier gives a small step back.
    d.StreamTime += static_cast<std::int32_t>(unit.timestamp - d.LastTimestamp);
    d.LastTimestamp = unit.timestamp;
    std::int64_t ts = std::max<std::int64_t>(d.StreamTime, 0);
    // The muxer wants each decoding time above the last: a second unit at 3000 is written at 3001.
    if (ts <= d.LastDts) ts = d.LastDts + 1;
    d.LastDts = ts;
    if (av_new_packet(d.Packet, static_cast<int>(unit.bytes.size())) < 0) return;
    std::memcpy(d.Packet->data, unit.bytes.data(), unit.bytes.size());
    d.Packet->pts = d.Packet->dts = ts;
    d.Packet->stream_index = 0;
    // Marks the places where a player can begin decoding when it seeks.
    if (unit.Holds(kIdr)) d.Packet->flags |= AV_PKT_FLAG_KEY;
    av_interleaved_write_frame(d.Output, d.Packet);
    av_packet_unref(d.Packet);
}

// Does nothing but forget the name when no file is open, which lets the next stream try its own
// after a failed one.
void ViewerVideoReceiver::FinishRecording(Decoding& d) {
    if (!d.Output) {
        d.Recording.clear();
        return;
    }
    // Writes the index of the MP4, so it must come before the file is closed, and the renaming
    // after both.
    av_write_trailer(d.Output);
    avio_closep(&d.Output->pb);
    avformat_free_context(d.Output);
    d.Output = nullptr;
    std::error_code renamed;
    std::filesystem::rename(d.Partial, d.Recording, renamed);
    // The ".part" file stays in the folder in this case, and RecordingFile keeps its earlier
    // answer.
    if (renamed) {
        std::fprintf(stderr, "dirudu-stream-viewer: can not finish %s: %s\n", d.Recording.string().c_str(),
                     renamed.message().c_str());
    } else {
        std::lock_guard lock(m_Lock);
        m_Recording = d.Recording;
    }
    d.Recording.clear();
}

}  // namespace dirudu
