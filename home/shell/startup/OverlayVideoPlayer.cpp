/*
 * Drives a ShellVideoPlayer and feeds its pictures to two eye layers. Awake wires the player's
 * events, sizes the screen and makes one material per eye; SetVideoUrl then loads the file. The
 * first frame starts the copy: each time a layer hands out a buffer, the current video texture is
 * drawn into it through that eye's material. The end, an error and destruction all lead to
 * StopOverlayCopy, which undoes what the start set up.
 */
#include "home/shell/startup/OverlayVideoPlayer.h"

#include <cmath>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "home/shell/startup/OverlayEyeLayer.h"
#include "home/shell/startup/ShellVideoPlayer.h"

namespace dirudu {
namespace {

// The copy shader of the platform: the built-in textured one unless a screen shader is shipped.
engine::Ref<engine::Shader> ScreenShader() {
    engine::Ref<engine::Shader> shader = engine::Shader::Find("Unlit/Texture");
    const char* resource = nullptr;
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: resource = "Shaders/ScreenShader(android)"; break;
        case engine::RuntimePlatform::WindowsPlayer:
        case engine::RuntimePlatform::WindowsEditor: resource = "Shaders/ScreenShader(win)"; break;
        case engine::RuntimePlatform::OSXPlayer:
        case engine::RuntimePlatform::OSXEditor: resource = "Shaders/ScreenShader(mac)"; break;
        default: break;
    }
    if (resource) {
        // A platform shader that fails to load leaves the built-in one in place.
        if (engine::Ref<engine::Shader> shipped = engine::Resources::Load<engine::Shader>(resource)) shader = shipped;
    }
    return shader;
}

}  // namespace

void OverlayVideoPlayer::Awake() {
    // Null without a factory or for a component it does not wrap; SetVideoUrl then reports the
    // error, while PlayVideo and PauseVideo do nothing.
    m_VideoPlayer = ShellVideoPlayer::Create(m_AVMediaPlayer);
    if (m_VideoPlayer) {
        m_VideoPlayer->OnVideoReady.Subscribe([this] { OnVideoReady(); });
        m_VideoPlayer->OnFirstFrameReady.Subscribe([this] { OnFirstFrameReady(); });
        m_VideoPlayer->OnVideoCompleted.Subscribe([this] { OnVideoCompleted(); });
        m_VideoPlayer->OnError.Subscribe([this](const std::string& text) { OnError(text); });
    }
    SizeScreen();
    CreateMaterials();
}

void OverlayVideoPlayer::SizeScreen() {
    if (!m_MoiveScreen) return;
    const float distance = m_MoiveScreen->position().z;
    // Half the height is distance times the tangent of half the field of view. At distance 4 and
    // 25 degrees: 2 * 4 * tan(12.5°) is about 1.77 high, and times 1.7777778 about 3.15 wide. The
    // distance is the screen's z alone, so the sum holds for a viewer at z 0 looking along z.
    const float height = 2.0f * distance * std::tan(m_CameraFov * 0.5f * engine::Mathf::Deg2Rad);
    const float width = height * m_AspectRatio;
    m_MoiveScreen->SetLocalScale(engine::Vector3(width, height, 1.0f));
}

void OverlayVideoPlayer::CreateMaterials() {
    m_Shader = ScreenShader();
    m_LeftMat = engine::Object::New<engine::Material>(m_Shader);
    m_LeftMat->SetVector("_ScaleOffset", engine::Vector4(0.5f, 1.0f, 0.0f, 0.0f));
    m_RightMat = engine::Object::New<engine::Material>(m_Shader);
    // Scale in x and y, offset in z and w: u from 0 to 1 becomes 0.5 to 1, the right half, where
    // the left material's zero offset gives 0 to 0.5. v is unchanged in both.
    m_RightMat->SetVector("_ScaleOffset", engine::Vector4(0.5f, 1.0f, 0.5f, 0.0f));
}

void OverlayVideoPlayer::SetVideoUrl(const std::string& url) {
    engine::Debug::Log("[OverlayVideoPlayer] start to load video:" + url);
    if (!m_VideoPlayer) {
        OnError("no video player for " + url);
        return;
    }
    // Joining paths this way lets an absolute url replace the streaming-assets folder instead of
    // being appended to it.
    m_VideoPlayer->Load((std::filesystem::path(engine::Application::streamingAssetsPath()) / url).string());
}

void OverlayVideoPlayer::PlayVideo() {
    if (m_VideoPlayer) m_VideoPlayer->Play();
}

void OverlayVideoPlayer::PauseVideo() {
    if (m_VideoPlayer) m_VideoPlayer->Pause();
}

void OverlayVideoPlayer::OnVideoReady() {
    engine::Debug::Log("[SplashVideoPlayer] OnVideoReady");
    OnVideoResourceReady.Invoke();
}

void OverlayVideoPlayer::OnFirstFrameReady() {
    engine::Debug::Log("[SplashVideoPlayer] OnFirstFrameReady");
    // The copy starts before the event, so listeners already find the render textures.
    StartOverlayCopy();
    OnVideoFrameReady.Invoke();
}

void OverlayVideoPlayer::OnVideoCompleted() {
    engine::Debug::Log("[SplashVideoPlayer] OnVideoCompleted");
    // Listeners run while the layers are still on. The splash screen's handler destroys the object
    // here, which takes effect only at the end of the frame, so the members are still there for
    // the stop that follows.
    OnVideoEnd.Invoke();
    StopOverlayCopy();
}

// A video that cannot be played would otherwise hold the start for ever: it counts as ended.
void OverlayVideoPlayer::OnError(const std::string& text) {
    engine::Debug::LogError("[SplashVideoPlayer] OnError: " + text);
    // Here the layers go off before the listeners hear of it, the reverse of the order at the end
    // of the video.
    StopOverlayCopy();
    OnVideoError.Invoke(text);
}

void OverlayVideoPlayer::StartOverlayCopy() {
    if (m_MoiveScreen) m_MoiveScreen->sceneObject()->SetActive(true);
    // Fetched once per start; both buffer handlers read this member at each call, so they draw
    // from whatever it holds then.
    m_Tex = m_VideoPlayer ? m_VideoPlayer->GetVideoTexture() : engine::Ref<engine::Texture>();
    const int width = m_Tex ? m_Tex->width() : 0;
    const int height = m_Tex ? m_Tex->height() : 0;
    if (width > 0 && height > 0) {
        // Both textures take the size of the whole side-by-side frame, not of one half. They serve
        // as the layers' main textures; the pictures themselves are drawn into the buffers the
        // layers hand out.
        m_LeftRenderTex = engine::Object::New<engine::RenderTexture>(width, height, 0, engine::RenderTextureFormat::ARGB32,
                                                                     engine::RenderTextureReadWrite::sRGB);
        m_RightRenderTex = engine::Object::New<engine::RenderTexture>(width, height, 0, engine::RenderTextureFormat::ARGB32,
                                                                      engine::RenderTextureReadWrite::sRGB);
        m_LeftRenderTex->Create();
        m_RightRenderTex->Create();
    }
    // Both layers are needed: with one missing, neither is switched on, and the textures made
    // above wait for StopOverlayCopy to release them.
    if (!m_LeftZVOverlay || !m_RightZVOverlay) {
        engine::Debug::Log("[ScreenController] SetTextureOverlay ：ZVOverlay is null");
        return;
    }
    m_LeftZVOverlay->SetMainTexture(m_LeftRenderTex);
    m_RightZVOverlay->SetMainTexture(m_RightRenderTex);
    m_LeftZVOverlay->SetEnabled(true);
    m_RightZVOverlay->SetEnabled(true);
    m_LeftZVOverlay->SetDynamic(true);
    m_RightZVOverlay->SetDynamic(true);
    // The handler captures this, so the token must be kept to unsubscribe before the object goes.
    m_LeftBuffer = m_LeftZVOverlay->SubscribeBufferChanged(
        [this](const engine::Ref<engine::RenderTexture>& buffer) { Copy(m_Tex, buffer, m_LeftMat); });
    m_RightBuffer = m_RightZVOverlay->SubscribeBufferChanged(
        [this](const engine::Ref<engine::RenderTexture>& buffer) { Copy(m_Tex, buffer, m_RightMat); });
}

// The layers go off and stop asking for pictures before their textures are released, so the
// compositor never shows a texture that is gone.
void OverlayVideoPlayer::StopOverlayCopy() {
    // May run more than once, for instance at the end of the video and again in OnDestroy: a token
    // of 0 means no subscription, and textures already set to null are skipped.
    for (auto [layer, token] : {std::pair{m_LeftZVOverlay.get(), &m_LeftBuffer}, std::pair{m_RightZVOverlay.get(), &m_RightBuffer}}) {
        if (!layer) continue;
        layer->SetEnabled(false);
        if (*token != 0) layer->UnsubscribeBufferChanged(*token);
        *token = 0;
        layer->SetMainTexture(nullptr);
    }
    for (engine::Ref<engine::RenderTexture>* texture : {&m_LeftRenderTex, &m_RightRenderTex}) {
        if (!*texture) continue;
        (*texture)->Release();
        engine::Object::DestroyImmediate(*texture);
        *texture = nullptr;
    }
}

void OverlayVideoPlayer::Copy(const engine::Ref<engine::Texture>& source, const engine::Ref<engine::RenderTexture>& buffer,
                              const engine::Ref<engine::Material>& material) {
    // Without a video texture the buffer is left as it is.
    if (!source || !buffer) return;
    engine::Graphics::Blit(source, buffer, material);
}

void OverlayVideoPlayer::OnDestroy() {
    // The buffer handlers go first, since they use the members of this object; the player is
    // stopped before this reference to it is dropped.
    StopOverlayCopy();
    if (m_VideoPlayer) m_VideoPlayer->Stop();
    m_VideoPlayer.reset();
}

}  // namespace dirudu
