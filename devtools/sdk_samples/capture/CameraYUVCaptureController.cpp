/*
 * Binds the camera's three planes to the raw image's material and starts the camera at once. Stop
 * releases the camera texture and disables the image; a later Play makes a new texture, and
 * BindFrame then binds its planes and enables the image again.
 */
#include "devtools/sdk_samples/capture/CameraYUVCaptureController.h"

#include <string>

#include "engine/render/Material.h"

namespace dirudu {

void CameraYUVCaptureController::Start() {
    m_YuvCamTexture = std::make_unique<ZVRGBCamTextureYUV>();
    BindFrame(m_YuvCamTexture->GetTexture());
    m_YuvCamTexture->Play();
}

void CameraYUVCaptureController::Update() {
    if (m_YuvCamTexture && FrameCount) FrameCount->SetText(std::to_string(m_YuvCamTexture->FrameCount()));
}

// Releases the camera as Stop does, but leaves the image as it is.
void CameraYUVCaptureController::OnDestroy() {
    if (!m_YuvCamTexture) return;
    m_YuvCamTexture->Stop();
    m_YuvCamTexture.reset();
}

void CameraYUVCaptureController::BindFrame(const ZVRGBCamTextureYUV::YUVTextureFrame& frame) {
    if (!CaptureImage) return;
    // Undoes the disabling in Stop. It comes before the material check, so an image without a
    // material of its own is enabled too but gets no planes.
    CaptureImage->SetEnabled(true);
    const engine::Ref<engine::Material> material = CaptureImage->material();
    // The planes go into the image's own material, never into the UI's shared default one.
    if (!material || material == engine::Graphic::defaultGraphicMaterial()) return;
    material->SetTexture("_MainTex", frame.textureY);
    material->SetTexture("_UTex", frame.textureU);
    material->SetTexture("_VTex", frame.textureV);
    // The raw image hands its own texture to the material's main slot when it draws.
    CaptureImage->SetTexture(frame.textureY);
}

void CameraYUVCaptureController::Play() {
    if (!m_YuvCamTexture) m_YuvCamTexture = std::make_unique<ZVRGBCamTextureYUV>();
    m_YuvCamTexture->Play();
    BindFrame(m_YuvCamTexture->GetTexture());
}

void CameraYUVCaptureController::Pause() {
    if (m_YuvCamTexture) m_YuvCamTexture->Pause();
}

void CameraYUVCaptureController::Stop() {
    if (!m_YuvCamTexture) return;
    m_YuvCamTexture->Stop();
    m_YuvCamTexture.reset();
    if (CaptureImage) CaptureImage->SetEnabled(false);
}

}  // namespace dirudu
