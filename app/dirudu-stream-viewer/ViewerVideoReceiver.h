#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/dirudu-stream-viewer/RtpH264.h"
#include "app/dirudu-stream-viewer/StreamViewerOptions.h"

namespace dirudu {

// Receives the glasses' H.264 video by RTP on the viewer's port and decodes it. One thread drains
// the socket and puts the pictures' packets together, another decodes them, so a slow decode on a
// busy machine loses no packets. The decoder waits for parameter sets and a key frame however long
// they take; a new stream (another session, or a jump in sequence or time stamp) starts afresh.
// Headless, it writes every Nth picture as a PNG and each stream as an MP4 (under "<name>.part"
// until it is finished, never over an earlier file); otherwise the program shows the latest
// picture. Any thread.
class ViewerVideoReceiver {
public:
    explicit ViewerVideoReceiver(const StreamViewerOptions& options);
    ~ViewerVideoReceiver();
    ViewerVideoReceiver(const ViewerVideoReceiver&) = delete;
    ViewerVideoReceiver& operator=(const ViewerVideoReceiver&) = delete;

    // Takes the port (when the options ask for 0, an even one the system picks, bound with the
    // three above it: its RTCP and the sound's pair) and starts receiving.
    bool Start(std::string& error);
    // Hands over the sound's pair bound at the start, once; false when there is none (a port the
    // options named: the sound receiver binds its own).
    bool TakeSoundSockets(int& rtp, int& rtcp);
    // Ends the receiving and finishes the MP4.
    void Stop();

    int RtpPort() const { return m_Port; }
    int FramesDecoded() const { return m_Frames.load(); }
    // Until FramesDecoded reaches count (true) or the limit passes.
    bool WaitForFrames(int count, std::chrono::milliseconds limit) const;
    // The streams begun so far.
    int Streams() const { return m_Streams.load(); }
    // RTP packets taken from the socket so far.
    std::int64_t PacketsReceived() const { return m_Packets.load(); }
    // The latest picture, RGBA rows from the top; false before the first.
    bool LatestFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) const;
    // The latest MP4 written (headless), once its stream ended or Stop has finished it; empty before
    // or without one.
    std::filesystem::path RecordingFile() const;
    std::vector<std::filesystem::path> PngFiles() const;

private:
    struct Decoding;
    void Receive();
    void Decode();
    void Decoded(Decoding& d, const H264AccessUnit& unit);
    void Record(Decoding& d, const H264AccessUnit& unit);
    void FinishRecording(Decoding& d);
    bool BindFourPorts();

    StreamViewerOptions m_Options;
    int m_Port = 0;
    int m_Socket = -1, m_RtcpSocket = -1;
    int m_SoundSockets[2] = {-1, -1};  // until the sound receiver takes them
    std::atomic<bool> m_Stopping{false};
    std::atomic<int> m_Frames{0};
    std::atomic<int> m_Streams{0};
    std::atomic<std::int64_t> m_Packets{0};
    std::thread m_Receiver, m_Decoder;

    // The receiver's finished access units, waiting for the decoder.
    std::mutex m_QueueLock;
    std::condition_variable m_QueueReady;
    std::deque<H264AccessUnit> m_Queue;  // under m_QueueLock
    std::size_t m_QueuedBytes = 0;       // under m_QueueLock
    bool m_Received = false;             // under m_QueueLock: the receiver has ended

    mutable std::mutex m_Lock;
    mutable std::condition_variable m_FrameDecoded;
    std::vector<std::uint8_t> m_Latest;  // under m_Lock
    int m_Width = 0, m_Height = 0;       // under m_Lock
    std::filesystem::path m_Recording;   // under m_Lock
    std::vector<std::filesystem::path> m_Pngs;  // under m_Lock
};

}  // namespace dirudu
