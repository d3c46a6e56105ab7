/*
 * Shares one camera between views. Captures are copied into pooled records and queued; the main
 * thread takes at most one per engine frame, and every view asking in that frame gets the same
 * record. The list of registered views decides when the camera may stop. Stopping releases it
 * completely, and the next Play or SetImageFormat creates it again.
 */
#include "sdk/core/camera/NativeCameraProxy.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/camera/CameraModelView.h"
#include "sdk/core/camera/CameraProxyFactory.h"

namespace dirudu {

// Adds the newest frame and sends the oldest beyond Limit back to the pool, so a slow reader loses
// old frames instead of growing the queue. Were Limit 2, adding C to A and B would leave B and C.
void NativeCameraProxy::FixedSizedQueue::Enqueue(FrameRawData frame) {
    std::lock_guard lock(m_LockObj);
    m_Queue.push_back(std::move(frame));
    while (static_cast<int>(m_Queue.size()) > Limit) {
        m_ObjectPool.Put(std::move(m_Queue.front()));
        m_Queue.pop_front();
    }
}

std::optional<FrameRawData> NativeCameraProxy::FixedSizedQueue::Dequeue() {
    std::lock_guard lock(m_LockObj);
    if (m_Queue.empty()) return std::nullopt;
    FrameRawData frame = std::move(m_Queue.front());
    m_Queue.pop_front();
    return frame;
}

int NativeCameraProxy::FixedSizedQueue::Count() const {
    std::lock_guard lock(m_LockObj);
    return static_cast<int>(m_Queue.size());
}

void NativeCameraProxy::FixedSizedQueue::Clear() {
    std::lock_guard lock(m_LockObj);
    m_ObjectPool.Clear();
    m_Queue.clear();
}

NativeCameraProxy::NativeCameraProxy(std::shared_ptr<ICameraDataProvider> provider)
    : m_CameraDataProvider(std::move(provider)) {
    // A subclass's own initialisation is not reachable from here; it completes it in its constructor.
    NativeCameraProxy::Initialize();
}

NativeCameraProxy::~NativeCameraProxy() = default;

void NativeCameraProxy::Initialize() {
    if (m_IsInitialized) return;
    ZVDebugger::Info("[NativeCameraProxy] Initialize");
    // Views registered before this point are forgotten, so callers register after the call that
    // may initialize.
    m_ActiveTextures.clear();
    if (m_CameraDataProvider) m_CameraDataProvider->Create();
    m_IsInitialized = true;
}

void NativeCameraProxy::UpdateFrame(std::uint64_t, std::uint64_t, std::uint64_t) {}

void NativeCameraProxy::SetImageFormat(CameraImageFormat format) {
    if (!m_IsInitialized) Initialize();
    // The first accepted format holds until Release: after RGB_888, a second view's YUV_420_888 is
    // ignored. A failed attempt leaves the flag false, so a later call tries again.
    if (m_IsImageFormatSet || !m_CameraDataProvider) return;
    m_IsImageFormatSet = m_CameraDataProvider->SetImageFormat(format);
    ZVDebugger::Info(std::string("[NativeCameraProxy] SetImageFormat : ") + ToString(format));
}

void NativeCameraProxy::RegistCaptureCallback(CameraImageCallback callback) {
    if (m_CameraDataProvider) m_CameraDataProvider->SetCaptureCallback(callback, 0);
}

void NativeCameraProxy::Play() {
    if (!m_IsInitialized) Initialize();
    if (m_IsPlaying) return;
    // Set before the capture starts, since a frame may arrive on the native thread before
    // StartCapture returns and QueueFilled refuses frames while this is false.
    m_IsPlaying = true;
    ZVDebugger::Info("[NativeCameraProxy] StartCapture begin.");
    if (m_CameraDataProvider) m_CameraDataProvider->StartCapture();
    ZVDebugger::Info("[NativeCameraProxy] StartCapture end.");
}

void NativeCameraProxy::Stop() {
    // With two views registered, the first to leave finds the other in the list and returns here;
    // the second one ends the capture.
    if (!m_IsPlaying || !m_ActiveTextures.empty()) return;
    m_IsPlaying = false;
    ZVDebugger::Info("[NativeCameraProxy] StopCapture begin.");
    if (m_CameraDataProvider) m_CameraDataProvider->StopCapture();
    ZVDebugger::Info("[NativeCameraProxy] StopCapture end.");
    Release();
}

void NativeCameraProxy::Release() {
    if (!m_CameraDataProvider) return;
    ZVDebugger::Info("[NativeCameraProxy] Release");
    m_CameraDataProvider->Release();
    m_CameraFrames.Clear();
    m_CurrentFrame = FrameRawData();
    // Without this reset, HasFrame would still answer true in the engine frame whose record was
    // just dropped.
    m_LastFrame = -1;
    m_ActiveTextures.clear();
    m_IsInitialized = false;
    m_IsImageFormatSet = false;
    m_IsPlaying = false;
}

// Holds a plain pointer without owning the view, so a view must call Remove before it dies. Null
// and duplicates are ignored, which makes one Remove enough.
void NativeCameraProxy::Regist(CameraModelView* view) {
    if (view && std::find(m_ActiveTextures.begin(), m_ActiveTextures.end(), view) == m_ActiveTextures.end())
        m_ActiveTextures.push_back(view);
}

void NativeCameraProxy::Remove(CameraModelView* view) {
    auto found = std::find(m_ActiveTextures.begin(), m_ActiveTextures.end(), view);
    if (found != m_ActiveTextures.end()) m_ActiveTextures.erase(found);
}

bool NativeCameraProxy::HasFrame() const {
    // The first test keeps the answer true for the rest of an engine frame whose record was
    // already taken, even if the queue is now empty.
    return m_LastFrame == engine::Time::frameCount() || (m_IsPlaying && m_CameraFrames.Count() > 0);
}

const FrameRawData& NativeCameraProxy::GetFrame() {
    const int frame = engine::Time::frameCount();
    // In frame 120 the first caller dequeues and stamps 120; a second caller skips this and gets
    // the same record. With an empty queue nothing is stamped, so a later call in that frame can
    // still take a new arrival.
    if (m_LastFrame != frame) {
        if (std::optional<FrameRawData> next = m_CameraFrames.Dequeue()) {
            // The frame shown until now is recycled only now that a newer one replaces it.
            if (!m_CurrentFrame.data.empty()) m_FramePool.Put(std::move(m_CurrentFrame));
            m_CurrentFrame = std::move(*next);
            m_LastFrame = frame;
        }
    }
    // This refers to the proxy's own record, which changes with the next dequeue or Release; copy
    // what must last longer.
    return m_CurrentFrame;
}

void NativeCameraProxy::QueueFrame(const void* pointer, int size, std::uint64_t timeStamp) {
    QueueFilled([&](FrameRawData& frame) { return FrameRawData::MakeSafe(pointer, size, timeStamp, frame); });
}

// Runs fill at once on the calling thread, outside the queue's lock, so a long copy does not hold
// up Dequeue. The record may carry an earlier capture's values, so fill must set every field; when
// it answers false the record returns to the pool.
void NativeCameraProxy::QueueFilled(const std::function<bool(FrameRawData&)>& fill) {
    if (!m_IsPlaying) {
        ZVDebugger::Error("camera was not stopped properly, it still sending data.");
        return;
    }
    FrameRawData frame = m_FramePool.Get();
    if (fill(frame))
        m_CameraFrames.Enqueue(std::move(frame));
    else
        m_FramePool.Put(std::move(frame));
}

CameraImageFormat NativeCameraProxy::GetActiveCameraImageFormat(const std::string& id) {
    std::shared_ptr<NativeCameraProxy> proxy = CameraProxyFactory::GetInstance(id);
    // Registration order decides: the view that registered first and is still present gives the
    // format.
    if (proxy && !proxy->m_ActiveTextures.empty()) {
        const CameraImageFormat format = proxy->m_ActiveTextures.front()->ImageFormat;
        ZVDebugger::Info(std::string("[NativeCamera] Use the first texture format:") + ToString(format));
        return format;
    }
    ZVDebugger::Info("[NativeCamera] Use the default texture format: RGB_888");
    return CameraImageFormat::RGB_888;
}

}  // namespace dirudu
