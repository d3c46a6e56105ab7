#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace vendor {

// Writes pictures as H.264 (libx264) in an MP4 file: into "<file>.part" while recording, renamed
// to the file when it closes, so an interrupted recording never leaves a half file under the name.
class Mp4Recorder {
public:
    Mp4Recorder();
    ~Mp4Recorder();
    Mp4Recorder(const Mp4Recorder&) = delete;
    Mp4Recorder& operator=(const Mp4Recorder&) = delete;

    // Odd sizes lose their last column or row (the encoder's colour planes need even sizes).
    bool Open(const std::filesystem::path& file, int width, int height, int framesPerSecond, std::string* error);
    // One picture of the opened size, RGBA rows from the bottom.
    bool Write(const std::uint8_t* rgba, int width, int height, std::string* error);
    // Flushes the encoder and finishes the file; false when nothing could be written.
    bool Close(std::string* error);
    bool isOpen() const;
    int framesWritten() const;

private:
    struct Encoder;
    std::unique_ptr<Encoder> m_Encoder;
};

}  // namespace vendor
