/*
 * Lets the capture camera do the compositing: each frame's textures are bound to a background
 * material, the camera renders over it, and the result goes to the encoder. Init must come first,
 * since it creates the target and finds the components OnFrame depends on. Dispose detaches and
 * destroys the target, after which further frames are ignored.
 */
#include "sdk/capture/ExtraFrameBlender.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "sdk/capture/IEncoder.h"
#include "sdk/capture/ZVCameraInitializer.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/background/ZVBackGroundRender.h"
#include "sdk/core/rendering/EngineExtendedUtility.h"

namespace dirudu {

void ExtraFrameBlender::Init(const engine::Ref<engine::Camera>& camera, IEncoder* encoder,
                             const CameraParameters& parameters) {
    Width = parameters.cameraResolutionWidth;
    Height = parameters.cameraResolutionHeight;
    BlendMode = parameters.blendMode;
    m_TargetCamera = camera;
    m_Encoder = encoder;
    // Without a camera no target is made, so OnFrame returns early for every frame.
    if (!camera) return;
    engine::Ref<engine::SceneObject> object = camera->sceneObject();
    m_ZVBackGroundRender = object->GetComponent<ZVBackGroundRender>();
    // An existing background renderer is reused, so the camera object does not end up with two. It
    // stays off until a frame needs it.
    if (!m_ZVBackGroundRender) m_ZVBackGroundRender = object->AddComponent<ZVBackGroundRender>();
    m_ZVBackGroundRender->SetEnabled(false);
    m_DeviceParamInitializer = object->GetComponent<ZVCameraInitializer>();
    // Rendered only when a frame arrives.
    camera->SetEnabled(false);
    m_BlendTexture = EngineExtendedUtility::CreateRenderTexture(Width, Height, 24, engine::RenderTextureFormat::ARGB32, true);
    camera->SetTargetTexture(m_BlendTexture);
}

void ExtraFrameBlender::OnFrame(const UniversalTextureFrame& frame) {
    // Frames that arrive before the camera initialiser is ready are dropped: neither rendered,
    // committed nor counted.
    if (!m_TargetCamera || !m_BlendTexture || !m_DeviceParamInitializer || !m_DeviceParamInitializer->IsInitialized())
        return;
    // The first accepted frame picks the shader: YUV loads "Record/Shaders/ZVBackgroundYUV", RGB
    // the path without the suffix. If loading fails the material stays empty, so the next frame
    // tries again.
    if (!m_BackGroundMat) {
        const std::string path = std::string(BackgroundShaderPath) + (frame.textureType == TextureType::YUV ? "YUV" : "");
        engine::Ref<engine::Shader> shader = engine::Resources::Load<engine::Shader>(path);
        if (!shader) ZVDebugger::Error("[CaptureContext] The shader \"{0}\" is missing.", path);
        else m_BackGroundMat = engine::Object::New<engine::Material>(shader);
        if (m_BackGroundMat && m_ZVBackGroundRender) m_ZVBackGroundRender->SetMaterial(m_BackGroundMat);
    }
    if (BlendMode == dirudu::BlendMode::VirtualOnly) {
        if (m_ZVBackGroundRender) m_ZVBackGroundRender->SetEnabled(false);
    } else {
        if (m_BackGroundMat) {
            // The size check guards the three indexed reads; a YUV frame with fewer planes falls
            // to the branch below and binds just its first texture.
            if (frame.textureType == TextureType::YUV && frame.textures.size() >= 3) {
                m_BackGroundMat->SetTexture("_MainTex", frame.textures[0]);
                m_BackGroundMat->SetTexture("_UTex", frame.textures[1]);
                m_BackGroundMat->SetTexture("_VTex", frame.textures[2]);
            } else if (!frame.textures.empty()) {
                m_BackGroundMat->SetTexture("_MainTex", frame.textures[0]);
            }
        }
        if (m_ZVBackGroundRender) m_ZVBackGroundRender->SetEnabled(true);
    }
    // Must follow the texture binding and the background switch, as this render is what reads
    // them, and precede Commit, which hands over the finished target.
    m_TargetCamera->Render();
    if (m_Encoder) m_Encoder->Commit(m_BlendTexture, frame.timeStamp);
    ++FrameCount;
}

void ExtraFrameBlender::Dispose() {
    // Detaches only the blender's own texture; a target that someone else has since given the
    // camera stays in place.
    if (m_TargetCamera && m_TargetCamera->targetTexture() == m_BlendTexture) m_TargetCamera->SetTargetTexture({});
    if (m_BlendTexture) {
        m_BlendTexture->Release();
        engine::Object::Destroy(m_BlendTexture);
    }
    m_BlendTexture = {};
}

}  // namespace dirudu
