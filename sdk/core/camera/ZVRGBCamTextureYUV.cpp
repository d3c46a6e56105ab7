#include "sdk/core/camera/ZVRGBCamTextureYUV.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {

engine::Ref<engine::Texture2D> Plane(int width, int height) {
    return engine::Object::New<engine::Texture2D>(std::max(width, 1), std::max(height, 1), engine::TextureFormat::R8,
                                                  false, true);
}

void Load(engine::Texture2D& texture, const std::vector<std::uint8_t>& bytes) {
    if (texture.LoadRawTextureData(bytes)) texture.Apply(false);
}

}  // namespace

ZVRGBCamTextureYUV::ZVRGBCamTextureYUV() : CameraModelView(CameraImageFormat::YUV_420_888) { MakeTextures(); }

ZVRGBCamTextureYUV::~ZVRGBCamTextureYUV() { Stop(); }

const ZVRGBCamTextureYUV::YUVTextureFrame& ZVRGBCamTextureYUV::GetTexture() {
    if (!m_FrameData.textureY || !m_FrameData.textureU || !m_FrameData.textureV) MakeTextures();
    return m_FrameData;
}

void ZVRGBCamTextureYUV::MakeTextures() {
    if (!m_FrameData.textureY) m_FrameData.textureY = Plane(Width(), Height());
    if (!m_FrameData.textureU) m_FrameData.textureU = Plane(Width() / 2, Height() / 2);
    if (!m_FrameData.textureV) m_FrameData.textureV = Plane(Width() / 2, Height() / 2);
}

void ZVRGBCamTextureYUV::OnRawDataUpdate(const FrameRawData& frame) {
    LoadYUVTexture(frame);
    if (OnUpdate) OnUpdate(m_FrameData);
}

void ZVRGBCamTextureYUV::LoadYUVTexture(const FrameRawData& frame) {
    if (frame.data.empty()) {
        ZVDebugger::Error("[ZVRGBCamTextureYUV] LoadYUVTexture error: frame is null");
        return;
    }
    const std::size_t n = frame.data.size();
    // The planes' lengths follow from the first image: W x H of luma and a quarter of it for each
    // chroma plane, n = 1.5 W x H.
    if (m_FrameData.YBuf.empty()) {
        m_FrameData.YBuf.resize(2 * n / 3);
        m_FrameData.UBuf.resize(n / 6);
        m_FrameData.VBuf.resize(n / 6);
    }
    m_FrameData.timeStamp = frame.timeStamp;
    m_FrameData.gain = frame.gain;
    m_FrameData.exposureTime = frame.exposureTime;
    std::size_t offset = 0;
    for (std::vector<std::uint8_t>* plane : {&m_FrameData.YBuf, &m_FrameData.UBuf, &m_FrameData.VBuf}) {
        // An image shorter than the first leaves the rest of a plane as it was.
        const std::size_t count = offset < n ? std::min(plane->size(), n - offset) : 0;
        std::copy_n(frame.data.begin() + static_cast<std::ptrdiff_t>(offset), count, plane->begin());
        offset += plane->size();
    }
    MakeTextures();
    Load(*m_FrameData.textureY, m_FrameData.YBuf);
    Load(*m_FrameData.textureU, m_FrameData.UBuf);
    Load(*m_FrameData.textureV, m_FrameData.VBuf);
}

void ZVRGBCamTextureYUV::OnStopped() {
    for (auto* texture : {&m_FrameData.textureY, &m_FrameData.textureU, &m_FrameData.textureV}) {
        if (*texture) engine::Object::Destroy(*texture);
        *texture = nullptr;
    }
    m_FrameData.YBuf = {};
    m_FrameData.UBuf = {};
    m_FrameData.VBuf = {};
}

}  // namespace dirudu
