// The OpenGL ES 3 renderer: a surfaceless EGL context drawing into frame buffer objects; the
// screen is one of them (shown in a window by the window renderer).
#include "engine/gl/GlBackend.h"

#include <utility>

#include "engine/app/Debug.h"

namespace engine {
namespace gl {

namespace {
// The render-thread event id of a read-back.
constexpr int kReadbackEvent = 0;
} // namespace

// The bytes GL reads for a w x h level in this format, rows packed (unpack alignment 1).
size_t UploadBytes(const GlFormat& f, int width, int height)
{
    size_t components = 4;
    if (f.format == GL_RED) components = 1;
    else if (f.format == GL_RG) components = 2;
    else if (f.format == GL_RGB) components = 3;
    size_t pixel = components;
    if (f.type == GL_HALF_FLOAT) pixel = components * 2;
    else if (f.type == GL_FLOAT) pixel = components * 4;
    else if (f.type == GL_UNSIGNED_SHORT_5_6_5) pixel = 2;
    return pixel * static_cast<size_t>(width) * static_cast<size_t>(height);
}

// GL reads client pixels after the unpack state: packed rows from the start of the pointer, no
// buffer bound in its place. Set before every upload, as another user of the context may leave
// its own.
void ResetUnpackState()
{
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_IMAGE_HEIGHT, 0);
    glPixelStorei(GL_UNPACK_SKIP_IMAGES, 0);
}

GlFormat FormatOf(TextureFormat format, bool renderTarget)
{
    GlFormat f;
    switch (format) {
    case TextureFormat::RGBA32: break;
    case TextureFormat::RGB24:
        if (renderTarget) {
            f.convert = true;
        } else {
            f.internal = GL_RGB8;
            f.format = GL_RGB;
        }
        break;
    case TextureFormat::ARGB32:
        if (renderTarget) {
            f.convert = true;
        } else {
            f.swizzle[0] = GL_GREEN;
            f.swizzle[1] = GL_BLUE;
            f.swizzle[2] = GL_ALPHA;
            f.swizzle[3] = GL_RED;
        }
        break;
    case TextureFormat::BGRA32:
        if (renderTarget) {
            f.convert = true;
        } else {
            f.swizzle[0] = GL_BLUE;
            f.swizzle[2] = GL_RED;
        }
        break;
    case TextureFormat::R8:
        f.internal = GL_R8;
        f.format = GL_RED;
        if (!renderTarget) f.swizzle[1] = f.swizzle[2] = GL_RED, f.swizzle[3] = GL_ONE;
        break;
    case TextureFormat::Alpha8:
        f.internal = GL_R8;
        f.format = GL_RED;
        f.swizzle[0] = f.swizzle[1] = f.swizzle[2] = GL_ONE;
        f.swizzle[3] = GL_RED;
        break;
    case TextureFormat::RG16:
        f.internal = GL_RG8;
        f.format = GL_RG;
        break;
    case TextureFormat::RHalf:
        f.internal = GL_R16F;
        f.format = GL_RED;
        f.type = GL_HALF_FLOAT;
        f.floating = true;
        break;
    case TextureFormat::RGHalf:
        f.internal = GL_RG16F;
        f.format = GL_RG;
        f.type = GL_HALF_FLOAT;
        f.floating = true;
        break;
    case TextureFormat::RGBAHalf:
        f.internal = GL_RGBA16F;
        f.type = GL_HALF_FLOAT;
        f.floating = true;
        break;
    case TextureFormat::RFloat:
        f.internal = GL_R32F;
        f.format = GL_RED;
        f.type = GL_FLOAT;
        f.floating = true;
        break;
    case TextureFormat::RGFloat:
        f.internal = GL_RG32F;
        f.format = GL_RG;
        f.type = GL_FLOAT;
        f.floating = true;
        break;
    case TextureFormat::RGBAFloat:
        f.internal = GL_RGBA32F;
        f.type = GL_FLOAT;
        f.floating = true;
        break;
    case TextureFormat::RGB565:
        f.internal = GL_RGB565;
        f.format = GL_RGB;
        f.type = GL_UNSIGNED_SHORT_5_6_5;
        break;
    default: f.convert = true; break;
    }
    return f;
}

// Byte layouts GL cannot take are sent as RGBA8.
std::vector<uint8_t> ConvertToRgba8(const PixelStorage& pixels, int mip)
{
    const int w = pixels.LevelWidth(mip), h = pixels.LevelHeight(mip);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            PixelStorage::Encode(TextureFormat::RGBA32, pixels.GetPixel(x, y, mip),
                                 out.data() + (static_cast<size_t>(y) * w + x) * 4);
    return out;
}

GLenum CompareOf(int value)
{
    switch (static_cast<CompareFunction>(value)) {
    case CompareFunction::Never: return GL_NEVER;
    case CompareFunction::Less: return GL_LESS;
    case CompareFunction::Equal: return GL_EQUAL;
    case CompareFunction::LessEqual: return GL_LEQUAL;
    case CompareFunction::Greater: return GL_GREATER;
    case CompareFunction::NotEqual: return GL_NOTEQUAL;
    case CompareFunction::GreaterEqual: return GL_GEQUAL;
    case CompareFunction::Disabled:
    case CompareFunction::Always: return GL_ALWAYS;
    }
    return GL_LEQUAL;
}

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


bool GlBackend::Download(RenderTexture& texture, PixelStorage& into)
{
    m_Context.MakeCurrent();
    auto it = m_Textures.find(texture.GetNativeTexturePtr());
    if (it == m_Textures.end() || !it->second.fbo || into.empty()) return false;
    GpuTexture& gpu = it->second;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.fbo);
    const int w = std::min(gpu.width, into.width()), h = std::min(gpu.height, into.height());
    if (into.format() == TextureFormat::RGBA32 && !gpu.floating) {
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, into.Level(0).data());
    } else if (gpu.floating) {
        std::vector<float> rgba(static_cast<size_t>(w) * h * 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_FLOAT, rgba.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                into.SetPixel(x, y, 0, Color(p[0], p[1], p[2], p[3]));
            }
    } else {
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                into.SetPixel(x, y, 0, PixelStorage::Decode(TextureFormat::RGBA32, &rgba[(static_cast<size_t>(y) * w + x) * 4]));
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ScreenFbo);
    return glGetError() == GL_NO_ERROR;
}

bool GlBackend::ReadScreen(std::vector<uint8_t>& rgba, int& width, int& height)
{
    m_Context.MakeCurrent();
    width = m_ScreenWidth;
    height = m_ScreenHeight;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ScreenFbo);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return true;
}

GlReadback::GlReadback(GlBackend& backend, std::shared_ptr<ThreadRead> read) : m_Backend(&backend), m_Read(std::move(read))
{
    backend.m_Deferred.push_back(this);
}

GlReadback::~GlReadback()
{
    // Nothing reads the texture once its read-back is gone.
    if (m_Read && !m_Settled && TakeOver()) m_Read->failed = true;
    Unregister();
    if (m_Fence) glDeleteSync(m_Fence);
    if (m_Buffer) glDeleteBuffers(1, &m_Buffer);
}

void GlReadback::Unregister()
{
    if (m_Backend) std::erase(m_Backend->m_Deferred, this);
    m_Backend = nullptr;
}

bool GlReadback::TakeOver()
{
    ThreadRead& read = *m_Read;
    std::unique_lock lock(read.mutex);
    read.finished.wait(lock, [&] { return read.state != ThreadRead::State::Reading; });
    if (read.state != ThreadRead::State::Queued) return false;
    read.state = ThreadRead::State::Main;
    lock.unlock();
    m_Backend->m_Context.MakeCurrent();
    if (read.fence) glDeleteSync(read.fence);
    read.fence = nullptr;
    return true;
}

void GlReadback::Settle()
{
    if (m_Settled) return;
    if (TakeOver())
        m_Read->failed = !GlBackend::ReadTexture(m_Backend->m_ReadFbo, m_Read->texture, m_Read->width, m_Read->height,
                                                  m_Read->pixels);
    m_Settled = true;
    Unregister();
}

void GlReadback::ReadEarly() { Settle(); }

void GlReadback::Orphan()
{
    if (m_Read && !m_Settled) {
        if (TakeOver()) m_Read->failed = true;
        m_Settled = true;
    }
    m_Backend = nullptr;
}

bool GlReadback::Poll(std::vector<uint8_t>& rgba, bool& error)
{
    if (m_Read) {
        if (!m_Settled) {
            {
                std::lock_guard lock(m_Read->mutex);
                if (m_Read->state != ThreadRead::State::Done) return false;
            }
            m_Settled = true;
            Unregister();
        }
        error = m_Read->failed;
        if (!error) rgba.swap(m_Read->pixels);
        return true;
    }
    GLenum status = glClientWaitSync(m_Fence, 0, 0);
    if (status == GL_TIMEOUT_EXPIRED) return false;
    Finish(rgba, error, status);
    return true;
}

void GlReadback::Wait(std::vector<uint8_t>& rgba, bool& error)
{
    if (m_Read) {
        Settle();
        error = m_Read->failed;
        if (!error) rgba.swap(m_Read->pixels);
        return;
    }
    GLenum status = glClientWaitSync(m_Fence, GL_SYNC_FLUSH_COMMANDS_BIT, 10'000'000'000ull);
    Finish(rgba, error, status);
}

void GlReadback::Finish(std::vector<uint8_t>& rgba, bool& error, GLenum status)
{
    error = status == GL_WAIT_FAILED || status == GL_TIMEOUT_EXPIRED;
    if (error) return;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, m_Buffer);
    void* mapped = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(m_Size), GL_MAP_READ_BIT);
    if (!mapped) {
        error = true;
    } else {
        const auto* bytes = static_cast<const uint8_t*>(mapped);
        rgba.assign(bytes, bytes + m_Size);
        glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
}

bool GlBackend::ReadTexture(GLuint framebuffer, GLuint texture, int width, int height, std::vector<uint8_t>& into)
{
    GLint previous = 0, pack = 0, alignment = 4, rowLength = 0, skipRows = 0, skipPixels = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // Packed rows into client memory, whatever another user of the context left set.
        glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &pack);
        glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
        glGetIntegerv(GL_PACK_ROW_LENGTH, &rowLength);
        glGetIntegerv(GL_PACK_SKIP_ROWS, &skipRows);
        glGetIntegerv(GL_PACK_SKIP_PIXELS, &skipPixels);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        glPixelStorei(GL_PACK_SKIP_ROWS, 0);
        glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
        // Memory of an earlier read-back of this size comes sized already.
        const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        if (into.size() != size) into.resize(size);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, into.data());
        glPixelStorei(GL_PACK_ALIGNMENT, alignment);
        glPixelStorei(GL_PACK_ROW_LENGTH, rowLength);
        glPixelStorei(GL_PACK_SKIP_ROWS, skipRows);
        glPixelStorei(GL_PACK_SKIP_PIXELS, skipPixels);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, static_cast<GLuint>(pack));
    }
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return complete;
}

void GlBackend::ReadOnRenderThread(const std::shared_ptr<ThreadRead>& read, RenderThread& thread)
{
    GLenum status = GL_WAIT_FAILED;
    {
        std::lock_guard lock(read->mutex);
        if (read->state != ThreadRead::State::Queued) return;
        status = glClientWaitSync(read->fence, 0, 0);
        if (status != GL_TIMEOUT_EXPIRED) read->state = ThreadRead::State::Reading;
    }
    if (status == GL_TIMEOUT_EXPIRED) {
        // Handed over without the frame's fence: the drawing may still be going on. The next frame's
        // fence comes after it.
        thread.Queue([this, read, &thread](int) { ReadOnRenderThread(read, thread); }, kReadbackEvent);
        return;
    }
    if (!m_ThreadReadFbo) glGenFramebuffers(1, &m_ThreadReadFbo);
    const bool readOk = status != GL_WAIT_FAILED &&
                         ReadTexture(m_ThreadReadFbo, read->texture, read->width, read->height, read->pixels);
    glDeleteSync(read->fence);
    read->fence = nullptr;
    {
        std::lock_guard lock(read->mutex);
        read->failed = !readOk;
        read->state = ThreadRead::State::Done;
    }
    read->finished.notify_all();
}

void GlBackend::RenderThreadStopping()
{
    if (m_ThreadReadFbo) glDeleteFramebuffers(1, &m_ThreadReadFbo);
    m_ThreadReadFbo = 0;
    m_Context.ReleaseThread();
}

void GlBackend::ReadBeforeChange(GLuint texture)
{
    if (!texture || m_Deferred.empty()) return;
    const std::vector<GlReadback*> deferred = m_Deferred;
    for (GlReadback* readback : deferred)
        if (readback->pendingTexture() == texture) readback->ReadEarly();
}

std::unique_ptr<PendingReadback> GlBackend::StartReadback(Texture& texture, int mip, std::vector<uint8_t>& memory,
                                                         RenderThread& thread)
{
    m_Context.MakeCurrent();
    GpuTexture* gpu = Prepare(texture);
    if (!gpu || gpu->target != GL_TEXTURE_2D) return nullptr;
    const int w = std::max(1, gpu->width >> mip), h = std::max(1, gpu->height >> mip);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ReadFbo);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu->texture, mip);
    if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ScreenFbo);
        return nullptr;
    }
    GLint type = 0, encoding = 0, bits[4] = {};
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, &type);
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING, &encoding);
    const GLenum sizes[4] = {GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
                             GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE};
    for (int i = 0; i < 4; ++i) glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, sizes[i], &bits[i]);
    if (mip == 0 && type == GL_UNSIGNED_NORMALIZED && encoding == GL_LINEAR && bits[0] == 8 && bits[1] == 8 && bits[2] == 8 &&
        bits[3] == 8) {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ScreenFbo);
        auto read = std::make_shared<ThreadRead>();
        read->texture = gpu->texture;
        read->width = w;
        read->height = h;
        read->pixels = std::move(memory);
        // Passed once the drawing asked for so far is done; the frame's end hands it to the GPU.
        read->fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        auto readback = std::make_unique<GlReadback>(*this, read);
        thread.Queue([this, read, &thread](int) { ReadOnRenderThread(read, thread); }, kReadbackEvent);
        return readback;
    }
    const size_t size = static_cast<size_t>(w) * h * 4;
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(size), nullptr, GL_STREAM_READ);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ScreenFbo);
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    return std::make_unique<GlReadback>(buffer, fence, size);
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
