#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class OverlayEyeLayer;
class ShellVideoPlayer;

// Plays the side-by-side stereo opening video into the glasses' compositor: it sizes the screen
// to fill the vertical field of view at its distance and, once the first picture shows, copies
// the left half of every picture into the left eye's layer and the right half into the right's.
// Set the template fields before it awakes. Main thread.
class OverlayVideoPlayer : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ref<engine::Transform> m_MoiveScreen;
    engine::Ref<engine::Behaviour> m_AVMediaPlayer;
    std::shared_ptr<OverlayEyeLayer> m_LeftZVOverlay;
    std::shared_ptr<OverlayEyeLayer> m_RightZVOverlay;
    float m_CameraFov = 25.0f;
    float m_AspectRatio = 1.7777778f;

    // The end of the video, the video loaded, its first picture shown, and (the start goes on
    // without the video) a video that could not be played.
    engine::Event<> OnVideoEnd;
    engine::Event<> OnVideoResourceReady;
    engine::Event<> OnVideoFrameReady;
    engine::Event<const std::string&> OnVideoError;

    // Loads the file at the streaming-assets folder joined with url.
    void SetVideoUrl(const std::string& url);
    void PlayVideo();
    void PauseVideo();

    const std::shared_ptr<ShellVideoPlayer>& VideoPlayer() const { return m_VideoPlayer; }
    engine::Ref<engine::Material> LeftMaterial() const { return m_LeftMat; }
    engine::Ref<engine::Material> RightMaterial() const { return m_RightMat; }
    engine::Ref<engine::RenderTexture> LeftRenderTexture() const { return m_LeftRenderTex; }
    engine::Ref<engine::RenderTexture> RightRenderTexture() const { return m_RightRenderTex; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnVideoReady();
    void OnFirstFrameReady();
    void OnVideoCompleted();
    void OnError(const std::string& text);
    void SizeScreen();
    void CreateMaterials();
    void StartOverlayCopy();
    void StopOverlayCopy();
    static void Copy(const engine::Ref<engine::Texture>& source, const engine::Ref<engine::RenderTexture>& buffer,
                     const engine::Ref<engine::Material>& material);

    std::shared_ptr<ShellVideoPlayer> m_VideoPlayer;
    engine::Ref<engine::Shader> m_Shader;
    engine::Ref<engine::Material> m_LeftMat;
    engine::Ref<engine::Material> m_RightMat;
    engine::Ref<engine::RenderTexture> m_LeftRenderTex;
    engine::Ref<engine::RenderTexture> m_RightRenderTex;
    engine::Ref<engine::Texture> m_Tex;
    engine::EventToken m_LeftBuffer = 0;
    engine::EventToken m_RightBuffer = 0;
};

}  // namespace dirudu
