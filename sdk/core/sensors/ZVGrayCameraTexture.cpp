#include "sdk/core/sensors/ZVGrayCameraTexture.h"

#include <algorithm>
#include <cstddef>

#include "sdk/core/sensors/CameraModelViewExtension.h"

namespace dirudu {

ZVGrayCameraTexture::ZVGrayCameraTexture(NativeGrayEye eye)
    : CameraTextureView(engine::TextureFormat::R8, true), m_Eye(eye) {
    CameraModelViewExtension::CreateGrayCameraProxy(*this, eye);
    MakeTexture();
}

void ZVGrayCameraTexture::OnRawDataUpdate(const FrameRawData& frame) {
    const std::size_t half = frame.data.size() / 2;
    if (m_RawData.size() != half) m_RawData.assign(half, 0);
    const std::size_t start = m_Eye == NativeGrayEye::LEFT ? 0 : half;
    std::copy_n(frame.data.begin() + static_cast<std::ptrdiff_t>(start), half, m_RawData.begin());
    if (!m_Texture) MakeTexture();
    m_Texture->LoadRawTextureData(m_RawData);
    m_Texture->Apply();
    Show(frame);
}

}  // namespace dirudu
