/*
 * Keeps the records behind the simulated compositor: specs, swapchains, viewports and lists in
 * handle tables, and frames in a vector of reusable slots where handle 0 marks a free one. The
 * operations named Locked take no lock and expect the caller to hold the simulator's, while
 * LiveObjects, BindSurfaceTexture and LastSurfaceUpdate take it themselves and so must not be
 * called with it held. Layers live inside their swapchain and go with it.
 */
#include "zvapi/SimSwapchain.h"

#include "phone/Jni.h"
#include "phone/Phone.h"
#include "phone/android/SurfaceObject.h"
#include "zvapi/Simulator.h"

namespace zvsim {

// Gives null both without a running phone and when no global reference could be made, so a
// PhoneSurface that comes from here has a nonzero handle for its destructor to delete.
std::shared_ptr<PhoneSurface> PhoneSurface::Make() {
    phone::Phone* running = phone::Phone::Current();
    if (running == nullptr) return nullptr;
    auto object = running->Make<phone::SurfaceObject>("android.view.Surface");
    const phone::JniGlobalRef handle = phone::Jni::NewGlobalRef(object);
    if (handle == 0) return nullptr;
    return std::make_shared<PhoneSurface>(std::move(object), handle);
}

PhoneSurface::~PhoneSurface() { phone::Jni::DeleteGlobalRef(m_Handle); }

// The thread flag counts only together with the dynamic one: dynamic alone gives 3, both give 4,
// and the thread flag alone still gives 1.
int SimSwapchain::RecommendedBufferCount(int flags) {
    if (!(flags & ZV_SWAPCHAIN_LAYER_DYNAMIC_TEXTURE)) return 1;
    return flags & ZV_SWAPCHAIN_MULTI_THREAD_RENDERING ? 4 : 3;
}

// Layer ids start at 1 again, but nextSurface is left as it is and goes on from its last value.
void SimSwapchain::ClearLocked() {
    specs.Clear();
    swapchains.Clear();
    viewports.Clear();
    lists.Clear();
    m_Frames.clear();
    surfaceTextures.clear();
    nextLayerId = 1;
}

void SimSwapchain::ForgetRenderingLocked(std::uint64_t rendering) {
    const auto removeOf = [rendering](auto& table) {
        // Handles are gathered first and removed after the visit, so that the table does not
        // change while it is walked.
        std::vector<std::uint64_t> gone;
        table.ForEach([&](std::uint64_t handle, const auto& object) {
            if (object.rendering == rendering) gone.push_back(handle);
        });
        for (std::uint64_t handle : gone) table.Remove(handle);
    };
    removeOf(specs);
    removeOf(swapchains);
    removeOf(viewports);
    removeOf(lists);
    // Must follow the removal of the swapchains: a frame names no rendering itself and is dropped
    // because its swapchain can no longer be found.
    for (FrameSlot& slot : m_Frames)
        if (slot.handle && !swapchains.Find(slot.frame.swapchain)) slot.handle = 0;
}

SimSwapchain::Frame* SimSwapchain::FindFrameLocked(std::uint64_t handle) {
    if (handle == 0) return nullptr;
    for (FrameSlot& slot : m_Frames)
        if (slot.handle == handle) return &slot.frame;
    return nullptr;
}

// Adding may grow the vector and move its slots, so a Frame pointer or reference obtained earlier
// must not be used afterwards. A reused slot has its fields reset one by one; clearing the vectors
// keeps their capacity.
SimSwapchain::Frame& SimSwapchain::AddFrameLocked(std::uint64_t handle) {
    FrameSlot* free = nullptr;
    for (FrameSlot& slot : m_Frames)
        if (slot.handle == 0) {
            free = &slot;
            break;
        }
    if (!free) free = &m_Frames.emplace_back();
    free->handle = handle;
    free->frame.swapchain = 0;
    free->frame.acquired.clear();
    free->frame.viewports.clear();
    free->frame.hasList = false;
    return free->frame;
}

void SimSwapchain::RemoveFrameLocked(std::uint64_t handle) {
    for (FrameSlot& slot : m_Frames)
        if (slot.handle == handle) slot.handle = 0;
}

SimSwapchain::Layer* SimSwapchain::FindLayerLocked(std::uint64_t swapchain, int layerId) {
    Swapchain* chain = swapchains.Find(swapchain);
    if (!chain) return nullptr;
    for (Layer& layer : chain->layers)
        if (layer.id == layerId) return &layer;
    return nullptr;
}

SimSwapchain::Counts SimSwapchain::LiveObjects() const {
    auto lock = m_Simulator.Lock();
    auto& self = const_cast<SimSwapchain&>(*this);
    Counts counts;
    counts.specs = specs.size();
    counts.swapchains = swapchains.size();
    self.swapchains.ForEach([&](std::uint64_t, const Swapchain& chain) { counts.layers += chain.layers.size(); });
    counts.viewports = viewports.size();
    counts.lists = lists.size();
    for (const FrameSlot& slot : m_Frames) counts.frames += slot.handle != 0 ? 1 : 0;
    return counts;
}

bool SimSwapchain::BindSurfaceTexture(std::uintptr_t surface, std::uintptr_t texture) {
    auto lock = m_Simulator.Lock();
    bool known = false;
    swapchains.ForEach([&](std::uint64_t, const Swapchain& chain) {
        // Layers without an external surface hold 0, so 0 has to be ruled out or it would match
        // them.
        for (const Layer& layer : chain.layers) known = known || (surface != 0 && layer.surface == surface);
    });
    if (!known) return false;
    if (texture)
        surfaceTextures[surface] = texture;
    else
        surfaceTextures.erase(surface);
    return true;
}

// A known layer whose producer has not reported yet gives a zeroed update, not an empty optional.
std::optional<SurfaceUpdate> SimSwapchain::LastSurfaceUpdate(int layerId) const {
    auto lock = m_Simulator.Lock();
    std::optional<SurfaceUpdate> found;
    const_cast<SimSwapchain&>(*this).swapchains.ForEach([&](std::uint64_t, const Swapchain& chain) {
        for (const Layer& layer : chain.layers)
            if (layer.id == layerId) found = layer.surfaceUpdate;
    });
    return found;
}

}  // namespace zvsim
