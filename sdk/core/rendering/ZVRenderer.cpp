/*
 * Drives stereo frames from the main thread to the native module on the render thread. Initialize
 * binds the cameras and starts a routine that waits for the virtual display, makes the module and
 * the eye textures, and queues the start event. From then on Update picks the cameras' targets and
 * EndOfFrame writes one record and queues one event for it. The shared RenderSide is what both
 * threads touch: its atomic state gates the main thread's work, and its processor, when set,
 * replaces the eye textures and the submission. Destroy queues the module's destruction behind the
 * events already waiting.
 */
#include "sdk/core/rendering/ZVRenderer.h"

#include <exception>
#include <mutex>
#include <string>

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderThread.h"
#include "sdk/core/NativeConstants.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/device/NativeDevice.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/rendering/EngineExtendedUtility.h"
#include "sdk/core/rendering/IFrameProcessor.h"
#include "sdk/core/rendering/NativeRenderring.h"
#include "sdk/core/rendering/ZVTrackingModeChangedListener.h"
#include "sdk/core/session/NativeInterface.h"
#include "sdk/core/session/ZVSessionParts.h"
#include "zvapi/zv_api.h"

namespace dirudu {

// Lives until the last event queued for it has run: the renderer holds it, and the final event,
// queued when the renderer is destroyed, holds it too. Events reach it by plain pointer.
struct ZVRenderer::RenderSide {
    std::atomic<RendererState> State{RendererState::UnInitialized};
    // Set before the start event is queued; not replaced afterwards.
    std::shared_ptr<dirudu::NativeRenderring> Native;

    // Returns a counted copy taken under the lock, so a processor replaced by the other thread
    // stays alive until the caller has finished with it.
    std::shared_ptr<IFrameProcessor> Processor() {
        std::lock_guard lock(m_Lock);
        return m_Processor;
    }
    void SetProcessor(std::shared_ptr<IFrameProcessor> processor) {
        std::lock_guard lock(m_Lock);
        m_Processor = std::move(processor);
    }

    // The render thread's step of one event, in queue order.
    void RunOnRenderThread(int eventID) {
        // The two per-frame events return from this first switch, so the log line below is written
        // for lifecycle events only and not for each frame.
        switch (eventID) {
            case SETRENDERTEXTUREEVENT: Native->DoExtendedRenderring(); return;
            case SUBMIT_EVENT:
                // Takes the record even if the processor has been removed since the event was
                // queued, which keeps records and events in step.
                Native->PrepareForFrame();
                if (std::shared_ptr<IFrameProcessor> processor = Processor()) processor->SubmitFrame();
                return;
            default: break;
        }
        ZVDebugger::Info("[ZVRender] RunOnRenderThread : eventID={0}", eventID);
        switch (eventID) {
            case STARTNATIVERENDEREVENT:
                Native->Start();
                // Running is stored after the native start, so the main thread builds no frames
                // before that call has returned.
                State.store(RendererState::Running);
                if (std::shared_ptr<IFrameProcessor> processor = Processor()) processor->Initialize(*Native);
                break;
            case RESUMENATIVERENDEREVENT:
                Native->Resume();
                State.store(RendererState::Running);
                break;
            case PAUSENATIVERENDEREVENT:
                // Stored before the native pause, the reverse of start and resume, so the main
                // thread stops building frames before the module pauses.
                State.store(RendererState::Paused);
                Native->Pause();
                break;
            default: break;
        }
    }

private:
    std::mutex m_Lock;
    std::shared_ptr<IFrameProcessor> m_Processor;
};

// Returns the component as a plain Behaviour, so a caller does not need the renderer's type. A
// null object gives an empty reference.
engine::Ref<engine::Behaviour> AddStereoRenderer(const engine::Ref<engine::SceneObject>& object) {
    return object ? engine::Ref<engine::Behaviour>(object->AddComponent<ZVRenderer>()) : engine::Ref<engine::Behaviour>();
}

namespace {

struct NativeHolder {
    std::mutex Lock;
    std::shared_ptr<NativeRenderring> Native;
};

// A function-local static is built on first use and its initialisation is thread-safe, so the
// holder does not depend on the order in which other statics are set up.
NativeHolder& Holder() {
    static NativeHolder s_Holder;
    return s_Holder;
}

}  // namespace

std::shared_ptr<NativeRenderring> ZVRenderer::NativeRenderring() {
    NativeHolder& holder = Holder();
    std::lock_guard lock(holder.Lock);
    // Inside this class the plain name means this static method, so the module's type has to be
    // written with its namespace.
    if (!holder.Native) holder.Native = std::make_shared<dirudu::NativeRenderring>();
    return holder.Native;
}

void ZVRenderer::SetNativeRenderring(std::shared_ptr<dirudu::NativeRenderring> native) {
    NativeHolder& holder = Holder();
    std::lock_guard lock(holder.Lock);
    holder.Native = std::move(native);
}

bool ZVRenderer::isLinearColorSpace() {
    return engine::QualitySettings::activeColorSpace() == engine::ColorSpace::Linear;
}

ZVRenderer::ZVRenderer() : m_RenderSide(std::make_shared<RenderSide>()) {
    // Read when the component is added, after its construction; a new host forgets the orders.
    engine::ExecutionOrder::Set<ZVRenderer>(NativeConstants::ZVRENDER_ORDER);
}

ZVRenderer::~ZVRenderer() = default;

RendererState ZVRenderer::CurrentState() const { return m_RenderSide->State.load(); }

void ZVRenderer::SetCurrentState(RendererState state) { m_RenderSide->State.store(state); }

std::shared_ptr<ZVTrackingModeChangedListener> ZVRenderer::TrackingLostListener() const {
    return ZVSessionManager::Instance().TrackingLostListener();
}

// ------------------------------------------------------------------ lifecycle

void ZVRenderer::Initialize(const engine::Ref<engine::Camera>& left, const engine::Ref<engine::Camera>& right) {
    ZVDebugger::Info("[ZVRender] Initialize");
    // Only the first call passes; a second one would start another StartUp routine and subscribe
    // to the tracking listener again.
    if (CurrentState() != RendererState::UnInitialized) return;
    leftCamera = left;
    rightCamera = right;
    for (const engine::Ref<engine::Camera>& camera : {leftCamera, rightCamera}) {
        if (!camera) continue;
        camera->SetDepthTextureMode(engine::DepthTextureMode::None);
        camera->SetRect(engine::Rect(0, 0, 1, 1));
        // The renderer enables them each frame it has textures for them.
        camera->SetEnabled(false);
    }
    // Set before StartUp begins, because that routine gives up after its waits if the state is no
    // longer Initialized.
    SetCurrentState(RendererState::Initialized);
    FocusDistanceTarget::Register(this);
    StartCoroutine(StartUp());
    // Kept as a member so that Destroy unsubscribes from this same listener, whatever the session
    // returns by then.
    m_TrackingLostListener = TrackingLostListener();
    if (m_TrackingLostListener)
        m_TrackingLostListener->OnTrackStateChanged += ZVTrackingModeChangedListener::OnTrackStateChangedDel(
            this, &ZVRenderer::OnTrackStateChanged);
}

engine::Routine ZVRenderer::StartUp() {
    engine::Ref<ZVVirtualDisplayer> displayer = engine::Object::FindObjectOfType<ZVVirtualDisplayer>();
    // The displayer is searched for again each frame until one exists; after that only its running
    // state is polled.
    while (!displayer || !displayer->IsDisplayRunning()) {
        ZVDebugger::Info("[ZVRender] Wait virtual display ready...");
        co_await engine::EndOfFrame{};
        if (!displayer) displayer = engine::Object::FindObjectOfType<ZVVirtualDisplayer>();
    }
    for (int i = 0; i < 3; ++i) co_await engine::EndOfFrame{};
    // Destroyed while it waited: nothing starts.
    if (CurrentState() != RendererState::Initialized) co_return;

    ZVDebugger::Info("[ZVRender] StartUp");
    const std::shared_ptr<ZVSessionConfig> config = ZVSessionManager::Instance().SessionConfig();
    // This count sizes both the record ring and the texture ring: 5 records go with 10 eye
    // textures, 4 with 8.
    const int bufferSize = config && config->UseMultiThread ? 5 : 4;
    // One frame record for each frame that may wait for the render thread: one per eye-texture pair.
    m_RenderSide->Native = std::make_shared<dirudu::NativeRenderring>(bufferSize);
    // Publishes the module for callers of the static getter, replacing one that an earlier read
    // may have made.
    SetNativeRenderring(m_RenderSide->Native);
    // The session's head tracking asks the module for the frames' present times.
    if (m_RenderSide->Native->Create())
        if (const std::shared_ptr<NativeInterface>& holder = ZVSessionManager::Instance().NativeAPI())
            holder->RenderingHandle.store(m_RenderSide->Native->RenderingHandle());
    // The loop may start before the render thread has run the start event, since EndOfFrame does
    // nothing until the state is Running and Update has marked a frame ready.
    StartCoroutine(EndOfFrameLoop());
    QueueEvent(STARTNATIVERENDEREVENT);
    // With a processor already set, no eye textures are made, as Update then leaves the camera
    // targets to it.
    if (!m_RenderSide->Processor()) {
        ZVDebugger::Info("[ZVRender] Texture buffer size:{0}", bufferSize);
        m_EyeTextures.reserve(static_cast<std::size_t>(bufferSize) * 2);
        CreateRenderTextures();
    }
    ZVDebugger::Info("[ZVRender] StartUp Finish");
}

void ZVRenderer::CreateRenderTextures() {
    // Two textures, left then right, for each frame record.
    const int count = m_RenderSide->Native->frameRecords() * 2;
    NativeResolution resolution;
    try {
        std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
        if (!device) throw std::runtime_error("Device is not available.");
        resolution = device->GetDeviceResolution(NativeDevice::LEFT_DISPLAY);
    } catch (const std::exception& error) {
        // The error is logged and the ring stays empty; Update then returns before it enables the
        // cameras, so no frame becomes ready.
        ZVDebugger::Error(std::string("[CreateRenderTextures] ") + error.what());
        return;
    }
    ZVDebugger::Info("[CreateRenderTextures] Resolution :" + resolution.ToString());
    for (int i = 0; i < count; ++i) {
        engine::Ref<engine::RenderTexture> texture = GenRenderTexture(resolution.width, resolution.height);
        if (!texture) return;
        m_EyeTextures.push_back(texture);
        // The native pointer is fetched once here, and EndOfFrame later finds it by the texture's
        // address. m_EyeTextures holds the reference that belongs to the bare pointer stored in
        // this table.
        m_RTDict.emplace_back(texture.Get(), texture->GetNativeTexturePtr());
    }
}

engine::Ref<engine::RenderTexture> ZVRenderer::GenRenderTexture(int width, int height) {
    // The scaled size is truncated, not rounded: a width of 1081 at a factor of 0.5 gives 540.
    return EngineExtendedUtility::CreateRenderTexture(static_cast<int>(static_cast<float>(width) * ScaleFactor),
                                                      static_cast<int>(static_cast<float>(height) * ScaleFactor), 24,
                                                      engine::RenderTextureFormat::Default, true);
}

void ZVRenderer::Pause() {
    ZVDebugger::Info("[ZVRender] Pause");
    if (CurrentState() != RendererState::Running) return;
    // The state stays Running until the render thread reaches the pause event, so clearing this
    // flag is what stops the current frame from being queued behind the pause.
    m_FrameReady = false;
    QueueEvent(PAUSENATIVERENDEREVENT);
}

void ZVRenderer::Resume() { Invoke("DelayResume", [this] { DelayResume(); }, 0.3f); }

void ZVRenderer::DelayResume() {
    ZVDebugger::Info("[ZVRender] Resume");
    // The state is read when the delay ends, not when Resume was called: Paused appears only once
    // the pause event has run on the render thread.
    if (CurrentState() == RendererState::Paused) QueueEvent(RESUMENATIVERENDEREVENT);
}

void ZVRenderer::Destroy() {
    // Reached from an explicit call and again from OnDestroy; the second call returns here.
    if (CurrentState() == RendererState::Destroyed) return;
    // Set before the teardown, so that QueueEvent refuses new events from here on.
    SetCurrentState(RendererState::Destroyed);
    // Clears the registration only if it is still this renderer's, leaving a target registered
    // later in place.
    if (FocusDistanceTarget::Current() == this) FocusDistanceTarget::Register(nullptr);
    if (std::shared_ptr<IFrameProcessor> processor = m_RenderSide->Processor()) processor->Destroy();
    if (m_TrackingLostListener) {
        m_TrackingLostListener->OnTrackStateChanged -= ZVTrackingModeChangedListener::OnTrackStateChangedDel(
            this, &ZVRenderer::OnTrackStateChanged);
        m_TrackingLostListener.reset();
    }
    // Null when the renderer is destroyed before StartUp made the module; there is then nothing
    // native to release.
    if (std::shared_ptr<dirudu::NativeRenderring> native = m_RenderSide->Native) {
        if (const std::shared_ptr<NativeInterface>& holder = ZVSessionManager::Instance().NativeAPI()) {
            std::uint64_t handle = native->RenderingHandle();
            // Clears the session's handle only if it still equals this module's, so a handle
            // stored by a newer renderer survives.
            holder->RenderingHandle.compare_exchange_strong(handle, 0);
        }
        // After the frames already queued: they still read the module.
        engine::RenderSystem* renderer = engine::RenderSystem::Current();
        if (renderer) {
            // The lambda captures the shared pointer by value, so the side outlives this component
            // until the event has run. Earlier events carry a bare pointer and rely on this one
            // being queued after them.
            renderer->renderThread().Queue([side = m_RenderSide](int) { side->Native->Destroy(); }, 0);
        } else {
            // With no render system there is no queue to wait for, so the module is destroyed on
            // this thread.
            native->Destroy();
        }
        std::lock_guard lock(Holder().Lock);
        // Another renderer may have published its own module in the meantime; that one is kept.
        if (Holder().Native == native) Holder().Native.reset();
    }
}

void ZVRenderer::OnDestroy() { Destroy(); }

// Set the processor before start-up finishes: StartUp checks for one when it decides whether to
// make eye textures, and only the start event calls Initialize on it.
void ZVRenderer::SetFrameProcessor(std::shared_ptr<IFrameProcessor> processor) {
    ZVDebugger::Info("[ZVRender] SetFrameProcessor");
    m_RenderSide->SetProcessor(std::move(processor));
}

void ZVRenderer::SetFocusDistance(float distance) {
    m_FocusDistance = distance;
    m_FrameChangedType = ZVFrameFlags::FRAME_CHANGED_FOCUS_PLANE;
}

void ZVRenderer::OnTrackStateChanged(bool trackChanging, engine::Ref<engine::RenderTexture> leftRT,
                                     engine::Ref<engine::RenderTexture> rightRT) {
    m_IsTrackChanging = trackChanging;
    // When the change ends, both references are emptied, so the renderer no longer holds the
    // listener's textures.
    m_HijackRenderTextureLeft = trackChanging ? leftRT : engine::Ref<engine::RenderTexture>();
    m_HijackRenderTextureRight = trackChanging ? rightRT : engine::Ref<engine::RenderTexture>();
}

void ZVRenderer::QueueEvent(int eventID) {
    // The event carries only a bare pointer to the side, so nothing may be queued behind the final
    // event from Destroy, which is the one that keeps the side alive.
    if (CurrentState() == RendererState::Destroyed) return;
    engine::RenderSystem* renderer = engine::RenderSystem::Current();
    if (!renderer) return;
    renderer->renderThread().Queue([side = m_RenderSide.get()](int id) { side->RunOnRenderThread(id); }, eventID);
}

// ------------------------------------------------------------------ per frame

void ZVRenderer::Update() {
    if (CurrentState() != RendererState::Running) {
        m_FrameReady = false;
        return;
    }
    if (std::shared_ptr<IFrameProcessor> processor = m_RenderSide->Processor()) {
        processor->Update();
    } else {
        // Reached while Running but before the ring is filled, or when making it failed; the
        // cameras stay as they are.
        if (m_EyeTextures.empty()) return;
        if (leftCamera) leftCamera->SetTargetTexture(m_EyeTextures[static_cast<std::size_t>(m_CurrentEyeTextureIdx)]);
        if (rightCamera)
            rightCamera->SetTargetTexture(m_EyeTextures[static_cast<std::size_t>(m_CurrentEyeTextureIdx + 1)]);
        m_CurrentEyeTextureIdx = m_NextEyeTextureIdx;
        // Steps by a pair and wraps at the ring's end: with 8 textures the index goes 0, 2, 4, 6
        // and then (6 + 2) % 8 = 0. It is always a left texture, and the right one follows it.
        m_NextEyeTextureIdx = (m_NextEyeTextureIdx + 2) % EyeTextureCount();
    }
    if (leftCamera) leftCamera->SetEnabled(true);
    if (rightCamera) rightCamera->SetEnabled(true);
    m_FrameReady = true;
}

engine::Routine ZVRenderer::EndOfFrameLoop() {
    for (;;) {
        co_await engine::EndOfFrame{};
        EndOfFrame();
    }
}

std::uint64_t ZVRenderer::NativePointerOf(const engine::Ref<engine::RenderTexture>& texture) const {
    const engine::RenderTexture* wanted = texture.Get();
    // 0 stands for both no texture and a texture outside the ring; EndOfFrame drops the frame in
    // either case.
    if (!wanted) return 0;
    for (const auto& [known, pointer] : m_RTDict)
        if (known == wanted) return pointer;
    return 0;
}

void ZVRenderer::EndOfFrame() {
    if (CurrentState() != RendererState::Running || !m_FrameReady) return;
    dirudu::NativeRenderring& native = *m_RenderSide->Native;
    // Checked before any native frame is made, so a dropped frame leaves none behind. Only this
    // thread adds records, so the free slot seen here is still free at the write below.
    if (native.pendingFrames() >= native.frameRecords()) {
        if (!m_WarnedRecordsFull)
            ZVDebugger::Warning("[ZVRender] The render thread lags: frames are dropped until it catches up.");
        m_WarnedRecordsFull = true;
        return;
    }
    FrameInfo info;
    sdk::ConversionUtility::EnginePoseToApiPose(ZVFrame::HeadPose(), info.headPose);
    // Forward is negative Z in this head space: the default distance of 1.4 gives the point (0, 0,
    // -1.4), and the normal (0, 0, 1) points back towards the head.
    info.focusPosition = NativeVector3f(0, 0, -m_FocusDistance);
    info.normalPosition = NativeVector3f(0, 0, 1);
    info.presentTime = ZVFrame::CurrentPoseTimeStamp();
    info.changeFlag = m_FrameChangedType;
    info.textureType = ZVTextureType::TEXTURE_2D;

    if (std::shared_ptr<IFrameProcessor> processor = m_RenderSide->Processor()) {
        // The native frame comes from the processor, which also submits it, so the texture fields
        // stay 0 and the record is written without a texture block.
        info.frameHandle = processor->GetFrameHandle();
        native.WriteFrameData(info, false);
        QueueEvent(SUBMIT_EVENT);
        return;
    }
    // The replacement pictures are not in the ring's lookup table, so their native pointers are
    // asked for directly.
    if (m_IsTrackChanging) {
        info.leftTex = m_HijackRenderTextureLeft ? m_HijackRenderTextureLeft->GetNativeTexturePtr() : 0;
        info.rightTex = m_HijackRenderTextureRight ? m_HijackRenderTextureRight->GetNativeTexturePtr() : 0;
    } else {
        info.leftTex = leftCamera ? NativePointerOf(leftCamera->targetTexture()) : 0;
        info.rightTex = rightCamera ? NativePointerOf(rightCamera->targetTexture()) : 0;
    }
    // A camera whose target other code changed has no eye texture: the frame is dropped.
    if (info.leftTex == 0 || info.rightTex == 0) return;
    // Made only after the last early return, because DoExtendedRenderring, run by the event queued
    // below, is what destroys it.
    info.frameHandle = native.CreateFrameHandle();
    native.WriteFrameData(info, true);
    // Queued after the record is written, since the render thread may run the event at once and
    // must find the record there.
    QueueEvent(SETRENDERTEXTUREEVENT);
}

}  // namespace dirudu
