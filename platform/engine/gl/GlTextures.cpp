// The OpenGL ES renderer's textures: uploads, render targets and their shared sample buffers,
// and the native textures other code draws into.
#include "engine/gl/GlBackend.h"

#include "engine/app/Debug.h"

namespace engine::gl {

// Multisampled targets of one size and format draw into the same sample buffers: a pass ends by
// resolving into its own texture, and a later pass over it starts again from that texture, so
// the samples hold nothing between passes (the depth of a pass that clears nothing is only
// kept while no other such target is drawn in between).
const GlBackend::SharedMultisample& GlBackend::AcquireMultisample(const MultisampleKey& key)
{
    SharedMultisample& shared = m_Multisample[key];
    // The first user creates the storage and later ones only raise the count, so each acquire
    // needs one release with an equal key.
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
    // The count drops inside the condition: with two users the first release goes from 2 to 1 and
    // keeps the buffers, the second reaches 0 and deletes them. An unknown key is ignored.
    if (it == m_Multisample.end() || --it->second.users > 0) return;
    glDeleteRenderbuffers(1, &it->second.color);
    if (it->second.depth) glDeleteRenderbuffers(1, &it->second.depth);
    m_Multisample.erase(it);
}

// Frees what the entry owns and resets it to an empty one. Pending read-backs come first, as they
// still need the texture.
void GlBackend::DeleteTexture(GpuTexture& gpu)
{
    ReadBeforeChange(gpu.texture);
    if (gpu.texture) {
        // GlTextureForPointer reads this table under the same mutex; the name is removed before it
        // is deleted, so a lookup cannot return it afterwards.
        std::lock_guard lock(m_PointerMutex);
        std::erase_if(m_PointerNames, [&](const auto& entry) { return entry.second == gpu.texture; });
    }
    // A name supplied from outside, as with an external Texture2D, is left to its owner.
    if (gpu.owned && gpu.texture) glDeleteTextures(1, &gpu.texture);
    if (gpu.fbo) glDeleteFramebuffers(1, &gpu.fbo);
    if (gpu.depth) glDeleteRenderbuffers(1, &gpu.depth);
    if (gpu.msaaFbo) {
        glDeleteFramebuffers(1, &gpu.msaaFbo);
        // The key is read from the entry, so this must come before the reset at the end.
        ReleaseMultisample(gpu.msaaKey);
    }
    // GL may give a deleted name to a new texture. A stale entry would then make that new texture
    // look already bound.
    for (GLuint& bound : m_BoundTextures)
        if (bound == gpu.texture) bound = 0;
    gpu = GpuTexture();
}



void GlBackend::ApplySampling(GpuTexture& gpu, const Texture& texture)
{
    // An uploaded value of all ones forces the parameters to be set even if the modes match;
    // Prepare puts it there after an upload.
    if (gpu.filter == texture.filterMode() && gpu.wrap == texture.wrapMode() && gpu.uploaded != ~uint64_t{0}) return;
    gpu.filter = texture.filterMode();
    gpu.wrap = texture.wrapMode();
    // Floating formats are sampled with nearest whatever the filter mode says; OpenGL ES 3 does
    // not promise linear filtering for 32-bit floats.
    const bool point = gpu.filter == FilterMode::Point || gpu.floating;
    GLint mag = point ? GL_NEAREST : GL_LINEAR;
    GLint min = mag;
    // Only minification uses mip levels. Trilinear with 5 levels gives GL_LINEAR_MIPMAP_LINEAR for
    // min and GL_LINEAR for mag; with 1 level both are GL_LINEAR.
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

// Gives a render texture its storage and framebuffers. Its texture must be bound to GL_TEXTURE_2D,
// as glTexImage2D works on the binding.
void GlBackend::CreateTarget(GpuTexture& gpu, RenderTexture& rt)
{
    GlFormat f = FormatOf(rt.colorFormat(), true);
    // A format that would need conversion on the CPU cannot be drawn into as it is, so the default
    // GlFormat takes its place.
    if (f.convert) f = GlFormat();
    if (f.internal == GL_RGBA8 && rt.sRGB() && QualitySettings::activeColorSpace() == ColorSpace::Linear)
        f.internal = GL_SRGB8_ALPHA8;
    gpu.floating = f.floating;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(f.internal), rt.width(), rt.height(), 0, f.format, f.type,
                 nullptr);
    glGenFramebuffers(1, &gpu.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
    // A depth of 24 or more brings a stencil with it, 16 gives depth alone, and 0 creates no depth
    // buffer further down.
    const GLenum depthFormat = rt.depth() >= 24 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16;
    const GLenum depthAttachment = rt.depth() >= 24 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Debug::LogError(std::string("[Renderer] the render texture format ") +
                        TextureFormatInfo::Name(rt.colorFormat()) + " cannot be drawn into; using RGBA32");
        // Respecifies the texture while it stays attached, so the framebuffer needs no new
        // attachment.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt.width(), rt.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        gpu.floating = false;
    }
    gpu.samples = rt.antiAliasing();
    if (gpu.samples > 1) {
        GLint maxSamples = 1;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // The clamped count goes into the key: with a maximum of 4, targets asking for 8 and for 4
        // samples share the same buffers if the rest matches.
        const GLsizei samples = std::min<GLint>(gpu.samples, maxSamples);
        glGenFramebuffers(1, &gpu.msaaFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.msaaFbo);
        gpu.msaaKey = {rt.width(), rt.height(), samples, static_cast<GLenum>(gpu.floating ? GL_RGBA16F : GL_RGBA8),
                       rt.depth() > 0 ? depthFormat : GLenum{0}};
        const SharedMultisample& shared = AcquireMultisample(gpu.msaaKey);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, shared.color);
        if (shared.depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, shared.depth);
        // If the multisampled framebuffer is incomplete, its share is released and the target goes
        // on as a plain one. Clearing msaaFbo also makes the step below give it a depth buffer of
        // its own.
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
    // The framebuffer binding was changed above, so m_Target is cleared and no longer claims that
    // a target is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, m_ScreenFbo);
    m_Target = nullptr;
}

void GlBackend::ClearTarget(GpuTexture& gpu)
{
    if (!gpu.fbo) return;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    // glClearBufferfv obeys the scissor and the colour mask, so both are opened to reach the whole
    // target.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.fbo);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const GLfloat zero[4] = {0, 0, 0, 0};
    glClearBufferfv(GL_COLOR, 0, zero);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

// Fills the texture bound to GL_TEXTURE_2D from the CPU pixels. For a render texture, CreateTarget
// must have run first, as only the contents are replaced here.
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
    // With no CPU pixels the texture is left as it is.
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
        // ETC_RGB4 data goes up as ETC2 RGB, since an ETC2 decoder also reads ETC1 blocks.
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
        // Tells GL where the chain ends: 3 levels give a maximum level of 2. Without it a
        // mipmapped filter would expect levels down to 1x1 and treat the texture as incomplete.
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
                // Only the levels before the short one count: a short level 2 leaves levels 0 and
                // 1. The minimum of 1 keeps the maximum level below from becoming -1.
                gpu.mips = std::max(1, mip);
                break;
            }
            glTexImage2D(GL_TEXTURE_2D, mip, static_cast<GLint>(f.internal), w, h, 0, f.format, f.type, level.data());
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, gpu.mips - 1);
    const GlFormat plain;
    // Converted pixels are already in RGBA order, so they take the default swizzle and not that of
    // their source format.
    const GLint* swizzle = f.convert ? plain.swizzle : f.swizzle;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
}

// Brings the GL side of a texture up to date and returns its entry, or null if a render texture
// cannot be created. The context must be current. A new owner or size rebuilds everything, a
// changed update count uploads again, and changed modes set only the sampling.
GpuTexture* GlBackend::Prepare(Texture& texture)
{
    GpuTexture& gpu = m_Textures[texture.GetNativeTexturePtr()];
    auto* rt = dynamic_cast<RenderTexture*>(&texture);
    if (rt && !rt->IsCreated() && !rt->Create()) return nullptr;
    const bool stale = !gpu.owner || gpu.width != texture.width() || gpu.height != texture.height() ||
                       (rt && !gpu.fbo);
    auto* tex2d = dynamic_cast<Texture2D*>(&texture);
    // The name belongs to other code. It is taken over on every call, so a replaced external
    // texture is picked up, and nothing is uploaded to it.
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
        // DeleteTexture resets the whole entry, so owner and size are filled in after it.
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
        // Recorded as unbound because this block ends by binding 0 to the unit.
        m_BoundTextures[0] = 0;
        // Comes before Upload, which writes into the storage made here and may clear through its
        // framebuffer.
        if (rt && stale) CreateTarget(gpu, *rt);
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
        // A render texture just drawn into holds newer pixels than its CPU copy.
        if (!(rt && rt->gpuNewer())) Upload(gpu, texture);
        // All ones makes ApplySampling set the parameters; the real count replaces it right after,
        // or each later call would upload again.
        gpu.uploaded = ~uint64_t{0};
        ApplySampling(gpu, texture);
        gpu.uploaded = texture.updateCount();
        glBindTexture(GL_TEXTURE_2D, 0);
    } else if (gpu.filter != texture.filterMode() || gpu.wrap != texture.wrapMode()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(gpu.target, gpu.texture);
        // Unlike after an upload, the texture stays bound here, and the record says so.
        m_BoundTextures[0] = gpu.texture;
        ApplySampling(gpu, texture);
    }
    return &gpu;
}

// Makes the context current, which Prepare relies on. Returns 0 if the texture cannot be prepared.
uint32_t GlBackend::NativeTextureOf(Texture& texture)
{
    m_Context.MakeCurrent();
    GpuTexture* gpu = Prepare(texture);
    return gpu ? gpu->texture : 0;
}

// Looks in the table alone and makes no GL call, so it needs no context. The answer is 0 until
// Prepare has entered the texture, and again after DeleteTexture.
uint32_t GlBackend::GlTextureForPointer(uintptr_t nativePointer) const
{
    std::lock_guard lock(m_PointerMutex);
    auto it = m_PointerNames.find(nativePointer);
    return it == m_PointerNames.end() ? 0 : it->second;
}

// Makes an RGBA8 texture for other code to fill and returns its name, or 0 for a size outside 1 to
// kMaxSize. The contents are undefined until the first update.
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
    // Only level 0 exists, and GL's default minifying filter uses mipmaps, which would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The size is kept for UpdateNativeTexture, which compares it; being in this table is also
    // what marks a name as one made here.
    m_NativeTextures[texture] = {width, height};
    return texture;
}

// Replaces the whole image from rgba, which must hold width * height * 4 bytes. Null pixels, a
// size below 1 or a name not made by CreateNativeTexture give false before any GL call.
bool GlBackend::UpdateNativeTexture(uint32_t texture, int width, int height, const uint8_t* rgba)
{
    auto it = m_NativeTextures.find(texture);
    if (!rgba || width < 1 || height < 1 || it == m_NativeTextures.end()) return false;
    m_Context.MakeCurrent();
    // Must come before either upload below, or a pending read-back would get the new image.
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
    // An unknown name is ignored, so destroying a texture twice does nothing the second time.
    if (it == m_NativeTextures.end()) return;
    m_Context.MakeCurrent();
    ReadBeforeChange(texture);
    glDeleteTextures(1, &texture);
    // As in DeleteTexture, the unit records forget the name because GL may hand it out again.
    for (GLuint& bound : m_BoundTextures)
        if (bound == texture) bound = 0;
    m_NativeTextures.erase(it);
}

} // namespace engine::gl
