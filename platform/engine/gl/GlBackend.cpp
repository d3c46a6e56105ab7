// The OpenGL ES 3 renderer: a surfaceless EGL context drawing into frame buffer objects; the
// screen is one of them (shown in a window by the window renderer). Its start, frames and purges
// live here; textures in GlTextures.cpp, meshes in GlMeshes.cpp, programs in GlPrograms.cpp,
// formats in GlFormats.cpp, read-backs in GlReadback.cpp, drawing in GlDraw.cpp.
#include "engine/gl/GlBackend.h"

#include <utility>

#include "engine/app/Debug.h"

namespace engine {
namespace gl {

GlBackend::~GlBackend()
{
    // Loops over a copy, so the iteration stays valid if Orphan takes its read-back out of
    // m_Deferred.
    for (GlReadback* readback : std::vector<GlReadback*>(m_Deferred)) readback->Orphan();
    m_Deferred.clear();
    if (!m_Context.MakeCurrent()) return;
    for (auto& [handle, gpu] : m_Textures) DeleteTexture(gpu);
    for (const auto& [id, mesh] : m_Meshes) DeleteMesh(mesh);
    for (auto& [id, program] : m_Programs)
        if (program.id) glDeleteProgram(program.id);
    for (const auto& [name, size] : m_NativeTextures) glDeleteTextures(1, &name);
    glDeleteVertexArrays(1, &m_StreamVao);
    if (m_RestoreProgram) glDeleteProgram(m_RestoreProgram);
    if (m_RestoreVao) glDeleteVertexArrays(1, &m_RestoreVao);
    glDeleteBuffers(1, &m_StreamVbo);
    glDeleteBuffers(1, &m_StreamIbo);
    glDeleteTextures(1, &m_White);
    glDeleteFramebuffers(1, &m_ReadFbo);
    glDeleteFramebuffers(1, &m_ScreenFbo);
    glDeleteTextures(1, &m_ScreenColor);
    glDeleteRenderbuffers(1, &m_ScreenDepth);
    // Waits until GL has carried out the deletions; m_Context, a member, destroys the contexts
    // only after this body ends.
    glFinish();
}

// Must succeed before any frame, with the main context left current on the calling thread. Only a
// missing context makes it fail: a window that can't be opened leaves m_HasWindow false, and
// drawing goes on into the off-screen frame buffer.
bool GlBackend::Start(int width, int height)
{
    if (!m_Context.Create()) return false;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Debug::Log(std::string("[Renderer] OpenGL ES: ") + (version ? version : "?") + " on " + (renderer ? renderer : "?"));
    if (m_Type == RendererType::Window) {
        m_HasWindow = m_Window.Open(width, height);
        if (!m_HasWindow) Debug::LogWarning("[Renderer] no window; rendering off-screen");
    }
    glGenVertexArrays(1, &m_StreamVao);
    glGenBuffers(1, &m_StreamVbo);
    glGenBuffers(1, &m_StreamIbo);
    // The vertex array has to be bound first: it records the index buffer binding, and the
    // attribute pointers set by SetupVertexLayout capture the array buffer bound at that moment.
    glBindVertexArray(m_StreamVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_StreamVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_StreamIbo);
    SetupVertexLayout();
    glBindVertexArray(0);
    glGenTextures(1, &m_White);
    glBindTexture(GL_TEXTURE_2D, m_White);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps; with only level 0 present the texture would
    // be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &m_ReadFbo);
    glFrontFace(GL_CW);
    // Rows are tightly packed in both directions. With GL's default alignment of 4, a row of 3
    // one-byte pixels would be taken as 4 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    EnsureScreen(width, height);
    return true;
}

// Gives the screen its storage, and does nothing while the size is unchanged. On a resize the GL
// names are kept and only their storage is replaced, so the old picture is lost. Leaves the
// screen's frame buffer bound when it reallocates.
void GlBackend::EnsureScreen(int width, int height)
{
    if (m_ScreenFbo && width == m_ScreenWidth && height == m_ScreenHeight) return;
    if (!m_ScreenFbo) {
        glGenFramebuffers(1, &m_ScreenFbo);
        glGenTextures(1, &m_ScreenColor);
        glGenRenderbuffers(1, &m_ScreenDepth);
    }
    m_ScreenWidth = width;
    m_ScreenHeight = height;
    glBindTexture(GL_TEXTURE_2D, m_ScreenColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    m_BoundTextures[0] = 0;
    glBindRenderbuffer(GL_RENDERBUFFER, m_ScreenDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_ScreenFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_ScreenColor, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_ScreenDepth);
    // New storage has undefined contents, so it starts as opaque black.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlBackend::BeginFrame(int screenWidth, int screenHeight)
{
    m_Context.MakeCurrent();
    EnsureScreen(screenWidth, screenHeight);
    // The counter is raised before the test, so the first purge comes with the 120th frame, not
    // the first.
    if (++m_Frame % 120 == 0) Purge();
}

// GPU copies of objects that are gone (or render textures released) are freed now and then.
void GlBackend::Purge()
{
    for (auto it = m_Textures.begin(); it != m_Textures.end();) {
        Texture* owner = it->second.owner.Get();
        auto* rt = dynamic_cast<RenderTexture*>(owner);
        // A released render texture still has a living owner, so it needs its own test; for a null
        // owner the cast gives null as well.
        if (!owner || (rt && !rt->IsCreated())) {
            // m_Target points into the map's entry and would dangle after the erase.
            if (m_Target == &it->second) m_Target = nullptr;
            DeleteTexture(it->second);
            it = m_Textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_Meshes.begin(); it != m_Meshes.end();) {
        if (!it->second.owner) {
            DeleteMesh(it->second);
            // GL may hand a deleted name out again. A cache still holding it would take the new
            // vertex array for bound and skip the bind, so it gets a value that matches no real
            // one.
            if (m_BoundVao == it->second.vao) m_BoundVao = ~0u;
            it = m_Meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_Programs.begin(); it != m_Programs.end();) {
        if (!it->second.owner) {
            if (it->second.id) glDeleteProgram(it->second.id);
            if (m_BoundProgram == it->second.id) m_BoundProgram = 0;
            it = m_Programs.erase(it);
        } else {
            ++it;
        }
    }
}


// Submits the frame's commands. With a fence it returns a function that blocks until the GPU has
// finished them, for 10 seconds at most (the timeout is in nanoseconds). That function deletes the
// fence even after a timeout, so it may run only once, on a thread whose context shares these
// objects. Without a fence the result is empty.
RenderThread::FrameWait GlBackend::EndFrame(bool fence)
{
    m_Context.MakeCurrent();
    if (!fence) {
        glFlush();
        return {};
    }
    GLsync sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Without the flush the fence could stay in this context's queue, and a wait from another
    // context might never see it signalled.
    glFlush();
    return [sync] {
        glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, 10'000'000'000ull);
        glDeleteSync(sync);
    };
}

bool GlBackend::Present()
{
    // Having no window counts as success. Otherwise the pixels take a detour through main memory,
    // because the context has no window surface to swap.
    if (!m_HasWindow) return true;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ReadScreen(rgba, w, h);
    return m_Window.Present(rgba, w, h);
}

bool GlBackend::PresentPicture(const std::vector<uint8_t>& rgba, int width, int height)
{
    if (!m_HasWindow) return true;
    return m_Window.Present(rgba, width, height);
}

// Estimates memory from sizes and formats rather than asking GL. Textures whose owner is gone are
// left out, even if Purge has not freed them yet.
RenderMemory GlBackend::MemoryUse() const
{
    RenderMemory use;
    std::vector<std::pair<std::string, std::size_t>> textures;
    for (const auto& [pointer, gpu] : m_Textures) {
        Texture* owner = gpu.owner.Get();
        if (!owner) continue;
        // Asking a render target for its CPU copy would make one.
        const auto* target = dynamic_cast<const RenderTexture*>(owner);
        const PixelStorage* pixels = target && !target->hasCpuPixels() ? nullptr : owner->cpuPixels();
        const std::size_t cpu =
            pixels && !pixels->empty()
                ? PixelStorage::TotalSize(pixels->width(), pixels->height(), pixels->format(), pixels->mipCount())
                : 0;
        std::size_t texels = static_cast<std::size_t>(gpu.width) * static_cast<std::size_t>(gpu.height);
        // A full mip chain adds about a third: 1024 x 1024 has 1,048,576 texels, counted as
        // 1,398,101 with mips.
        if (gpu.mips > 1) texels = texels * 4 / 3;
        // Floating formats count 8 bytes a texel and the rest 4, whatever the actual format; a
        // texture this backend does not own counts nothing.
        const std::size_t gpuBytes = gpu.owned ? texels * (gpu.floating ? 8 : 4) : 0;
        use.textureCpu += cpu;
        if (gpu.fbo) {
            use.targetGpu += gpuBytes + (gpu.depth ? texels * 4 : 0);
        } else {
            use.textureGpu += gpuBytes;
        }
        textures.emplace_back(owner->name(), cpu + gpuBytes);
    }
    // Sample buffers are shared by targets with the same key, so they are counted once per key,
    // not per target. At 1920 x 1080 with 4 samples, RGBA8 and depth, that is 2,073,600 * 4 * 8 =
    // 66,355,200 bytes.
    for (const auto& [key, shared] : m_Multisample)
        use.multisampleGpu += static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height) *
                              static_cast<std::size_t>(key.samples) * ((key.color == GL_RGBA16F ? 8 : 4) + (key.depth ? 4 : 0));
    for (const auto& [name, size] : m_NativeTextures)
        use.nativeGpu += static_cast<std::size_t>(size.first) * static_cast<std::size_t>(size.second) * 4;
    // 4 bytes of colour and 4 of depth and stencil per pixel.
    use.screenGpu = static_cast<std::size_t>(m_ScreenWidth) * static_cast<std::size_t>(m_ScreenHeight) * 8;
    std::sort(textures.begin(), textures.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // Sorted largest first, so the cut keeps the ten biggest, each with its CPU and GPU bytes
    // added together.
    if (textures.size() > 10) textures.resize(10);
    use.largest = std::move(textures);
    return use;
}

} // namespace gl

// Returns nullptr when no OpenGL ES context could be made, so the caller must check before use.
std::unique_ptr<RenderBackend> CreateGlBackend(RendererType type, int width, int height)
{
    auto backend = std::make_unique<gl::GlBackend>(type);
    if (!backend->Start(width, height)) return nullptr;
    return backend;
}

} // namespace engine
