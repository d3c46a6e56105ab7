#include "app/dirudu-stream-viewer/ViewerAudioReceiver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "app/dirudu-stream-viewer/ViewerAv.h"

namespace dirudu {

namespace {

constexpr std::size_t kPendingLimit = ViewerAudioReceiver::SampleRate;

// The AAC-LC AudioSpecificConfig of a mono stream at the rate, as the SDP's hex text.
std::string AacConfig(int rate) {
    static constexpr int kRates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350};
    int index = 0;
    while (index < 12 && kRates[index] != rate) ++index;
    const unsigned bits = (2u << 11) | (static_cast<unsigned>(index) << 7) | (1u << 3);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(bits >> shift) & 0xf];
    return text;
}

void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A 16-bit mono WAV whose sizes are written when it is finished.
void WriteWavHeader(std::ofstream& out, std::uint32_t dataBytes) {
    out.write("RIFF", 4);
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

struct Decoding {
    AVFormatContext* Input = nullptr;
    AVCodecContext* Decoder = nullptr;
    AVFrame* Sound = nullptr;
    AVPacket* Packet = nullptr;
    ~Decoding() {
        av_packet_free(&Packet);
        av_frame_free(&Sound);
        avcodec_free_context(&Decoder);
        avformat_close_input(&Input);
    }
};

}  // namespace

ViewerAudioReceiver::ViewerAudioReceiver(const StreamViewerOptions& options, int port) : m_Options(options), m_Port(port) {}

ViewerAudioReceiver::~ViewerAudioReceiver() { Stop(); }

bool ViewerAudioReceiver::Start(std::string& error) {
    if (m_Port <= 0 || m_Port > 65534) {
        error = "no sound port";
        return false;
    }
    // The glasses' RTP muxer numbers a dynamic sound payload 97.
    const std::string attributes =
        "a=rtpmap:97 MPEG4-GENERIC/" + std::to_string(SampleRate) + "/1\r\n" +
        "a=fmtp:97 profile-level-id=1;mode=AAC-hbr;sizelength=13;indexlength=3;indexdeltalength=3;config=" +
        AacConfig(SampleRate) + "\r\n";
    if (!m_SdpFile.Write(m_Options.host, m_Port, "audio", 97, attributes, error)) return false;
    m_Stopping = false;
    m_Thread = std::thread([this] { Run(); });
    return true;
}

void ViewerAudioReceiver::Stop() {
    m_Stopping = true;
    if (m_Thread.joinable()) m_Thread.join();
    m_SdpFile.Remove();
}

float ViewerAudioReceiver::Peak() const {
    std::lock_guard lock(m_Lock);
    return m_Peak;
}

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
    // Sound comes only with streams that asked for it: the input listens again until the viewer stops.
    while (!m_Stopping && !ReceiveOnce()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// True when it is done for good (stopped, or nothing to decode with); false to listen again.
bool ViewerAudioReceiver::ReceiveOnce() {
    auto log = [](const std::string& text) {
        std::fprintf(stderr, "dirudu-stream-viewer: sound: %s\n", text.c_str());
        return true;
    };
    Decoding d;
    d.Input = avformat_alloc_context();
    d.Input->interrupt_callback = AVIOInterruptCB{&InterruptWhenSet, &m_Stopping};
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file,udp,rtp", 0);
    av_dict_set(&options, "reorder_queue_size", "64", 0);
    const AVInputFormat* sdpFormat = av_find_input_format("sdp");
    int result = avformat_open_input(&d.Input, m_SdpFile.path().c_str(), sdpFormat, &options);
    av_dict_free(&options);
    if (result < 0) return m_Stopping || log("open the RTP input: " + AvError(result));
    if (d.Input->nb_streams < 1) return log("the SDP holds no sound");
    const AVStream* in = d.Input->streams[0];
    const AVCodec* codec = avcodec_find_decoder(in->codecpar->codec_id);
    if (!codec) return log("no AAC decoder");
    d.Decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(d.Decoder, in->codecpar);
    if ((result = avcodec_open2(d.Decoder, codec, nullptr)) < 0) return log("open the decoder: " + AvError(result));
    d.Sound = av_frame_alloc();
    d.Packet = av_packet_alloc();

    std::filesystem::path recording, partial;
    std::ofstream wav;
    std::uint32_t dataBytes = 0;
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
                if (!wav.is_open() && recording.empty()) openWav();
                if (wav) {
                    for (float sample : mono) PutLe(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample * 32767.0f))), 2);
                    dataBytes += static_cast<std::uint32_t>(mono.size() * 2);
                }
            }
            m_Samples += count;
            std::lock_guard lock(m_Lock);
            m_Peak = std::max(m_Peak, peak);
            m_Pending.insert(m_Pending.end(), mono.begin(), mono.end());
            while (m_Pending.size() > kPendingLimit) m_Pending.pop_front();
        }
    };
    while (!m_Stopping) {
        result = av_read_frame(d.Input, d.Packet);
        if (result == AVERROR(EAGAIN)) continue;
        if (result < 0) break;
        if (avcodec_send_packet(d.Decoder, d.Packet) == 0) decodeAll();
        av_packet_unref(d.Packet);
    }
    avcodec_send_packet(d.Decoder, nullptr);
    decodeAll();
    if (wav.is_open()) {
        wav.seekp(0);
        WriteWavHeader(wav, dataBytes);
        wav.close();
        std::error_code renamed;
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
    return m_Stopping.load();
}

}  // namespace dirudu
