/*
 * Hands out wait objects and takes them back into a pool, a list linked through Next with s_Pool
 * as its head and s_PoolSize as its length. Obtain pops the head or makes a new object, Init gives
 * it a texture or a load to watch, and Recycle undoes that and pushes it back. Each watching
 * monitor adds one to the load's reference count, which decides whether a queued load may be
 * aborted.
 */
#include "apps/photos/photo/ImageLoadMonitorInstruction.h"

#include "apps/photos/photo/ImageLoadInstruction.h"

namespace dirudu::photo {

std::shared_ptr<ImageLoadMonitorInstruction> ImageLoadMonitorInstruction::s_Pool;
int ImageLoadMonitorInstruction::s_PoolSize = 0;

std::shared_ptr<ImageLoadMonitorInstruction> ImageLoadMonitorInstruction::Obtain() {
    if (!s_Pool) return std::make_shared<ImageLoadMonitorInstruction>();
    std::shared_ptr<ImageLoadMonitorInstruction> monitor = std::move(s_Pool);
    s_Pool = std::move(monitor->Next);
    // A monitor in use must not keep a link into the pool, or it would hold the pooled ones alive.
    monitor->Next = nullptr;
    monitor->m_InPool = false;
    --s_PoolSize;
    return monitor;
}

std::shared_ptr<ImageLoadMonitorInstruction> ImageLoadMonitorInstruction::Obtain(std::string uri, SharedTexture texture) {
    std::shared_ptr<ImageLoadMonitorInstruction> monitor = Obtain();
    monitor->Init(std::move(uri), std::move(texture));
    return monitor;
}

std::shared_ptr<ImageLoadMonitorInstruction> ImageLoadMonitorInstruction::Obtain(
    std::string uri, std::shared_ptr<ImageLoadInstruction> target) {
    std::shared_ptr<ImageLoadMonitorInstruction> monitor = Obtain();
    monitor->Init(std::move(uri), std::move(target));
    return monitor;
}

void ImageLoadMonitorInstruction::Init(std::string uri, SharedTexture texture) {
    m_Uri = std::move(uri);
    m_Texture = std::move(texture);
    m_Target = nullptr;
}

void ImageLoadMonitorInstruction::Init(std::string uri, std::shared_ptr<ImageLoadInstruction> target) {
    m_Uri = std::move(uri);
    m_Texture = nullptr;
    m_Target = std::move(target);
    // Recycle takes this count back. Init does not release an earlier target, so a monitor that
    // watches a load has to be recycled before it is set up again.
    if (m_Target) m_Target->IncReferenceCount();
}

bool ImageLoadMonitorInstruction::keepWaiting() const { return m_Target && m_Target->keepWaiting(); }

SharedTexture ImageLoadMonitorInstruction::Texture() const { return m_Target ? m_Target->Texture() : m_Texture; }

void ImageLoadMonitorInstruction::Recycle() {
    if (m_InPool) return;  // recycled twice: once is all it takes
    m_Uri.clear();
    m_Texture = nullptr;
    if (std::shared_ptr<ImageLoadInstruction> target = std::move(m_Target)) {
        m_Target = nullptr;
        // The count drops before TryAbort, which does nothing while it is above zero. The local
        // reference keeps the load alive when the executor's queue lets go of it.
        target->DecReferenceCount();
        target->TryAbort();
    }
    if (s_PoolSize < MAX_POOL_SIZE) {
        Next = std::move(s_Pool);
        s_Pool = shared_from_this();
        m_InPool = true;
        ++s_PoolSize;
    }
}

void ImageLoadMonitorInstruction::ClearPool() {
    while (s_Pool) {
        // The flag is cleared so that a handle someone still holds can be recycled again later.
        s_Pool->m_InPool = false;
        s_Pool = std::move(s_Pool->Next);
    }
    s_PoolSize = 0;
}

}  // namespace dirudu::photo
