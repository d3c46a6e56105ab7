/*
 * Starts and stops audio recording across two threads. Start lists the encoder with its callback
 * and a shared state, then issues a plugin event; the render thread's handler starts a recorder
 * for each listed entry, stores the answer in that state and empties the list. Stop withdraws an
 * entry that is still listed and stops the recorder by id.
 */
#include "sdk/capture/AudioEncoder.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/render/GL.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {

// An encoder whose native recorder the render thread is still to start.
struct InactiveEncoder {
    int id = 0;
    NativeEncoder::AudioDataCallBack callback;
    std::shared_ptr<std::atomic<int>> state;
};

// gInactiveAudioEncoders and its lock, shared by the main thread (start, stop) and the render
// thread (the start event).
std::mutex& InactiveLock() {
    static std::mutex s_Lock;
    return s_Lock;
}

std::vector<InactiveEncoder>& gInactiveAudioEncoders() {
    static std::vector<InactiveEncoder> s_List;
    return s_List;
}

std::atomic<int> s_NextId{1};

// The render thread's event: every listed encoder's recorder starts, and the list empties.
void RenderThreadHandle(int eventId) {
    if (eventId != AudioEncoder::STARTENCODEEVENT) return;
    // Held while the recorders start, so a Stop on the main thread either removes its entry
    // beforehand or finds the start already answered.
    std::lock_guard lock(InactiveLock());
    for (InactiveEncoder& entry : gInactiveAudioEncoders()) {
        const bool started = NativeEncoder::GetInstance().StartAudioRecorder(entry.id, entry.callback);
        entry.state->store(static_cast<int>(started ? AudioEncoder::StartState::Started : AudioEncoder::StartState::Failed));
    }
    // One event serves the whole list: if two encoders start before it runs, the second event
    // finds nothing to do.
    gInactiveAudioEncoders().clear();
}

}  // namespace

AudioEncoder::AudioEncoder() : mNativeEncoder(&NativeEncoder::GetInstance()), m_Id(s_NextId++) {
    mNativeEncoder->Register(this);
}

AudioEncoder::~AudioEncoder() { Release(); }

void AudioEncoder::Config(const CameraParameters& parameters) {
    // Reaches the native encoder only in Start, so a change while started waits for the next one.
    EncodeConfig = NativeEncodeConfig(parameters, "");
    m_Projection = parameters.mediaProjection;
    androidMediaProjection = m_Projection ? m_Projection.Ref().get() : nullptr;
}

void AudioEncoder::AdjustVolume(NativeEncoder::RecorderIndex index, float factor) {
    if (mNativeEncoder) mNativeEncoder->AdjustVolume(index, factor);
}

void AudioEncoder::Start(NativeEncoder::AudioDataCallBack callback) {
    if (m_IsStarted || !mNativeEncoder) return;
    ZVDebugger::Info("[AudioEncoder] Start");
    ZVDebugger::Info("[AudioEncoder] Config {0}", EncodeConfig.ToString());
    auto state = std::make_shared<std::atomic<int>>(static_cast<int>(StartState::Pending));
    m_StartResult = state;
    {
        std::lock_guard lock(InactiveLock());
        // Listed before the event is issued; otherwise the handler could run on an empty list and
        // leave the state Pending.
        gInactiveAudioEncoders().push_back({m_Id, std::move(callback), state});
    }
    mNativeEncoder->SetConfigration(EncodeConfig, androidMediaProjection);
    engine::GL::IssuePluginEvent(&RenderThreadHandle, STARTENCODEEVENT);
    m_IsStarted = true;
}

void AudioEncoder::Stop() {
    if (!m_IsStarted) return;
    ZVDebugger::Info("[AudioEncoder] Stop");
    {
        std::lock_guard lock(InactiveLock());
        std::erase_if(gInactiveAudioEncoders(), [this](const InactiveEncoder& entry) { return entry.id == m_Id; });
    }
    if (mNativeEncoder) mNativeEncoder->StopAudioRecorder(m_Id);
    // A start the render thread has not answered yet is withdrawn: it reads Idle from now on.
    int pending = static_cast<int>(StartState::Pending);
    // Changes only a Pending state, so a token handed out earlier keeps an answer of Started or
    // Failed, while startState reads the new Idle one.
    m_StartResult->compare_exchange_strong(pending, static_cast<int>(StartState::Idle));
    m_StartResult = std::make_shared<std::atomic<int>>(static_cast<int>(StartState::Idle));
    m_IsStarted = false;
}

void AudioEncoder::Release() {
    if (m_Released) return;
    // Set first, so the destructor does nothing more after an explicit Release.
    m_Released = true;
    ZVDebugger::Info("[AudioEncoder] Release...");
    Stop();
    if (!mNativeEncoder) return;
    mNativeEncoder->UnRegister(this);
    mNativeEncoder->Destroy();
    mNativeEncoder = nullptr;
}

}  // namespace dirudu
