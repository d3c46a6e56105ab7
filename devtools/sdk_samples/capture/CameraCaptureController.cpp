/*
 * Owns one camera texture, made at Start, shows it in the image and writes its frame count on each
 * update. Stop destroys the texture and a later Play makes a new one, hence the null checks.
 */
#include "devtools/sdk_samples/capture/CameraCaptureController.h"

#include <string>

namespace dirudu {

void CameraCaptureController::Start() {
    m_RGBCamTexture = std::make_unique<ZVRGBCamTexture>();
    ShowTexture();
}

void CameraCaptureController::Update() {
    if (m_RGBCamTexture && FrameCount) FrameCount->SetText(std::to_string(m_RGBCamTexture->FrameCount()));
}

void CameraCaptureController::OnDestroy() { Stop(); }

void CameraCaptureController::ShowTexture() {
    if (CaptureImage && m_RGBCamTexture) CaptureImage->SetTexture(m_RGBCamTexture->GetTexture());
}

void CameraCaptureController::Play() {
    if (!m_RGBCamTexture) {
        m_RGBCamTexture = std::make_unique<ZVRGBCamTexture>();
        ShowTexture();
    }
    m_RGBCamTexture->Play();
    ShowTexture();
}

void CameraCaptureController::Pause() {
    if (m_RGBCamTexture) m_RGBCamTexture->Pause();
}

void CameraCaptureController::Stop() {
    // OnDestroy may therefore follow an explicit Stop.
    if (!m_RGBCamTexture) return;
    m_RGBCamTexture->Stop();
    m_RGBCamTexture.reset();
}

}  // namespace dirudu
