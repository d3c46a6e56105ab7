/*
 * Reads the facts and the first picture of a video through FFmpeg. ProbeVideo and FirstVideoFrame
 * both start with Open, which finds the best video stream and hands back the container that owns
 * it. The probe takes size and length from the stream's parameters without decoding, while the
 * frame reader feeds packets to a decoder until one frame comes out, then scales it to RGBA.
 * FFmpeg objects sit in unique_ptrs, so the early returns release them.
 */
#include "phone/media/VideoFrames.h"

#include <algorithm>
#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace phone {

namespace {

// FFmpeg's close and free calls take a pointer to the pointer and null it, so these deleters pass
// the address of their own parameter.
struct FormatCloser {
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

std::string AvText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// The stream belongs to the format context and dangles once that is closed, so the two travel
// together and format must outlive each use of stream.
struct OpenVideo {
  std::unique_ptr<AVFormatContext, FormatCloser> format;
  AVStream* stream = nullptr;
};

std::optional<OpenVideo> Open(const std::filesystem::path& file, std::string* error) {
  AVFormatContext* raw = nullptr;
  // On failure FFmpeg frees the context itself and leaves raw null, so this return has nothing to
  // close.
  if (int code = avformat_open_input(&raw, file.c_str(), nullptr, nullptr); code < 0) {
    SetError(error, "cannot open " + file.string() + ": " + AvText(code));
    return std::nullopt;
  }
  // Ownership is taken before the next checks, so their error returns close the input.
  OpenVideo video{std::unique_ptr<AVFormatContext, FormatCloser>(raw), nullptr};
  if (int code = avformat_find_stream_info(raw, nullptr); code < 0) {
    SetError(error, "no stream information in " + file.string() + ": " + AvText(code));
    return std::nullopt;
  }
  int index = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (index < 0) {
    SetError(error, "no video stream in " + file.string());
    return std::nullopt;
  }
  video.stream = raw->streams[index];
  return video;
}

}  // namespace

// The smaller of the two ratios wins: 1920 x 1080 in a 256 x 256 box has ratios 0.133 and 0.237,
// giving 256 x 144. A very thin picture such as 4000 x 1 would round to zero rows, so a side is
// held to at least 1.
std::pair<int, int> FitInside(int width, int height, int maxWidth, int maxHeight) {
  if (width <= 0 || height <= 0) return {width, height};
  double scale = 1.0;
  if (maxWidth > 0) scale = std::min(scale, static_cast<double>(maxWidth) / width);
  if (maxHeight > 0) scale = std::min(scale, static_cast<double>(maxHeight) / height);
  if (scale >= 1.0) return {width, height};
  return {std::max(1, static_cast<int>(std::lround(width * scale))), std::max(1, static_cast<int>(std::lround(height * scale)))};
}

std::optional<VideoProbe> ProbeVideo(const std::filesystem::path& file, std::string* error) {
  auto video = Open(file, error);
  if (!video) return std::nullopt;
  VideoProbe probe;
  probe.width = video->stream->codecpar->width;
  probe.height = video->stream->codecpar->height;
  // The stream counts its length in its own time base: 90000 ticks of 1/90000 s become 1000 ms.
  // The container's length, in microseconds, is the fallback; with neither known, durationMs stays
  // 0.
  if (video->stream->duration != AV_NOPTS_VALUE)
    probe.durationMs = av_rescale_q(video->stream->duration, video->stream->time_base, AVRational{1, 1000});
  else if (video->format->duration != AV_NOPTS_VALUE)
    probe.durationMs = video->format->duration / (AV_TIME_BASE / 1000);
  if (probe.width <= 0 || probe.height <= 0) {
    SetError(error, "the video of " + file.string() + " has no size");
    return std::nullopt;
  }
  return probe;
}

std::optional<imaging::Image> FirstVideoFrame(const std::filesystem::path& file, int maxWidth, int maxHeight,
                                              std::string* error) {
  auto video = Open(file, error);
  if (!video) return std::nullopt;
  const AVCodec* codec = avcodec_find_decoder(video->stream->codecpar->codec_id);
  if (!codec) {
    SetError(error, "no decoder for the video of " + file.string());
    return std::nullopt;
  }
  std::unique_ptr<AVCodecContext, CodecFreer> context(avcodec_alloc_context3(codec));
  if (!context || avcodec_parameters_to_context(context.get(), video->stream->codecpar) < 0 ||
      avcodec_open2(context.get(), codec, nullptr) < 0) {
    SetError(error, "cannot open the decoder of " + file.string());
    return std::nullopt;
  }
  std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
  std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
  bool decoded = false;
  bool draining = false;
  // A decoder may need several packets before it gives a frame, so reading and receiving alternate
  // until one arrives.
  while (!decoded) {
    if (!draining) {
      int read = av_read_frame(video->format.get(), packet.get());
      if (read < 0) {
        draining = true;
        // A null packet tells the decoder that input has ended, so it gives out the frames it
        // still holds. Short files may yield their first frame only here.
        avcodec_send_packet(context.get(), nullptr);
      } else {
        if (packet->stream_index == video->stream->index) avcodec_send_packet(context.get(), packet.get());
        // av_read_frame hands over a new reference for each packet, whichever stream it is from,
        // so it is dropped here before the packet is reused.
        av_packet_unref(packet.get());
      }
    }
    int received = avcodec_receive_frame(context.get(), frame.get());
    if (received == 0) {
      decoded = true;
    } else if (received == AVERROR_EOF || (draining && received == AVERROR(EAGAIN))) {
      break;
    } else if (received != AVERROR(EAGAIN)) {
      SetError(error, "cannot decode " + file.string() + ": " + AvText(received));
      return std::nullopt;
    }
  }
  if (!decoded || frame->width <= 0 || frame->height <= 0) {
    SetError(error, "no frame in " + file.string());
    return std::nullopt;
  }
  auto [width, height] = FitInside(frame->width, frame->height, maxWidth, maxHeight);
  // Needed even when the size stays the same, because decoders usually give YUV and the caller
  // expects RGBA.
  SwsContext* scaler = sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), width,
                                      height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!scaler) {
    SetError(error, "cannot convert the frame of " + file.string());
    return std::nullopt;
  }
  imaging::Image image;
  image.width = width;
  image.height = height;
  image.channels = 4;
  image.pixels.resize(image.Stride() * static_cast<std::size_t>(height));
  // RGBA is packed into a single plane, so the other three stay empty.
  std::uint8_t* planes[4] = {image.pixels.data(), nullptr, nullptr, nullptr};
  int strides[4] = {static_cast<int>(image.Stride()), 0, 0, 0};
  sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
  sws_freeContext(scaler);
  return image;
}

}  // namespace phone
