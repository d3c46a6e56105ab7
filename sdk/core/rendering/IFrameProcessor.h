#pragma once

#include <cstdint>

namespace dirudu {

class NativeRenderring;

// Takes over the eye textures and the submission of frames from the stereo renderer (the
// compositor layers do). The renderer then only fills in each frame's pose, focus plane, time and
// flag on the processor's native frame.
class IFrameProcessor {
public:
    virtual ~IFrameProcessor() = default;
    // The native frame of the frame being built; main thread, at the end of the frame.
    virtual std::uint64_t GetFrameHandle() = 0;
    // Submits the prepared frame; render thread.
    virtual void SubmitFrame() = 0;
    // Once a frame in place of the eye-texture rotation; main thread.
    virtual void Update() = 0;
    // Native rendering started; render thread.
    virtual void Initialize(NativeRenderring& nativeRenderer) = 0;
    // The renderer is destroyed; main thread.
    virtual void Destroy() = 0;
};

}  // namespace dirudu
