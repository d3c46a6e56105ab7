#pragma once

// The OpenGL ES renderer's own types, shared by its source files (start and frames in
// GlBackend.cpp, textures and targets in GlTextures.cpp, meshes in GlMeshes.cpp, programs in
// GlPrograms.cpp, formats in GlFormats.cpp, read-backs in GlReadback.cpp, drawing in GlDraw.cpp).
#include "engine/gl/EglContext.h"
#include "engine/gl/WindowPresenter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelStorage.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <compare>
#include <condition_variable>
#include <map>
#include <memory>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::gl {

// How a texture format reaches the GPU: a native upload, or a conversion to RGBA8 / RGBA float.
struct GlFormat {
    GLenum internal = GL_RGBA8;
    GLenum format = GL_RGBA;
    GLenum type = GL_UNSIGNED_BYTE;
    // Texture swizzle of r, g, b, a (GL_RED ... GL_ONE), for byte orders GL lacks.
    GLint swizzle[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
    bool convert = false;
    bool floating = false;
};

GlFormat FormatOf(TextureFormat format, bool renderTarget);
// The bytes GL reads for a w x h level in this format, rows packed.
size_t UploadBytes(const GlFormat& f, int width, int height);
// Packed rows from the start of the pointer, no buffer bound: set before every upload.
void ResetUnpackState();
std::vector<uint8_t> ConvertToRgba8(const PixelStorage& pixels, int mip);
GLenum CompareOf(int value);

// The size and formats of a multisampled target's sample buffers.
struct MultisampleKey {
    int width = 0;
    int height = 0;
    int samples = 0;
    GLenum color = 0;
    GLenum depth = 0;
    auto operator<=>(const MultisampleKey&) const = default;
};

struct GpuTexture {
    Ref<Texture> owner;
    GLuint texture = 0;
    GLenum target = GL_TEXTURE_2D;
    bool owned = true;
    uint64_t uploaded = ~uint64_t{0};
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::RGBA32;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Repeat;
    int mips = 1;
    bool floating = false;
    // Render targets.
    GLuint fbo = 0;
    GLuint depth = 0;
    GLuint msaaFbo = 0;
    MultisampleKey msaaKey;
    int samples = 1;
};

struct GpuMesh {
    Ref<Mesh> owner;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    uint64_t version = 0;
    std::vector<std::pair<uint32_t, uint32_t>> subMeshes; // first index, count
    std::vector<GLenum> modes;                              // by sub-mesh: triangles, lines or points
};

// The vertex layout of DrawVertex, on the bound vertex array and array buffer.
void SetupVertexLayout();
void DeleteMesh(const GpuMesh& mesh);

enum class Builtin { None, MVP, Model, ViewProj, LightDir, LightColor, Ambient };

struct Uniform {
    GLint location = -1;
    GLenum type = 0;
    GLint size = 1;
    int property = -1;
    int stProperty = -1;
    Builtin builtin = Builtin::None;
    int unit = -1;
};

struct Program {
    Ref<Shader> owner;
    GLuint id = 0;
    bool failed = false;
    std::vector<Uniform> uniforms;
    // Material values last set on this program, to skip setting them again.
    const Material* lastMaterial = nullptr;
    const ShaderProperties* lastBlock = nullptr;
    unsigned lastMaterialVersion = 0;
    unsigned lastBlockVersion = 0;
};

class GlBackend;

// A plain RGBA8 texture's read, made on the render thread's context once the drawing of the frame it
// was asked in is done (its fence has passed), so that the main thread neither waits for that drawing
// nor copies the pixels. Whoever moves it out of Queued owns it from then: the render thread reading
// it, or the main thread, which reads it itself when the texture is about to change first or the
// read-back is waited for.
struct ThreadRead {
    enum class State { Queued, Reading, Done, Main };
    std::mutex mutex;
    std::condition_variable finished;
    State state = State::Queued;
    bool failed = false;
    GLuint texture = 0;
    int width = 0;
    int height = 0;
    GLsync fence = nullptr;
    std::vector<uint8_t> pixels;
};

// A read-back in flight. Plain RGBA8 (level 0) is read on the render thread (ThreadRead); other
// formats go to a pixel buffer at the request, mapped once its fence has passed.
class GlReadback : public PendingReadback {
public:
    GlReadback(GLuint buffer, GLsync fence, size_t size) : m_Buffer(buffer), m_Fence(fence), m_Size(size) {}
    GlReadback(GlBackend& backend, std::shared_ptr<ThreadRead> read);
    ~GlReadback() override;
    bool Poll(std::vector<uint8_t>& rgba, bool& error) override;
    void Wait(std::vector<uint8_t>& rgba, bool& error) override;

    // The texture whose pixels are still to be settled, 0 once they are.
    GLuint pendingTexture() const { return m_Read && !m_Settled ? m_Read->texture : 0; }
    // Settles the pixels now, before the texture changes.
    void ReadEarly();
    // The backend ends: nothing can be read any more.
    void Orphan();

private:
    void Finish(std::vector<uint8_t>& rgba, bool& error, GLenum status);
    // Main thread: stops the render thread's read before it starts (true: read it here), or waits
    // for it to end if it has started.
    bool TakeOver();
    void Settle();
    void Unregister();

    GLuint m_Buffer = 0;
    GLsync m_Fence = nullptr;
    size_t m_Size = 0;
    GlBackend* m_Backend = nullptr;
    std::shared_ptr<ThreadRead> m_Read;
    bool m_Settled = false;
};

class GlBackend : public RenderBackend {
    friend class GlReadback;

public:
    explicit GlBackend(RendererType type) : m_Type(type) {}
    ~GlBackend() override;

    bool Start(int width, int height);

    RendererType type() const override { return m_Type; }
    void BeginFrame(int screenWidth, int screenHeight) override;
    void SetTarget(RenderTexture* target, int x, int y, int width, int height) override;
    void Clear(bool color, bool depth, const Color& clearColor) override;
    int Draw(const DrawList& list, const std::vector<uint32_t>& order, const PassState& pass) override;
    void EndTarget() override;
    bool Download(RenderTexture& texture, PixelStorage& into) override;
    bool ReadScreen(std::vector<uint8_t>& rgba, int& width, int& height) override;
    std::unique_ptr<PendingReadback> StartReadback(Texture& texture, int mip, std::vector<uint8_t>& memory,
                                                   RenderThread& thread) override;
    RenderThread::FrameWait EndFrame(bool fence) override;
    bool Present() override;
    bool PresentPicture(const std::vector<uint8_t>& rgba, int width, int height) override;
    bool WindowSize(int& width, int& height) const override { return m_HasWindow && m_Window.Size(width, height); }
    void RenderThreadStarted() override { m_Context.MakeThreadCurrent(); }
    void RenderThreadStopping() override;
    void RenderThreadBatchDone() override { glFlush(); }
    uint32_t NativeTextureOf(Texture& texture) override;
    uint32_t GlTextureForPointer(uintptr_t nativePointer) const override;
    uint32_t CreateNativeTexture(int width, int height) override;
    bool UpdateNativeTexture(uint32_t texture, int width, int height, const uint8_t* rgba) override;
    void DestroyNativeTexture(uint32_t texture) override;
    RenderMemory MemoryUse() const override;

private:
    void EnsureScreen(int width, int height);
    GpuTexture* Prepare(Texture& texture);
    void Upload(GpuTexture& gpu, Texture& texture);
    void ClearTarget(GpuTexture& gpu);
    void CreateTarget(GpuTexture& gpu, RenderTexture& rt);
    void ApplySampling(GpuTexture& gpu, const Texture& texture);
    GpuMesh* PrepareMesh(const Mesh& mesh);
    Program* PrepareProgram(const Shader& shader);
    void ApplyState(const DrawItem& item, const Material& material, const Shader& shader);
    void BindTexture(int unit, GLenum target, GLuint texture);
    void RestoreMultisampled();
    bool PrepareRestore();
    struct SharedMultisample {
        GLuint color = 0;
        GLuint depth = 0;
        int users = 0;
        // The target whose pass the samples hold.
        GLuint lastUser = 0;
    };
    const SharedMultisample& AcquireMultisample(const MultisampleKey& key);
    void ReleaseMultisample(const MultisampleKey& key);
    void Purge();
    void DeleteTexture(GpuTexture& gpu);
    // Reads the read-backs of a texture that is about to change.
    void ReadBeforeChange(GLuint texture);
    // A read's turn on the render thread: read once its fence has passed, else in the next frame.
    void ReadOnRenderThread(const std::shared_ptr<ThreadRead>& read, RenderThread& thread);
    // The pixels of a plain RGBA8 texture through a frame buffer of the calling thread's context.
    static bool ReadTexture(GLuint framebuffer, GLuint texture, int width, int height, std::vector<uint8_t>& into);

    RendererType m_Type;
    EglContext m_Context;
    gl::WindowPresenter m_Window;
    bool m_HasWindow = false;

    GLuint m_ScreenFbo = 0;
    GLuint m_ScreenColor = 0;
    GLuint m_ScreenDepth = 0;
    int m_ScreenWidth = 0;
    int m_ScreenHeight = 0;

    GLuint m_StreamVao = 0;
    GLuint m_StreamVbo = 0;
    GLuint m_StreamIbo = 0;
    GLuint m_White = 0;
    GLuint m_ReadFbo = 0;
    // The render thread's context's frame buffer for its reads (frame buffers are not shared).
    GLuint m_ThreadReadFbo = 0;
    // Read-backs of textures not read yet (GlReadback registers itself).
    std::vector<GlReadback*> m_Deferred;

    std::unordered_map<uintptr_t, GpuTexture> m_Textures;
    std::map<MultisampleKey, SharedMultisample> m_Multisample;
    std::unordered_map<int, GpuMesh> m_Meshes;
    std::unordered_map<int, Program> m_Programs;
    std::unordered_map<GLuint, std::pair<int, int>> m_NativeTextures; // name -> size
    // Native pointer -> GL name, read from other threads.
    mutable std::mutex m_PointerMutex;
    std::unordered_map<uintptr_t, GLuint> m_PointerNames;

    GpuTexture* m_Target = nullptr;
    // The multisampled target still has to take the resolved pixels it was given before drawing.
    bool m_RestorePending = false;
    // The viewport covers the whole target.
    bool m_TargetCovered = false;
    GLuint m_RestoreProgram = 0;
    GLuint m_RestoreVao = 0;
    bool m_RestoreFailed = false;
    int m_Frame = 0;

    // State cache.
    GLuint m_BoundProgram = 0;
    GLuint m_BoundVao = ~0u;
    GLuint m_BoundTextures[16] = {};
    int m_Blend = -1;
    int m_DepthWrite = -1;
    GLenum m_DepthFunc = 0;
    int m_Cull = -1;
    // The stencil state last set: 0 off, else its packed function, operation and reference.
    int m_Stencil = -1;
};

} // namespace engine::gl
