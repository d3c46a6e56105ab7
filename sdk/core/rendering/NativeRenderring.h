#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "sdk/core/rendering/FrameInfo.h"

namespace dirudu {

// The rendering module of the native glasses library. The main thread writes one record per frame
// it queues for the render thread (the frame and, for frames of the renderer's own eye textures,
// its texture block), and the render thread's steps take the records in the same order: a render
// thread that lags never reads a later frame's data under an earlier event. The records are made
// once, as many as the frames that may wait for the render thread. Results go to the error check
// under this class's name and are only logged.
class NativeRenderring {
public:
    // The two native texture pointers the library receives as a frame's colour textures.
    struct TexturesArray {
        void* leftTex = nullptr;
        void* rightTex = nullptr;
    };

    explicit NativeRenderring(int frameRecords = 4);
    NativeRenderring(const NativeRenderring&) = delete;
    NativeRenderring& operator=(const NativeRenderring&) = delete;

    // Makes the native module in the project's colour space; true on success.
    bool Create();
    // False without a native module.
    bool Start();
    bool Pause();
    bool Resume();
    // Destroys the native module; later calls report false.
    bool Destroy();

    // Main thread: the record of the next frame queued for the render thread (with its texture
    // block when directMode). False, with nothing written, while every record still waits for the
    // render thread.
    bool WriteFrameData(const FrameInfo& frame, bool directMode);
    // Render thread, one record each, in the order they were written: the frame's pose, focus
    // plane, time and flag on its native frame (for a frame processor to submit) ...
    void PrepareForFrame();
    // ... or the whole frame with its eye textures, submitted and its native frame destroyed.
    void DoExtendedRenderring();
    // Submits the next record's textures and pose in one call; false without a module or record.
    bool DoRender();

    // A new native frame; 0 when the library made none.
    std::uint64_t CreateFrameHandle();
    void GetFramePresentTime(std::uint64_t& time);
    bool GetFramePresentTimeByCount(std::uint64_t& time, int count);

    std::uint64_t RenderingHandle() const { return m_RenderingHandle.load(); }
    int frameRecords() const { return static_cast<int>(m_Slots.size()); }
    // Records written and not yet taken.
    int pendingFrames() const;

private:
    struct Slot {
        FrameInfo Frame;
        TexturesArray Textures;
    };
    // Render thread: the next record, or false when none waits.
    bool ReadFrameData(Slot& slot);

    std::atomic<std::uint64_t> m_RenderingHandle{0};
    std::vector<Slot> m_Slots;
    // Records written by the main thread and taken by the render thread, counted from the start.
    std::atomic<std::uint64_t> m_Written{0};
    std::atomic<std::uint64_t> m_Taken{0};
};

}  // namespace dirudu
