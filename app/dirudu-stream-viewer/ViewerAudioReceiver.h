#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/dirudu-stream-viewer/StreamViewerOptions.h"

namespace dirudu {

// Receives the glasses' sound by RTP two ports above the video (AAC, mono, at the rate the
// glasses record, in RFC 3640's high bit-rate mode) and decodes it on a thread of its own; a new
// stream (another session, or a jump in sequence or time stamp) starts the decoder afresh.
// Headless, it writes the sound of the run as a WAV file (under "<name>.part" until it is finished,
// never over an earlier file); otherwise the program plays what it takes. Any thread.
class ViewerAudioReceiver {
public:
    // The glasses record 16 kHz mono.
    static constexpr int SampleRate = 16000;

    // The sockets, when given (both, bound to port and the one above), are its to use and close.
    ViewerAudioReceiver(const StreamViewerOptions& options, int port, int rtpSocket = -1, int rtcpSocket = -1);
    ~ViewerAudioReceiver();
    ViewerAudioReceiver(const ViewerAudioReceiver&) = delete;
    ViewerAudioReceiver& operator=(const ViewerAudioReceiver&) = delete;

    bool Start(std::string& error);
    // Ends the receiving and finishes the WAV file.
    void Stop();

    int RtpPort() const { return m_Port; }
    std::int64_t SamplesDecoded() const { return m_Samples.load(); }
    // The streams begun so far.
    int Streams() const { return m_Streams.load(); }
    // The loudest sample decoded so far, 0 to 1.
    float Peak() const;
    // Moves the samples decoded since the last call (at most a second of them) into samples.
    void TakeSamples(std::vector<float>& samples);
    // The WAV written (headless), once Stop has finished it; empty before or without one.
    std::filesystem::path RecordingFile() const;

private:
    void Run();

    StreamViewerOptions m_Options;
    int m_Port = 0;
    int m_Socket = -1, m_RtcpSocket = -1;
    std::atomic<bool> m_Stopping{false};
    std::atomic<std::int64_t> m_Samples{0};
    std::atomic<int> m_Streams{0};
    std::thread m_Thread;

    mutable std::mutex m_Lock;
    float m_Peak = 0.0f;                // under m_Lock
    std::deque<float> m_Pending;        // under m_Lock
    std::filesystem::path m_Recording;  // under m_Lock
};

}  // namespace dirudu
