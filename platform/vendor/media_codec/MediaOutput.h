#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace vendor::media_codec {

struct EncodeSettings {
    int width = 0;
    int height = 0;
    int bitRate = 0;
    int fps = 30;
    int codecType = 0;  // 0 MP4 file, 1 RTMP, 2 RTP
    std::string outPutPath;
    bool addMicphoneAudio = false;
    bool addInternalAudio = false;
    int audioSampleRate = 16000;
    int audioBitRate = 128000;

    bool hasAudio() const { return addMicphoneAudio || addInternalAudio; }
    bool hasPicture() const { return width > 0 && height > 0; }
    // From the configuration JSON; false with the reason for text that is not a usable one.
    static bool Parse(const std::string& json, EncodeSettings& out, std::string& error);
};

// One recording's encoders and muxers: H.264 through libx264 ("ultrafast", "zerolatency") and,
// with sound, AAC; an MP4 file (written under "<file>.part", renamed when finished), an FLV
// stream to an "rtmp://" address, or RTP to an "rtp://host:port" address, the sound on port + 2.
// Encoder thread only.
class MediaOutput {
public:
    MediaOutput();
    ~MediaOutput();
    MediaOutput(const MediaOutput&) = delete;
    MediaOutput& operator=(const MediaOutput&) = delete;

    bool Open(const EncodeSettings& settings, std::string& error);
    // One picture, RGBA rows from the bottom, of any size (scaled to the configured one), at a
    // time in microseconds from the recording's start.
    bool WriteVideo(const std::uint8_t* rgba, int width, int height, std::int64_t microseconds, std::string& error);
    // Mono float samples at the configured rate, in order.
    bool WriteAudio(const float* samples, int count, std::string& error);
    // Flushes both encoders and finishes the outputs.
    bool Finish(std::string& error);

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace vendor::media_codec
