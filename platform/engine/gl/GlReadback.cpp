// Reading pixels back from the GPU: textures and the screen, on the render thread where the
// format allows, else through a pixel buffer mapped once its fence has passed.
#include "engine/gl/GlBackend.h"

#include <utility>

#include "engine/app/Debug.h"

namespace engine::gl {

namespace {
// The render-thread event id of a read-back.
constexpr int kReadbackEvent = 0;
} // namespace

// Copies a render target's pixels into CPU storage at once, waiting for the GPU. Only the area
// both share is read; a texture with no framebuffer or an empty storage gives false.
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
                // The temporary buffer holds rows of w pixels with four values each: with w = 4,
                // pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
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

// Fills rgba with width * height * 4 bytes, resizing it to fit. As glReadPixels gives them, rows
// start at the bottom of the screen.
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

// The backend keeps a plain pointer to this object so that ReadBeforeChange can find it. It must
// be off that list before the object dies, which the destructor sees to.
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
    // Clearing m_Backend makes a second call do nothing, so Settle, Poll and the destructor may
    // each call this.
    if (m_Backend) std::erase(m_Backend->m_Deferred, this);
    m_Backend = nullptr;
}

// Claims a queued read for the calling thread. The state goes from Queued to Reading to Done on
// the render thread, or from Queued to Main here. True means the caller now owns the read and its
// pixels; false means the read was already done or claimed.
bool GlReadback::TakeOver()
{
    ThreadRead& read = *m_Read;
    std::unique_lock lock(read.mutex);
    // A read in progress cannot be interrupted, so this blocks until the render thread reports it
    // finished.
    read.finished.wait(lock, [&] { return read.state != ThreadRead::State::Reading; });
    if (read.state != ThreadRead::State::Queued) return false;
    read.state = ThreadRead::State::Main;
    // Once the state is Main, ReadOnRenderThread returns before touching the fence or the pixels,
    // so the rest needs no lock.
    lock.unlock();
    m_Backend->m_Context.MakeCurrent();
    if (read.fence) glDeleteSync(read.fence);
    read.fence = nullptr;
    return true;
}

// Makes the result final on this thread: either the render thread has finished, and its outcome
// stands, or the texture is read here and now.
void GlReadback::Settle()
{
    if (m_Settled) return;
    // m_ReadFbo is used here and m_ThreadReadFbo on the render thread, because OpenGL ES does not
    // share framebuffer objects between contexts.
    if (TakeOver())
        m_Read->failed = !GlBackend::ReadTexture(m_Backend->m_ReadFbo, m_Read->texture, m_Read->width, m_Read->height,
                                                  m_Read->pixels);
    m_Settled = true;
    Unregister();
}

// Reached through ReadBeforeChange. The pixels from before the change are kept in m_Read until
// Poll or Wait collects them.
void GlReadback::ReadEarly() { Settle(); }

// Cuts the tie to the backend without reading: a read not yet started ends as failed, one already
// running is waited for. The backend's list is left as it is, and the later destructor no longer
// reaches for the backend.
void GlReadback::Orphan()
{
    if (m_Read && !m_Settled) {
        if (TakeOver()) m_Read->failed = true;
        m_Settled = true;
    }
    m_Backend = nullptr;
}

// Returns false while the result is pending, without blocking on the GPU. True means error is set
// and, without an error, rgba holds the pixels.
bool GlReadback::Poll(std::vector<uint8_t>& rgba, bool& error)
{
    if (m_Read) {
        if (!m_Settled) {
            {
                std::lock_guard lock(m_Read->mutex);
                // Done is the last state the render thread sets, after its final write, so once it
                // is seen under the lock the result can be used without one.
                if (m_Read->state != ThreadRead::State::Done) return false;
            }
            m_Settled = true;
            Unregister();
        }
        error = m_Read->failed;
        // The pixels are swapped and not copied, so a result can be collected once; the caller's
        // old memory ends up in the read.
        if (!error) rgba.swap(m_Read->pixels);
        return true;
    }
    // A timeout of zero only asks whether the fence has passed.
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
    // The limit is in nanoseconds: 10'000'000'000 is 10 seconds, after which Finish reports an
    // error. The flush bit makes sure the fence reaches the GPU, as it might otherwise never be
    // signalled.
    GLenum status = glClientWaitSync(m_Fence, GL_SYNC_FLUSH_COMMANDS_BIT, 10'000'000'000ull);
    Finish(rgba, error, status);
}

void GlReadback::Finish(std::vector<uint8_t>& rgba, bool& error, GLenum status)
{
    // A timeout can only come from Wait, as Poll returns before this on one.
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
    // While a pack buffer is bound, glReadPixels takes its pointer as an offset into that buffer,
    // so the binding must not outlast this call.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
}

// Reads level 0 of a texture as RGBA bytes through the given framebuffer, which must belong to the
// calling thread's context. The read framebuffer and the pack settings are put back afterwards.
// Returns false, with into untouched, if the texture cannot be attached for reading.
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
    // Detached on the incomplete path as well, so the framebuffer holds no reference to a texture
    // that may be deleted later.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return complete;
}

// The queued half of a read-back. It holds its own share of the ThreadRead, so the data outlives a
// GlReadback destroyed in the meantime.
void GlBackend::ReadOnRenderThread(const std::shared_ptr<ThreadRead>& read, RenderThread& thread)
{
    GLenum status = GL_WAIT_FAILED;
    {
        std::lock_guard lock(read->mutex);
        if (read->state != ThreadRead::State::Queued) return;
        // Tested under the lock, because TakeOver deletes the fence after changing the state; with
        // the lock held, the fence cannot go away during the call.
        status = glClientWaitSync(read->fence, 0, 0);
        // A failed wait also moves on to Reading, so that it ends below as Done with failed set
        // and does not leave a waiter hanging. Only a timeout leaves the read Queued, where the
        // main thread can still claim it.
        if (status != GL_TIMEOUT_EXPIRED) read->state = ThreadRead::State::Reading;
    }
    if (status == GL_TIMEOUT_EXPIRED) {
        // Handed over without the frame's fence: the drawing may still be going on. The next frame's
        // fence comes after it.
        thread.Queue([this, read, &thread](int) { ReadOnRenderThread(read, thread); }, kReadbackEvent);
        return;
    }
    // Created on first use on this thread, whose context it belongs to; RenderThreadStopping
    // deletes it.
    if (!m_ThreadReadFbo) glGenFramebuffers(1, &m_ThreadReadFbo);
    const bool readOk = status != GL_WAIT_FAILED &&
                         ReadTexture(m_ThreadReadFbo, read->texture, read->width, read->height, read->pixels);
    // The thread that claimed the read deletes its fence: this one after Reading, TakeOver after
    // Main.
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
    // Must run on the render thread while its context is still current, hence before
    // ReleaseThread.
    if (m_ThreadReadFbo) glDeleteFramebuffers(1, &m_ThreadReadFbo);
    m_ThreadReadFbo = 0;
    m_Context.ReleaseThread();
}

// Has to be called before a texture's contents are replaced or its name deleted, so that
// read-backs still waiting on it get the old pixels.
void GlBackend::ReadBeforeChange(GLuint texture)
{
    if (!texture || m_Deferred.empty()) return;
    // A copy is walked because ReadEarly unregisters each read-back, which erases it from
    // m_Deferred.
    const std::vector<GlReadback*> deferred = m_Deferred;
    for (GlReadback* readback : deferred)
        if (readback->pendingTexture() == texture) readback->ReadEarly();
}

// Starts a read without waiting for the GPU. Plain 8-bit targets are read later by the render
// thread, others go into a pixel buffer behind a fence. Null means that the texture could not be
// prepared, is not GL_TEXTURE_2D or cannot be read at this level.
std::unique_ptr<PendingReadback> GlBackend::StartReadback(Texture& texture, int mip, std::vector<uint8_t>& memory,
                                                         RenderThread& thread)
{
    m_Context.MakeCurrent();
    GpuTexture* gpu = Prepare(texture);
    if (!gpu || gpu->target != GL_TEXTURE_2D) return nullptr;
    // Level sizes halve and stop at 1: a 256x4 texture at mip 3 is 32x1, as 4 >> 3 is 0.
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
    // ReadTexture attaches level 0 only, hence the mip test. The others let through just textures
    // stored as linear RGBA with 8 bits a channel.
    if (mip == 0 && type == GL_UNSIGNED_NORMALIZED && encoding == GL_LINEAR && bits[0] == 8 && bits[1] == 8 && bits[2] == 8 &&
        bits[3] == 8) {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ScreenFbo);
        auto read = std::make_shared<ThreadRead>();
        read->texture = gpu->texture;
        read->width = w;
        read->height = h;
        // The caller's memory is taken only on this path; ReadTexture reuses it if the size fits.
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
    // With a pack buffer bound, nullptr is offset 0 in it, and the call returns without waiting
    // for the pixels.
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ScreenFbo);
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Poll tests the fence without flushing, so the commands and the fence are sent to the GPU
    // here.
    glFlush();
    return std::make_unique<GlReadback>(buffer, fence, size);
}

} // namespace engine::gl
