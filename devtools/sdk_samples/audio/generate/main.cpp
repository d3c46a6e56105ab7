// dirudu-sample-sounds-generate: writes the audio samples' short clips under assets/Sounds, where
// the music and effect managers find the samples' paths ("BGM/fantasy14.ogg" under Sounds/BGM):
// three music tracks as Ogg Vorbis (BGM/fantasy14.ogg, BGM/Battle/battle27.ogg, BGM/heartbeat01.ogg)
// and two sound effects as WAV (SE/system20.wav, SE/Jingle/jingle10.wav), each a few tones.
// Usage: dirudu-sample-sounds-generate <assets/Sounds folder> <stamp file>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace {

// Synthesises each clip as mono float samples, then writes it as WAV, built byte by byte, or as
// Ogg Vorbis through FFmpeg. Both writers fill a ".tmp" file beside the target and rename it at
// the end. main chains the clips with &&, so the first reported failure skips the rest, and the
// stamp file is written only when the whole chain succeeded.
constexpr int kRate = 22050;

struct Note {
    // In hertz. The 1 Hz notes in main lie below hearing and so act as pauses.
    double frequency;
    double seconds;
};

// Notes one after the other, each with a short fade in and out so that nothing clicks.
std::vector<float> Synthesise(const std::vector<Note>& notes, double volume) {
    std::vector<float> samples;
    for (const Note& note : notes) {
        const int count = static_cast<int>(note.seconds * kRate);
        // At most 20 ms (22050 / 50 = 441 samples) and at most a quarter of the note, so the two
        // ramps can't overlap. A 0.5 s note has 11025 samples and fades over min(2756, 441) = 441.
        // With fewer than four samples fade is 0 and neither division below is reached.
        const int fade = std::min(count / 4, kRate / 50);
        for (int i = 0; i < count; ++i) {
            double envelope = 1.0;
            if (i < fade) envelope = static_cast<double>(i) / fade;
            if (count - i < fade) envelope = static_cast<double>(count - i) / fade;
            // Time restarts with each note, so each sine begins at phase zero.
            const double t = static_cast<double>(i) / kRate;
            samples.push_back(static_cast<float>(volume * envelope * std::sin(2 * std::numbers::pi * note.frequency * t)));
        }
    }
    return samples;
}

bool WriteWav(const std::filesystem::path& path, const std::vector<float>& samples) {
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        // Appends the low bytes, least significant first, as RIFF wants them: put(0x0102, 2)
        // appends 02 01.
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    // The RIFF size leaves out the first eight bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    // PCM, one channel, then the rate, bytes per second, bytes per sample frame and bits per
    // sample. These must agree with the 16-bit mono data below.
    put(1, 2);
    put(1, 2);
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(data, 4);
    // Samples must lie within -1 to 1 to fit 16 bits; at volume 0.4 the peak is about 13106. The
    // unsigned cast keeps a negative sample's bit pattern.
    for (float sample : samples) put(static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767.0f)), 2);
    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path temporary = path.string() + ".tmp";
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the rename.
    std::ofstream(temporary, std::ios::binary) << bytes;
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

bool WriteOgg(const std::filesystem::path& path, const std::vector<float>& samples) {
    std::filesystem::create_directories(path.parent_path());
    const std::string temporary = path.string() + ".tmp";
    const AVCodec* codec = avcodec_find_encoder_by_name("libvorbis");
    AVFormatContext* format = nullptr;
    // Also ends here when the FFmpeg build has no libvorbis encoder.
    if (!codec || avformat_alloc_output_context2(&format, nullptr, "ogg", temporary.c_str()) < 0) return false;
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    encoder->sample_rate = kRate;
    encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&encoder->ch_layout, 1);
    encoder->bit_rate = 48000;
    // Time counts in samples, so a frame's pts is simply the index of its first sample.
    encoder->time_base = {1, kRate};
    // The parameters are copied after opening, because opening produces the Vorbis headers that
    // the muxer has to write.
    bool ok = avcodec_open2(encoder, codec, nullptr) >= 0 && avcodec_parameters_from_context(stream->codecpar, encoder) >= 0;
    stream->time_base = encoder->time_base;
    ok = ok && avio_open(&format->pb, temporary.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(format, nullptr) >= 0;
    AVPacket* packet = av_packet_alloc();
    const auto drain = [&] {
        // Takes packets until the encoder wants more input or has reached its end.
        while (avcodec_receive_packet(encoder, packet) == 0) {
            // Writing the header may have changed the stream's time base, so packet times are
            // converted.
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(format, packet) < 0) ok = false;
        }
    };
    // The encoder sets its frame size on opening; 0 means that it takes any size.
    const int frameSize = encoder->frame_size > 0 ? encoder->frame_size : 1024;
    AVFrame* frame = av_frame_alloc();
    for (std::size_t start = 0; ok && start < samples.size(); start += static_cast<std::size_t>(frameSize)) {
        // The last frame holds just the samples that are left.
        frame->nb_samples = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(frameSize), samples.size() - start));
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->sample_rate = kRate;
        av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout);
        frame->pts = static_cast<std::int64_t>(start);
        if (av_frame_get_buffer(frame, 0) < 0) {
            ok = false;
            break;
        }
        // The format is planar, so the single channel lies whole in plane 0.
        auto* out = reinterpret_cast<float*>(frame->data[0]);
        for (int i = 0; i < frame->nb_samples; ++i) out[i] = samples[start + static_cast<std::size_t>(i)];
        if (avcodec_send_frame(encoder, frame) < 0) ok = false;
        // Releases the buffer and resets the frame's fields, which is why the loop sets them again
        // each time.
        av_frame_unref(frame);
        drain();
    }
    if (ok) {
        // A null frame tells the encoder that the input has ended, so drain gets the packets it
        // still held back.
        avcodec_send_frame(encoder, nullptr);
        drain();
        ok = av_write_trailer(format) >= 0;
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&encoder);
    if (format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
    std::error_code error;
    if (ok) std::filesystem::rename(temporary, path, error);
    return ok && !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dirudu-sample-sounds-generate <assets/Sounds folder> <stamp file>\n");
        return 2;
    }
    const std::filesystem::path sounds = argv[1];
    const bool ok =
        WriteOgg(sounds / "BGM" / "BGM" / "fantasy14.ogg", Synthesise({{392, 0.5}, {494, 0.5}, {587, 0.5}, {494, 0.5}}, 0.3)) &&
        WriteOgg(sounds / "BGM" / "BGM" / "Battle" / "battle27.ogg",
                 Synthesise({{220, 0.25}, {220, 0.25}, {262, 0.25}, {196, 0.25}, {220, 0.5}, {165, 0.5}}, 0.35)) &&
        WriteOgg(sounds / "BGM" / "BGM" / "heartbeat01.ogg", Synthesise({{60, 0.15}, {1, 0.1}, {55, 0.2}, {1, 0.55}}, 0.6)) &&
        WriteWav(sounds / "SE" / "SE" / "system20.wav", Synthesise({{880, 0.08}, {1320, 0.1}}, 0.4)) &&
        WriteWav(sounds / "SE" / "SE" / "Jingle" / "jingle10.wav", Synthesise({{523, 0.12}, {659, 0.12}, {784, 0.24}}, 0.4));
    if (!ok) {
        std::fprintf(stderr, "dirudu-sample-sounds-generate: could not write the clips under %s\n", argv[1]);
        return 1;
    }
    std::ofstream(argv[2]) << "generated\n";
    return 0;
}
