#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "phone/JavaObject.h"
#include "sdk/core/SingleTon.h"
#include "sdk/core/math/NativeMat4f.h"
#include "sdk/core/rendering/IFrameProcessor.h"
#include "sdk/extensions/compositor/ViewPort.h"

namespace dirudu {

class NativeRenderring;
class NativeSwapchain;
class OverlayBase;
class ZVRenderer;

// Takes over frame submission from the stereo renderer: every frame reaches the glasses as a stack
// of compositor layers, the two eye layers (a display overlay on each eye camera) and the free
// overlays, at most 7 in all. It owns the native swapchain, registers each overlay as a native layer
// with its buffer spec and viewports, rebuilds the frame's viewport list when the number of
// viewports changes, hands each layer its buffer of the frame, submits the frame and switches the
// phone's protected-content session with the protected layers.
//
// Initialize and SubmitFrame run on the render thread, everything else on the main thread. Whether
// the swapchain is initialised is published atomically; each frame's frame and list handles travel
// to the render thread with that frame (handed out at the end of the frame, taken by its submit),
// and a replaced viewport list is destroyed on the render thread after the frames queued before it.
class ZVSwapChainManager : public SingleTon<ZVSwapChainManager>, public IFrameProcessor {
public:
    static constexpr int MaxOverlayCount = 7;
    // Frames handed out and not yet submitted; beyond it the oldest is dropped.
    static constexpr std::size_t kMaxPendingFrames = 64;

    // The registered layers, by composition depth; main thread.
    static std::vector<engine::Ref<OverlayBase>> Overlays;

    // While the application runs: the display overlays on the eye cameras and the manager as the
    // session renderer's frame processor.
    ZVSwapChainManager();
    ~ZVSwapChainManager() override;

    // Registers a layer (at once when ready, else when it becomes ready). Throws
    // NotSupportedException "The current count of overlays exceeds the maximum!" when 7 are
    // registered or waiting.
    void Add(OverlayBase& overlay);
    // Unregisters a layer; a registration still waiting is withdrawn.
    void Remove(OverlayBase& overlay);

    void CreateBufferViewport(ViewPort& viewport);
    void UpdateBufferViewport(ViewPort& viewport);
    void DestroyBufferViewPort(std::uint64_t viewport);
    std::uint64_t GetSurfaceHandler(std::int32_t layerId);
    void UpdateExternalSurface(std::int32_t layerId, const NativeMat4f& transform, std::int64_t timestamp,
                               std::int32_t index);
    // The layer's buffer of this frame; 0 when it has none.
    std::uint64_t GetBufferHandler(std::int32_t layerId) const;
    bool IsInitialized() const { return m_IsInitialized.load(std::memory_order_acquire); }
    // Initialised, and the session and the renderer run.
    bool IsReady() const;

    std::uint64_t GetFrameHandle() override;
    void SubmitFrame() override;
    void Update() override;
    void Initialize(NativeRenderring& nativeRenderer) override;
    void Destroy() override;

    // The display overlays on the session's eye cameras (one each, LEFT_DISPLAY and RIGHT_DISPLAY).
    void InitDisplayOverlay();
    // InitDisplayOverlay, then the manager as the session renderer's frame processor.
    void AttachToSession();
    // The manager as a frame processor (it lives for the process).
    static std::shared_ptr<IFrameProcessor> AsFrameProcessor();

    // Registrations waiting for the manager to be ready.
    std::size_t QueuedTaskCount() const { return m_TaskQueue.size(); }
    bool useProtectContent() const { return m_UseProtectContent; }
    std::uint64_t SwapchainHandle() const { return m_SwapchainHandle; }
    std::uint64_t ViewportListHandle() const { return m_ViewportListHandle; }

    // Forgets every layer, handle and waiting task, as at process start, leaving the native objects
    // to the glasses: for test fixtures that run many sessions in one process. Main thread, with the
    // render thread idle.
    void Reset();

private:
    // What a layer's native removal needs, kept apart from the overlay that may be gone by then.
    struct NativeLayer {
        std::int32_t layerId = -1;
        std::uint64_t specHandle = 0;
        std::vector<std::uint64_t> viewports;
    };
    struct TaskInfo {
        void (ZVSwapChainManager::*callback)(OverlayBase&);
        engine::Ref<OverlayBase> obj;
        // For a removal.
        NativeLayer layer;
    };
    // What one frame's submit needs, handed to the render thread with that frame.
    struct PendingFrame {
        std::uint64_t frame = 0;
        std::uint64_t list = 0;
        // Lists replaced before this frame: no frame after it shows them.
        std::vector<std::uint64_t> retiredLists;
    };

    void AddLayer(OverlayBase& overlay);
    void RemoveLayer(OverlayBase& overlay);
    static NativeLayer NativeLayerOf(const OverlayBase& overlay);
    void DestroyNativeLayer(const NativeLayer& layer);
    std::int32_t GetRecommandBufferCount(std::uint64_t swapchain, bool multiThread, const OverlayBase& overlay);
    static bool IsMultiThread();
    void UpdateBufferViewportList();
    int GetViewportsCount() const;
    void UpdateOverlayViewPortIndex();
    void PrintOverlayInfo() const;
    void SwapDisplayOverlaysRenderBuffers();
    void GetDynamicLayerIds();
    void UpdateProtectContentSetting();
    bool Holds(const OverlayBase& overlay) const;
    bool IsQueuedForAddition(const OverlayBase& overlay) const;
    std::size_t QueuedAdditions() const;

    std::unique_ptr<NativeSwapchain> m_NativeSwapchain;
    // Read by the web views' drawing threads (external-surface updates) while the render thread
    // makes and destroys the swapchain.
    std::atomic<std::uint64_t> m_SwapchainHandle{0};
    std::uint64_t m_ViewportListHandle = 0;
    std::uint64_t m_FrameHandle = 0;
    std::unordered_map<std::int32_t, std::uint64_t> m_LayerBuffersDict;
    std::deque<TaskInfo> m_TaskQueue;
    std::atomic<bool> m_IsInitialized{false};
    phone::JavaObject m_ProtectedCodec;
    bool m_UseProtectContent = false;

    // Reused every frame.
    std::vector<std::int32_t> m_DynamicLayerIds;
    std::vector<std::uint64_t> m_Buffers;
    std::vector<std::uint64_t> m_RetiredLists;

    // A ring of the frames handed out and not yet submitted.
    std::mutex m_PendingLock;
    std::array<PendingFrame, kMaxPendingFrames> m_Pending;
    std::size_t m_PendingHead = 0;
    std::size_t m_PendingCount = 0;
    bool m_WarnedPendingFull = false;
};

}  // namespace dirudu
