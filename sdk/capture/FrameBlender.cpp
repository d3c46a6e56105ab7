/*
 * Composites the virtual content and the camera picture with a material pass instead of a
 * background in the camera. Init sizes the textures for the blend mode, and OnFrame renders the
 * camera, fills the blend texture by that mode and commits it. The material is made by the first
 * frame that gets that far and then kept. Dispose gives back the textures, and without the blend
 * texture OnFrame does nothing.
 */
#include "sdk/capture/FrameBlender.h"

#include <stdexcept>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "sdk/capture/IEncoder.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/rendering/EngineExtendedUtility.h"

namespace dirudu {

namespace {

engine::Ref<engine::RenderTexture> Target(int width, int height, bool antiAliased) {
    return EngineExtendedUtility::CreateRenderTexture(width, height, 24, engine::RenderTextureFormat::ARGB32, antiAliased);
}

// Blend and WidescreenBlend share the alpha shader; OnFrame may add the "YUV" suffix to the path
// returned here.
const char* ShaderOf(dirudu::BlendMode mode) {
    switch (mode) {
    case BlendMode::VirtualOnly: return "Record/Shaders/NormalTexture";
    case BlendMode::RGBOnly: return "Record/Shaders/NormalBlend";
    default: return "Record/Shaders/AlphaBlend";
    }
}

}  // namespace

void FrameBlender::Init(const engine::Ref<engine::Camera>& camera, IEncoder* encoder, const CameraParameters& parameters) {
    Width = parameters.cameraResolutionWidth;
    Height = parameters.cameraResolutionHeight;
    // The private copy is the one OnFrame reads, so it stays in step with the textures allocated
    // below.
    BlendMode = m_BlendMode = parameters.blendMode;
    m_TargetCamera = camera;
    m_Encoder = encoder;
    // The wide target holds two pictures side by side: a 1280x720 capture gets 2560x720 for the
    // blend and CPU textures, and 1280x720 for m_RGBSource.
    if (m_BlendMode == BlendMode::WidescreenBlend) {
        m_BlendTexture = Target(2 * Width, Height, false);
        m_RGBSource = Target(Width, Height, false);
        m_TempCombineTex = engine::Object::New<engine::Texture2D>(2 * Width, Height, engine::TextureFormat::RGBA32, false);
    } else {
        m_BlendTexture = Target(Width, Height, false);
    }
    if (!camera) return;
    camera->SetEnabled(false);
    // Of the textures made here only the camera's own target is anti-aliased, since that is where
    // geometry is drawn; the others receive finished pictures.
    m_CameraTarget = Target(Width, Height, true);
    camera->SetTargetTexture(m_CameraTarget);
}

void FrameBlender::OnFrame(const UniversalTextureFrame& frame) {
    if (!m_TargetCamera || !m_BlendTexture) return;
    // A YUV frame with fewer than three planes is handled as a single picture, which keeps the
    // indexed reads below in range.
    const bool yuv = frame.textureType == TextureType::YUV && frame.textures.size() >= 3;
    if (m_BlendMode == BlendMode::WidescreenBlend && yuv) throw std::runtime_error("Not support yuv texture for this mode...");
    // RGBOnly shows no virtual content, so the camera render is saved.
    if (m_BlendMode != BlendMode::RGBOnly) m_TargetCamera->Render();
    if (!m_BlendMaterial) {
        // A YUV frame in Blend gives "Record/Shaders/AlphaBlendYUV". VirtualOnly never takes the
        // suffix, because it samples the camera target and not the frame's planes.
        const std::string path = std::string(ShaderOf(m_BlendMode)) + (yuv && m_BlendMode != BlendMode::VirtualOnly ? "YUV" : "");
        engine::Ref<engine::Shader> shader = engine::Resources::Load<engine::Shader>(path);
        if (!shader) {
            ZVDebugger::Error("[CaptureContext] The shader \"{0}\" is missing.", path);
            // Nothing is committed or counted for this frame, and the next one tries to load the
            // shader again.
            return;
        }
        m_BlendMaterial = engine::Object::New<engine::Material>(shader);
    }
    const engine::Ref<engine::Texture> picture = frame.textures.empty() ? engine::Ref<engine::Texture>() : frame.textures[0];
    switch (m_BlendMode) {
    case BlendMode::RGBOnly:
        m_BlendMaterial->SetTexture("_MainTex", picture);
        if (yuv) {
            m_BlendMaterial->SetTexture("_UTex", frame.textures[1]);
            m_BlendMaterial->SetTexture("_VTex", frame.textures[2]);
        }
        engine::Graphics::Blit(picture, m_BlendTexture, m_BlendMaterial);
        break;
    case BlendMode::VirtualOnly:
        m_BlendMaterial->SetTexture("_MainTex", m_CameraTarget);
        engine::Graphics::Blit(m_CameraTarget, m_BlendTexture, m_BlendMaterial);
        break;
    case BlendMode::Blend:
        m_BlendMaterial->SetTexture("_MainTex", m_CameraTarget);
        if (yuv) {
            m_BlendMaterial->SetTexture("_YTex", frame.textures[0]);
            m_BlendMaterial->SetTexture("_UTex", frame.textures[1]);
            m_BlendMaterial->SetTexture("_VTex", frame.textures[2]);
        } else {
            // The property name has to match the shader's spelling exactly, so it must not be
            // changed on this side alone.
            m_BlendMaterial->SetTexture("_BcakGroundTex", picture);
        }
        engine::Graphics::Blit(m_CameraTarget, m_BlendTexture, m_BlendMaterial);
        break;
    case BlendMode::WidescreenBlend: {
        m_BlendMaterial->SetTexture("_MainTex", m_CameraTarget);
        m_BlendMaterial->SetTexture("_BcakGroundTex", picture);
        engine::Graphics::Blit(m_CameraTarget, m_RGBSource, m_BlendMaterial);
        // ReadPixels takes its pixels from the active render texture, so each source is made
        // active before its read, and the previous one is put back for whoever set it.
        const engine::Ref<engine::RenderTexture> previous = engine::RenderTexture::active();
        engine::RenderTexture::SetActive(m_RGBSource);
        m_TempCombineTex->ReadPixels(engine::Rect(0, 0, static_cast<float>(Width), static_cast<float>(Height)), 0, 0, false);
        engine::RenderTexture::SetActive(m_CameraTarget);
        // The x offset of Width puts the virtual content in the right half: with a width of 1280
        // the first read fills columns 0 to 1279, this one 1280 to 2559.
        m_TempCombineTex->ReadPixels(engine::Rect(0, 0, static_cast<float>(Width), static_cast<float>(Height)), Width, 0, false);
        engine::RenderTexture::SetActive(previous);
        // Uploads the pixels of both reads; without it the blit would not see what was just
        // written on the CPU side.
        m_TempCombineTex->Apply(false);
        engine::Graphics::Blit(m_TempCombineTex, m_BlendTexture);
        break;
    }
    }
    if (m_Encoder) m_Encoder->Commit(m_BlendTexture, frame.timeStamp);
    ++FrameCount;
}

void FrameBlender::Dispose() {
    // The camera lets go of the target before the loop destroys it, unless it has been given
    // another target meanwhile.
    if (m_TargetCamera && m_TargetCamera->targetTexture() == m_CameraTarget) m_TargetCamera->SetTargetTexture({});
    // Textures that the mode never allocated are empty and skipped, and clearing each reference
    // makes a second Dispose harmless.
    for (auto* texture : {&m_BlendTexture, &m_RGBSource, &m_CameraTarget}) {
        if (*texture) {
            (*texture)->Release();
            engine::Object::Destroy(*texture);
        }
        *texture = {};
    }
    if (m_TempCombineTex) engine::Object::Destroy(m_TempCombineTex);
    m_TempCombineTex = {};
}

}  // namespace dirudu
