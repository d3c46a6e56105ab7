/*
 * Decodes AAC sound that arrives by RTP into mono float samples for a player to take and, when
 * headless, into one WAV file for the run. Start binds or adopts two sockets and starts a thread
 * on Run, which receives, orders, unpacks and decodes the packets until Stop sets m_Stopping and
 * joins it. Decoded samples wait in m_Pending until TakeSamples collects them; m_Lock guards that
 * queue, the peak and the finished file's name, while the counters are atomics. The decoder and
 * the WAV stream live inside Run and need no lock.
 */
#include "app/dirudu-stream-viewer/ViewerAudioReceiver.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <span>

#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include "app/dirudu-stream-viewer/RtpH264.h"
#include "app/dirudu-stream-viewer/ViewerAv.h"

namespace dirudu {

namespace {

// One second of samples. When nobody calls TakeSamples, as may happen headless, the oldest are
// dropped past this and memory stays bounded.
constexpr std::size_t kPendingLimit = ViewerAudioReceiver::SampleRate;

// Run passes over packets of any other payload type.
constexpr int kAacPayloadType = 97;

// The AAC-LC AudioSpecificConfig of a mono stream at the rate.
std::array<std::uint8_t, 2> AacConfig(int rate) {
    // The position in this table is the sampling frequency index that the configuration carries,
    // so the order must stay.
    static constexpr int kRates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350};
    // The search stops at 12, so a rate that is not in the table is described as 7350.
    int index = 0;
    while (index < 12 && kRates[index] != rate) ++index;
    // Five bits of object type (2, AAC-LC), four of rate index, four of channel count. For 16000
    // the index is 8: 4096 + 1024 + 8 = 0x1408, returned as the bytes 0x14 and 0x08.
    const unsigned bits = (2u << 11) | (static_cast<unsigned>(index) << 7) | (1u << 3);
    return {static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
}

// The access units of an RFC 3640 high bit-rate payload: the AU headers' length in bits, 16-bit
// headers (13 bits of size, 3 of index), then the units one after another.
std::vector<std::span<const std::uint8_t>> AacUnits(std::span<const std::uint8_t> payload) {
    std::vector<std::span<const std::uint8_t>> units;
    if (payload.size() < 2) return units;
    // The length is in bits and is rounded up to bytes: 32 bits give 4 bytes, which are two
    // headers, and the first unit then starts at byte 6.
    const std::size_t headerBytes = static_cast<std::size_t>((payload[0] << 8 | payload[1]) + 7) / 8;
    if (headerBytes % 2 != 0 || 2 + headerBytes > payload.size()) return units;
    std::size_t at = 2 + headerBytes;
    for (std::size_t h = 2; h < 2 + headerBytes; h += 2) {
        // The low three bits are the index and are shifted away: a header of 0x0A00 means 320
        // bytes.
        const std::size_t size = static_cast<std::size_t>(payload[h] << 8 | payload[h + 1]) >> 3;
        // A unit that is empty or runs past the payload ends the list; the whole units before it
        // are still returned. The spans point into the payload, so they last only as long as the
        // datagram's buffer is left alone.
        if (size == 0 || at + size > payload.size()) break;
        units.push_back(payload.subspan(at, size));
        at += size;
    }
    return units;
}

// WAV fields are little-endian whatever the machine's byte order, so the value goes out lowest
// byte first.
void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A 16-bit mono WAV whose sizes are written when it is finished.
void WriteWavHeader(std::ofstream& out, std::uint32_t dataBytes) {
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36. One second of sound has 32000 data bytes, so 32036 is
    // written here.
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, ViewerAudioReceiver::SampleRate, 4);
    PutLe(out, ViewerAudioReceiver::SampleRate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
}

// Owns the libav objects for one call of Run and frees them on each way out, early returns
// included; the free functions accept pointers that are still null.
struct Decoding {
    AVCodecContext* Decoder = nullptr;
    AVFrame* Sound = nullptr;
    AVPacket* Packet = nullptr;
    ~Decoding() {
        av_packet_free(&Packet);
        av_frame_free(&Sound);
        avcodec_free_context(&Decoder);
    }
};

}  // namespace

ViewerAudioReceiver::ViewerAudioReceiver(const StreamViewerOptions& options, int port, int rtpSocket, int rtcpSocket)
    : m_Options(options), m_Port(port), m_Socket(rtpSocket), m_RtcpSocket(rtcpSocket) {}

ViewerAudioReceiver::~ViewerAudioReceiver() { Stop(); }

// Must not be called while the thread runs, since assigning to a joinable std::thread ends the
// program. After Stop the sockets are -1, so a later Start binds the ports itself.
bool ViewerAudioReceiver::Start(std::string& error) {
    // The port above must exist too, hence 65534 as the highest.
    if (m_Port <= 0 || m_Port > 65534) {
        error = "no sound port";
        return false;
    }
    // Only a complete pair is adopted; a lone socket is closed, so that binding its port again
    // does not collide with it.
    if (m_Socket < 0 || m_RtcpSocket < 0) {
        for (int* fd : {&m_Socket, &m_RtcpSocket}) {
            if (*fd >= 0) ::close(*fd);
            *fd = -1;
        }
        m_Socket = BindUdp(m_Options.host, m_Port, 1 << 20);
        if (m_Socket >= 0) m_RtcpSocket = BindUdp(m_Options.host, m_Port + 1, 0);
    }
    if (m_Socket < 0 || m_RtcpSocket < 0) {
        error = "can not bind the sound's RTP port " + std::to_string(m_Port) + ": " + std::strerror(errno);
        if (m_Socket >= 0) ::close(m_Socket);
        m_Socket = -1;
        return false;
    }
    m_Stopping = false;
    m_Thread = std::thread([this] { Run(); });
    return true;
}

// The thread is joined before the sockets are closed because Run still reads m_Socket. The wait is
// short, as ReceiveDatagram returns at least every 50 ms when nothing arrives.
void ViewerAudioReceiver::Stop() {
    m_Stopping = true;
    if (m_Thread.joinable()) m_Thread.join();
    for (int* fd : {&m_Socket, &m_RtcpSocket}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

float ViewerAudioReceiver::Peak() const {
    std::lock_guard lock(m_Lock);
    return m_Peak;
}

// Replaces what the caller's vector held; it comes back empty when nothing new was decoded.
void ViewerAudioReceiver::TakeSamples(std::vector<float>& samples) {
    std::lock_guard lock(m_Lock);
    samples.assign(m_Pending.begin(), m_Pending.end());
    m_Pending.clear();
}

std::filesystem::path ViewerAudioReceiver::RecordingFile() const {
    std::lock_guard lock(m_Lock);
    return m_Recording;
}

void ViewerAudioReceiver::Run() {
    auto log = [](const std::string& text) { std::fprintf(stderr, "dirudu-stream-viewer: sound: %s\n", text.c_str()); };
    Decoding d;
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_AAC);
    if (!codec) return log("no AAC decoder");
    d.Decoder = avcodec_alloc_context3(codec);
    const std::array<std::uint8_t, 2> config = AacConfig(SampleRate);
    // The RTP units carry no ADTS headers, so the decoder learns rate and channels from this
    // configuration. libavcodec wants zeroed padding behind it and frees it with the context.
    d.Decoder->extradata = static_cast<std::uint8_t*>(av_mallocz(config.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (d.Decoder->extradata) {
        std::copy(config.begin(), config.end(), d.Decoder->extradata);
        d.Decoder->extradata_size = static_cast<int>(config.size());
    }
    d.Decoder->sample_rate = SampleRate;
    av_channel_layout_default(&d.Decoder->ch_layout, 1);
    if (const int result = avcodec_open2(d.Decoder, codec, nullptr); result < 0) return log("open the decoder: " + AvError(result));
    d.Sound = av_frame_alloc();
    d.Packet = av_packet_alloc();

    std::filesystem::path recording, partial;
    std::ofstream wav;
    std::uint32_t dataBytes = 0;
    // The header goes out with a size of 0 to reserve its 44 bytes; the end of Run writes it again
    // with the real size.
    auto openWav = [&] {
        recording = FreshRecordingPath(m_Options.outFolder, "sound", "wav");
        partial = recording.string() + ".part";
        wav.open(partial, std::ios::binary | std::ios::trunc);
        if (!wav) log("can not record " + recording.string());
        else WriteWavHeader(wav, 0);
    };
    std::vector<float> mono;
    auto decodeAll = [&] {
        while (avcodec_receive_frame(d.Decoder, d.Sound) == 0) {
            const int count = d.Sound->nb_samples;
            const int channels = std::max(1, d.Sound->ch_layout.nb_channels);
            mono.assign(static_cast<std::size_t>(count), 0.0f);
            // The glasses send mono; the first channel is what is kept of anything else.
            if (d.Sound->format == AV_SAMPLE_FMT_FLTP) {
                std::copy_n(reinterpret_cast<const float*>(d.Sound->data[0]), count, mono.begin());
            } else if (d.Sound->format == AV_SAMPLE_FMT_FLT) {
                const auto* samples = reinterpret_cast<const float*>(d.Sound->data[0]);
                for (int i = 0; i < count; ++i) mono[static_cast<std::size_t>(i)] = samples[i * channels];
            } else if (d.Sound->format == AV_SAMPLE_FMT_S16P || d.Sound->format == AV_SAMPLE_FMT_S16) {
                const auto* samples = reinterpret_cast<const std::int16_t*>(d.Sound->data[0]);
                const int step = d.Sound->format == AV_SAMPLE_FMT_S16 ? channels : 1;
                for (int i = 0; i < count; ++i) mono[static_cast<std::size_t>(i)] = samples[i * step] / 32768.0f;
            } else {
                continue;
            }
            float peak = 0.0f;
            for (float& sample : mono) {
                sample = std::clamp(sample, -1.0f, 1.0f);
                peak = std::max(peak, std::abs(sample));
            }
            if (m_Options.headless) {
                // After a failed open the recording's name stays set, so the file is tried once
                // and not again for each frame.
                if (!wav.is_open() && recording.empty()) openWav();
                if (wav) {
                    // The clamp above keeps the product within 16 bits: 1.0 becomes 32767 and -1.0
                    // becomes -32767.
                    for (float sample : mono) PutLe(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample * 32767.0f))), 2);
                    dataBytes += static_cast<std::uint32_t>(mono.size() * 2);
                }
            }
            m_Samples += count;
            // Taken only after the file was written, so that callers of Peak and TakeSamples do
            // not wait for the disk.
            std::lock_guard lock(m_Lock);
            m_Peak = std::max(m_Peak, peak);
            m_Pending.insert(m_Pending.end(), mono.begin(), mono.end());
            while (m_Pending.size() > kPendingLimit) m_Pending.pop_front();
        }
    };
    RtpStreamTracker tracker(SampleRate);
    std::vector<std::uint8_t> datagram(65536);
    while (!m_Stopping) {
        const int got = ReceiveDatagram(m_Socket, datagram);
        if (got <= 0) continue;
        const auto packet = ParseRtp(std::span<const std::uint8_t>(datagram.data(), static_cast<std::size_t>(got)));
        if (!packet || packet->payloadType != kAacPayloadType) continue;
        const RtpStreamTracker::Place place = tracker.Track(*packet);
        if (place == RtpStreamTracker::Place::Late) continue;
        if (place == RtpStreamTracker::Place::NewStream) {
            // What the stream before left in the decoder is its own.
            avcodec_send_packet(d.Decoder, nullptr);
            decodeAll();
            // A drained decoder accepts no more packets until it is flushed.
            avcodec_flush_buffers(d.Decoder);
            ++m_Streams;
        }
        for (std::span<const std::uint8_t> unit : AacUnits(packet->payload)) {
            if (av_new_packet(d.Packet, static_cast<int>(unit.size())) < 0) break;
            std::copy(unit.begin(), unit.end(), d.Packet->data);
            if (avcodec_send_packet(d.Decoder, d.Packet) == 0) decodeAll();
            av_packet_unref(d.Packet);
        }
    }
    // Drains the decoder first, so that its last samples are counted in the size written below.
    avcodec_send_packet(d.Decoder, nullptr);
    decodeAll();
    if (wav.is_open()) {
        wav.seekp(0);
        WriteWavHeader(wav, dataBytes);
        wav.close();
        std::error_code renamed;
        // A stream keeps its failed state, so this one check covers every write since the file was
        // opened as well as the closing.
        if (!wav) {
            std::filesystem::remove(partial, renamed);
            log("can not finish " + recording.string());
        } else if (std::filesystem::rename(partial, recording, renamed); renamed) {
            log("can not finish " + recording.string() + ": " + renamed.message());
        } else {
            std::lock_guard lock(m_Lock);
            m_Recording = recording;
        }
    }
}

}  // namespace dirudu
