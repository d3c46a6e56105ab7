#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "sdk/capture/IEncoder.h"
#include "sdk/capture/NativeEncodeConfig.h"
#include "sdk/capture/NativeEncoder.h"

namespace dirudu {

// The video capture's encoder: hands each committed frame's texture to the shared native encoder,
// which it starts on the render thread. The render thread's answer is kept, so a recording whose
// native start failed does not read as running.
class VideoEncoder : public IEncoder {
public:
    static constexpr int STARTENCODEEVENT = 4097;
    static constexpr int STOPENCODEEVENT = 4098;
    enum class StartState { Idle = 0, Pending = 1, Started = 2, Failed = 3 };

    VideoEncoder();
    ~VideoEncoder() override;

    void Config(const CameraParameters& parameters) override;
    void Commit(const engine::Ref<engine::RenderTexture>& texture, std::uint64_t timeStamp) override;
    void Start() override;
    void Stop() override;
    void Release() override;
    void AdjustVolume(NativeEncoder::RecorderIndex index, float factor);

    // What the render thread answered to the last Start; Idle before one and after Stop.
    StartState startState() const { return static_cast<StartState>(m_StartResult->load()); }
    bool isStarted() const { return m_IsStarted; }

    NativeEncodeConfig EncodeConfig;

private:
    NativeEncoder* mNativeEncoder = nullptr;
    phone::JavaObject m_Projection;
    void* androidMediaProjection = nullptr;
    std::uintptr_t m_TexPtr = 0;
    bool m_IsStarted = false;
    bool m_Released = false;
    std::shared_ptr<std::atomic<int>> m_StartResult = std::make_shared<std::atomic<int>>(0);
};

}  // namespace dirudu
