#pragma once

#include "engine/core/Ref.h"
#include "engine/host/Host.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderBackend.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Camera;
class GUIRenderer;
class Material;
class Mesh;
class PixelStorage;
class RenderContext;
class RenderTexture;
class Texture;
class UIRenderer;
namespace detail {
struct ReadbackState;
}

struct RendererOptions {
    RendererType type = RendererType::Null;
    // Size of the screen (window or off-screen frame).
    int width = 1920;
    int height = 1080;
};

// Per-frame figures of the renderer.
struct RenderStats {
    int drawCalls = 0;
    int cameras = 0;
    int passes = 0;
    // Renderers a camera passed over, their bounds wholly outside its view.
    int culled = 0;
    // CPU time spent collecting and sorting draws (ours), and handing them to the backend
    // (ours plus the driver's).
    double collectSeconds = 0.0;
    double submitSeconds = 0.0;
};

// The renderer of the running host: renders the enabled cameras in the host's render phase,
// then the screen-space overlays and the immediate-mode GUI over them, presents or captures the screen, finishes read-backs and
// hands the frame's render-thread events to the render thread.
// The renderer type is chosen at start-up: RendererOptions through Configure, or the
// DIRUDU_RENDERER variable ("null", "headless", "window") when nothing configured it; the null
// renderer (no pixels) is the default. Main thread only, except Queue on the render thread.
class RenderSystem : public HostService {
public:
    RenderSystem();
    ~RenderSystem() override;

    // The running host's renderer (created on first use), nullptr without a host.
    static RenderSystem* Current();
    // Switches the running host's renderer; false when OpenGL ES could not start, in which case
    // the null renderer runs.
    static bool Configure(const RendererOptions& options);

    RendererType type() const;
    bool isNull() const { return type() == RendererType::Null; }
    RenderBackend& backend() { return *m_Backend; }
    RenderThread& renderThread() { return *m_RenderThread; }
    const RenderStats& lastFrameStats() const { return m_LastStats; }
    const RenderStats& frameStats() const { return m_Stats; }
    UIRenderer& ui() { return *m_UI; }

    // One frame: every enabled camera, overlays, presentation, capture, read-backs, events.
    void RenderFrame();
    // One camera now (also a disabled one).
    void RenderCamera(Camera& camera);

    // Extra draws each camera collects (the UI's world and camera canvases), by unique name.
    using CameraDrawSource = std::function<void(RenderContext& context, const Camera& camera)>;
    void AddCameraDrawSource(std::string name, CameraDrawSource source);
    // Draws over every camera in screen pixels (screen-space overlay canvases), by unique name.
    using OverlayDrawSource = std::function<void(RenderContext& context, int screenWidth, int screenHeight)>;
    void AddOverlayDrawSource(std::string name, OverlayDrawSource source);
    void RemoveDrawSource(std::string_view name);

    // A mesh drawn in this frame only, by the cameras that see its layer (or only camera).
    void QueueMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int layer,
                   const Ref<Camera>& camera, int subMesh, const MaterialPropertyBlock* properties);

    // Draws source over the whole of target (nullptr: the screen) through material (a copy by
    // default), with the source's scale and offset.
    void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target, const Ref<Material>& material,
              const Vector2& scale, const Vector2& offset);

    // Writes the screen as PNG files "<folder>/frame_<n>.png" every nth frame (n from 1).
    bool StartCapture(const std::string& folder, int every);
    void StopCapture() { m_CaptureFolder.clear(); }
    int capturedFrames() const { return m_Captured; }
    // The screen now as an RGBA32 image, rows from the bottom; false on the null renderer.
    bool ReadScreen(std::vector<uint8_t>& rgba, int& width, int& height);

    // A picture the window shows in place of the screen whenever the source gives one (RGBA32
    // rows from the bottom), such as the glasses' view; an empty source gives the screen back.
    using WindowPicture = std::function<bool(std::vector<uint8_t>& rgba, int& width, int& height)>;
    void SetWindowPicture(WindowPicture source) { m_WindowPicture = std::move(source); }
    // The window's size in its own pixels (the mouse's space); false without a window.
    bool WindowSize(int& width, int& height) const;

    void TrackReadback(std::shared_ptr<detail::ReadbackState> readback);
    // Finishes the read-backs that are done (each frame, and on request).
    void PollReadbacks();

private:
    struct QueuedMesh;
    struct Source;

    void UseBackend(std::unique_ptr<RenderBackend> backend);
    void AbandonReadbacks();
    void DrawPass(DrawList& list, const PassState& pass);
    void CaptureFrame();
    void SubmitLateEvents();
    void WaitForFrameInFlight();
    PassState LightingFor(const Matrix4x4& view, const Matrix4x4& projection) const;

    std::unique_ptr<RenderBackend> m_Backend;
    std::unique_ptr<UIRenderer> m_UI;
    std::unique_ptr<GUIRenderer> m_GUI;
    std::unique_ptr<RenderThread> m_RenderThread;
    std::vector<Source> m_Sources;
    std::vector<QueuedMesh> m_Queued;
    std::vector<std::shared_ptr<detail::ReadbackState>> m_Readbacks;
    DrawList m_List;
    std::vector<uint32_t> m_Order;
    RenderStats m_Stats;
    RenderStats m_LastStats;
    Ref<Material> m_BlitMaterial;
    WindowPicture m_WindowPicture;
    std::vector<uint8_t> m_WindowPixels;
    std::string m_CaptureFolder;
    int m_CaptureEvery = 1;
    int m_FrameIndex = 0;
    int m_Captured = 0;
    bool m_InCamera = false;
};

} // namespace engine
