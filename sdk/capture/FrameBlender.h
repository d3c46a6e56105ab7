#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "sdk/capture/BlenderBase.h"

namespace dirudu {

// A blender that composites in a shader pass: the camera renders into a target of its own, which
// is blitted with the camera picture into the blend texture. WidescreenBlend puts the camera
// picture (through the blend) in the left half and the virtual content in the right half of a
// texture twice as wide, read back through the CPU every frame.
class FrameBlender : public BlenderBase {
public:
    engine::Ref<engine::RenderTexture> BlendTexture() const override { return m_BlendTexture; }
    void SetBlendTexture(const engine::Ref<engine::RenderTexture>& texture) override { m_BlendTexture = texture; }
    void Init(const engine::Ref<engine::Camera>& camera, IEncoder* encoder, const CameraParameters& parameters) override;
    // Throws std::runtime_error for a YUV frame in WidescreenBlend.
    void OnFrame(const UniversalTextureFrame& frame) override;
    void Dispose() override;

private:
    engine::Ref<engine::Camera> m_TargetCamera;
    IEncoder* m_Encoder = nullptr;
    engine::Ref<engine::Material> m_BlendMaterial;
    dirudu::BlendMode m_BlendMode = dirudu::BlendMode::Blend;
    engine::Ref<engine::RenderTexture> m_CameraTarget;
    engine::Ref<engine::RenderTexture> m_RGBSource;
    engine::Ref<engine::Texture2D> m_TempCombineTex;
    engine::Ref<engine::RenderTexture> m_BlendTexture;
};

}  // namespace dirudu
