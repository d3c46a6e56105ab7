#pragma once

#include <atomic>
#include <memory>

#include "sdk/capture/IEncoder.h"
#include "sdk/capture/NativeEncodeConfig.h"
#include "sdk/capture/NativeEncoder.h"

namespace dirudu {

// The audio capture's encoder: configures the shared native encoder and starts its audio-only
// recorder on the render thread (event STARTENCODEEVENT), which then hands every recorded block to
// the caller's callback on the recorder's thread. The native recorder runs while any audio encoder
// is started. The render thread's answer is kept, so a start that failed there does not read as
// running.
class AudioEncoder : public IEncoderBase {
public:
    static constexpr int STARTENCODEEVENT = 8193;
    static constexpr int STOPENCODEEVENT = 8194;
    enum class StartState { Idle = 0, Pending = 1, Started = 2, Failed = 3 };

    // Takes the shared native encoder and registers with it.
    AudioEncoder();
    ~AudioEncoder() override;

    // A configuration of the parameters without output path, and their screen-capture grant.
    void Config(const CameraParameters& parameters);
    void AdjustVolume(NativeEncoder::RecorderIndex index, float factor);
    // Unless started: configures the native encoder and asks the render thread to start the
    // recorder for the callback.
    void Start(NativeEncoder::AudioDataCallBack callback);
    // When started: takes back the start that has not run yet, or the callback from the recorder.
    void Stop();
    // Stops, unregisters and lets the native encoder go when it was the last.
    void Release();

    // The state of the latest start: the render thread's answer to it, or Idle once it was stopped.
    using StartToken = std::shared_ptr<const std::atomic<int>>;
    StartToken startToken() const { return m_StartResult; }
    static StartState StateOf(const StartToken& token) { return static_cast<StartState>(token->load()); }
    StartState startState() const { return StateOf(m_StartResult); }
    bool isStarted() const { return m_IsStarted; }

    NativeEncodeConfig EncodeConfig;

private:
    NativeEncoder* mNativeEncoder = nullptr;
    const int m_Id;
    phone::JavaObject m_Projection;
    void* androidMediaProjection = nullptr;
    bool m_IsStarted = false;
    bool m_Released = false;
    std::shared_ptr<std::atomic<int>> m_StartResult = std::make_shared<std::atomic<int>>(0);
};

}  // namespace dirudu
