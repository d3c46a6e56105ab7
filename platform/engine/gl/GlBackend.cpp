// The OpenGL ES 3 renderer: a surfaceless EGL context drawing into frame buffer objects; the
// screen is one of them (shown in a window by the window renderer). Its textures, meshes and
// programs live here; formats in GlFormats.cpp, read-backs in GlReadback.cpp, drawing in GlDraw.cpp.
#include "engine/gl/GlBackend.h"

#include <utility>

#include "engine/app/Debug.h"

namespace engine {
namespace gl {

GlBackend::~GlBackend()
{
    for (GlReadback* readback : std::vector<GlReadback*>(m_Deferred)) readback->Orphan();
    m_Deferred.clear();
    if (!m_Context.MakeCurrent()) return;
    for (auto& [handle, gpu] : m_Textures) DeleteTexture(gpu);
    for (auto& [id, mesh] : m_Meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ibo);
    }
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
    glFinish();
}

static void SetupVertexLayout()
{
    const GLsizei stride = sizeof(DrawVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, u)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, color)));
}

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
    glBindVertexArray(m_StreamVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_StreamVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_StreamIbo);
    SetupVertexLayout();
    glBindVertexArray(0);
    glGenTextures(1, &m_White);
    glBindTexture(GL_TEXTURE_2D, m_White);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &m_ReadFbo);
    glFrontFace(GL_CW);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    EnsureScreen(width, height);
    return true;
}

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
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlBackend::BeginFrame(int screenWidth, int screenHeight)
{
    m_Context.MakeCurrent();
    EnsureScreen(screenWidth, screenHeight);
    if (++m_Frame % 120 == 0) Purge();
}

// Multisampled targets of one size and format draw into the same sample buffers: a pass ends by
// resolving into its own texture, and a later pass over it starts again from that texture, so
// the samples hold nothing between passes (the depth of a pass that clears nothing is only
// kept while no other such target is drawn in between).
const GlBackend::SharedMultisample& GlBackend::AcquireMultisample(const MultisampleKey& key)
{
    SharedMultisample& shared = m_Multisample[key];
    if (shared.users++ == 0) {
        glGenRenderbuffers(1, &shared.color);
        glBindRenderbuffer(GL_RENDERBUFFER, shared.color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, key.samples, key.color, key.width, key.height);
        if (key.depth) {
            glGenRenderbuffers(1, &shared.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, shared.depth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, key.samples, key.depth, key.width, key.height);
        }
    }
    return shared;
}

void GlBackend::ReleaseMultisample(const MultisampleKey& key)
{
    auto it = m_Multisample.find(key);
    if (it == m_Multisample.end() || --it->second.users > 0) return;
    glDeleteRenderbuffers(1, &it->second.color);
    if (it->second.depth) glDeleteRenderbuffers(1, &it->second.depth);
    m_Multisample.erase(it);
}

void GlBackend::DeleteTexture(GpuTexture& gpu)
{
    ReadBeforeChange(gpu.texture);
    if (gpu.texture) {
        std::lock_guard lock(m_PointerMutex);
        std::erase_if(m_PointerNames, [&](const auto& entry) { return entry.second == gpu.texture; });
    }
    if (gpu.owned && gpu.texture) glDeleteTextures(1, &gpu.texture);
    if (gpu.fbo) glDeleteFramebuffers(1, &gpu.fbo);
    if (gpu.depth) glDeleteRenderbuffers(1, &gpu.depth);
    if (gpu.msaaFbo) {
        glDeleteFramebuffers(1, &gpu.msaaFbo);
        ReleaseMultisample(gpu.msaaKey);
    }
    for (GLuint& bound : m_BoundTextures)
        if (bound == gpu.texture) bound = 0;
    gpu = GpuTexture();
}

// GPU copies of objects that are gone (or render textures released) are freed now and then.
void GlBackend::Purge()
{
    for (auto it = m_Textures.begin(); it != m_Textures.end();) {
        Texture* owner = it->second.owner.Get();
        auto* rt = dynamic_cast<RenderTexture*>(owner);
        if (!owner || (rt && !rt->IsCreated())) {
            if (m_Target == &it->second) m_Target = nullptr;
            DeleteTexture(it->second);
            it = m_Textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_Meshes.begin(); it != m_Meshes.end();) {
        if (!it->second.owner) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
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

void GlBackend::ApplySampling(GpuTexture& gpu, const Texture& texture)
{
    if (gpu.filter == texture.filterMode() && gpu.wrap == texture.wrapMode() && gpu.uploaded != ~uint64_t{0}) return;
    gpu.filter = texture.filterMode();
    gpu.wrap = texture.wrapMode();
    const bool point = gpu.filter == FilterMode::Point || gpu.floating;
    GLint mag = point ? GL_NEAREST : GL_LINEAR;
    GLint min = mag;
    if (gpu.mips > 1) {
        min = point ? GL_NEAREST_MIPMAP_NEAREST
                    : (gpu.filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    }
    GLint wrap = GL_REPEAT;
    if (gpu.wrap == TextureWrapMode::Clamp) wrap = GL_CLAMP_TO_EDGE;
    if (gpu.wrap == TextureWrapMode::Mirror || gpu.wrap == TextureWrapMode::MirrorOnce) wrap = GL_MIRRORED_REPEAT;
    glTexParameteri(gpu.target, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(gpu.target, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(gpu.target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(gpu.target, GL_TEXTURE_WRAP_T, wrap);
}

void GlBackend::CreateTarget(GpuTexture& gpu, RenderTexture& rt)
{
    GlFormat f = FormatOf(rt.colorFormat(), true);
    if (f.convert) f = GlFormat();
    if (f.internal == GL_RGBA8 && rt.sRGB() && QualitySettings::activeColorSpace() == ColorSpace::Linear)
        f.internal = GL_SRGB8_ALPHA8;
    gpu.floating = f.floating;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(f.internal), rt.width(), rt.height(), 0, f.format, f.type,
                 nullptr);
    glGenFramebuffers(1, &gpu.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
    const GLenum depthFormat = rt.depth() >= 24 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16;
    const GLenum depthAttachment = rt.depth() >= 24 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Debug::LogError(std::string("[Renderer] the render texture format ") +
                        TextureFormatInfo::Name(rt.colorFormat()) + " cannot be drawn into; using RGBA32");
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt.width(), rt.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        gpu.floating = false;
    }
    gpu.samples = rt.antiAliasing();
    if (gpu.samples > 1) {
        GLint maxSamples = 1;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        const GLsizei samples = std::min<GLint>(gpu.samples, maxSamples);
        glGenFramebuffers(1, &gpu.msaaFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.msaaFbo);
        gpu.msaaKey = {rt.width(), rt.height(), samples, static_cast<GLenum>(gpu.floating ? GL_RGBA16F : GL_RGBA8),
                       rt.depth() > 0 ? depthFormat : GLenum{0}};
        const SharedMultisample& shared = AcquireMultisample(gpu.msaaKey);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, shared.color);
        if (shared.depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, shared.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glDeleteFramebuffers(1, &gpu.msaaFbo);
            ReleaseMultisample(gpu.msaaKey);
            gpu.msaaFbo = 0;
            gpu.samples = 1;
        }
    }
    // A multisampled target draws with the shared samples' depth; only a plain one has its own.
    if (rt.depth() > 0 && !gpu.msaaFbo) {
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.fbo);
        glGenRenderbuffers(1, &gpu.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, rt.width(), rt.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, gpu.depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_ScreenFbo);
    m_Target = nullptr;
}

void GlBackend::ClearTarget(GpuTexture& gpu)
{
    if (!gpu.fbo) return;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.fbo);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const GLfloat zero[4] = {0, 0, 0, 0};
    glClearBufferfv(GL_COLOR, 0, zero);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

void GlBackend::Upload(GpuTexture& gpu, Texture& texture)
{
    ReadBeforeChange(gpu.texture);
    auto* rt = dynamic_cast<RenderTexture*>(&texture);
    if (rt && !rt->hasCpuPixels()) {
        // No CPU copy was made: the target starts all zero, as that copy would.
        ClearTarget(gpu);
        return;
    }
    const PixelStorage* pixels = rt ? rt->cpuPixels() : texture.cpuPixels();
    if (!pixels || pixels->empty()) return;
    ResetUnpackState();
    GlFormat f = FormatOf(pixels->format(), rt != nullptr);
    if (rt) {
        // A render target keeps its own format; the CPU copy is converted to fit, unless it is
        // already in GL's byte order (a new eye target's copy is 8 MB of zeroes).
        if (pixels->format() == TextureFormat::RGBA32) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels->width(), pixels->height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels->Level(0).data());
            return;
        }
        std::vector<uint8_t> rgba = ConvertToRgba8(*pixels, 0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels->width(), pixels->height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        rgba.data());
        return;
    }
    if (TextureFormatInfo::IsCompressed(pixels->format())) {
        // Only ETC2 is part of OpenGL ES 3; other block formats show as grey.
        const bool etc2 = pixels->format() == TextureFormat::ETC2_RGB || pixels->format() == TextureFormat::ETC_RGB4 ||
                          pixels->format() == TextureFormat::ETC2_RGBA8;
        if (etc2) {
            GLenum internal = pixels->format() == TextureFormat::ETC2_RGBA8 ? GL_COMPRESSED_RGBA8_ETC2_EAC
                                                                            : GL_COMPRESSED_RGB8_ETC2;
            for (int mip = 0; mip < pixels->mipCount(); ++mip) {
                auto level = pixels->Level(mip);
                glCompressedTexImage2D(GL_TEXTURE_2D, mip, internal, pixels->LevelWidth(mip), pixels->LevelHeight(mip),
                                       0, static_cast<GLsizei>(level.size()), level.data());
            }
            gpu.mips = pixels->mipCount();
        } else {
            const uint8_t grey[4] = {128, 128, 128, 255};
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, grey);
            gpu.mips = 1;
            Debug::LogWarning(std::string("[Renderer] the compressed format ") +
                              TextureFormatInfo::Name(pixels->format()) + " is not supported here");
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, gpu.mips - 1);
        return;
    }
    gpu.floating = f.floating;
    gpu.mips = pixels->mipCount();
    for (int mip = 0; mip < pixels->mipCount(); ++mip) {
        const int w = pixels->LevelWidth(mip), h = pixels->LevelHeight(mip);
        if (f.convert) {
            std::vector<uint8_t> rgba = ConvertToRgba8(*pixels, mip);
            glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        } else {
            const auto level = pixels->Level(mip);
            // A level shorter than its size reads past the buffer: refused, the texture keeps what it had.
            if (level.size() < UploadBytes(f, w, h)) {
                Debug::LogWarning("[Renderer] '" + texture.name() + "': level " + std::to_string(mip) + " holds " +
                                  std::to_string(level.size()) + " bytes, " + std::to_string(w) + "x" +
                                  std::to_string(h) + " needs " + std::to_string(UploadBytes(f, w, h)) + "; not uploaded");
                gpu.mips = std::max(1, mip);
                break;
            }
            glTexImage2D(GL_TEXTURE_2D, mip, static_cast<GLint>(f.internal), w, h, 0, f.format, f.type, level.data());
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, gpu.mips - 1);
    const GlFormat plain;
    const GLint* swizzle = f.convert ? plain.swizzle : f.swizzle;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
}

GpuTexture* GlBackend::Prepare(Texture& texture)
{
    GpuTexture& gpu = m_Textures[texture.GetNativeTexturePtr()];
    auto* rt = dynamic_cast<RenderTexture*>(&texture);
    if (rt && !rt->IsCreated() && !rt->Create()) return nullptr;
    const bool stale = !gpu.owner || gpu.width != texture.width() || gpu.height != texture.height() ||
                       (rt && !gpu.fbo);
    auto* tex2d = dynamic_cast<Texture2D*>(&texture);
    if (tex2d && tex2d->externalTexture() != 0) {
        gpu.owner = Ref<Texture>(&texture);
        if (gpu.owned && gpu.texture) glDeleteTextures(1, &gpu.texture);
        gpu.owned = false;
        gpu.texture = static_cast<GLuint>(tex2d->externalTexture());
        gpu.target = tex2d->externalOES() ? GL_TEXTURE_EXTERNAL_OES : GL_TEXTURE_2D;
        gpu.width = texture.width();
        gpu.height = texture.height();
        std::lock_guard lock(m_PointerMutex);
        m_PointerNames[texture.GetNativeTexturePtr()] = gpu.texture;
        return &gpu;
    }
    if (stale) {
        DeleteTexture(gpu);
        gpu.owner = Ref<Texture>(&texture);
        gpu.width = texture.width();
        gpu.height = texture.height();
        glGenTextures(1, &gpu.texture);
        std::lock_guard lock(m_PointerMutex);
        m_PointerNames[texture.GetNativeTexturePtr()] = gpu.texture;
    }
    if (stale || gpu.uploaded != texture.updateCount()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
        m_BoundTextures[0] = 0;
        if (rt && stale) CreateTarget(gpu, *rt);
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
        // A render texture just drawn into holds newer pixels than its CPU copy.
        if (!(rt && rt->gpuNewer())) Upload(gpu, texture);
        gpu.uploaded = ~uint64_t{0};
        ApplySampling(gpu, texture);
        gpu.uploaded = texture.updateCount();
        glBindTexture(GL_TEXTURE_2D, 0);
    } else if (gpu.filter != texture.filterMode() || gpu.wrap != texture.wrapMode()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(gpu.target, gpu.texture);
        m_BoundTextures[0] = gpu.texture;
        ApplySampling(gpu, texture);
    }
    return &gpu;
}

uint32_t GlBackend::NativeTextureOf(Texture& texture)
{
    m_Context.MakeCurrent();
    GpuTexture* gpu = Prepare(texture);
    return gpu ? gpu->texture : 0;
}

uint32_t GlBackend::GlTextureForPointer(uintptr_t nativePointer) const
{
    std::lock_guard lock(m_PointerMutex);
    auto it = m_PointerNames.find(nativePointer);
    return it == m_PointerNames.end() ? 0 : it->second;
}

uint32_t GlBackend::CreateNativeTexture(int width, int height)
{
    if (width < 1 || height < 1 || width > Texture2D::kMaxSize || height > Texture2D::kMaxSize) return 0;
    m_Context.MakeCurrent();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    m_BoundTextures[0] = texture;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_NativeTextures[texture] = {width, height};
    return texture;
}

bool GlBackend::UpdateNativeTexture(uint32_t texture, int width, int height, const uint8_t* rgba)
{
    auto it = m_NativeTextures.find(texture);
    if (!rgba || width < 1 || height < 1 || it == m_NativeTextures.end()) return false;
    m_Context.MakeCurrent();
    ReadBeforeChange(texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    m_BoundTextures[0] = texture;
    // A new size re-specifies the texture; the GL name stays.
    if (it->second != std::pair<int, int>(width, height)) {
        it->second = {width, height};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
    return glGetError() == GL_NO_ERROR;
}

void GlBackend::DestroyNativeTexture(uint32_t texture)
{
    auto it = m_NativeTextures.find(texture);
    if (it == m_NativeTextures.end()) return;
    m_Context.MakeCurrent();
    ReadBeforeChange(texture);
    glDeleteTextures(1, &texture);
    for (GLuint& bound : m_BoundTextures)
        if (bound == texture) bound = 0;
    m_NativeTextures.erase(it);
}

GpuMesh* GlBackend::PrepareMesh(const Mesh& mesh)
{
    GpuMesh& gpu = m_Meshes[mesh.GetInstanceID()];
    if (gpu.owner && gpu.version == mesh.version()) return &gpu;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        SetupVertexLayout();
    } else {
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    }
    m_BoundVao = gpu.vao;
    gpu.owner = Ref<Mesh>(const_cast<Mesh*>(&mesh));
    gpu.version = mesh.version();
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    std::vector<DrawVertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        DrawVertex& v = vertices[i];
        v.x = positions[i].x;
        v.y = positions[i].y;
        v.z = positions[i].z;
        Vector3 n = i < normals.size() ? normals[i] : Vector3::zero;
        v.nx = n.x;
        v.ny = n.y;
        v.nz = n.z;
        Vector2 t = i < uv.size() ? uv[i] : Vector2::zero;
        v.u = t.x;
        v.v = t.y;
        v.color = i < colors.size() ? Color32(colors[i]) : Color32(255, 255, 255, 255);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawVertex)), vertices.data(),
                 mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    std::vector<uint32_t> indices;
    gpu.subMeshes.clear();
    gpu.modes.clear();
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        const auto& tris = mesh.GetTriangles(sub);
        const MeshTopology topology = mesh.GetTopology(sub);
        gpu.modes.push_back(topology == MeshTopology::Points  ? GL_POINTS
                            : topology == MeshTopology::Lines ? GL_LINES
                                                              : GL_TRIANGLES);
        gpu.subMeshes.emplace_back(static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(tris.size()));
        indices.insert(indices.end(), tris.begin(), tris.end());
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    return &gpu;
}

static GLuint Compile(GLenum kind, const std::string& source, const std::string& name)
{
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Debug::LogError("[Renderer] shader '" + name + "' does not compile: " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

Program* GlBackend::PrepareProgram(const Shader& shader)
{
    Program& program = m_Programs[shader.GetInstanceID()];
    if (program.owner) return program.failed ? nullptr : &program;
    program.owner = Ref<Shader>(const_cast<Shader*>(&shader));
    const ShaderSource& source = shader.source();
    GLuint vs = Compile(GL_VERTEX_SHADER, source.vertex, source.name);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, source.fragment, source.name) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        program.failed = true;
        const_cast<Shader&>(shader).SetSupported(false);
        return nullptr;
    }
    program.id = glCreateProgram();
    glAttachShader(program.id, vs);
    glAttachShader(program.id, fs);
    glLinkProgram(program.id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program.id, sizeof log, nullptr, log);
        Debug::LogError("[Renderer] shader '" + source.name + "' does not link: " + log);
        glDeleteProgram(program.id);
        program.id = 0;
        program.failed = true;
        const_cast<Shader&>(shader).SetSupported(false);
        return nullptr;
    }
    GLint count = 0;
    glGetProgramiv(program.id, GL_ACTIVE_UNIFORMS, &count);
    glUseProgram(program.id);
    m_BoundProgram = program.id;
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLsizei length = 0;
        Uniform u;
        glGetActiveUniform(program.id, static_cast<GLuint>(i), sizeof name, &length, &u.size, &u.type, name);
        std::string key(name, static_cast<size_t>(length));
        if (auto bracket = key.find('['); bracket != std::string::npos) key.resize(bracket);
        u.location = glGetUniformLocation(program.id, name);
        if (key == "u_MVP") u.builtin = Builtin::MVP;
        else if (key == "u_Model") u.builtin = Builtin::Model;
        else if (key == "u_ViewProj") u.builtin = Builtin::ViewProj;
        else if (key == "u_LightDir") u.builtin = Builtin::LightDir;
        else if (key == "u_LightColor") u.builtin = Builtin::LightColor;
        else if (key == "u_Ambient") u.builtin = Builtin::Ambient;
        else u.property = Shader::PropertyToID(key);
        if (u.type == GL_SAMPLER_2D || u.type == GL_SAMPLER_EXTERNAL_OES) {
            u.unit = unit++;
            glUniform1i(u.location, u.unit);
        }
        program.uniforms.push_back(u);
    }
    return &program;
}


RenderThread::FrameWait GlBackend::EndFrame(bool fence)
{
    m_Context.MakeCurrent();
    if (!fence) {
        glFlush();
        return {};
    }
    GLsync sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    return [sync] {
        glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, 10'000'000'000ull);
        glDeleteSync(sync);
    };
}

bool GlBackend::Present()
{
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
        if (gpu.mips > 1) texels = texels * 4 / 3;
        const std::size_t gpuBytes = gpu.owned ? texels * (gpu.floating ? 8 : 4) : 0;
        use.textureCpu += cpu;
        if (gpu.fbo) {
            use.targetGpu += gpuBytes + (gpu.depth ? texels * 4 : 0);
        } else {
            use.textureGpu += gpuBytes;
        }
        textures.emplace_back(owner->name(), cpu + gpuBytes);
    }
    for (const auto& [key, shared] : m_Multisample)
        use.multisampleGpu += static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height) *
                              static_cast<std::size_t>(key.samples) * ((key.color == GL_RGBA16F ? 8 : 4) + (key.depth ? 4 : 0));
    for (const auto& [name, size] : m_NativeTextures)
        use.nativeGpu += static_cast<std::size_t>(size.first) * static_cast<std::size_t>(size.second) * 4;
    use.screenGpu = static_cast<std::size_t>(m_ScreenWidth) * static_cast<std::size_t>(m_ScreenHeight) * 8;
    std::sort(textures.begin(), textures.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (textures.size() > 10) textures.resize(10);
    use.largest = std::move(textures);
    return use;
}

} // namespace gl

std::unique_ptr<RenderBackend> CreateGlBackend(RendererType type, int width, int height)
{
    auto backend = std::make_unique<gl::GlBackend>(type);
    if (!backend->Start(width, height)) return nullptr;
    return backend;
}

} // namespace engine
