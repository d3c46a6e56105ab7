/*
 * Takes each submitted frame, draws its eye images into one pane, reads the pixels back when an
 * output wants them, and hands them to the PNG capture, the MP4 recorder and the kept picture.
 * Submit copies the settings under m_Mutex, does the GL and file work under m_Output, then takes
 * m_Mutex again to publish the counters, the picture and the record. Code that needs both locks
 * takes m_Output first; the other order could deadlock against Submit.
 */
#include "zvapi/sink/RenderSink.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

#include <EGL/egl.h>

#include "engine/app/AtomicFile.h"
#include "engine/app/Debug.h"
#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"
#include "imaging/ImageCodec.h"
#include "zvapi/sink/Compositor.h"
#include "vendor/media_codec/Mp4Recorder.h"
#include "zvapi/sink/ViewportLayout.h"

namespace zvsim {

namespace {

// Detaches the sink when the renderer's host ends, so no frame reaches a renderer that is gone.
struct SinkLink : engine::HostService {
    RenderSink* sink = nullptr;
    // The link does not own the sink, which still has to be alive when the host goes.
    ~SinkLink() override {
        if (sink) sink->Attach(nullptr);
    }
};

// The eye images in the pane: two side by side (left first), one over the whole pane.
std::vector<CompositeLayer> EyeLayers(const std::array<std::uint32_t, 2>& names, int count) {
    // A count of 1 never uses names[1]; any other count takes the two halves.
    if (count == 1) return {{names[0], 0.0f, 0.0f, 1.0f, 1.0f}};
    return {{names[0], 0.0f, 0.0f, 0.5f, 1.0f}, {names[1], 0.5f, 0.0f, 0.5f, 1.0f}};
}

}  // namespace

RenderSink::RenderSink() : m_Compositor(std::make_unique<Compositor>()) {}

// Defaulted here because the unique_ptr members need the complete Compositor and Mp4Recorder
// types, which the header only forward declares.
RenderSink::~RenderSink() = default;

void RenderSink::Attach(engine::RenderSystem* renderer) {
    {
        std::lock_guard lock(m_Mutex);
        m_Renderer = renderer;
    }
    // Runs after the lock is released, and only for a real renderer: the link's destructor calls
    // Attach(nullptr), which must not ask the ending host for a service again.
    if (renderer)
        if (engine::Host* host = engine::Host::Current()) host->Service<SinkLink>().sink = this;
}

void RenderSink::Submit(SubmittedFrame frame, int paneWidth, int paneHeight) {
    engine::RenderSystem* renderer = nullptr;
    Outputs outputs;
    {
        std::lock_guard lock(m_Mutex);
        frame.sequence = ++m_Count;
        renderer = m_Renderer;
        // A host frame of 0 means none was named, so the frame's own sequence stands in. Either
        // way the number is at least 1, and the subtraction below cannot wrap.
        outputs.captureNumber = m_HostFrame ? m_HostFrame : frame.sequence;
        // With every = 3, the numbers 1, 4 and 7 are captured: (4 - 1) % 3 is 0. StartCapture
        // refuses an every below 1, so the divisor is never 0.
        outputs.capture =
            !m_CaptureFolder.empty() && (outputs.captureNumber - 1) % static_cast<std::uint64_t>(m_CaptureEvery) == 0;
        outputs.captureFolder = m_CaptureFolder;
        outputs.record = m_Recording;
        outputs.pixels = m_KeepPictures || m_Window || outputs.capture || outputs.record;
    }
    frame.composited = false;
    bool pictured = false;
    {
        std::lock_guard output(m_Output);
        // The pane is drawn only for an output that reads it: a frame nobody looks at costs
        // no full-pane pass on the GPU.
        if (renderer && eglGetCurrentContext() != EGL_NO_CONTEXT && frame.layered) {
            // The eyes from the viewport list, in list order (the eye layers come last).
            m_Quads.clear();
            bool known = true;
            for (const SubmittedViewport& viewport : frame.viewports) {
                const auto& fov = frame.eyeFov[viewport.eye == ZV_DISPLAY_LEFT ? 0 : 1];
                // Without a buffer texture the quad comes from the surface's newest picture, and
                // only if pixels are wanted. A missing picture or a 0 name just leaves the quad
                // out and does not count as an unknown texture.
                if (!viewport.texture) {
                    if (outputs.pixels && viewport.surfacePicture)
                        if (const std::uint32_t name = m_Compositor->SurfaceTexture(
                                viewport.surface, viewport.surfaceFrames, viewport.surfacePicture->width,
                                viewport.surfacePicture->height, viewport.surfacePicture->rgba.data()))
                            m_Quads.push_back(ViewportLayout::QuadOf(viewport, fov, name));
                    continue;
                }
                const std::uint32_t name = renderer->backend().GlTextureForPointer(viewport.texture);
                // One unknown buffer costs only its own quad; the rest of the frame is still
                // composited.
                known = known && name != 0;
                if (name) m_Quads.push_back(ViewportLayout::QuadOf(viewport, fov, name));
            }
            // With no reader nothing is drawn, and composited only tells that the pane has an
            // area.
            frame.composited = outputs.pixels ? m_Compositor->ComposeQuads(m_Quads, paneWidth, paneHeight)
                                              : paneWidth > 0 && paneHeight > 0;
            // Runs for undrawn frames too, so surface textures also age while no output reads the
            // pane.
            m_Compositor->EndSurfaceFrame();
            if (!known) {
                std::lock_guard lock(m_Mutex);
                // Warns once until Clear, since an unknown buffer could otherwise log on every
                // frame.
                if (!m_WarnedUnknownTexture)
                    engine::Debug::LogWarning("[zv_api] frame " + std::to_string(frame.sequence) +
                                              " shows a layer buffer the renderer does not know; it is left out");
                m_WarnedUnknownTexture = true;
            }
        } else if (renderer && eglGetCurrentContext() != EGL_NO_CONTEXT && frame.textureType == ZV_TEXTURE_2D) {
            std::array<std::uint32_t, 2> names{};
            bool known = true;
            for (int i = 0; i < frame.textureCount; ++i) {
                names[static_cast<std::size_t>(i)] =
                    renderer->backend().GlTextureForPointer(frame.textures[static_cast<std::size_t>(i)]);
                known = known && names[static_cast<std::size_t>(i)] != 0;
            }
            // Unlike the layered path, one unknown eye drops the whole composite, so the pane is
            // never half filled.
            if (known) {
                frame.composited = outputs.pixels ? m_Compositor->Compose(EyeLayers(names, frame.textureCount),
                                                                          paneWidth, paneHeight)
                                                  : paneWidth > 0 && paneHeight > 0;
            } else {
                std::lock_guard lock(m_Mutex);
                if (!m_WarnedUnknownTexture)
                    engine::Debug::LogWarning("[zv_api] frame " + std::to_string(frame.sequence) +
                                              " names a texture the renderer does not know; it is not shown");
                m_WarnedUnknownTexture = true;
            }
        }
        // Deliver locks m_Mutex itself and the mutex is not recursive, so the lock below may only
        // be taken after it returns.
        if (frame.composited && outputs.pixels && m_Compositor->Read(m_Scratch)) {
            pictured = true;
            Deliver(m_Scratch, outputs);
        }
        std::lock_guard lock(m_Mutex);
        if (frame.composited) ++m_Composited;
        if (pictured) {
            ++m_ReadBacks;
            // Swapping publishes the new pixels without copying them under the lock, and leaves
            // the old buffer in m_Scratch for the next read.
            std::swap(m_Picture, m_Scratch);
            m_HasPicture = true;
        }
        // The kept record names the surface's frame; its picture would hold the producer's memory.
        for (SubmittedViewport& viewport : frame.viewports) viewport.surfacePicture.reset();
        m_Frames.push_back(std::move(frame));
        if (m_Frames.size() > kKeptFrames) m_Frames.pop_front();
    }
}

void RenderSink::Deliver(const Picture& picture, const Outputs& outputs) {
    if (outputs.capture) {
        // A copy, because the flip works in place while the recorder and the kept picture still
        // need the rows from the bottom.
        imaging::Image image;
        image.width = picture.width;
        image.height = picture.height;
        image.channels = 4;
        image.pixels = picture.rgba;
        imaging::ImageCodec::FlipVertically(image);
        std::string error;
        auto png = imaging::ImageCodec::EncodePng(image, &error);
        char name[48];
        // Number 42 gives glasses_000042.png. Longer numbers widen the name, and even 20 digits
        // need only 33 of the 48 bytes.
        std::snprintf(name, sizeof name, "glasses_%06llu.png", static_cast<unsigned long long>(outputs.captureNumber));
        const std::filesystem::path path = outputs.captureFolder / name;
        if (!png) {
            engine::Debug::LogError("[zv_api] capture: PNG encoding failed: " + error);
        } else if (!engine::WriteFileAtomically(path, *png)) {
            engine::Debug::LogError("[zv_api] capture: cannot write " + path.string());
        } else {
            std::lock_guard lock(m_Mutex);
            ++m_Captured;
        }
    }
    // outputs.record was copied before m_Output was taken, so a StopRecording in between may
    // already have removed the recorder.
    if (outputs.record && m_Recorder) {
        std::filesystem::path file;
        int fps = 60;
        {
            std::lock_guard lock(m_Mutex);
            file = m_RecordFile;
            fps = m_RecordFps;
        }
        std::string error;
        // The recorder opens on the first composite, because StartRecording is not told the pane's
        // size. A failed Open skips the Write.
        const bool ok = (m_Recorder->isOpen() || m_Recorder->Open(file, picture.width, picture.height, fps, &error)) &&
                        m_Recorder->Write(picture.rgba.data(), picture.width, picture.height, &error);
        if (!ok) {
            engine::Debug::LogError("[zv_api] recording " + file.string() + ": " + error);
            std::lock_guard lock(m_Mutex);
            // Later frames no longer ask for recording, but the failed recorder stays until
            // StopRecording or Clear; until then StartRecording refuses a new one.
            m_Recording = false;
        }
    }
}

std::uint64_t RenderSink::frameCount() const {
    std::lock_guard lock(m_Mutex);
    return m_Count;
}

std::uint64_t RenderSink::compositedCount() const {
    std::lock_guard lock(m_Mutex);
    return m_Composited;
}

std::uint64_t RenderSink::readBackCount() const {
    std::lock_guard lock(m_Mutex);
    return m_ReadBacks;
}

std::vector<SubmittedFrame> RenderSink::Frames() const {
    std::lock_guard lock(m_Mutex);
    return {m_Frames.begin(), m_Frames.end()};
}

void RenderSink::KeepPictures(bool keep) {
    std::lock_guard lock(m_Mutex);
    m_KeepPictures = keep;
}

// Copies the picture out and leaves the argument alone when there is none. Switching KeepPictures
// off does not drop the last picture, so an old one can still be returned until Clear.
bool RenderSink::LastPicture(Picture& picture) const {
    std::lock_guard lock(m_Mutex);
    if (!m_HasPicture) return false;
    picture = m_Picture;
    return true;
}

bool RenderSink::StartCapture(const std::filesystem::path& folder, int every) {
    if (every < 1) {
        engine::Debug::LogError("[zv_api] capture: every must be at least 1");
        return false;
    }
    // The disk work comes before the lock, and a failure leaves a running capture as it was. A
    // folder that exists already is no error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        engine::Debug::LogError("[zv_api] capture: cannot create the folder '" + folder.string() + "'");
        return false;
    }
    std::lock_guard lock(m_Mutex);
    m_CaptureFolder = folder;
    m_CaptureEvery = every;
    m_Captured = 0;
    return true;
}

void RenderSink::SetHostFrame(std::uint64_t frame) {
    std::lock_guard lock(m_Mutex);
    m_HostFrame = frame;
}

void RenderSink::StopCapture() {
    std::lock_guard lock(m_Mutex);
    // An empty folder is what Submit reads as capture off. A frame that has already copied the
    // settings may still write its PNG.
    m_CaptureFolder.clear();
}

int RenderSink::capturedCount() const {
    std::lock_guard lock(m_Mutex);
    return m_Captured;
}

bool RenderSink::StartRecording(const std::filesystem::path& file, int framesPerSecond) {
    if (framesPerSecond < 1 || file.empty()) {
        engine::Debug::LogError("[zv_api] recording needs a file and a frame rate from 1");
        return false;
    }
    // m_Output guards m_Recorder, so this waits for a composite in progress. The file itself is
    // not opened yet.
    std::lock_guard output(m_Output);
    std::lock_guard lock(m_Mutex);
    if (m_Recorder) {
        engine::Debug::LogError("[zv_api] already recording");
        return false;
    }
    m_Recorder = std::make_unique<vendor::Mp4Recorder>();
    m_RecordFile = file;
    m_RecordFps = framesPerSecond;
    m_Recording = true;
    return true;
}

bool RenderSink::StopRecording() {
    std::lock_guard output(m_Output);
    return StopRecordingLocked();
}

// Expects the caller to hold m_Output: Clear holds it already and could not lock it a second time
// through StopRecording.
bool RenderSink::StopRecordingLocked() {
    std::filesystem::path file;
    {
        std::lock_guard lock(m_Mutex);
        // Cleared in a short lock of its own, so that readers of the records do not wait while
        // Close finishes the file.
        m_Recording = false;
        file = m_RecordFile;
    }
    if (!m_Recorder) return false;
    std::string error;
    const bool ok = m_Recorder->isOpen() && m_Recorder->Close(&error);
    // Without an error nothing was shown; the caller says so where it matters.
    if (!ok && !error.empty()) engine::Debug::LogError("[zv_api] recording " + file.string() + " not written: " + error);
    m_Recorder.reset();
    return ok;
}

// Also false once a write has failed, even before StopRecording is called.
bool RenderSink::recording() const {
    std::lock_guard lock(m_Mutex);
    return m_Recording;
}

void RenderSink::ShowInWindow(engine::RenderSystem& renderer) {
    {
        std::lock_guard lock(m_Mutex);
        // Clear does not reset this, so from now on each composited frame is read back.
        m_Window = true;
    }
    // The callback holds this, so the sink has to outlive the renderer's use of it.
    renderer.SetWindowPicture([this](std::vector<std::uint8_t>& rgba, int& width, int& height) {
        std::lock_guard lock(m_Mutex);
        if (!m_HasPicture) return false;
        rgba = m_Picture.rgba;
        width = m_Picture.width;
        height = m_Picture.height;
        return true;
    });
}

void RenderSink::Clear() {
    std::lock_guard output(m_Output);
    // Takes m_Mutex itself, so it has to run before the lock below.
    StopRecordingLocked();
    std::lock_guard lock(m_Mutex);
    m_Frames.clear();
    // The next frame is numbered 1 again. The renderer, the window flag and the host frame stay as
    // they are.
    m_Count = 0;
    m_Composited = 0;
    m_ReadBacks = 0;
    m_HasPicture = false;
    m_Picture = Picture();
    m_KeepPictures = false;
    m_CaptureFolder.clear();
    m_Captured = 0;
    m_WarnedUnknownTexture = false;
}

}  // namespace zvsim
