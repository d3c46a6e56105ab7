/*
 * Turns bottom-up RGBA pictures into H.264 packets and muxes them into an MP4. Open builds the
 * codec, scaler and muxer in a local Encoder and hands it to m_Encoder once the header is on disk,
 * so a non-null m_Encoder means a recording is running. Write converts one picture to YUV and
 * passes it to Encoder::Encode, which also writes out the packets that are ready. Close drains the
 * codec, writes the trailer, releases the file and then renames it. Calls run Open, Write as often
 * as needed, Close; after Close the object can be opened again.
 */
#include "vendor/media_codec/Mp4Recorder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <system_error>

namespace vendor {

namespace {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Returns false so that callers can report and leave in one statement; a null error drops the
// text.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

}  // namespace

// Owns all FFmpeg objects of one recording. Its destructor copes with a half-built state, because
// the free functions used accept null, so Open can return early at any step.
struct Mp4Recorder::Encoder {
    std::filesystem::path file;
    std::filesystem::path partial;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int width = 0;
    int height = 0;
    // Number of the next picture, used as its pts in units of 1/framesPerSecond; it doubles as the
    // count of pictures taken.
    int64_t next = 0;
    bool headerWritten = false;

    ~Encoder() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            // The muxer context does not close its own file, so the handle is closed first; this
            // also flushes buffered bytes to disk.
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Sends a picture (or the end, with null) and writes what the encoder gives back.
    bool Encode(AVFrame* picture, std::string* error) {
        int result = avcodec_send_frame(codec, picture);
        if (result < 0) return Fail(error, "send frame: " + AvError(result));
        // One picture may yield no packet or several, since the encoder holds pictures back.
        // EAGAIN means it wants more input, EOF that it is drained after the null picture; both
        // are success.
        for (;;) {
            result = avcodec_receive_packet(codec, packet);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
            if (result < 0) return Fail(error, "receive packet: " + AvError(result));
            // Still in codec units, so 1 is one picture's time; it has to be set before the
            // rescale.
            if (packet->duration == 0) packet->duration = 1;
            // The muxer may replace the stream's time base when the header is written, so it is
            // read here for each packet. With 1/30 in the codec and 1/15360 in the stream, pts 3
            // becomes 1536.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            result = av_interleaved_write_frame(format, packet);
            if (result < 0) return Fail(error, "write packet: " + AvError(result));
        }
    }
};

Mp4Recorder::Mp4Recorder() = default;

Mp4Recorder::~Mp4Recorder() {
    if (m_Encoder) {
        // Unfinished: the partial file is removed.
        const std::filesystem::path partial = m_Encoder->partial;
        // The path is copied out first because this destroys its owner; the file must be closed
        // before it is removed. The error code keeps the removal from throwing out of a
        // destructor.
        m_Encoder.reset();
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
    }
}

bool Mp4Recorder::isOpen() const { return m_Encoder != nullptr; }

// Counts pictures handed to the encoder, including ones it still buffers, and falls back to 0 once
// the recording is closed.
int Mp4Recorder::framesWritten() const { return m_Encoder ? static_cast<int>(m_Encoder->next) : 0; }

bool Mp4Recorder::Open(const std::filesystem::path& file, int width, int height, int framesPerSecond,
                       std::string* error) {
    if (m_Encoder) return Fail(error, "already recording");
    // Clearing the lowest bit rounds down to even: 641 becomes 640, and 1 becomes 0, which the
    // check below refuses.
    width &= ~1;
    height &= ~1;
    if (width < 2 || height < 2 || framesPerSecond < 1) return Fail(error, "bad size or rate");
    auto encoder = std::make_unique<Encoder>();
    encoder->file = file;
    encoder->partial = file;
    encoder->partial += ".part";
    encoder->width = width;
    encoder->height = height;
    // This level is global to the process, so it also quiets other users of FFmpeg.
    av_log_set_level(AV_LOG_ERROR);
    if (avformat_alloc_output_context2(&encoder->format, nullptr, "mp4", encoder->partial.c_str()) < 0 ||
        !encoder->format)
        return Fail(error, "no mp4 muxer");
    const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
    if (!h264) return Fail(error, "no libx264 encoder");
    encoder->stream = avformat_new_stream(encoder->format, nullptr);
    encoder->codec = avcodec_alloc_context3(h264);
    encoder->frame = av_frame_alloc();
    encoder->packet = av_packet_alloc();
    if (!encoder->stream || !encoder->codec || !encoder->frame || !encoder->packet) return Fail(error, "out of memory");
    AVCodecContext* codec = encoder->codec;
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->time_base = AVRational{1, framesPerSecond};
    codec->framerate = AVRational{framesPerSecond, 1};
    // At most two seconds between key frames, for example 60 pictures at 30 per second.
    codec->gop_size = framesPerSecond * 2;
    // MP4 keeps the codec's parameter sets in the file header rather than in the packets; the flag
    // has to be set before the codec is opened.
    if (encoder->format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "preset", "veryfast", 0);
    av_dict_set(&options, "crf", "23", 0);
    int result = avcodec_open2(codec, h264, &options);
    // avcodec_open2 leaves options it did not recognise in the dictionary, so it is freed on
    // success and failure alike.
    av_dict_free(&options);
    if (result < 0) return Fail(error, "open libx264: " + AvError(result));
    // Must follow avcodec_open2, which fills in the extradata that the MP4 header needs.
    result = avcodec_parameters_from_context(encoder->stream->codecpar, codec);
    if (result < 0) return Fail(error, "stream parameters: " + AvError(result));
    encoder->stream->time_base = codec->time_base;
    encoder->frame->format = codec->pix_fmt;
    encoder->frame->width = width;
    encoder->frame->height = height;
    result = av_frame_get_buffer(encoder->frame, 0);
    if (result < 0) return Fail(error, "frame buffer: " + AvError(result));
    // Source and target sizes are equal, so this converts colour without scaling.
    encoder->scaler = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                     nullptr, nullptr, nullptr);
    if (!encoder->scaler) return Fail(error, "no RGBA to YUV converter");
    result = avio_open(&encoder->format->pb, encoder->partial.c_str(), AVIO_FLAG_WRITE);
    if (result < 0) return Fail(error, "open " + encoder->partial.string() + ": " + AvError(result));
    result = avformat_write_header(encoder->format, nullptr);
    if (result < 0) {
        // Closes the partial file before it is removed.
        encoder.reset();
        std::error_code ignored;
        std::filesystem::remove(file.string() + ".part", ignored);
        return Fail(error, "mp4 header: " + AvError(result));
    }
    encoder->headerWritten = true;
    m_Encoder = std::move(encoder);
    return true;
}

bool Mp4Recorder::Write(const std::uint8_t* rgba, int width, int height, std::string* error) {
    if (!m_Encoder) return Fail(error, "not recording");
    Encoder& e = *m_Encoder;
    if (!rgba || width < e.width || height < e.height) return Fail(error, "picture smaller than the recording");
    // The encoder may still hold a reference to the last picture's buffer; this gives the frame a
    // buffer of its own in that case, so the conversion does not overwrite a picture waiting to be
    // encoded.
    int result = av_frame_make_writable(e.frame);
    if (result < 0) return Fail(error, "frame: " + AvError(result));
    // Rows from the bottom: start at the top row and step backwards.
    const int stride = width * 4;
    // The stride uses the caller's full width while the recorded size may be smaller. A 641x481
    // picture in a 640x480 recording starts at row 480 and steps down to row 1, so row 0 and the
    // last column are left out.
    const std::uint8_t* top = rgba + static_cast<std::ptrdiff_t>(stride) * (height - 1);
    const std::uint8_t* planes[1] = {top};
    const int strides[1] = {-stride};
    sws_scale(e.scaler, planes, strides, 0, e.height, e.frame->data, e.frame->linesize);
    e.frame->pts = e.next++;
    return e.Encode(e.frame, error);
}

bool Mp4Recorder::Close(std::string* error) {
    if (!m_Encoder) return Fail(error, "not recording");
    std::unique_ptr<Encoder> e = std::move(m_Encoder);
    // The null picture flushes the encoder, and its delayed packets must be written before the
    // trailer. With no picture taken the flush is skipped and the attempt counts as failed.
    bool ok = e->next > 0 && e->Encode(nullptr, error);
    if (ok) {
        const int result = av_write_trailer(e->format);
        if (result < 0) ok = Fail(error, "mp4 trailer: " + AvError(result));
    } else if (e->next == 0 && error) {
        *error = "no picture was recorded";
    }
    const std::filesystem::path partial = e->partial;
    const std::filesystem::path file = e->file;
    // Closes the file before the rename or removal below; both paths were copied because they live
    // in the Encoder.
    e.reset();
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(partial, file, ec);
        if (ec) ok = Fail(error, "rename " + partial.string() + ": " + ec.message());
    }
    if (!ok) std::filesystem::remove(partial, ec);
    return ok;
}

}  // namespace vendor
