#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/camera/CameraImageFormat.h"
#include "sdk/core/camera/FrameRawData.h"
#include "sdk/core/camera/FrameRawDataPool.h"
#include "sdk/core/camera/ICameraDataProvider.h"
#include "sdk/core/math/NativeResolution.h"

namespace dirudu {

class CameraModelView;

// One native camera stream shared by the views that show it: it owns the camera's data provider,
// copies each capture (on the library's thread, in UpdateFrame of a subclass) into a record of its
// pool and queues it, and hands the views at most one new frame per engine frame, the same to
// every view. The camera starts with the first Play and is stopped and released when the last
// view stops; a later Play initialises it again.
//
// The frame the views read stays the proxy's own until a newer frame replaces it: only then does
// its record go back to the pool, so the capture thread never fills a record a view is reading.
// Views, Play, Stop, Release and the frame reads run on the main thread.
class NativeCameraProxy {
public:
    static constexpr const char* ID = "NativeCameraProxy";

    // The queue of captured frames: at most Limit wait, older ones go back to the pool.
    class FixedSizedQueue {
    public:
        static constexpr int DefaultLimit = 5;

        explicit FixedSizedQueue(FrameRawDataPool& pool, int limit = DefaultLimit) : Limit(limit), m_ObjectPool(pool) {}
        void Enqueue(FrameRawData frame);
        // The oldest frame, now the caller's.
        std::optional<FrameRawData> Dequeue();
        int Count() const;
        // Empties the queue and the pool.
        void Clear();

        const int Limit;

    private:
        mutable std::mutex m_LockObj;
        std::deque<FrameRawData> m_Queue;
        FrameRawDataPool& m_ObjectPool;
    };

    // Stores the provider and initialises.
    explicit NativeCameraProxy(std::shared_ptr<ICameraDataProvider> provider);
    virtual ~NativeCameraProxy();
    NativeCameraProxy(const NativeCameraProxy&) = delete;
    NativeCameraProxy& operator=(const NativeCameraProxy&) = delete;

    // The camera's image size, which the views size their textures by (0 x 0 in the base).
    virtual NativeResolution Resolution() const { return {}; }
    // Once until Release: the pool, the queue, an empty view list and the provider's Create.
    virtual void Initialize();
    // The native callback: reads a capture and queues it (nothing in the base).
    virtual void UpdateFrame(std::uint64_t cameraHandle, std::uint64_t cameraImageHandle, std::uint64_t userdata);
    // Only while playing and once no view is registered: stops the capture and releases.
    virtual void Stop();
    // Releases the provider, drops the queued and current frames and the views; not initialised,
    // without image format and not playing afterwards.
    virtual void Release();

    // Initialises when needed; the first call after an initialisation sets the provider's format.
    void SetImageFormat(CameraImageFormat format);
    void RegistCaptureCallback(CameraImageCallback callback);
    // Initialises when needed and starts the capture unless it runs.
    void Play();
    void Regist(CameraModelView* view);
    void Remove(CameraModelView* view);

    // Main thread, per engine frame: a frame was taken in this frame, or one waits while playing.
    bool HasFrame() const;
    // The first call of an engine frame takes the oldest queued frame, when there is one; every call
    // answers the current frame, valid until the next engine frame's first call.
    const FrameRawData& GetFrame();
    // Copies a capture of one image into a record and queues it (see QueueFilled).
    void QueueFrame(const void* pointer, int size, std::uint64_t timeStamp);

    // The format of the first view of the proxy registered under id, else RGB_888.
    static CameraImageFormat GetActiveCameraImageFormat(const std::string& id);

    bool IsCamPlaying() const { return m_IsPlaying.load(); }
    bool IsInitialized() const { return m_IsInitialized; }
    const std::vector<CameraModelView*>& ActiveTextures() const { return m_ActiveTextures; }
    const std::shared_ptr<ICameraDataProvider>& CameraDataProvider() const { return m_CameraDataProvider; }
    // For tests and diagnostics: frames waiting and idle pooled records.
    int QueuedFrameCount() const { return m_CameraFrames.Count(); }
    int PooledFrameCount() const { return m_FramePool.IdleCount(); }

protected:
    // The library's thread: while playing, takes a record from the pool, lets fill copy the capture
    // into it and queues it, or returns it to the pool when fill refuses. A capture that arrives
    // while the proxy does not play is logged and dropped.
    void QueueFilled(const std::function<bool(FrameRawData&)>& fill);

    // The pixels of the capture being read; written on the library's thread only.
    const void* m_TexturePtr = nullptr;

private:
    std::shared_ptr<ICameraDataProvider> m_CameraDataProvider;
    FrameRawDataPool m_FramePool;
    FixedSizedQueue m_CameraFrames{m_FramePool};
    FrameRawData m_CurrentFrame;
    int m_LastFrame = -1;
    bool m_IsInitialized = false;
    bool m_IsImageFormatSet = false;
    std::atomic<bool> m_IsPlaying{false};
    std::vector<CameraModelView*> m_ActiveTextures;
};

}  // namespace dirudu
