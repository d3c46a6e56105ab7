/*
 * Produces media files with known content and reads that content back from decoded pixels. The two
 * FFmpeg writers take the same path: allocate the output, open the encoder, add its stream, open
 * the file, write the header, push frames through Encode, flush with a null frame and write the
 * trailer. That order matters, because stream parameters are copied from an opened encoder and the
 * header needs the streams. The WAV writer builds its header by hand instead. FillNumbered and
 * ReadFrameNumber are a pair: the block layout and brightness levels of one must suit the sampling
 * points and thresholds of the other.
 */
#include "engine/tests/video/MediaWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace engine::mediatest {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// One type serves all three handles through overloads. The FFmpeg free functions take the address
// of a pointer in order to null it; here that clears just the local parameter, which is enough
// because unique_ptr gives up its own copy.
struct Deleters {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
    void operator()(AVFrame* f) const { av_frame_free(&f); }
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using CodecPtr = std::unique_ptr<AVCodecContext, Deleters>;
using FramePtr = std::unique_ptr<AVFrame, Deleters>;
using PacketPtr = std::unique_ptr<AVPacket, Deleters>;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

// Returns false in every case, so callers can store the message and leave in one statement. A null
// error pointer drops the message.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

// Sends a frame (or the end, with null) and writes every packet the encoder gives back.
bool Encode(AVFormatContext* out, AVCodecContext* codec, AVStream* stream, AVFrame* frame, std::string* error) {
    // A null frame switches the encoder to draining, after which it accepts no further frames, so
    // each encoder is flushed once, after its last frame.
    int ret = avcodec_send_frame(codec, frame);
    if (ret < 0) return Fail(error, "send frame: " + AvError(ret));
    PacketPtr packet(av_packet_alloc());
    while (true) {
        ret = avcodec_receive_packet(codec, packet.get());
        // Neither code is a failure: EAGAIN means the encoder wants another frame before it can
        // give a packet, and EOF means a drained encoder has nothing left.
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) return true;
        if (ret < 0) return Fail(error, "receive packet: " + AvError(ret));
        // Without a duration the muxer leaves the last picture out of the track's edit list.
        if (packet->duration == 0)
            packet->duration = codec->codec_type == AVMEDIA_TYPE_VIDEO ? 1 : std::max(codec->frame_size, 1);
        // The muxer may replace the stream's time base when the header is written, so packet times
        // are converted here. If it chose 1/12800 for a 25 fps clip, picture 3 goes from 3 ticks
        // to 1536.
        av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // This call takes over the packet's data and leaves the packet blank, so the same object
        // can receive the next one.
        ret = av_interleaved_write_frame(out, packet.get());
        if (ret < 0) return Fail(error, "write packet: " + AvError(ret));
    }
}

// Writes the low eight bits of the number, highest bit leftmost, into the top half. Number 5 is
// 00000101, so blocks 5 and 7 are white and the rest black. Numbers above 255 would lose their
// upper bits.
void FillNumbered(AVFrame* f, int number) {
    const int w = f->width, h = f->height;
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = f->data[0] + y * f->linesize[0];
        for (int x = 0; x < w; ++x) {
            if (y < h / 2) {
                // At width 160 a block is 20 pixels wide: x = 100 lies in block 5 and therefore
                // shows bit 2.
                const int bit = 7 - (x * 8 / w);
                // 235 and 16 are white and black in limited-range video luma.
                row[x] = (number >> bit) & 1 ? 235 : 16;
            } else {
                row[x] = 128;
            }
        }
    }
    // The two chroma planes have half the width and height in YUV 4:2:0, and 128 means no colour,
    // so the picture stays grey and green alone can stand for brightness when it is read back.
    for (int p = 1; p < 3; ++p)
        for (int y = 0; y < h / 2; ++y) std::fill_n(f->data[p] + y * f->linesize[p], w / 2, std::uint8_t{128});
}

void FillDetailed(AVFrame* f, int number) {
    // Moving gradients with fine noise: enough detail that the decoder does real work.
    const int w = f->width, h = f->height;
    // Seeding from the picture number makes the noise differ between pictures yet repeat exactly
    // from run to run.
    std::uint32_t seed = 2166136261u ^ static_cast<std::uint32_t>(number);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = f->data[0] + y * f->linesize[0];
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const double v = 128.0 + 60.0 * std::sin((x + number * 4) * 0.02) * std::cos((y - number * 3) * 0.015);
            // The top four bits of the seed give 0 to 15, so the noise adds -8 to +7 to a gradient
            // that runs from 68 to 188.
            row[x] = static_cast<std::uint8_t>(std::clamp(v + static_cast<double>(seed >> 28) - 8.0, 16.0, 235.0));
        }
    }
    // The two chroma planes drift in opposite directions because the picture number enters with
    // the factor 2 in one and -2 in the other.
    for (int p = 1; p < 3; ++p) {
        for (int y = 0; y < h / 2; ++y) {
            std::uint8_t* row = f->data[p] + y * f->linesize[p];
            for (int x = 0; x < w / 2; ++x)
                row[x] = static_cast<std::uint8_t>(128 + 40 * std::sin((x + y + number * (p == 1 ? 2 : -2)) * 0.03));
        }
    }
}

// Closes an output's file and frees it when the writing ends, however it ends.
struct OutputCloser {
    AVFormatContext* c;
    ~OutputCloser() {
        // The I/O handle is a field of the context, so it must be closed before the context is
        // freed. It is still null when writing failed before the file was opened.
        if (c && c->pb) avio_closep(&c->pb);
        avformat_free_context(c);
    }
};

}  // namespace

// On failure the result is false and the reason goes to error. A failure after the file was opened
// can leave an incomplete file at the path.
bool WriteVideo(const std::string& path, const ClipSettings& clip, std::string* error) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* out = nullptr;
    if (avformat_alloc_output_context2(&out, nullptr, "mp4", path.c_str()) < 0 || !out)
        return Fail(error, "no mp4 muxer");
    // Set up before anything else can fail, so every return below releases the output. The codec
    // contexts are declared later and are therefore destroyed first.
    OutputCloser closer{out};

    const AVCodec* videoCodec = avcodec_find_encoder_by_name("libx264");
    if (!videoCodec) return Fail(error, "no libx264 encoder");
    CodecPtr video(avcodec_alloc_context3(videoCodec));
    video->width = clip.width;
    video->height = clip.height;
    // One tick is one picture, which lets the loop below use the picture index as its timestamp.
    video->time_base = AVRational{1, clip.fps};
    video->framerate = AVRational{clip.fps, 1};
    video->pix_fmt = AV_PIX_FMT_YUV420P;
    // An equal minimum and maximum interval, together with scenecut=0 below, puts keyframes at
    // fixed places: pictures 0, 10 and 20 with the default settings. The seek tests count on these
    // positions.
    video->gop_size = clip.keyframeInterval;
    video->keyint_min = clip.keyframeInterval;
    video->thread_count = 1;
    // MP4 keeps the codec headers in the container, so the encoder must hand them over separately.
    // The flag has effect only if set before the encoder is opened.
    if (out->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* videoOptions = nullptr;
    av_dict_set(&videoOptions, "preset", clip.preset, 0);
    // A lower CRF keeps more quality. Numbered pictures use 12 so that their blocks stay clearly
    // black or white after decoding.
    av_dict_set(&videoOptions, "crf", clip.numbered ? "12" : "23", 0);
    av_dict_set(&videoOptions, "x264-params", "scenecut=0", 0);
    int ret = avcodec_open2(video.get(), videoCodec, &videoOptions);
    // FFmpeg leaves options it did not use in the dictionary, so it is freed on success and on
    // failure alike.
    av_dict_free(&videoOptions);
    if (ret < 0) return Fail(error, "open libx264: " + AvError(ret));
    AVStream* videoStream = avformat_new_stream(out, nullptr);
    avcodec_parameters_from_context(videoStream->codecpar, video.get());
    videoStream->time_base = video->time_base;

    CodecPtr audio;
    AVStream* audioStream = nullptr;
    if (clip.audio) {
        const AVCodec* audioCodec = avcodec_find_encoder_by_name("aac");
        if (!audioCodec) return Fail(error, "no aac encoder");
        audio.reset(avcodec_alloc_context3(audioCodec));
        audio->sample_rate = 48000;
        audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        av_channel_layout_default(&audio->ch_layout, 2);
        // One tick is one sample, so sample counts serve directly as timestamps.
        audio->time_base = AVRational{1, 48000};
        audio->bit_rate = 96000;
        if (out->oformat->flags & AVFMT_GLOBALHEADER) audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        ret = avcodec_open2(audio.get(), audioCodec, nullptr);
        if (ret < 0) return Fail(error, "open aac: " + AvError(ret));
        audioStream = avformat_new_stream(out, nullptr);
        avcodec_parameters_from_context(audioStream->codecpar, audio.get());
        audioStream->time_base = audio->time_base;
    }

    ret = avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (ret < 0) return Fail(error, "open " + path + ": " + AvError(ret));
    AVDictionary* muxOptions = nullptr;
    // Has the index moved to the front of the file when the trailer is written, since its contents
    // are known only then.
    av_dict_set(&muxOptions, "movflags", "+faststart", 0);
    ret = avformat_write_header(out, &muxOptions);
    av_dict_free(&muxOptions);
    if (ret < 0) return Fail(error, "write header: " + AvError(ret));

    FramePtr picture(av_frame_alloc());
    picture->format = video->pix_fmt;
    picture->width = clip.width;
    picture->height = clip.height;
    av_frame_get_buffer(picture.get(), 0);

    FramePtr sound;
    std::int64_t audioSamples = 0;
    if (audio) {
        sound.reset(av_frame_alloc());
        sound->format = audio->sample_fmt;
        // The AAC encoder takes a fixed number of samples per frame, and that number is known only
        // after it has been opened.
        sound->nb_samples = audio->frame_size;
        sound->sample_rate = audio->sample_rate;
        av_channel_layout_copy(&sound->ch_layout, &audio->ch_layout);
        av_frame_get_buffer(sound.get(), 0);
    }
    // The cast comes first so that the product is computed in 64 bits. 25 pictures at 25 fps give
    // 48000 samples.
    const std::int64_t totalAudio = static_cast<std::int64_t>(clip.frames) * 48000 / clip.fps;

    for (int i = 0; i < clip.frames; ++i) {
        // Audio up to the end of this picture, so the muxer interleaves them.
        while (audio && audioSamples < std::min(totalAudio, static_cast<std::int64_t>(i + 1) * 48000 / clip.fps)) {
            // The encoder may still hold a reference to the buffer sent last time; this gives the
            // frame a buffer of its own before it is overwritten.
            av_frame_make_writable(sound.get());
            for (int s = 0; s < sound->nb_samples; ++s) {
                // The phase comes from the absolute sample position, so the tone runs on without a
                // jump between frames.
                const float v = 0.3f * static_cast<float>(std::sin(kTwoPi * 440.0 * static_cast<double>(audioSamples + s) / 48000.0));
                reinterpret_cast<float*>(sound->data[0])[s] = v;
                reinterpret_cast<float*>(sound->data[1])[s] = v;
            }
            sound->pts = audioSamples;
            // Sound advances in whole frames and may pass its limit. With 1024 samples a frame,
            // picture 0 needs 1920 samples and gets 2048, and a one-second clip ends at 48128
            // rather than 48000.
            audioSamples += sound->nb_samples;
            if (!Encode(out, audio.get(), audioStream, sound.get(), error)) return false;
        }
        av_frame_make_writable(picture.get());
        if (clip.numbered)
            FillNumbered(picture.get(), i);
        else
            FillDetailed(picture.get(), i);
        picture->pts = i;
        if (!Encode(out, video.get(), videoStream, picture.get(), error)) return false;
    }
    // Encoders may hold frames back, so both are drained before the trailer closes the file.
    if (!Encode(out, video.get(), videoStream, nullptr, error)) return false;
    if (audio && !Encode(out, audio.get(), audioStream, nullptr, error)) return false;
    ret = av_write_trailer(out);
    if (ret < 0) return Fail(error, "write trailer: " + AvError(ret));
    return true;
}

// Samples one pixel at the centre of each block, away from the edges that compression blurs. At
// 160 by 96 these are x = 10, 30 and so on up to 150, in row 72.
int ReadFrameNumber(const unsigned char* rgba, int width, int height) {
    const int row = height * 3 / 4;  // in the top half of the picture
    int number = 0;
    for (int block = 0; block < 8; ++block) {
        const int x = (2 * block + 1) * width / 16;
        const int luma = rgba[(static_cast<std::size_t>(row) * width + x) * 4 + 1];
        if (luma > 200)
            number |= 1 << (7 - block);
        else if (luma > 55)
            return -1;
    }
    return number;
}

bool WriteWav(const std::string& path, double seconds, int sampleRate, int channels, double frequency) {
    // A fraction of a sample is dropped. 0.2 s at 8000 Hz gives 1600 frames, or 3200 data bytes in
    // mono.
    const auto frames = static_cast<std::uint32_t>(seconds * sampleRate);
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    // Both helpers write the bytes in the machine's own order, which agrees with WAV on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36, so 3200
    // data bytes give 3236.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(sampleRate));
    u32(static_cast<std::uint32_t>(sampleRate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto v = static_cast<std::int16_t>(8000.0 * std::sin(kTwoPi * frequency * i / sampleRate));
        for (int c = 0; c < channels; ++c) u16(static_cast<std::uint16_t>(v));
    }
    return static_cast<bool>(out);
}

// The muxer is picked from the path's extension, because no format name is passed, so the
// extension has to suit the encoder.
bool WriteEncodedAudio(const std::string& path, const char* encoder, double seconds, int sampleRate,
                       std::string* error) {
    AVFormatContext* out = nullptr;
    if (avformat_alloc_output_context2(&out, nullptr, nullptr, path.c_str()) < 0 || !out)
        return Fail(error, "no muxer for " + path);
    OutputCloser closer{out};
    const AVCodec* codec = avcodec_find_encoder_by_name(encoder);
    if (!codec) return Fail(error, std::string("no encoder ") + encoder);
    CodecPtr ctx(avcodec_alloc_context3(codec));
    ctx->sample_rate = sampleRate;
    ctx->sample_fmt = AV_SAMPLE_FMT_FLTP;
    if (std::string(encoder) == "libmp3lame") ctx->sample_fmt = AV_SAMPLE_FMT_S16P;
    av_channel_layout_default(&ctx->ch_layout, 1);
    ctx->time_base = AVRational{1, sampleRate};
    ctx->bit_rate = 64000;
    if (out->oformat->flags & AVFMT_GLOBALHEADER) ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int ret = avcodec_open2(ctx.get(), codec, nullptr);
    if (ret < 0) return Fail(error, std::string("open ") + encoder + ": " + AvError(ret));
    AVStream* stream = avformat_new_stream(out, nullptr);
    avcodec_parameters_from_context(stream->codecpar, ctx.get());
    stream->time_base = ctx->time_base;
    ret = avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (ret < 0) return Fail(error, "open " + path + ": " + AvError(ret));
    ret = avformat_write_header(out, nullptr);
    if (ret < 0) return Fail(error, "write header: " + AvError(ret));

    FramePtr frame(av_frame_alloc());
    frame->format = ctx->sample_fmt;
    // An encoder that accepts frames of any length reports 0 here, so 1024 is used instead.
    frame->nb_samples = ctx->frame_size > 0 ? ctx->frame_size : 1024;
    frame->sample_rate = sampleRate;
    av_channel_layout_copy(&frame->ch_layout, &ctx->ch_layout);
    av_frame_get_buffer(frame.get(), 0);
    const auto total = static_cast<std::int64_t>(seconds * sampleRate);
    // Whole frames are sent, so the sound can run past the requested length: 24000 samples in
    // frames of 1024 become 24 frames, or 24576 samples.
    for (std::int64_t done = 0; done < total; done += frame->nb_samples) {
        av_frame_make_writable(frame.get());
        for (int s = 0; s < frame->nb_samples; ++s) {
            const double v = 0.3 * std::sin(kTwoPi * 440.0 * static_cast<double>(done + s) / sampleRate);
            // Both formats are planar and the sound is mono, so the first plane holds the whole
            // signal; only the sample type and scale differ.
            if (ctx->sample_fmt == AV_SAMPLE_FMT_S16P)
                reinterpret_cast<std::int16_t*>(frame->data[0])[s] = static_cast<std::int16_t>(v * 32767.0);
            else
                reinterpret_cast<float*>(frame->data[0])[s] = static_cast<float>(v);
        }
        frame->pts = done;
        if (!Encode(out, ctx.get(), stream, frame.get(), error)) return false;
    }
    if (!Encode(out, ctx.get(), stream, nullptr, error)) return false;
    ret = av_write_trailer(out);
    return ret >= 0 || Fail(error, "write trailer: " + AvError(ret));
}

TempFolder::TempFolder() {
    // mkdtemp replaces the X characters in place and creates the folder, so it needs a writable
    // string. If it fails, the path stays empty.
    std::string pattern = (std::filesystem::temp_directory_path() / "dirudu-media-XXXXXX").string();
    if (mkdtemp(pattern.data())) m_Path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports file system errors there instead of throwing from the
    // destructor. An empty path means no folder was created, so nothing is removed.
    std::error_code ec;
    if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ec);
}

}  // namespace engine::mediatest
