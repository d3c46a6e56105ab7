#pragma once

#include "engine/render/Material.h"
#include "sdk/capture/BlenderBase.h"

namespace dirudu {

class ZVBackGroundRender;
class ZVCameraInitializer;

// The context's blender: renders the capture camera once per frame into its own target, with the
// camera picture behind the virtual content through the camera's background renderer (not in
// VirtualOnly), and commits the target. The target and the material are made once per context.
class ExtraFrameBlender : public BlenderBase {
public:
    static constexpr const char* BackgroundShaderPath = "Record/Shaders/ZVBackground";

    engine::Ref<engine::RenderTexture> BlendTexture() const override { return m_BlendTexture; }
    void SetBlendTexture(const engine::Ref<engine::RenderTexture>& texture) override { m_BlendTexture = texture; }
    void Init(const engine::Ref<engine::Camera>& camera, IEncoder* encoder, const CameraParameters& parameters) override;
    void OnFrame(const UniversalTextureFrame& frame) override;
    void Dispose() override;

private:
    engine::Ref<engine::Camera> m_TargetCamera;
    IEncoder* m_Encoder = nullptr;
    engine::Ref<engine::Material> m_BackGroundMat;
    engine::Ref<ZVBackGroundRender> m_ZVBackGroundRender;
    engine::Ref<ZVCameraInitializer> m_DeviceParamInitializer;
    engine::Ref<engine::RenderTexture> m_BlendTexture;
};

}  // namespace dirudu
