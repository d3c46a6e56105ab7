#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vendor {
class RtcEngine;
}

namespace dirudu {

class ZVStreamAudioPlayer;

// The owner's playback of the other users' sound: every 20 ms on its own thread
// "AgoraExternalAudioPlayer" the elapsed time's sound is pulled from the channel and written to
// the phone's audio track. The engine and the player must outlive the thread: Stop joins it.
class AgoraAudioPlayback {
public:
    static constexpr const char* ThreadName = "AgoraExternalAudioPlayer";
    static constexpr int kSampleRate = 16000;
    static constexpr int kStepMs = 20;
    // A pull that failed is made up for by the next, but never beyond this much sound.
    static constexpr double kMaxPullSeconds = 0.2;

    AgoraAudioPlayback(vendor::RtcEngine* rtc, std::shared_ptr<ZVStreamAudioPlayer> player);
    ~AgoraAudioPlayback();
    AgoraAudioPlayback(const AgoraAudioPlayback&) = delete;
    AgoraAudioPlayback& operator=(const AgoraAudioPlayback&) = delete;

    void Start();
    // Tells the loop to end and waits until it has.
    void Stop();
    bool Running() const { return m_Running; }

    // 16-bit mono PCM for deltaTime seconds of sound: the SDK's result (-1 when deltaTime is not
    // positive) and the bytes.
    static int PullAudioFrame(vendor::RtcEngine* rtc, double deltaTime, std::vector<std::uint8_t>& buffer);

    // The loop's steps, on whatever thread runs them: Begin plays the track from `now` (seconds),
    // Step pulls and writes what passed since the last good pull; false once the loop must end.
    bool Begin(double now);
    bool Step(double now);
    void End();

private:
    void Loop();

    vendor::RtcEngine* const m_Rtc;
    const std::shared_ptr<ZVStreamAudioPlayer> m_Player;
    double m_T0 = 0.0;
    std::thread m_Thread;
    std::atomic<bool> m_Stop{false};
    std::atomic<bool> m_Running{false};
    std::mutex m_WakeLock;
    std::condition_variable m_Wake;
};

}  // namespace dirudu
