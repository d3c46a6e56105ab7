#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderThread.h"

#include <cstdint>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class PixelStorage;
class RenderTexture;
class Texture;

enum class RendererType { Null, Headless, Window };

// Camera-wide values of one pass.
struct PassState {
    Matrix4x4 view = Matrix4x4::identity;
    Matrix4x4 projection = Matrix4x4::identity;
    Vector4 lightDirection{0, 0, 1, 0};
    Vector4 lightColor{1, 1, 1, 1};
    Vector4 ambient{0.2f, 0.2f, 0.2f, 1};
};

// A read-back in flight. Poll answers true once finished, with the pixels (RGBA32, rows from the
// bottom) or an error.
class PendingReadback {
public:
    virtual ~PendingReadback() = default;
    virtual bool Poll(std::vector<uint8_t>& rgba, bool& error) = 0;
    virtual void Wait(std::vector<uint8_t>& rgba, bool& error) = 0;
};

// What the renderer holds, in bytes (GPU sizes as the formats ask; the driver may pad them).
struct RenderMemory {
    // The textures it drew with: their CPU copies and GPU copies.
    std::size_t textureCpu = 0;
    std::size_t textureGpu = 0;
    // Render targets' colour and depth, and the multisample buffers they share.
    std::size_t targetGpu = 0;
    std::size_t multisampleGpu = 0;
    // Textures made for others (the displays' pictures) and the screen.
    std::size_t nativeGpu = 0;
    std::size_t screenGpu = 0;
    // The largest textures (CPU and GPU copies together), largest first: name and bytes.
    std::vector<std::pair<std::string, std::size_t>> largest;
};

// What the renderer drives: the null renderer or the OpenGL ES one. Main thread only.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual RendererType type() const = 0;

    virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
    // Makes target (nullptr: the screen) current with the viewport in its pixels.
    virtual void SetTarget(RenderTexture* target, int x, int y, int width, int height) = 0;
    virtual void Clear(bool color, bool depth, const Color& clearColor) = 0;
    // Draws list.items[order[i]] in that order; returns the draw calls issued.
    virtual int Draw(const DrawList& list, const std::vector<uint32_t>& order, const PassState& pass) = 0;
    // Ends drawing into the current target (resolves multisampling).
    virtual void EndTarget() = 0;

    // The GPU pixels of a render texture into its CPU copy.
    virtual bool Download(RenderTexture& texture, PixelStorage& into) = 0;
    // The screen as RGBA32 rows from the bottom.
    virtual bool ReadScreen(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
    // Starts reading a texture level back. memory: room left by an earlier read-back of this size
    // (or empty), which the read-back may take to read into; thread: the render thread, where the
    // renderer may read once the frame's drawing is done.
    virtual std::unique_ptr<PendingReadback> StartReadback(Texture& texture, int mip, std::vector<uint8_t>& memory,
                                                           RenderThread& thread) = 0;

    // Flushes the frame's work; with fence, the returned wait blocks the render thread until the GPU has done it.
    virtual RenderThread::FrameWait EndFrame(bool fence) = 0;
    // Shows the screen (a window renderer); false once the window was closed.
    virtual bool Present() { return true; }
    // Shows a picture (RGBA32 rows from the bottom) in place of the screen.
    virtual bool PresentPicture(const std::vector<uint8_t>& rgba, int width, int height)
    {
        (void)rgba, (void)width, (void)height;
        return Present();
    }
    // The window's size in its own pixels, the space of the mouse's position; false without a window.
    virtual bool WindowSize(int& width, int& height) const
    {
        (void)width, (void)height;
        return false;
    }
    // Render-thread start and stop (binding a context there).
    virtual void RenderThreadStarted() {}
    virtual void RenderThreadStopping() {}
    // After each frame's render-thread events: their GPU work is started then, so it neither waits
    // for the thread's end nor piles up while the thread runs.
    virtual void RenderThreadBatchDone() {}
    // GL name of a texture's GPU copy (uploaded on demand), 0 when there is none.
    virtual uint32_t NativeTextureOf(Texture& texture) = 0;
    // The GL name behind a texture's native pointer (Texture::GetNativeTexturePtr) once the
    // renderer has made its GPU copy; 0 otherwise. Thread-safe, for render-thread consumers.
    virtual uint32_t GlTextureForPointer(uintptr_t nativePointer) const = 0;
    // GL textures owned by others (a display's picture): made, filled with RGBA32 rows from the
    // bottom, and deleted here. 0 / false on the null renderer.
    virtual uint32_t CreateNativeTexture(int width, int height) = 0;
    virtual bool UpdateNativeTexture(uint32_t texture, int width, int height, const uint8_t* rgba) = 0;
    virtual void DestroyNativeTexture(uint32_t texture) = 0;
    virtual RenderMemory MemoryUse() const { return {}; }
};

std::unique_ptr<RenderBackend> CreateNullBackend();
// nullptr (with the reason logged) when OpenGL ES cannot start.
std::unique_ptr<RenderBackend> CreateGlBackend(RendererType type, int width, int height);

} // namespace engine
