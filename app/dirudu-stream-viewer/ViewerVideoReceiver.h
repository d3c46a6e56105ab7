#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/dirudu-stream-viewer/RtpSdpFile.h"
#include "app/dirudu-stream-viewer/StreamViewerOptions.h"

namespace dirudu {

// Receives the glasses' H.264 video by RTP on the viewer's port (through libavformat, from an SDP
// of its own) and decodes it on a thread of its own. Headless, it writes every Nth picture as a
// PNG and the stream as an MP4 (under "<name>.part" until it is finished, never over an earlier
// file); otherwise the program shows the latest picture. Any thread.
class ViewerVideoReceiver {
public:
    explicit ViewerVideoReceiver(const StreamViewerOptions& options);
    ~ViewerVideoReceiver();
    ViewerVideoReceiver(const ViewerVideoReceiver&) = delete;
    ViewerVideoReceiver& operator=(const ViewerVideoReceiver&) = delete;

    // Takes the port (a free even one, with the sound's two above it free too, when the options ask
    // for 0) and starts receiving.
    bool Start(std::string& error);
    // Ends the receiving and finishes the MP4.
    void Stop();

    int RtpPort() const { return m_Port; }
    int FramesDecoded() const { return m_Frames.load(); }
    // The latest picture, RGBA rows from the top; false before the first.
    bool LatestFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) const;
    // The MP4 written (headless), once Stop has finished it; empty before or without one.
    std::filesystem::path RecordingFile() const;
    std::vector<std::filesystem::path> PngFiles() const;

private:
    void Run();
    // One listening of the input: false when it gave up before any video came.
    bool ReceiveOnce();

    StreamViewerOptions m_Options;
    int m_Port = 0;
    RtpSdpFile m_SdpFile;
    std::atomic<bool> m_Stopping{false};
    std::atomic<int> m_Frames{0};
    std::thread m_Thread;

    mutable std::mutex m_Lock;
    std::vector<std::uint8_t> m_Latest;  // under m_Lock
    int m_Width = 0, m_Height = 0;       // under m_Lock
    std::filesystem::path m_Recording;   // under m_Lock
    std::vector<std::filesystem::path> m_Pngs;  // under m_Lock
};

}  // namespace dirudu
