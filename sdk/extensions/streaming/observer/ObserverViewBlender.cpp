/*
 * Gives the capture camera a render texture of the requested size as its target, then passes that
 * same texture to the encoder with the time stamp of each incoming frame. Config has to come
 * first, since it supplies both the camera and the encoder.
 */
#include "sdk/extensions/streaming/observer/ObserverViewBlender.h"

#include "sdk/core/rendering/EngineExtendedUtility.h"

namespace dirudu {

void ObserverViewBlender::Config(engine::Ref<engine::Camera> camera, IEncoder* encoder, const CameraParameters& parameters) {
    Width = parameters.cameraResolutionWidth;
    Height = parameters.cameraResolutionHeight;
    m_TargetCamera = std::move(camera);
    m_Encoder = encoder;
    // The size and encoder are kept even without a camera; BlendTexture then returns an empty
    // reference.
    if (!m_TargetCamera) return;
    m_TargetCamera->SetEnabled(true);
    m_TargetCamera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    m_TargetCamera->SetTargetTexture(
        EngineExtendedUtility::CreateRenderTexture(Width, Height, 24, engine::RenderTextureFormat::ARGB32, false));
    m_TargetCamera->SetDepthTextureMode(engine::DepthTextureMode::Depth);
}

void ObserverViewBlender::OnFrame(const UniversalTextureFrame& frame) {
    // The frame's own textures are not read here, just its time stamp.
    if (m_Encoder) m_Encoder->Commit(BlendTexture(), frame.timeStamp);
}

engine::Ref<engine::RenderTexture> ObserverViewBlender::BlendTexture() const {
    return m_TargetCamera ? m_TargetCamera->targetTexture() : engine::Ref<engine::RenderTexture>{};
}

}  // namespace dirudu
