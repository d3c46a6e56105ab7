/*
 * Layers pass through here in stages. Add and Remove act at once when the manager is ready and
 * otherwise queue a task for Update. Update runs those tasks, brings the viewport list in line
 * with the active overlays and acquires the frame's buffers. GetFrameHandle then packs the frame,
 * the list and any replaced lists into a ring slot, and SubmitFrame takes the oldest slot on the
 * render thread. Initialize has to come first, since readiness depends on the swapchain it makes.
 */
#include "sdk/extensions/compositor/ZVSwapChainManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "foundation/android/natives/NativeActivity.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/device/NativeDevice.h"
#include "sdk/core/rendering/NativeRenderring.h"
#include "sdk/core/rendering/ZVRenderer.h"
#include "sdk/core/session/ZVSessionBehaviour.h"
#include "sdk/extensions/compositor/NativeSwapchain.h"
#include "sdk/extensions/compositor/NotSupportedException.h"
#include "sdk/extensions/compositor/OverlayBase.h"
#include "sdk/extensions/compositor/ZVDisplayOverlay.h"
#include "sdk/extensions/compositor/ZVOverlay.h"

namespace dirudu {

// Entries turn null when their overlay is destroyed, which is why several loops below test a held
// reference before using it; Update erases the null ones.
std::vector<engine::Ref<OverlayBase>> ZVSwapChainManager::Overlays;

namespace {

ZVRenderer* SessionRenderer() { return dynamic_cast<ZVRenderer*>(ZVSessionManager::Instance().ZVRenderer()); }

}  // namespace

ZVSwapChainManager::ZVSwapChainManager() {
    m_DynamicLayerIds.reserve(MaxOverlayCount);
    m_Buffers.reserve(MaxOverlayCount);
    AttachToSession();
}

// Can be called again, as cameras that already have a display overlay are skipped. The shared
// pointer has an empty owner, so releasing it never deletes the manager.
void ZVSwapChainManager::AttachToSession() {
    InitDisplayOverlay();
    // This object itself: during the first read of Instance it is still being made.
    if (ZVRenderer* renderer = SessionRenderer())
        renderer->SetFrameProcessor(std::shared_ptr<IFrameProcessor>(std::shared_ptr<void>(), this));
}

ZVSwapChainManager::~ZVSwapChainManager() = default;

std::shared_ptr<IFrameProcessor> ZVSwapChainManager::AsFrameProcessor() {
    // Not owned: the manager lives for the process.
    return std::shared_ptr<IFrameProcessor>(std::shared_ptr<void>(), &Instance());
}

void ZVSwapChainManager::InitDisplayOverlay() {
    ZVDebugger::Info("[SwapChain] InitDisplayOverlay");
    engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
    if (!tracker) return;
    const std::pair<engine::Ref<engine::Camera>, NativeDevice> eyes[] = {
        {tracker->leftCamera, NativeDevice::LEFT_DISPLAY}, {tracker->rightCamera, NativeDevice::RIGHT_DISPLAY}};
    for (const auto& [camera, eye] : eyes) {
        if (!camera || camera->sceneObject()->GetComponent<ZVDisplayOverlay>()) continue;
        // The eye is read when the overlay starts.
        camera->sceneObject()->AddComponent<ZVDisplayOverlay>()->targetEye = eye;
    }
}

// A second call returns at once and keeps the existing swapchain. The native object and the handle
// are stored before the flag, so a thread that sees IsInitialized return true also sees both.
void ZVSwapChainManager::Initialize(NativeRenderring& nativeRenderer) {
    if (IsInitialized()) return;
    ZVDebugger::Info("[SwapChain] Initialize");
    m_NativeSwapchain = std::make_unique<NativeSwapchain>(nativeRenderer);
    m_SwapchainHandle = m_NativeSwapchain->CreateSwapChain();
    // Publishes the swapchain to the main thread.
    m_IsInitialized.store(true, std::memory_order_release);
}

// AddLayer and RemoveLayer use m_NativeSwapchain without a null test; this check ahead of them, in
// Add, Remove and Update, is what guarantees that it exists.
bool ZVSwapChainManager::IsReady() const {
    if (!IsInitialized() || ZVFrame::SessionStatus() != SessionState::Running) return false;
    const ZVRenderer* renderer = SessionRenderer();
    return renderer && renderer->CurrentState() == RendererState::Running;
}

bool ZVSwapChainManager::Holds(const OverlayBase& overlay) const {
    return std::any_of(Overlays.begin(), Overlays.end(),
                       [&](const engine::Ref<OverlayBase>& held) { return held.Get() == &overlay; });
}

bool ZVSwapChainManager::IsQueuedForAddition(const OverlayBase& overlay) const {
    return std::any_of(m_TaskQueue.begin(), m_TaskQueue.end(), [&](const TaskInfo& task) {
        return task.callback == &ZVSwapChainManager::AddLayer && task.obj.Get() == &overlay;
    });
}

// Additions whose overlay has been destroyed are not counted, so they free their place under the
// limit before Update drops them.
std::size_t ZVSwapChainManager::QueuedAdditions() const {
    return static_cast<std::size_t>(std::count_if(m_TaskQueue.begin(), m_TaskQueue.end(), [](const TaskInfo& task) {
        return task.callback == &ZVSwapChainManager::AddLayer && task.obj;
    }));
}

// The limit covers registered and waiting layers: with 5 registered and 2 waiting the sum is 7 and
// the next call throws. A layer whose removal is still queued stays in Overlays and counts until
// that task runs.
void ZVSwapChainManager::Add(OverlayBase& overlay) {
    if (Holds(overlay) || IsQueuedForAddition(overlay)) {
        ZVDebugger::Warning("[SwapChain] There is no this overlay:" + std::to_string(overlay.LayerId()));
        return;
    }
    // Additions still waiting count too, so that no more than the limit are ever registered.
    if (Overlays.size() + QueuedAdditions() >= static_cast<std::size_t>(MaxOverlayCount))
        throw NotSupportedException("The current count of overlays exceeds the maximum!");
    if (IsReady())
        AddLayer(overlay);
    else
        m_TaskQueue.push_back({&ZVSwapChainManager::AddLayer, engine::Ref<OverlayBase>(&overlay), {}});
}

void ZVSwapChainManager::Remove(OverlayBase& overlay) {
    // A registration still waiting is withdrawn: nothing is registered for an overlay that goes.
    const auto queued = std::find_if(m_TaskQueue.begin(), m_TaskQueue.end(), [&](const TaskInfo& task) {
        return task.callback == &ZVSwapChainManager::AddLayer && task.obj.Get() == &overlay;
    });
    if (queued != m_TaskQueue.end()) {
        m_TaskQueue.erase(queued);
        return;
    }
    if (!Holds(overlay)) return;
    // If the overlay is still alive when the task runs, RemoveLayer reads the handles afresh; the
    // copy made here serves the case where it is gone.
    if (IsReady())
        RemoveLayer(overlay);
    else
        m_TaskQueue.push_back({&ZVSwapChainManager::RemoveLayer, engine::Ref<OverlayBase>(&overlay), NativeLayerOf(overlay)});
}

ZVSwapChainManager::NativeLayer ZVSwapChainManager::NativeLayerOf(const OverlayBase& overlay) {
    NativeLayer layer;
    layer.layerId = overlay.LayerId();
    layer.specHandle = overlay.NativeSpecHandler;
    for (const ViewPort& viewport : overlay.ViewPorts())
        if (viewport.nativeHandler != 0) layer.viewports.push_back(viewport.nativeHandler);
    return layer;
}

// Works from handles alone, so it serves both RemoveLayer and the queued removal of a layer whose
// overlay no longer exists.
void ZVSwapChainManager::DestroyNativeLayer(const NativeLayer& layer) {
    m_NativeSwapchain->DestroyBufferSpec(layer.specHandle);
    for (std::uint64_t viewport : layer.viewports) m_NativeSwapchain->DestroyBufferViewport(viewport);
    m_NativeSwapchain->DestroyLayer(m_SwapchainHandle, layer.layerId);
}

// Without a session behaviour the answer is true; with one, a missing configuration gives false.
bool ZVSwapChainManager::IsMultiThread() {
    ZVSessionManager& session = ZVSessionManager::Instance();
    if (!session.SessionBehaviour()) return true;
    const std::shared_ptr<ZVSessionConfig> config = session.SessionConfig();
    return config && config->UseMultiThread;
}

// An external surface takes precedence over the dynamic flag, and a free overlay that is neither
// gets 1 buffer without asking the native side. An overlay of another type asks with kind 0.
std::int32_t ZVSwapChainManager::GetRecommandBufferCount(std::uint64_t swapchain, bool multiThread,
                                                         const OverlayBase& overlay) {
    std::int32_t kind = 0;
    if (dynamic_cast<const ZVDisplayOverlay*>(&overlay)) {
        kind = ZV_SWAPCHAIN_LAYER_DYNAMIC_TEXTURE;
    } else if (const auto* free = dynamic_cast<const ZVOverlay*>(&overlay)) {
        if (free->isExternalSurface)
            kind = ZV_SWAPCHAIN_EXTERNAL_SURFACE;
        else if (free->isDynamic)
            kind = ZV_SWAPCHAIN_LAYER_DYNAMIC_TEXTURE;
        else
            return 1;
    }
    return m_NativeSwapchain->GetRecommandBufferCount(swapchain,
                                                      (multiThread ? ZV_SWAPCHAIN_MULTI_THREAD_RENDERING : 0) | kind);
}

// The steps build on one another: the buffer count completes the spec, the layer needs the spec's
// handle, and the buffers need the layer id. The overlay enters the list first because
// CreateBufferViewport numbers viewports by walking Overlays.
void ZVSwapChainManager::AddLayer(OverlayBase& overlay) {
    Overlays.emplace_back(&overlay);
    // List order decides the viewport indices. The stable sort keeps overlays that compare equal
    // in the order they were registered.
    std::stable_sort(Overlays.begin(), Overlays.end(), [](const engine::Ref<OverlayBase>& a, const engine::Ref<OverlayBase>& b) {
        return a->CompareTo(*b) < 0;
    });
    BufferSpec spec;
    spec.Copy(overlay.GetBufferSpec());
    spec.bufferCount = GetRecommandBufferCount(m_SwapchainHandle, IsMultiThread(), overlay);
    overlay.SetBufferSpec(spec);
    ZVDebugger::Info("[SwapChain] Add layer name:{0} buffer spec:{1}", overlay.sceneObject()->name(), spec.ToString());
    overlay.NativeSpecHandler = m_NativeSwapchain->CreateBufferSpec(spec);
    overlay.SetLayerId(m_NativeSwapchain->CreateLayer(m_SwapchainHandle, overlay.NativeSpecHandler, spec.bufferCount));
    overlay.CreateOverlayTextures();
    if (!overlay.Textures.empty()) {
        std::vector<std::uint64_t> buffers;
        for (const auto& [pointer, texture] : overlay.Textures) buffers.push_back(pointer);
        m_NativeSwapchain->SetLayerBuffer(m_SwapchainHandle, overlay.LayerId(), buffers);
    }
    overlay.CreateViewport();
    UpdateProtectContentSetting();
}

// The overlay leaves the list before the renumbering, so the remaining viewports close the gap:
// from indices 0 to 3, removing the layer that held 1 and 2 leaves 0 and 1.
void ZVSwapChainManager::RemoveLayer(OverlayBase& overlay) {
    ZVDebugger::Info("[SwapChain] Remove layer:" + overlay.sceneObject()->name());
    overlay.ReleaseOverlayTextures();
    DestroyNativeLayer(NativeLayerOf(overlay));
    std::erase_if(Overlays, [&](const engine::Ref<OverlayBase>& held) { return held.Get() == &overlay; });
    UpdateOverlayViewPortIndex();
    UpdateProtectContentSetting();
}

void ZVSwapChainManager::Update() {
    if (!IsReady()) return;
    while (!m_TaskQueue.empty()) {
        // The task is copied and popped before it runs, so the callback meets a queue that no
        // longer holds it. A waiting addition whose overlay is gone matches neither branch and
        // disappears.
        TaskInfo task = m_TaskQueue.front();
        m_TaskQueue.pop_front();
        if (task.obj) {
            (this->*task.callback)(*task.obj);
        } else if (task.callback == &ZVSwapChainManager::RemoveLayer) {
            // The overlay went while it waited: its native layer goes all the same.
            DestroyNativeLayer(task.layer);
            std::erase_if(Overlays, [](const engine::Ref<OverlayBase>& held) { return !held; });
            UpdateOverlayViewPortIndex();
            UpdateProtectContentSetting();
        }
    }
    // Overlays destroyed without their removal (their object went at once) are forgotten.
    std::erase_if(Overlays, [](const engine::Ref<OverlayBase>& held) { return !held; });
    // Without layers no frame is acquired, so m_FrameHandle stays at the 0 GetFrameHandle left
    // there and SubmitFrame skips the native submit.
    if (Overlays.empty()) return;
    UpdateBufferViewportList();
    SwapDisplayOverlaysRenderBuffers();
}

// The list is settled before the overlays update, since UpdateBufferViewport writes into the
// current m_ViewportListHandle.
void ZVSwapChainManager::UpdateBufferViewportList() {
    if (m_ViewportListHandle == 0) {
        m_ViewportListHandle = m_NativeSwapchain->CreateBufferViewportList();
    } else {
        const int managed = GetViewportsCount();
        const int native = m_NativeSwapchain->GetBufferViewportListSize(m_ViewportListHandle);
        // Only the totals are compared. If a layer holding 2 of 4 viewports turns inactive, 2
        // differs from 4 and a new list is made, with the active viewports renumbered 0 and 1. A
        // change that keeps the total reuses the list.
        if (managed != native) {
            ZVDebugger::Info("[SwapChain] Recreate list,viewPortCount:{0} nativeViewPortCount:{1}", managed, native);
            // Frames already handed to the render thread still show it: it goes after them.
            m_RetiredLists.push_back(m_ViewportListHandle);
            m_ViewportListHandle = m_NativeSwapchain->CreateBufferViewportList();
            UpdateOverlayViewPortIndex();
        }
    }
    for (const engine::Ref<OverlayBase>& overlay : Overlays)
        if (overlay->IsActive()) overlay->UpdateViewPort();
}

int ZVSwapChainManager::GetViewportsCount() const {
    int count = 0;
    for (const engine::Ref<OverlayBase>& overlay : Overlays)
        if (overlay && overlay->IsActive()) count += static_cast<int>(overlay->ViewPorts().size());
    return count;
}

// Indices run without gaps over the active overlays in list order: two eye layers with one
// viewport each take 0 and 1, and a following overlay with two takes 2 and 3.
void ZVSwapChainManager::UpdateOverlayViewPortIndex() {
    int running = 0;
    for (const engine::Ref<OverlayBase>& overlay : Overlays) {
        if (!overlay || !overlay->IsActive()) continue;
        for (ViewPort& viewport : overlay->ViewPorts()) viewport.index = running++;
    }
    PrintOverlayInfo();
}

void ZVSwapChainManager::PrintOverlayInfo() const {
    if (ZVDebugger::logLevel() > LogLevel::Info) return;
    std::string info;
    for (const engine::Ref<OverlayBase>& overlay : Overlays)
        if (overlay && overlay->IsActive()) info += "[Overlay] " + overlay->ToString() + "\n";
    ZVDebugger::Info(info);
}

// Does nothing before Initialize, leaving nativeHandler as it was. The index is not set directly:
// the renumbering reaches the viewport through its overlay's ViewPorts().
void ZVSwapChainManager::CreateBufferViewport(ViewPort& viewport) {
    if (!m_NativeSwapchain) return;
    viewport.nativeHandler =
        viewport.is3DLayer
            ? m_NativeSwapchain->CreateSourceFovBufferViewport(viewport.layerID, viewport.reprojection, viewport.sourceUV,
                                                               viewport.targetDisplay, viewport.fov)
            : m_NativeSwapchain->CreateBufferViewport(viewport.layerID, viewport.reprojection, viewport.sourceUV,
                                                      viewport.transform, viewport.targetDisplay);
    UpdateOverlayViewPortIndex();
}

// Expects a viewport that has been numbered; an index of -1 is logged and refused. The native data
// are refreshed before the viewport is placed in the list.
void ZVSwapChainManager::UpdateBufferViewport(ViewPort& viewport) {
    if (viewport.index == -1) {
        ZVDebugger::Error("[SwapChain] UpdateBufferViewport index error:" + viewport.ToString());
        return;
    }
    if (viewport.is3DLayer)
        m_NativeSwapchain->UpdateSourceFovBufferViewport(viewport.nativeHandler, viewport.layerID, viewport.reprojection,
                                                         viewport.sourceUV, viewport.targetDisplay, viewport.fov);
    else
        m_NativeSwapchain->UpdateBufferViewportData(viewport.nativeHandler, viewport.layerID, viewport.reprojection,
                                                    viewport.sourceUV, viewport.transform, viewport.targetDisplay);
    m_NativeSwapchain->SetBufferViewPort(m_ViewportListHandle, viewport.index, viewport.nativeHandler);
}

void ZVSwapChainManager::DestroyBufferViewPort(std::uint64_t viewport) {
    if (m_NativeSwapchain) m_NativeSwapchain->DestroyBufferViewPort(viewport);
    UpdateOverlayViewPortIndex();
}

// The order of the ids matters, because SwapDisplayOverlaysRenderBuffers pairs them with the
// acquired buffers by position.
void ZVSwapChainManager::GetDynamicLayerIds() {
    m_DynamicLayerIds.clear();
    for (const engine::Ref<OverlayBase>& overlay : Overlays) {
        const auto* free = dynamic_cast<const ZVOverlay*>(overlay.Get());
        if (dynamic_cast<const ZVDisplayOverlay*>(overlay.Get()) || (free && free->isDynamic))
            m_DynamicLayerIds.push_back(overlay->LayerId());
    }
}

// Ids {3, 5} with buffers {a, b} store a for layer 3 and b for layer 5; the double bound covers a
// shorter buffer list. Overlays outside the dynamic ids are swapped too, with 0 if no buffer was
// ever stored for them.
void ZVSwapChainManager::SwapDisplayOverlaysRenderBuffers() {
    GetDynamicLayerIds();
    m_NativeSwapchain->AcquireCameraFrame(m_SwapchainHandle, m_FrameHandle, m_DynamicLayerIds, m_Buffers);
    for (std::size_t i = 0; i < m_DynamicLayerIds.size() && i < m_Buffers.size(); ++i)
        m_LayerBuffersDict[m_DynamicLayerIds[i]] = m_Buffers[i];
    for (const engine::Ref<OverlayBase>& overlay : Overlays) overlay->SwapBuffers(GetBufferHandler(overlay->LayerId()));
}

std::uint64_t ZVSwapChainManager::GetBufferHandler(std::int32_t layerId) const {
    const auto found = m_LayerBuffersDict.find(layerId);
    return found == m_LayerBuffersDict.end() ? 0 : found->second;
}

// The new frame goes to slot (head + count) mod 64: head 62 and count 3 give 65 mod 64 = 1. In a
// full ring with head 5, slot 5 is dropped, head becomes 6 and count 63, and (6 + 63) mod 64 gives
// slot 5 again.
std::uint64_t ZVSwapChainManager::GetFrameHandle() {
    // Each frame is handed out once: the frame and list go to the render thread with this frame.
    const std::uint64_t frame = std::exchange(m_FrameHandle, 0);
    std::lock_guard lock(m_PendingLock);
    std::vector<std::uint64_t> dropped;
    if (m_PendingCount == kMaxPendingFrames) {
        // A render thread that never runs: the oldest frame's lists wait for the next one.
        if (!m_WarnedPendingFull) ZVDebugger::Warning("[SwapChain] Frames wait for the render thread: the oldest is dropped.");
        m_WarnedPendingFull = true;
        // The dropped frame will have no submit, so its retired lists move on to the new frame;
        // otherwise nothing would destroy them.
        dropped.swap(m_Pending[m_PendingHead].retiredLists);
        m_PendingHead = (m_PendingHead + 1) % kMaxPendingFrames;
        --m_PendingCount;
    }
    PendingFrame& slot = m_Pending[(m_PendingHead + m_PendingCount) % kMaxPendingFrames];
    slot.frame = frame;
    slot.list = m_ViewportListHandle;
    slot.retiredLists.clear();
    slot.retiredLists.insert(slot.retiredLists.end(), dropped.begin(), dropped.end());
    slot.retiredLists.insert(slot.retiredLists.end(), m_RetiredLists.begin(), m_RetiredLists.end());
    m_RetiredLists.clear();
    ++m_PendingCount;
    return frame;
}

// The slot is emptied under the lock, but the native calls run after its release, so
// GetFrameHandle on the main thread does not wait for them. With nothing waiting, both handles
// stay 0 and a warning is logged.
void ZVSwapChainManager::SubmitFrame() {
    PendingFrame frame;
    {
        std::lock_guard lock(m_PendingLock);
        if (m_PendingCount > 0) {
            PendingFrame& oldest = m_Pending[m_PendingHead];
            frame.frame = oldest.frame;
            frame.list = oldest.list;
            frame.retiredLists.swap(oldest.retiredLists);
            m_PendingHead = (m_PendingHead + 1) % kMaxPendingFrames;
            --m_PendingCount;
        }
    }
    if (IsInitialized() && frame.list != 0 && frame.frame != 0)
        m_NativeSwapchain->Submit(frame.frame, frame.list);
    else
        ZVDebugger::Warning("[SwapChain] Can not submit frame!");
    // Comes after the submit and also runs when that was skipped, as the retired lists would
    // otherwise be lost with the local frame.
    if (IsInitialized())
        for (std::uint64_t list : frame.retiredLists) m_NativeSwapchain->DestroyBufferViewportList(list);
}

// One load serves both the test and the call, so the render thread clearing the handle in between
// cannot turn a tested value into 0.
std::uint64_t ZVSwapChainManager::GetSurfaceHandler(std::int32_t layerId) {
    const std::uint64_t swapchain = m_SwapchainHandle.load();
    if (swapchain == 0) {
        ZVDebugger::Error("[SwapChain] GetSurfaceHandler error, swapchainHandle:{0} layerid:{1}", swapchain, layerId);
        return 0;
    }
    return m_NativeSwapchain->GetSurface(swapchain, layerId);
}

void ZVSwapChainManager::UpdateExternalSurface(std::int32_t layerId, const NativeMat4f& transform,
                                               std::int64_t timestamp, std::int32_t index) {
    const std::uint64_t swapchain = m_SwapchainHandle.load();
    if (swapchain == 0) {
        ZVDebugger::Warning("[SwapChain] Can not update external surface!");
        return;
    }
    m_NativeSwapchain->UpdateExternalSurface(swapchain, layerId, transform, timestamp, index);
}

// The viewport lists go before the swapchain. Zeroed handles and the emptied vector keep a second
// call from destroying the same objects twice.
void ZVSwapChainManager::Destroy() {
    if (!IsInitialized()) return;
    if (m_ViewportListHandle != 0) {
        m_NativeSwapchain->DestroyBufferViewportList(m_ViewportListHandle);
        m_ViewportListHandle = 0;
    }
    for (std::uint64_t list : m_RetiredLists) m_NativeSwapchain->DestroyBufferViewportList(list);
    m_RetiredLists.clear();
    if (m_SwapchainHandle != 0) {
        m_NativeSwapchain->DestroySwapChain(m_SwapchainHandle);
        m_SwapchainHandle = 0;
    }
}

// Acts when the overall need changes, not per layer: with two protected layers, removing one
// leaves the need true and nothing is called. The flag is read when layers come or go, so setting
// it on a registered overlay waits for the next such change.
void ZVSwapChainManager::UpdateProtectContentSetting() {
    const bool wanted = std::any_of(Overlays.begin(), Overlays.end(), [](const engine::Ref<OverlayBase>& overlay) {
        const auto* free = dynamic_cast<const ZVOverlay*>(overlay.Get());
        return free && free->isProtectedContent;
    });
    if (wanted == m_UseProtectContent) return;
    ZVDebugger::Info("[SwapChain] Protect content setting changed.");
    phone::JavaObject activity = NativeActivity::CurrentActivity();
    // Created at the first change and kept, so that stop goes to the object that received start.
    if (!m_ProtectedCodec) m_ProtectedCodec = phone::JavaObject::New("ai.zelvo.protect.session.ProtectSession");
    if (wanted) {
        ZVDebugger::Info("[SwapChain] Use protect content.");
        m_ProtectedCodec.Call<void>("start", activity);
    } else {
        ZVDebugger::Info("[SwapChain] Use un-protect content.");
        m_ProtectedCodec.Call<void>("stop", activity);
    }
    m_UseProtectContent = wanted;
}

void ZVSwapChainManager::Reset() {
    Overlays.clear();
    m_TaskQueue.clear();
    m_LayerBuffersDict.clear();
    m_NativeSwapchain.reset();
    m_SwapchainHandle = m_ViewportListHandle = m_FrameHandle = 0;
    m_RetiredLists.clear();
    m_IsInitialized.store(false);
    m_ProtectedCodec = phone::JavaObject();
    m_UseProtectContent = false;
    std::lock_guard lock(m_PendingLock);
    for (PendingFrame& frame : m_Pending) frame = PendingFrame();
    m_PendingHead = m_PendingCount = 0;
    m_WarnedPendingFull = false;
}

}  // namespace dirudu
