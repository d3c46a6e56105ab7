#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Forward.h"
#include "phone/display/DisplayFrame.h"
#include "zvapi/FrameSettings.h"
#include "zvapi/zv_api.h"

namespace vendor {
class Mp4Recorder;
}

namespace zvsim {

class Compositor;
struct CompositeQuad;

// One viewport of a frame submitted with a viewport list: the layer's buffer of the frame drawn
// into an eye, as a placed unit quad or, with a field of view, as a full eye image.
struct SubmittedViewport {
    int layer = -1;
    int eye = ZV_DISPLAY_LEFT;
    // Its place in the list.
    int index = 0;
    ZVRectf uv{0, 0, 1, 1};
    bool is3D = false;
    // A flat layer's pose in the eye camera's view space (column-major, looking down -z)...
    ZVMat4f transform{};
    // ... or the field of view a 3D layer covers.
    ZVFov4f fov{0, 0, 0, 0};
    // Recorded, not applied.
    int reprojection = ZV_REPROJECTION_TYPE_FULL;
    // The native texture pointer shown; 0 when the layer has no buffer.
    std::uintptr_t texture = 0;
    // An external surface without a bound texture: the newest picture its producer put into it and
    // how many it has put so far (the picture is dropped once the frame is composited).
    std::uintptr_t surface = 0;
    std::shared_ptr<const phone::DisplayFrame> surfacePicture;
    std::uint64_t surfaceFrames = 0;
};

// One frame as the rendering module received it.
struct SubmittedFrame : FrameSettings {
    // 1 for the first frame after Reset, in submission order.
    std::uint64_t sequence = 0;
    std::uint64_t rendering = 0;
    // 0 for a frame given through ZVRenderingDoRender.
    std::uint64_t frame = 0;
    // The engine's native texture pointers, left first.
    std::array<std::uintptr_t, 2> textures{};
    int textureCount = 0;
    // A frame of a swapchain: its viewport list (in list order) and the eyes' fields of view
    // (tangent magnitudes) replace the two textures.
    bool layered = false;
    std::vector<SubmittedViewport> viewports;
    std::array<ZVFov4f, 2> eyeFov{};
    // The pane shows it: a GL context was current and the renderer knew every texture. The pane
    // is drawn only when an output reads it (a PNG, the MP4, the window or LastPicture).
    bool composited = false;
    std::thread::id thread;
};

// An RGBA32 picture, rows from the bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Where the glasses' frames go: each submitted frame's eye textures are composited side by side
// into the glasses pane on the submitting thread (the engine's render thread, whose GL context
// is current), and from there, on request, into PNG files, an MP4 file, the window, or a picture
// tests read. It keeps the recent frames' records. Thread-safe: the GL work and the outputs run
// under a lock of their own, so reading the records or the picture never waits for a composite.
class RenderSink {
public:
    static constexpr std::size_t kKeptFrames = 1024;

    RenderSink();
    ~RenderSink();
    RenderSink(const RenderSink&) = delete;
    RenderSink& operator=(const RenderSink&) = delete;

    // The renderer whose native texture pointers the frames carry; nullptr detaches. Attaching
    // registers a host service that detaches again when the renderer's host ends.
    void Attach(engine::RenderSystem* renderer);
    // A frame from the rendering module, composited into a pane of that size when possible.
    void Submit(SubmittedFrame frame, int paneWidth, int paneHeight);

    std::uint64_t frameCount() const;
    std::uint64_t compositedCount() const;
    // Composites read back from the GPU since Clear: one for each frame an output asked for.
    std::uint64_t readBackCount() const;
    // The most recent frames (at most kKeptFrames), oldest first.
    std::vector<SubmittedFrame> Frames() const;

    // Reads back every composite from now on, so that LastPicture answers.
    void KeepPictures(bool keep);
    bool LastPicture(Picture& picture) const;

    // Every nth composite as "<folder>/glasses_<number>.png"; false when the folder cannot be made.
    // The number is the host frame named by SetHostFrame (the frame's sequence before any is named),
    // so a capture's name does not depend on how many frames came before the glasses showed any.
    bool StartCapture(const std::filesystem::path& folder, int every);
    // The host frame that the frames submitted from now on belong to.
    void SetHostFrame(std::uint64_t frame);
    void StopCapture();
    int capturedCount() const;
    // The composites from now on as H.264 in an MP4 file, written when recording stops.
    bool StartRecording(const std::filesystem::path& file, int framesPerSecond);
    // False when no frame was recorded or the file could not be written.
    bool StopRecording();
    bool recording() const;

    // The renderer's window shows the pane in place of the engine's screen once frames arrive.
    void ShowInWindow(engine::RenderSystem& renderer);

    // Forgets the frames and the picture; capture and recording stop (a recording is finished).
    void Clear();

private:
    struct Outputs {
        bool pixels = false;
        bool capture = false;
        std::filesystem::path captureFolder;
        std::uint64_t captureNumber = 0;
        bool record = false;
    };
    // Under m_Output: the capture and the recording of one composite.
    void Deliver(const Picture& picture, const Outputs& outputs);
    bool StopRecordingLocked();

    // Taken before m_Mutex where both are held.
    mutable std::mutex m_Output;
    std::unique_ptr<Compositor> m_Compositor;
    Picture m_Scratch;
    // The layered composite's quads, kept for their capacity.
    std::vector<CompositeQuad> m_Quads;
    std::unique_ptr<vendor::Mp4Recorder> m_Recorder;

    mutable std::mutex m_Mutex;
    engine::RenderSystem* m_Renderer = nullptr;
    std::deque<SubmittedFrame> m_Frames;
    std::uint64_t m_Count = 0;
    std::uint64_t m_HostFrame = 0;
    std::uint64_t m_Composited = 0;
    std::uint64_t m_ReadBacks = 0;
    bool m_KeepPictures = false;
    bool m_Window = false;
    bool m_HasPicture = false;
    Picture m_Picture;
    std::filesystem::path m_CaptureFolder;
    int m_CaptureEvery = 1;
    int m_Captured = 0;
    std::filesystem::path m_RecordFile;
    int m_RecordFps = 60;
    bool m_Recording = false;
    bool m_WarnedUnknownTexture = false;
};

}  // namespace zvsim
