#include "sdk/core/camera/ZVRGBCamTexture.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace dirudu {

ZVRGBCamTexture::ZVRGBCamTexture() : CameraModelView(CameraImageFormat::RGB_888) { MakeTexture(); }

ZVRGBCamTexture::~ZVRGBCamTexture() { Stop(); }

engine::Ref<engine::Texture2D> ZVRGBCamTexture::GetTexture() {
    if (!m_Texture) MakeTexture();
    return m_Texture;
}

void ZVRGBCamTexture::MakeTexture() {
    m_Texture = engine::Object::New<engine::Texture2D>(std::max(Width(), 1), std::max(Height(), 1),
                                                        engine::TextureFormat::RGB24, false);
    m_CurrentFrame.texture = m_Texture;
}

void ZVRGBCamTexture::OnRawDataUpdate(const FrameRawData& frame) {
    if (!m_Texture) MakeTexture();
    if (m_RawData.size() != frame.data.size()) m_RawData.resize(frame.data.size());
    std::copy(frame.data.begin(), frame.data.end(), m_RawData.begin());
    // A frame of another size is refused (and logged) by the texture, which keeps its picture.
    if (m_Texture->LoadRawTextureData(m_RawData)) m_Texture->Apply(false);
    m_CurrentFrame = {frame.timeStamp, frame.gain, frame.exposureTime, m_Texture};
    if (OnUpdate) OnUpdate(m_CurrentFrame);
}

void ZVRGBCamTexture::OnStopped() {
    if (m_Texture) engine::Object::Destroy(m_Texture);
    m_Texture = nullptr;
    m_CurrentFrame.texture = nullptr;
    m_RawData.clear();
    m_RawData.shrink_to_fit();
}

}  // namespace dirudu
