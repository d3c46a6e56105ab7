/*
 * Drives each frame from camera to screen. The host calls in at three phases: frame start waits
 * for the previous frame's work, the render phase draws, and the end of the frame sends off events
 * queued late. Drawing always follows one path: collect items into a draw list, sort an index
 * order over it, and hand both to the backend. The cameras and the overlay pass share one list and
 * one order buffer, so passes must not nest. The render thread, the download hook and pending
 * read-backs all depend on the backend, and are therefore taken down before it is replaced or
 * destroyed.
 */
#include "engine/render/RenderSystem.h"

#include "engine/app/Application.h"
#include "engine/app/AtomicFile.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/imgui/GUIRenderer.h"
#include "engine/render/AsyncGPUReadback.h"
#include "engine/render/Camera.h"
#include "engine/render/FrustumCulling.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelStorage.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/UIRenderer.h"

#include "imaging/ImageCodec.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace engine {

namespace detail {
void SetCurrentCamera(Camera* camera);
}

namespace {

// These names are the keys under which the constructor adds the host systems and the destructor
// removes them.
constexpr const char* kSystemName = "engine.render";
constexpr const char* kLateEventsName = "engine.render.late-events";
constexpr const char* kFrameWaitName = "engine.render.frame-wait";

// An unset or empty variable gives the null renderer silently; an unknown name gives it too, but
// with a warning.
RendererType TypeFromEnvironment()
{
    const char* value = std::getenv("DIRUDU_RENDERER");
    if (!value || !*value) return RendererType::Null;
    const std::string name(value);
    if (name == "headless") return RendererType::Headless;
    if (name == "window") return RendererType::Window;
    if (name != "null") Debug::LogWarning("DIRUDU_RENDERER='" + name + "' is not null, headless or window; using null");
    return RendererType::Null;
}

// user is the raw backend pointer registered by UseBackend. The hook is cleared before that
// backend goes, so the pointer never outlives it.
bool DownloadFromBackend(RenderTexture& texture, PixelStorage& into, void* user)
{
    return static_cast<RenderBackend*>(user)->Download(texture, into);
}

} // namespace

// One QueueMesh call, kept until the end of RenderFrame. The property block is a copy, so the
// caller may change or reuse its own straight after queuing.
struct RenderSystem::QueuedMesh {
    Ref<Mesh> mesh;
    Matrix4x4 matrix;
    Ref<Material> material;
    int layer = 0;
    Ref<Camera> camera;
    // Tells "no camera was given" apart from "the given camera no longer exists": in the second
    // case the mesh must not suddenly appear in all cameras.
    bool anyCamera = true;
    int subMesh = 0;
    bool hasBlock = false;
    MaterialPropertyBlock block;
};

// Just one of the two callbacks is set; the collecting loops skip a source whose callback for
// their pass is empty.
struct RenderSystem::Source {
    std::string name;
    CameraDrawSource camera;
    OverlayDrawSource overlay;
};

RenderSystem::RenderSystem() : m_UI(std::make_unique<UIRenderer>()), m_GUI(std::make_unique<GUIRenderer>())
{
    RendererOptions options;
    options.type = TypeFromEnvironment();
    std::unique_ptr<RenderBackend> backend;
    if (options.type != RendererType::Null) backend = CreateGlBackend(options.type, Screen::width(), Screen::height());
    // A GL backend that fails to start falls back to the null one, so m_Backend is set from here
    // on and callers need not test it.
    UseBackend(backend ? std::move(backend) : CreateNullBackend());
    if (Host* host = Host::Current()) {
        // The callbacks capture this, so the destructor has to remove them before anything they
        // use is torn down.
        host->AddSystem(kSystemName, FramePhase::Render, [this] { RenderFrame(); });
        // Events queued after the frame was drawn (end-of-frame routines submitting the eyes)
        // go with this frame, not behind the next one's drawing.
        host->AddSystem(kLateEventsName, FramePhase::EndOfFrame, [this] { SubmitLateEvents(); }, 1000);
        // One frame in flight: a frame starts (and samples its head pose) once the GPU and the
        // render thread are done with the one before, so a slow GPU lowers the frame rate
        // rather than queuing frames and letting their latency grow. A render thread held up
        // longer than that is not waited for: the glasses' renderer drops frames
        // until it catches up.
        host->AddSystem(kFrameWaitName, FramePhase::FrameStart, [this] { WaitForFrameInFlight(); }, -1000);
    }
}

RenderSystem::~RenderSystem()
{
    if (Host* host = Host::Current()) {
        host->RemoveSystem(kSystemName);
        host->RemoveSystem(kLateEventsName);
        host->RemoveSystem(kFrameWaitName);
    }
    // The thread goes first, as its stop callback still calls into the backend. The hook and the
    // read-backs follow, and the backend itself goes last.
    m_RenderThread.reset();
    RenderTexture::SetDownload(nullptr, nullptr);
    AbandonReadbacks();
    m_Backend.reset();
}

void RenderSystem::AbandonReadbacks()
{
    // Requests still held elsewhere must not outlive the GPU objects they wait on.
    for (auto& state : m_Readbacks) {
        state->pending.reset();
        // Whoever still holds the request sees it finished with an error and without data. Its
        // callback is dropped without being called.
        state->error = true;
        state->done = true;
        state->data.clear();
        state->callback = nullptr;
    }
    m_Readbacks.clear();
}

void RenderSystem::UseBackend(std::unique_ptr<RenderBackend> backend)
{
    // The old render thread finishes its events before its context goes away.
    m_RenderThread.reset();
    AbandonReadbacks();
    RenderTexture::SetDownload(nullptr, nullptr);
    m_Backend = std::move(backend);
    RenderBackend* raw = m_Backend.get();
    // The null renderer registers no download function, as it has no GPU pixels to fetch.
    RenderTexture::SetDownload(raw->type() == RendererType::Null ? nullptr : &DownloadFromBackend, raw);
    // The callbacks hold the bare backend pointer, which is valid because the thread is always
    // reset before m_Backend changes.
    m_RenderThread = std::make_unique<RenderThread>([raw] { raw->RenderThreadStarted(); },
                                                    [raw] { raw->RenderThreadStopping(); },
                                                    [raw] { raw->RenderThreadBatchDone(); });
}

RenderSystem* RenderSystem::Current()
{
    Host* host = Host::Current();
    return host ? &host->Service<RenderSystem>() : nullptr;
}

// Goes through the null renderer on every switch, so a failed GL start simply leaves that one
// running, with the new screen size already set.
bool RenderSystem::Configure(const RendererOptions& options)
{
    RenderSystem* system = Current();
    if (!system) {
        Debug::LogError("RenderSystem.Configure: no engine host runs");
        return false;
    }
    Screen::SetResolution(options.width, options.height);
    // The old renderer goes first, so that its context is gone before a new one is made.
    system->UseBackend(CreateNullBackend());
    if (options.type == RendererType::Null) return true;
    std::unique_ptr<RenderBackend> backend = CreateGlBackend(options.type, options.width, options.height);
    if (!backend) return false;
    system->UseBackend(std::move(backend));
    return true;
}

RendererType RenderSystem::type() const { return m_Backend->type(); }

// A name is unique across both kinds of source: adding a camera source also removes an overlay
// source of that name. The new entry goes to the end, so replacing a source moves it last in the
// calling order.
void RenderSystem::AddCameraDrawSource(std::string name, CameraDrawSource source)
{
    RemoveDrawSource(name);
    m_Sources.push_back({std::move(name), std::move(source), {}});
}

void RenderSystem::AddOverlayDrawSource(std::string name, OverlayDrawSource source)
{
    RemoveDrawSource(name);
    m_Sources.push_back({std::move(name), {}, std::move(source)});
}

void RenderSystem::RemoveDrawSource(std::string_view name)
{
    std::erase_if(m_Sources, [&](const Source& s) { return s.name == name; });
}

// Stores the request for every camera rendered before the queue is cleared, including direct
// RenderCamera calls. The submesh index is not checked here; AddMesh skips one out of range.
void RenderSystem::QueueMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material,
                             int layer, const Ref<Camera>& camera, int subMesh,
                             const MaterialPropertyBlock* properties)
{
    if (!mesh || !material) {
        Debug::LogError("Graphics.DrawMesh: the mesh or the material is null");
        return;
    }
    QueuedMesh& q = m_Queued.emplace_back();
    q.mesh = mesh;
    q.matrix = matrix;
    q.material = material;
    q.layer = layer;
    q.camera = camera;
    // Decided now by the ID rather than later by the pointer, which could have become null in the
    // meantime.
    q.anyCamera = camera.instanceID() == 0;
    q.subMesh = subMesh;
    if (properties && !properties->isEmpty()) {
        q.hasBlock = true;
        q.block = *properties;
    }
}

// Passes on a single light: the most intense enabled directional one, or a fixed default when
// there is none. Ambient keeps the PassState default.
PassState RenderSystem::LightingFor(const Matrix4x4& view, const Matrix4x4& projection) const
{
    PassState pass;
    pass.view = view;
    pass.projection = projection;
    const Light* best = nullptr;
    for (const Light* light : Light::Registered()) {
        if (!light->isActiveAndEnabled() || light->type() != LightType::Directional) continue;
        // Strictly greater, so a tie keeps the light registered first: intensities 1, 1.5 and 1.5
        // choose the second.
        if (!best || light->intensity() > best->intensity()) best = light;
    }
    if (best) {
        Vector3 d = best->transform()->forward();
        pass.lightDirection = Vector4(d.x, d.y, d.z, 0);
        // Intensity is folded into the colour here, as PassState has no field for it.
        Color c = best->color() * best->intensity();
        pass.lightColor = Vector4(c.r, c.g, c.b, 1);
    } else {
        Vector3 d = Vector3(0.4f, -0.7f, 0.6f).Normalized();
        pass.lightDirection = Vector4(d.x, d.y, d.z, 0);
        pass.lightColor = Vector4(0.8f, 0.8f, 0.8f, 1);
    }
    return pass;
}

// Sorts indices instead of the items, which stay where they are. The order buffer is a member so
// that its memory is reused from pass to pass.
void RenderSystem::DrawPass(DrawList& list, const PassState& pass)
{
    const auto sortStart = std::chrono::steady_clock::now();
    m_Order.resize(list.items.size());
    for (uint32_t i = 0; i < m_Order.size(); ++i) m_Order[i] = i;
    const std::vector<DrawItem>& items = list.items;
    std::stable_sort(m_Order.begin(), m_Order.end(), [&](uint32_t ia, uint32_t ib) {
        const DrawItem& a = items[ia];
        const DrawItem& b = items[ib];
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue <= RenderQueue::GeometryLast) {
            // Opaque: group by material and mesh, then front to back.
            if (a.material != b.material) return a.material < b.material;
            if (a.mesh != b.mesh) return a.mesh < b.mesh;
            return a.distance < b.distance;
        }
        // Beyond the opaque queues the order shows in the picture: layer, then order in layer,
        // then far to near, then the order added. With equal layers and orders, an item at
        // distance 5 is drawn before one at 2.
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.sequence < b.sequence;
    });
    const auto submitStart = std::chrono::steady_clock::now();
    // Sorting is counted as collecting, on top of the time the caller has already added.
    m_Stats.collectSeconds += std::chrono::duration<double>(submitStart - sortStart).count();
    m_Stats.drawCalls += m_Backend->Draw(list, m_Order, pass);
    m_Stats.submitSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - submitStart).count();
    ++m_Stats.passes;
}

// Renders at once, inside or outside RenderFrame. It cannot be re-entered, because a nested call
// would overwrite the shared list, the order buffer and the current camera.
void RenderSystem::RenderCamera(Camera& camera)
{
    if (m_InCamera) {
        Debug::LogError("Camera.Render cannot run while another camera renders");
        return;
    }
    RenderTexture* target = camera.targetTexture().Get();
    // Leaves before the flag and the current camera are set, so there is nothing to undo.
    if (target && !target->IsCreated() && !target->Create()) return;
    m_InCamera = true;
    detail::SetCurrentCamera(&camera);

    Rect pixels = camera.pixelRect();
    // Adding a half before the cast rounds to the nearest pixel: 959.6 becomes 960, where a bare
    // cast would give 959.
    const int x = static_cast<int>(pixels.x + 0.5f), y = static_cast<int>(pixels.y + 0.5f);
    const int w = static_cast<int>(pixels.width + 0.5f), h = static_cast<int>(pixels.height + 0.5f);
    // An empty rectangle skips the drawing, but still reaches the reset of the current camera and
    // the flag below.
    if (w > 0 && h > 0) {
        m_Backend->SetTarget(target, x, y, w, h);
        switch (camera.clearFlags()) {
        // Both flags clear to the background colour; no sky is drawn here.
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: m_Backend->Clear(true, true, camera.backgroundColor()); break;
        case CameraClearFlags::Depth: m_Backend->Clear(false, true, camera.backgroundColor()); break;
        case CameraClearFlags::Nothing: break;
        }

        const auto collectStart = std::chrono::steady_clock::now();
        m_List.Clear();
        Ref<Transform> t = camera.transform();
        RenderContext context(&camera, m_List, t->position(), t->forward());
        const FrustumCulling view = FrustumCulling::ForCamera(camera);
        for (Renderer* renderer : Renderer::All()) {
            // The layer test comes before the frustum test, so the culled figure counts just the
            // visible renderers on layers this camera sees.
            if (!renderer->isVisible() || !camera.Culls(renderer->sceneObjectPtr()->layer())) continue;
            if (view.Outside(*renderer)) {
                ++m_Stats.culled;
                continue;
            }
            renderer->CollectDraws(context);
        }
        for (const QueuedMesh& q : m_Queued) {
            // Checked again although QueueMesh refused nulls, since a reference may have gone null
            // between queuing and drawing.
            if (!q.mesh || !q.material || !camera.Culls(q.layer)) continue;
            if (!q.anyCamera && q.camera.Get() != &camera) continue;
            // The item points into the queued entry's block, so m_Queued must not grow or be
            // cleared until DrawPass has returned.
            context.AddMesh(q.mesh.Get(), q.subMesh, q.material.Get(), q.matrix,
                            q.hasBlock ? &q.block.properties() : nullptr, 0, 0);
        }
        // Sources and then the UI collect after the renderers, so they get higher sequence numbers
        // and come later where the transparent keys tie.
        for (const Source& source : m_Sources)
            if (source.camera) source.camera(context, camera);
        m_UI->CollectCamera(context, camera);
        m_Stats.collectSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - collectStart).count();
        DrawPass(m_List, LightingFor(camera.worldToCameraMatrix(), camera.projectionMatrix()));
        m_Backend->EndTarget();
        // Marks the GPU copy as the current one. The null renderer has drawn nothing, so there the
        // CPU copy must stay the valid one.
        if (target && !isNull()) target->MarkGpuNewer();
        ++m_Stats.cameras;
    }
    detail::SetCurrentCamera(nullptr);
    m_InCamera = false;
}

// Has two paths: the null renderer copies texels on the CPU, while a real one draws a full-target
// quad through the material.
void RenderSystem::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target, const Ref<Material>& material,
                        const Vector2& scale, const Vector2& offset)
{
    RenderTexture* rt = target.Get();
    if (rt && !rt->IsCreated() && !rt->Create()) return;
    if (isNull()) {
        // Without a GPU a plain copy is done on the CPU copies (nearest texel).
        const PixelStorage* from = source ? source->cpuPixels() : nullptr;
        PixelStorage* to = rt ? rt->cpuPixels() : nullptr;
        // A caller's own material cannot be run on the CPU, so such a blit leaves the target
        // unchanged, as does one to the screen.
        if (!from || !to || !from->HasPixelAccess() || from->empty() || (material && material != m_BlitMaterial)) return;
        for (int py = 0; py < to->height(); ++py) {
            for (int px = 0; px < to->width(); ++px) {
                // Samples at pixel centres. From 4 texels to 2 pixels with scale 1 and offset 0, u
                // is 0.25 and 0.75, which picks texels 1 and 3. The clamp repeats the edge texel
                // when scale or offset leads outside the source.
                float u = ((px + 0.5f) / to->width()) * scale.x + offset.x;
                float v = ((py + 0.5f) / to->height()) * scale.y + offset.y;
                int sx = std::clamp(static_cast<int>(u * from->width()), 0, from->width() - 1);
                int sy = std::clamp(static_cast<int>(v * from->height()), 0, from->height() - 1);
                to->SetPixel(px, py, 0, from->GetPixel(sx, sy, 0));
            }
        }
        rt->IncrementUpdateCount();
        return;
    }
    Ref<Material> mat = material;
    if (!mat) {
        // Made on the first default blit and kept for later ones.
        if (!m_BlitMaterial) m_BlitMaterial = Object::New<Material>(Shader::Find("Hidden/BlitCopy"));
        mat = m_BlitMaterial;
    }
    const int w = rt ? rt->width() : Screen::width();
    const int h = rt ? rt->height() : Screen::height();
    m_Backend->SetTarget(rt, 0, 0, w, h);

    // A quad over clip space; the source rides in a property block over the material.
    static const int mainTex = Shader::PropertyToID("_MainTex");
    static const int mainTexSt = Shader::PropertyToID("_MainTex_ST");
    MaterialPropertyBlock block;
    if (source) block.SetTexture(mainTex, source);
    block.SetVector(mainTexSt, Vector4(scale.x, scale.y, offset.x, offset.y));
    DrawList list;
    // Each row is clip x, clip y, u, v; the lower left corner (-1, -1) takes uv (0, 0).
    const float corners[4][4] = {{-1, -1, 0, 0}, {-1, 1, 0, 1}, {1, 1, 1, 1}, {1, -1, 1, 0}};
    for (const auto& c : corners) list.vertices.push_back({c[0], c[1], 0, 0, 0, 0, c[2], c[3], Color32(255, 255, 255, 255)});
    list.indices = {0, 1, 2, 0, 2, 3};
    DrawItem& item = list.items.emplace_back();
    item.material = mat.Get();
    // The item only borrows the block, which lives on this stack frame until after Draw returns.
    item.block = &block.properties();
    item.indexCount = 6;
    // The default view and projection are identity, so the corners reach the shader as the clip
    // positions they already are.
    PassState pass;
    std::vector<uint32_t> order{0};
    m_Stats.drawCalls += m_Backend->Draw(list, order, pass);
    m_Backend->EndTarget();
    if (rt) rt->MarkGpuNewer();
    RenderTexture::SetActive(target);
}

// The order matters: cameras first, overlays on top, then capture, presentation, read-backs and
// finally the events.
void RenderSystem::RenderFrame()
{
    // Work done between two frames, such as a direct RenderCamera call or a blit, still counts
    // towards the earlier frame's figures.
    m_LastStats = m_Stats;
    m_Stats = RenderStats();
    m_Backend->BeginFrame(Screen::width(), Screen::height());
    for (const Ref<Camera>& camera : Camera::allCameras())
        if (camera) RenderCamera(*camera.Get());

    {
        const int w = Screen::width(), h = Screen::height();
        const auto collectStart = std::chrono::steady_clock::now();
        m_List.Clear();
        // There is no camera here, so a fixed viewpoint supplies the depths for sorting.
        RenderContext context(nullptr, m_List, Vector3(0, 0, -1), Vector3::forward);
        for (const Source& source : m_Sources)
            if (source.overlay) source.overlay(context, w, h);
        m_UI->CollectOverlay(context, w, h);
        // Collected last, so the GUI lies over the rest wherever the sort keys tie.
        m_GUI->CollectOverlay(context, w, h);
        m_Stats.collectSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - collectStart).count();
        if (!m_List.items.empty()) {
            m_Backend->SetTarget(nullptr, 0, 0, w, h);
            // Clears depth alone: the cameras' picture stays, but their depth can no longer hide
            // the overlays.
            m_Backend->Clear(false, true, Color());
            PassState pass;
            // One unit is one pixel: on a 1920 by 1080 screen, x runs from 0 to 1920 and y from 0
            // to 1080.
            pass.projection = Matrix4x4::Ortho(0, static_cast<float>(w), 0, static_cast<float>(h), -1000, 1000);
            DrawPass(m_List, pass);
            m_Backend->EndTarget();
        }
    }
    // Cleared only after every camera has drawn; a mesh queued from here on belongs to the next
    // frame.
    m_Queued.clear();

    ++m_FrameIndex;
    // The index is already raised, so counting starts at 1: every third frame means 1, 4, 7.
    // Capturing comes before presenting, as the screen's contents need not survive that.
    if (!m_CaptureFolder.empty() && (m_FrameIndex - 1) % m_CaptureEvery == 0) CaptureFrame();
    int pictureWidth = 0, pictureHeight = 0;
    // The picture source is asked only with a window renderer; if it has nothing to give, the
    // drawn screen is shown.
    const bool open = m_WindowPicture && type() == RendererType::Window &&
                              m_WindowPicture(m_WindowPixels, pictureWidth, pictureHeight)
                          ? m_Backend->PresentPicture(m_WindowPixels, pictureWidth, pictureHeight)
                          : m_Backend->Present();
    // A closed window only requests the quit; the rest of this frame still runs.
    if (!open) Application::Quit();
    // Runs before the events are counted, so any that a completion callback queues go with this
    // frame.
    PollReadbacks();
    const bool events = m_RenderThread->pendingCount() > 0;
    // The fence is asked for only when there are events to wait behind it; otherwise the returned
    // wait is dropped.
    RenderThread::FrameWait wait = m_Backend->EndFrame(events);
    if (events) m_RenderThread->SubmitFrame(std::move(wait));
}

// With nothing queued this does no second flush. Otherwise the events get a fence of their own,
// covering drawing done since RenderFrame.
void RenderSystem::SubmitLateEvents()
{
    if (!m_RenderThread->hasQueued()) return;
    m_RenderThread->SubmitFrame(m_Backend->EndFrame(true));
}

void RenderSystem::WaitForFrameInFlight()
{
    // Waits at most 100 ms, then starts the frame regardless. The null renderer has no GPU work to
    // wait for.
    if (!isNull()) m_RenderThread->WaitIdleFor(std::chrono::milliseconds(100));
}

void RenderSystem::TrackReadback(std::shared_ptr<detail::ReadbackState> readback)
{
    m_Readbacks.push_back(std::move(readback));
}

void RenderSystem::PollReadbacks()
{
    // Completion may start new requests from callbacks; they are polled next time.
    std::vector<std::shared_ptr<detail::ReadbackState>> current;
    // Swapping the list out lets callbacks add requests without disturbing the loop. Unfinished
    // requests are put back for the next poll.
    current.swap(m_Readbacks);
    for (auto& state : current)
        if (!detail::AdvanceReadback(state, false)) m_Readbacks.push_back(std::move(state));
}

// Restarts both counters, so file numbers begin at 1 again. A failed check leaves a running
// capture as it was.
bool RenderSystem::StartCapture(const std::string& folder, int every)
{
    if (every < 1) {
        Debug::LogError("Frame capture: every must be at least 1");
        return false;
    }
    std::error_code ec;
    // The return value is no use as a test: it is false for a folder that already exists. The
    // error code and the check below decide.
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        Debug::LogError("Frame capture: cannot create the folder '" + folder + "'");
        return false;
    }
    if (isNull()) Debug::LogWarning("Frame capture: the null renderer has no pixels; nothing is written");
    m_CaptureFolder = folder;
    m_CaptureEvery = every;
    m_FrameIndex = 0;
    m_Captured = 0;
    return true;
}

bool RenderSystem::WindowSize(int& width, int& height) const
{
    return m_Backend->WindowSize(width, height);
}

bool RenderSystem::ReadScreen(std::vector<uint8_t>& rgba, int& width, int& height)
{
    return m_Backend->ReadScreen(rgba, width, height);
}

void RenderSystem::CaptureFrame()
{
    imaging::Image image;
    // Without pixels, as on the null renderer, the frame is skipped silently; StartCapture has
    // already warned.
    if (!m_Backend->ReadScreen(image.pixels, image.width, image.height)) return;
    image.channels = 4;
    // The screen is read from the bottom row up, while PNG stores the top row first.
    imaging::ImageCodec::FlipVertically(image);
    std::string error;
    auto png = imaging::ImageCodec::EncodePng(image, &error);
    if (!png) {
        Debug::LogError("Frame capture: PNG encoding failed: " + error);
        return;
    }
    char name[32];
    // Uses the frame index, not the count of files, so every third frame gives frame_000001.png,
    // then frame_000004.png. Even a ten-digit index fits the buffer.
    std::snprintf(name, sizeof name, "frame_%06d.png", m_FrameIndex);
    if (!WriteFileAtomically(std::filesystem::path(m_CaptureFolder) / name, *png)) {
        Debug::LogError("Frame capture: cannot write " + (std::filesystem::path(m_CaptureFolder) / name).string());
        return;
    }
    // Reached only after a successful write, so failed frames are not counted.
    ++m_Captured;
}

} // namespace engine
