#include "sdk/core/sensors/ZVGrayCameraTexture.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "sdk/core/sensors/CameraModelViewExtension.h"

namespace dirudu {

ZVGrayCameraTexture::ZVGrayCameraTexture(NativeGrayEye eye) : m_Eye(eye) {
    CameraModelViewExtension::CreateGrayCameraProxy(*this, eye);
    MakeTexture();
}

ZVGrayCameraTexture::~ZVGrayCameraTexture() { Stop(); }

engine::Ref<engine::Texture2D> ZVGrayCameraTexture::GetTexture() {
    if (!m_Texture) MakeTexture();
    return m_Texture;
}

void ZVGrayCameraTexture::MakeTexture() {
    m_Texture = engine::Object::New<engine::Texture2D>(std::max(Width(), 1), std::max(Height(), 1),
                                                        engine::TextureFormat::R8, false, true);
    m_CurrentFrame.texture = m_Texture;
}

void ZVGrayCameraTexture::OnRawDataUpdate(const FrameRawData& frame) {
    const std::size_t half = frame.data.size() / 2;
    if (m_RawData.size() != half) m_RawData.assign(half, 0);
    const std::size_t start = m_Eye == NativeGrayEye::LEFT ? 0 : half;
    std::copy_n(frame.data.begin() + static_cast<std::ptrdiff_t>(start), half, m_RawData.begin());
    if (!m_Texture) MakeTexture();
    m_Texture->LoadRawTextureData(m_RawData);
    m_Texture->Apply();
    m_CurrentFrame = {frame.timeStamp, frame.gain, frame.exposureTime, m_Texture};
    if (OnUpdate) OnUpdate(m_CurrentFrame);
}

void ZVGrayCameraTexture::OnStopped() {
    if (m_Texture) engine::Object::Destroy(m_Texture);
    m_Texture = nullptr;
    m_CurrentFrame.texture = nullptr;
    m_RawData.clear();
    m_RawData.shrink_to_fit();
}

}  // namespace dirudu
