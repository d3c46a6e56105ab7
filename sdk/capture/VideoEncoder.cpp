#include "sdk/capture/VideoEncoder.h"

#include "engine/render/GL.h"
#include "engine/render/RenderTexture.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

VideoEncoder::VideoEncoder() : mNativeEncoder(&NativeEncoder::GetInstance()) { mNativeEncoder->Register(this); }

VideoEncoder::~VideoEncoder() { Release(); }

void VideoEncoder::Config(const CameraParameters& parameters) {
    EncodeConfig = NativeEncodeConfig(parameters, "");
    m_Projection = parameters.mediaProjection;
    androidMediaProjection = m_Projection ? m_Projection.Ref().get() : nullptr;
}

void VideoEncoder::AdjustVolume(NativeEncoder::RecorderIndex index, float factor) {
    if (mNativeEncoder) mNativeEncoder->AdjustVolume(index, factor);
}

void VideoEncoder::Start() {
    if (m_IsStarted || !mNativeEncoder) return;
    ZVDebugger::Info("[VideoEncoder] Start");
    const std::string json = EncodeConfig.ToString();
    ZVDebugger::Info("[VideoEncoder] Config {0}", json);
    mNativeEncoder->SetConfigration(EncodeConfig, androidMediaProjection);
    // The answer goes to this start's own state, so a later start cannot be told an older one.
    auto state = std::make_shared<std::atomic<int>>(static_cast<int>(StartState::Pending));
    m_StartResult = state;
    engine::GL::IssuePluginEvent(
        [state](int eventId) {
            if (eventId != STARTENCODEEVENT) return;
            const bool started = NativeEncoder::GetInstance().Start();
            state->store(static_cast<int>(started ? StartState::Started : StartState::Failed));
        },
        STARTENCODEEVENT);
    m_IsStarted = true;
}

void VideoEncoder::Commit(const engine::Ref<engine::RenderTexture>& texture, std::uint64_t timeStamp) {
    if (!m_IsStarted || !mNativeEncoder) return;
    // The blend texture lives as long as the context: its pointer is read once.
    if (m_TexPtr == 0 && texture) m_TexPtr = texture->GetNativeTexturePtr();
    if (m_TexPtr) mNativeEncoder->UpdateSurface(m_TexPtr, timeStamp);
}

void VideoEncoder::Stop() {
    if (!m_IsStarted) return;
    ZVDebugger::Info("[VideoEncoder] Stop");
    // A start still on its way to the render thread must land before the stop.
    if (startState() == StartState::Pending) {
        engine::GL::Flush();
        engine::GL::WaitForRenderThread();
    }
    if (mNativeEncoder) mNativeEncoder->Stop();
    m_StartResult = std::make_shared<std::atomic<int>>(static_cast<int>(StartState::Idle));
    m_IsStarted = false;
}

void VideoEncoder::Release() {
    if (m_Released) return;
    m_Released = true;
    ZVDebugger::Info("[VideoEncoder] Release...");
    if (!mNativeEncoder) return;
    mNativeEncoder->UnRegister(this);
    mNativeEncoder->Destroy();
    mNativeEncoder = nullptr;
}

}  // namespace dirudu
