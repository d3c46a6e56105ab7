#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/video/VideoError.h"

namespace engine::video_detail {

struct MediaInfo {
    int width = 0;
    int height = 0;
    double duration = 0.0;   // seconds; 0 when the container does not say
    double frameRate = 0.0;  // frames per second
    std::uint64_t frameCount = 0;
    bool hasAudio = false;
};

// A decoded picture: RGBA32 rows from the bottom up (as textures hold them), its start time
// and how long it shows.
struct DecodedFrame {
    double time = 0.0;
    double duration = 0.0;
    std::vector<std::uint8_t> rgba;
};

// Reads a video file or URL (file paths, file:// and http(s):// URLs) with FFmpeg and decodes
// it frame by frame, on whatever thread calls it. Audio met on the way is resampled to the
// mixer's format (stereo float at 48 kHz) and handed to the audio sink with its start time.
class VideoDecoder {
public:
    struct Options {
        // Decoder threads: 0 lets FFmpeg choose, 1 keeps decoding on the calling thread.
        int threads = 0;
        bool decodeAudio = true;
        // Blocking reads give up when this turns true (another thread stops the decoder).
        const std::atomic<bool>* interrupt = nullptr;
        // Network reads and connects give up after this long.
        double networkTimeoutSeconds = 15.0;
    };
    enum class Result { Frame, EndOfStream, Error };
    using AudioSink = std::function<void(std::span<const float> interleavedStereo, double time)>;

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    bool Open(const std::string& url, const Options& options);
    const MediaInfo& info() const { return m_Info; }

    // The next picture in display order.
    Result NextFrame(DecodedFrame& frame);
    // Positions the decoder so that the next frame is the one showing at `seconds` (the first
    // frame for times before it); audio before that time is dropped.
    bool Seek(double seconds);

    void SetAudioSink(AudioSink sink) { m_AudioSink = std::move(sink); }

    VideoError errorCode() const { return m_ErrorCode; }
    const std::string& error() const { return m_Error; }

private:
    struct Impl;

    bool Fail(VideoError code, std::string message);
    bool ReceiveAudio();
    bool Convert(DecodedFrame& out);

    std::unique_ptr<Impl> m_Impl;
    MediaInfo m_Info;
    AudioSink m_AudioSink;
    VideoError m_ErrorCode = VideoError::None;
    std::string m_Error;
};

}  // namespace engine::video_detail
