#pragma once

// Writes small media files for the audio and video tests with FFmpeg's encoders, so each test
// knows exactly what its file holds.

#include <string>

namespace engine::mediatest {

struct ClipSettings {
    int width = 160;
    int height = 96;
    int fps = 25;
    int frames = 25;
    int keyframeInterval = 10;
    bool audio = false;
    // Frames whose top half spells the frame number in eight black and white blocks (fast to
    // encode, exact to read back); otherwise moving detailed pictures that cost what real video
    // costs to decode.
    bool numbered = true;
    const char* preset = "ultrafast";
};

// H.264 in MP4 (with AAC audio when asked), the index at the front so it streams over HTTP.
bool WriteVideo(const std::string& path, const ClipSettings& clip, std::string* error = nullptr);

// The frame number spelled by a numbered frame, read from RGBA pixels whose row 0 is the
// bottom row; -1 when a block is neither black nor white.
int ReadFrameNumber(const unsigned char* rgba, int width, int height);

// A sine tone as a 16-bit PCM WAV file.
bool WriteWav(const std::string& path, double seconds, int sampleRate, int channels, double frequency = 440.0);
// A sine tone encoded with "libvorbis" into Ogg or "libmp3lame" into MP3.
bool WriteEncodedAudio(const std::string& path, const char* encoder, double seconds, int sampleRate,
                       std::string* error = nullptr);

// A fresh folder under the temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string Path(const std::string& name) const { return m_Path + "/" + name; }
    const std::string& path() const { return m_Path; }

private:
    std::string m_Path;
};

}  // namespace engine::mediatest
