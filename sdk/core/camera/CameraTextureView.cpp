/*
 * Holds the texture and byte buffer of a camera view and publishes each frame with its stamps. The
 * texture is made on demand, and stopping a running view drops it together with the bytes.
 */
#include "sdk/core/camera/CameraTextureView.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace dirudu {

CameraTextureView::CameraTextureView(engine::TextureFormat textureFormat, bool linear)
    : m_TextureFormat(textureFormat), m_Linear(linear) {}

CameraTextureView::CameraTextureView(engine::TextureFormat textureFormat, bool linear, CameraImageFormat imageFormat)
    : CameraModelView(imageFormat), m_TextureFormat(textureFormat), m_Linear(linear) {}

// Called here because the base destructor can no longer reach OnStopped below.
CameraTextureView::~CameraTextureView() { Stop(); }

engine::Ref<engine::Texture2D> CameraTextureView::GetTexture() {
    if (!m_Texture) MakeTexture();
    return m_Texture;
}

void CameraTextureView::MakeTexture() {
    // Width and Height are 0 without a proxy; the texture is then 1 x 1.
    m_Texture = engine::Object::New<engine::Texture2D>(std::max(Width(), 1), std::max(Height(), 1), m_TextureFormat,
                                                        false, m_Linear);
    m_CurrentFrame.texture = m_Texture;
}

void CameraTextureView::Show(const FrameRawData& frame) {
    m_CurrentFrame = {frame.timeStamp, frame.gain, frame.exposureTime, m_Texture};
    if (OnUpdate) OnUpdate(m_CurrentFrame);
}

void CameraTextureView::OnStopped() {
    if (m_Texture) engine::Object::Destroy(m_Texture);
    m_Texture = nullptr;
    m_CurrentFrame.texture = nullptr;
    m_RawData.clear();
    // Clearing alone would keep the capacity of a whole image.
    m_RawData.shrink_to_fit();
}

}  // namespace dirudu
