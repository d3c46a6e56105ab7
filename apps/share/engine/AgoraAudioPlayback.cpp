/*
 * Plays remote sound by measuring the time since the last good pull, pulling that much PCM and
 * writing it to the player. Start runs Loop on a new thread, which calls Begin once, Step about
 * every 20 ms and End on the way out. Errors thrown by the player or the pull are caught in these
 * steps, since an exception leaving the thread would end the program.
 */
#include "apps/share/engine/AgoraAudioPlayback.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "apps/share/engine/ZVStreamAudioPlayer.h"
#include "phone/JavaVM.h"
#include "sdk/core/ZVDebugger.h"
#include "vendor/rtc/RtcEngine.h"

#if defined(__linux__)
#include <pthread.h>
#endif

namespace dirudu {
namespace {

double SecondsNow() {
    using namespace std::chrono;
    // A steady clock does not jump when the system time is set, so the spans measured from it stay
    // usable.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

AgoraAudioPlayback::AgoraAudioPlayback(vendor::RtcEngine* rtc, std::shared_ptr<ZVStreamAudioPlayer> player)
    : m_Rtc(rtc), m_Player(std::move(player)) {}

AgoraAudioPlayback::~AgoraAudioPlayback() { Stop(); }

void AgoraAudioPlayback::Start() {
    // Assigning to a std::thread that is still joinable ends the program, so an earlier run is
    // joined first.
    Stop();
    m_Stop = false;
    m_Running = true;
    m_Thread = std::thread([this] { Loop(); });
}

void AgoraAudioPlayback::Stop() {
    {
        // The flag changes under the lock the loop waits with; otherwise the notification could
        // fall between its check and its sleep and be missed.
        std::lock_guard lock(m_WakeLock);
        m_Stop = true;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable()) m_Thread.join();
    m_Running = false;
}

int AgoraAudioPlayback::PullAudioFrame(vendor::RtcEngine* rtc, double deltaTime, std::vector<std::uint8_t>& buffer) {
    buffer.clear();
    if (deltaTime <= 0.0) return -1;
    if (!rtc) throw std::runtime_error("no SDK engine");
    // Rounded: 20 ms of a clock in doubles may read 19.99... and must still give 320 samples.
    const int samples = static_cast<int>(std::lround(deltaTime * kSampleRate));
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(samples));
    const int result = rtc->PullAudioFrame(pcm.data(), samples);
    if (result < 0) return result;
    buffer.resize(pcm.size() * 2);
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const auto value = static_cast<std::uint16_t>(pcm[i]);
        // Low byte first: the sample 0x1234 is stored as 0x34, 0x12, and 320 samples become 640
        // bytes.
        buffer[2 * i] = static_cast<std::uint8_t>(value & 0xFF);
        buffer[2 * i + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    return result;
}

bool AgoraAudioPlayback::Begin(double now) {
    m_T0 = now;
    try {
        if (m_Player) m_Player->Play();
        return true;
    } catch (const std::exception& error) {
        ZVDebugger::Error("[share] FlushAudioPlayerFrame exception: {0}", error.what());
        return false;
    }
}

bool AgoraAudioPlayback::Step(double now) {
    try {
        if (!m_Player) throw std::runtime_error("no audio player");
        // After failed pulls the next one makes up for the gap, but a long outage is not replayed.
        const double span = std::min(now - m_T0, kMaxPullSeconds);
        std::vector<std::uint8_t> buffer;
        const int result = PullAudioFrame(m_Rtc, span, buffer);
        if (result < 0 || buffer.empty()) {
            // m_T0 stays put on a failure, so a pull 40 ms after the last good one asks for 640
            // samples. Past 0.2 s it is moved up, which caps the request at 3200.
            if (now - m_T0 > kMaxPullSeconds) m_T0 = now - kMaxPullSeconds;
            return true;
        }
        m_T0 = now;
        m_Player->Write(buffer, static_cast<int>(buffer.size()));
        return true;
    } catch (const std::exception& error) {
        ZVDebugger::Error("[share] FlushAudioPlayerFrame exception: {0}", error.what());
        return false;
    }
}

void AgoraAudioPlayback::End() {
    try {
        if (m_Player) m_Player->Stop();
    } catch (const std::exception& error) {
        ZVDebugger::Error("[share] FlushAudioPlayerFrame exception: {0}", error.what());
    }
}

void AgoraAudioPlayback::Loop() {
#if defined(__linux__)
    pthread_setname_np(pthread_self(), "AgoraExtAudio");  // the name's first 15 characters
#endif
    phone::JavaVM::AttachCurrentThread();
    if (Begin(SecondsNow())) {
        for (;;) {
            std::unique_lock lock(m_WakeLock);
            if (m_Wake.wait_for(lock, std::chrono::milliseconds(kStepMs), [this] { return m_Stop.load(); })) break;
            // Released before the pull and the write, so Stop can set its flag while a step is
            // running.
            lock.unlock();
            if (!Step(SecondsNow())) break;
        }
    }
    End();
    phone::JavaVM::DetachCurrentThread();
    m_Running = false;
}

}  // namespace dirudu
