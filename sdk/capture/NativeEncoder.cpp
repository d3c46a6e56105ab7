#include "sdk/capture/NativeEncoder.h"

#include <algorithm>

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/errors/NativeErrorListener.h"
#include "vendor/media_codec/MediaCodec.h"

namespace dirudu {

namespace {

std::mutex s_InstanceMutex;
std::unique_ptr<NativeEncoder> gInstance;

void Check(std::int32_t result, const char* tag) {
    NativeErrorListener::Check(static_cast<NativeResult>(result), "NativeEncoder", tag, false);
}

}  // namespace

NativeEncoder::NativeEncoder() { Check(HWEncoderCreate(&m_EncodeHandle), "HWEncoderCreate"); }

NativeEncoder& NativeEncoder::GetInstance() {
    std::lock_guard lock(s_InstanceMutex);
    if (!gInstance) gInstance.reset(new NativeEncoder());
    return *gInstance;
}

bool NativeEncoder::HasInstance() {
    std::lock_guard lock(s_InstanceMutex);
    return gInstance != nullptr;
}

bool NativeEncoder::Start() {
    std::lock_guard lock(m_Mutex);
    if (mVideoEncoderWorking) {
        ZVDebugger::Warning("[NativeEncoder] video encoder is already working");
        return false;
    }
    const std::int32_t result = HWEncoderStart(m_EncodeHandle);
    Check(result, "Start");
    if (result != MEDIA_CODEC_SUCCESS) return false;
    mVideoEncoderWorking = true;
    return true;
}

bool NativeEncoder::Stop() {
    std::lock_guard lock(m_Mutex);
    if (!mVideoEncoderWorking) return true;
    const std::int32_t result = HWEncoderStop(m_EncodeHandle);
    Check(result, "Stop");
    if (result != MEDIA_CODEC_SUCCESS) return false;
    mVideoEncoderWorking = false;
    return true;
}

void NativeEncoder::SetConfigration(const NativeEncodeConfig& config, void* projection) {
    Check(HWEncoderSetConfigration(m_EncodeHandle, config.ToString().c_str()), "SetConfigration");
    HWEncoderSetMediaProjection(m_EncodeHandle, projection);
}

void NativeEncoder::AdjustVolume(RecorderIndex index, float factor) {
    Check(HWEncoderAdjustVolume(m_EncodeHandle, static_cast<std::int32_t>(index), factor), "AdjustVolume");
}

void NativeEncoder::UpdateSurface(std::uintptr_t texturePtr, std::uint64_t timeStamp) {
    HWEncoderUpdateSurface(m_EncodeHandle, texturePtr, timeStamp);
}

void NativeEncoder::UpdateAudioData(const std::vector<std::uint8_t>& bytes, int sampleRate, int bytesPerSample,
                                    int channels) {
    const int count = bytesPerSample == 0 ? 0 : static_cast<int>(bytes.size()) / bytesPerSample;
    HWEncoderNotifyAudioData(m_EncodeHandle, bytes.empty() ? nullptr : bytes.data(), count, bytesPerSample, channels,
                             sampleRate, 1);
}

void NativeEncoder::OnAudioData(void* data, std::uint32_t size) {
    std::vector<AudioDataCallBack> handlers;
    {
        std::lock_guard lock(s_InstanceMutex);
        if (!gInstance) return;
        std::lock_guard own(gInstance->m_Mutex);
        for (const auto& entry : gInstance->m_OnAudioDataCallback) handlers.push_back(entry.second);
    }
    for (const auto& handler : handlers) handler(data, size);
}

bool NativeEncoder::StartAudioRecorder(int id, AudioDataCallBack callback) {
    std::lock_guard lock(m_Mutex);
    if (!mAudioEncoderWorking) {
        const std::int32_t result = HWEncoderStartOnlyAudioRecorder(m_EncodeHandle, &NativeEncoder::OnAudioData);
        Check(result, "StartAudioRecorder");
        if (result != MEDIA_CODEC_SUCCESS) return false;
        mAudioEncoderWorking = true;
    }
    std::erase_if(m_OnAudioDataCallback, [id](const auto& entry) { return entry.first == id; });
    m_OnAudioDataCallback.emplace_back(id, std::move(callback));
    return true;
}

bool NativeEncoder::StopAudioRecorder(int id) {
    std::unique_lock lock(m_Mutex);
    std::erase_if(m_OnAudioDataCallback, [id](const auto& entry) { return entry.first == id; });
    if (!m_OnAudioDataCallback.empty() || !mAudioEncoderWorking) return true;
    lock.unlock();
    // The recorder's thread may be inside OnAudioData, which takes the lock.
    const std::int32_t result = HWEncoderStopOnlyAudioRecorder(m_EncodeHandle);
    lock.lock();
    Check(result, "StopAudioRecorder");
    if (result != MEDIA_CODEC_SUCCESS) return false;
    mAudioEncoderWorking = false;
    return true;
}

void NativeEncoder::Register(IEncoderBase* encoder) {
    std::lock_guard lock(m_Mutex);
    if (std::find(mActiveEncoders.begin(), mActiveEncoders.end(), encoder) == mActiveEncoders.end())
        mActiveEncoders.push_back(encoder);
}

void NativeEncoder::UnRegister(IEncoderBase* encoder) {
    std::lock_guard lock(m_Mutex);
    std::erase(mActiveEncoders, encoder);
}

void NativeEncoder::Destroy() {
    {
        std::lock_guard lock(m_Mutex);
        if (!mActiveEncoders.empty()) return;
    }
    Check(HWEncoderDestroy(m_EncodeHandle), "Destroy");
    std::unique_ptr<NativeEncoder> gone;
    std::lock_guard lock(s_InstanceMutex);
    if (gInstance.get() == this) gone = std::move(gInstance);
}

bool NativeEncoder::videoEncoderWorking() const {
    std::lock_guard lock(m_Mutex);
    return mVideoEncoderWorking;
}

bool NativeEncoder::audioEncoderWorking() const {
    std::lock_guard lock(m_Mutex);
    return mAudioEncoderWorking;
}

}  // namespace dirudu
