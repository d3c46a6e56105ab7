#include "sdk/core/camera/ZVRGBCamTexture.h"

#include <algorithm>

namespace dirudu {

ZVRGBCamTexture::ZVRGBCamTexture()
    : CameraTextureView(engine::TextureFormat::RGB24, false, CameraImageFormat::RGB_888) {
    MakeTexture();
}

void ZVRGBCamTexture::OnRawDataUpdate(const FrameRawData& frame) {
    if (!m_Texture) MakeTexture();
    if (m_RawData.size() != frame.data.size()) m_RawData.resize(frame.data.size());
    std::copy(frame.data.begin(), frame.data.end(), m_RawData.begin());
    // A frame of another size is refused (and logged) by the texture, which keeps its picture.
    if (m_Texture->LoadRawTextureData(m_RawData)) m_Texture->Apply(false);
    Show(frame);
}

}  // namespace dirudu
