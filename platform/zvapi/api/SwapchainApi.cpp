// The compositor: buffer specs, swapchains and layers, frames of a swapchain, buffer viewports
// and their lists, and the eye geometry the compositor uses. Submitted frames go to the render sink
// with their viewports in list order.
#include <cmath>
#include <functional>
#include <thread>

#include "phone/android/SurfaceObject.h"
#include "zvapi/NativePose.h"
#include "zvapi/SimSwapchain.h"
#include "zvapi/api/ApiEntry.h"
#include "zvapi/sink/RenderSink.h"

using zvsim::PhoneSurface;
using zvsim::SimSwapchain;
using zvsim::ViewportData;
using zvsim::detail::DeviceState;
using zvsim::detail::FrameObject;
using zvsim::detail::ModuleState;

namespace {

using zvsim::HandleTable;
using zvsim::Simulator;
using BufferLayout = SimSwapchain::BufferSpec;
using Viewport = SimSwapchain::Viewport;
using List = SimSwapchain::ViewportList;

// Runs `body(state, compositor, lock)` under the simulator's lock; an unknown rendering module is
// refused.
template <class Body>
ZVResult OnRendering(Simulator& sim, uint64_t rendering, Body&& body) {
    // The lock is held while `body` runs, so a body must not call another function that takes it;
    // inside a body only the table lookups and the Locked functions are used. The lock is also
    // passed on, so that a long body such as the one in ZVFrameSubmit can release it early.
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    if (!s.renderings.Find(rendering)) return ZV_INVALID_ARGUMENT;
    return body(s, sim.swapchain(), lock);
}

// An object of a compositor table, when it belongs to that rendering module.
template <class T>
T* FindOwned(HandleTable<T>& table, uint64_t rendering, uint64_t handle) {
    // A live handle is not enough: an object made for rendering module 1 and asked for through
    // module 2 gives null, the same answer as for an unknown handle.
    T* object = table.Find(handle);
    return object && object->rendering == rendering ? object : nullptr;
}

// Runs `body(object[, compositor])` on an object of a compositor table that belongs to that
// rendering module; a body that returns nothing succeeds.
template <class T, class Body>
ZVResult OnOwned(Simulator& sim, uint64_t rendering, HandleTable<T> SimSwapchain::*table, uint64_t handle,
                 Body&& body) {
    // The table comes as a member pointer, so it is reached only once the lock is held. The object
    // is valid for the length of `body` and must not be kept beyond it.
    return OnRendering(sim, rendering, [&](DeviceState&, SimSwapchain& c, auto&) -> ZVResult {
        T* object = FindOwned(c.*table, rendering, handle);
        if (!object) return ZV_INVALID_ARGUMENT;
        return zvsim::detail::AnswerOn(body, *object, c);
    });
}

template <class T>
ZVResult AddOwned(Simulator& sim, uint64_t rendering, HandleTable<T> SimSwapchain::*table, uint64_t* handle) {
    // Refused before the lock is taken, and before an object is added whose handle could not be
    // returned.
    if (!handle) return ZV_INVALID_ARGUMENT;
    return OnRendering(sim, rendering, [&](DeviceState&, SimSwapchain& c, auto&) {
        T object;
        // The owner is set before the object enters the table, because FindOwned compares this
        // field on each later access. The other fields keep their defaults until a setter changes
        // them.
        object.rendering = rendering;
        *handle = (c.*table).Add(std::move(object));
        return ZV_SUCCESS;
    });
}

template <class T>
ZVResult RemoveOwned(Simulator& sim, uint64_t rendering, HandleTable<T> SimSwapchain::*table, uint64_t handle) {
    // The removed object is the one passed as the first argument, so the lambda leaves that
    // reference unnamed and removes by handle.
    return OnOwned(sim, rendering, table, handle, [&](T&, SimSwapchain& c) { (c.*table).Remove(handle); });
}

// The getter of a field: `field(object)` is its place.
template <class T, class Field, class V>
ZVResult GetOwned(Simulator& sim, uint64_t rendering, HandleTable<T> SimSwapchain::*table, uint64_t handle,
                  Field field, V* value) {
    // The output pointer is checked first; when the object is not found, `*value` keeps what it
    // had.
    if (!value) return ZV_INVALID_ARGUMENT;
    // std::invoke takes a member pointer such as `&BufferLayout::size` as well as a callable. A
    // getter's callable may therefore compute its value, as the layer count does, instead of
    // pointing at a stored field.
    return OnOwned(sim, rendering, table, handle, [&](T& object) { *value = std::invoke(field, object); });
}

// The setter of a field whose value was checked.
template <class T, class Field, class V>
ZVResult SetOwned(Simulator& sim, uint64_t rendering, HandleTable<T> SimSwapchain::*table, uint64_t handle,
                  Field field, const V& value) {
    // Assigns through what `field` returns, so unlike in GetOwned it has to be a reference to the
    // stored field. Range checks belong in the caller, before this call, since the value is stored
    // as it comes.
    return OnOwned(sim, rendering, table, handle, [&](T& object) { std::invoke(field, object) = value; });
}

// The place of a field of a viewport's data.
template <class V>
auto DataField(V ViewportData::*field) {
    // The `V&` return type is needed: a lambda without it would return a copy, and for a struct
    // such as ZVRectf the assignment in SetOwned would go to a temporary and be lost.
    return [field](Viewport& viewport) -> V& { return viewport.data.*field; };
}

// Both ends are included, so this relies on the color formats being numbered without gaps between
// these two constants.
bool ValidColorFormat(int32_t format) { return format >= ZV_COLOR_FORMAT_RGB && format <= ZV_COLOR_FORMAT_A8; }

bool ValidDepthFormat(int32_t format) {
    // The value for no depth buffer is tested by itself, so it need not lie next to the range of
    // real formats.
    return format == ZV_DEPTH_STENCIL_FORMAT_NONE ||
           (format >= ZV_DEPTH_STENCIL_FORMAT_DEPTH_16 && format <= ZV_DEPTH_STENCIL_FORMAT_STENCIL_8);
}

// The upper end is excluded here, unlike in the format checks, because the last constant is a
// count and not a type.
bool ValidReprojection(int32_t type) { return type >= ZV_REPROJECTION_TYPE_FULL && type < ZV_REPROJECTION_TYPE_COUNT; }

bool ValidEye(int32_t eye) { return eye == ZV_DISPLAY_LEFT || eye == ZV_DISPLAY_RIGHT; }

// A frame acquired from a swapchain of that rendering module.
SimSwapchain::Frame* FindFrame(DeviceState& s, SimSwapchain& c, uint64_t rendering, uint64_t frame) {
    // A frame is kept in two halves under one handle: the FrameObject in the device state holds
    // the owner and the settings, and the compositor's Frame holds the swapchain, the buffers
    // handed out and the viewports. The owner is checked on the first half before the second is
    // returned.
    const FrameObject* object = s.frames.Find(frame);
    if (!object || object->rendering != rendering) return nullptr;
    return c.FindFrameLocked(frame);
}

// Tangent magnitudes of an eye, from the model.
ZVFov4f EyeFov(const DeviceState& s, int eye) {
    const zvsim::DeviceProfile* device = s.profile ? s.profile->Device(eye) : nullptr;
    // Without a profile or a field of view each side gets tangent 1, which is 45 degrees, so a
    // frame can still be submitted with a usable 90 degree view.
    if (!device || !device->fov) return {1, 1, 1, 1};
    const ZVFov4f& f = *device->fov;
    // Signs are dropped so that left plus right is a width whatever sign the model uses: -0.8 and
    // 0.9 become 0.8 and 0.9, together 1.7.
    return {std::fabs(f.left_tan), std::fabs(f.right_tan), std::fabs(f.top_tan), std::fabs(f.bottom_tan)};
}

// The buffer a layer shows in a frame: the one handed out for the frame, else its latest, else the
// first of its buffers; an external surface shows what its producer draws into.
std::uintptr_t ShownTexture(const SimSwapchain& c, const SimSwapchain::Swapchain& chain, const SimSwapchain::Frame& frame,
                            int layerId) {
    // The frame's own record comes first because the layer's `current` may have moved on since: if
    // this frame got buffer 0 and a later frame buffer 1, this frame still shows buffer 0. Entries
    // of 0, recorded when the layer had no buffers, are passed over.
    for (const auto& [id, buffer] : frame.acquired)
        if (id == layerId && buffer) return buffer;
    for (const SimSwapchain::Layer& layer : chain.layers) {
        if (layer.id != layerId) continue;
        if (layer.bufferSpec.externalSurface) {
            // The texture is found by the surface handle. An unbound surface gives 0, which lets
            // ToSubmitted turn to the phone surface's picture.
            auto bound = c.surfaceTextures.find(layer.surface);
            return bound == c.surfaceTextures.end() ? 0 : bound->second;
        }
        if (layer.buffers.empty()) return 0;
        // `current` is -1 until a buffer is first handed out, and the first buffer stands in for
        // it then.
        return layer.buffers[static_cast<std::size_t>(layer.current < 0 ? 0 : layer.current)];
    }
    // Reached when the swapchain has no layer of this id, for example because a viewport names a
    // layer that was destroyed.
    return 0;
}

// Runs `body(layer, compositor)` on a layer of a swapchain of that rendering module.
template <class Body>
ZVResult OnLayer(Simulator& sim, uint64_t rendering, uint64_t swapchain, int32_t layerId, Body&& body) {
    return OnOwned(sim, rendering, &SimSwapchain::swapchains, swapchain,
                   [&](SimSwapchain::Swapchain&, SimSwapchain& c) -> ZVResult {
                       // The swapchain's owner was checked by OnOwned, and the layer is looked up
                       // within that swapchain only, so the id of another swapchain's layer is
                       // refused.
                       SimSwapchain::Layer* layer = c.FindLayerLocked(swapchain, layerId);
                       if (!layer) return ZV_INVALID_ARGUMENT;
                       return zvsim::detail::AnswerOn(body, *layer, c);
                   });
}

// Runs `body(frame, state, compositor, lock)` on a frame acquired from a swapchain of that rendering module.
template <class Body>
ZVResult OnFrame(Simulator& sim, uint64_t rendering, uint64_t frameHandle, Body&& body) {
    return OnRendering(sim, rendering, [&](DeviceState& s, SimSwapchain& c, auto& lock) -> ZVResult {
        SimSwapchain::Frame* frame = FindFrame(s, c, rendering, frameHandle);
        if (!frame) return ZV_INVALID_ARGUMENT;
        // `frame` points into the compositor's table, so the body must not use it after removing
        // the frame or releasing the lock.
        return body(*frame, s, c, lock);
    });
}

// Hands out the next buffer of a layer for a frame.
std::uintptr_t AcquireBuffer(SimSwapchain::Layer& layer, SimSwapchain::Frame& frame) {
    std::uintptr_t buffer = 0;
    if (!layer.buffers.empty()) {
        // Goes round the buffers in order. With three of them `current` runs from -1 to 0, 1, 2
        // and back to 0; the start at -1 makes buffer 0 the first one handed out.
        layer.current = (layer.current + 1) % static_cast<int>(layer.buffers.size());
        buffer = layer.buffers[static_cast<std::size_t>(layer.current)];
    }
    // Recorded even when the layer has no buffers and the result is 0; ShownTexture skips such an
    // entry and looks at the layer again at submission, by which time buffers may have been set.
    frame.acquired.emplace_back(layer.id, buffer);
    return buffer;
}

// What the sink gets of a viewport of a frame: its data, the index in list order and the picture
// of the layer it shows.
zvsim::SubmittedViewport ToSubmitted(SimSwapchain& c, const SimSwapchain::Swapchain* chain,
                                     const SimSwapchain::Frame& own, const ViewportData& data, int index) {
    zvsim::SubmittedViewport viewport;
    viewport.layer = data.layer;
    viewport.eye = data.eye;
    viewport.index = index;
    viewport.uv = data.uv;
    // A viewport counts as 3D exactly when a source field of view was set on it; otherwise
    // `viewport.fov` keeps its default and should be read together with this flag.
    viewport.is3D = data.fov.has_value();
    viewport.transform = data.transform;
    if (data.fov) viewport.fov = *data.fov;
    viewport.reprojection = data.reprojection;
    // 0 means that no texture was found; it is also what decides whether the phone surface is
    // asked below.
    viewport.texture = chain ? ShownTexture(c, *chain, own, data.layer) : 0;
    // The phone surface is a fallback: the layer is looked up only when there is a swapchain and
    // no texture, and the block runs only for a layer that has such a surface. The sink then gets
    // the surface's picture and frame count in place of a texture.
    if (const SimSwapchain::Layer* layer =
            chain && !viewport.texture ? c.FindLayerLocked(own.swapchain, data.layer) : nullptr;
        layer && layer->phoneSurface) {
        viewport.surface = layer->surface;
        viewport.surfacePicture = layer->phoneSurface->Object()->Picture();
        viewport.surfaceFrames = layer->phoneSurface->Object()->Frames();
    }
    return viewport;
}

}  // namespace

extern "C" {

// ------------------------------------------------------------------ buffer specs

ZVResult ZVBufferSpecCreate(uint64_t rendering_handle, uint64_t* spec_handle) {
    ZV_ENTER(rendering_handle);
    return AddOwned(sim, rendering_handle, &SimSwapchain::specs, spec_handle);
}

// Layers made from the spec are unaffected, because ZVSwapchainCreateLayer copied it into them.
ZVResult ZVBufferSpecDestroy(uint64_t rendering_handle, uint64_t spec_handle) {
    ZV_ENTER(rendering_handle);
    return RemoveOwned(sim, rendering_handle, &SimSwapchain::specs, spec_handle);
}

ZVResult ZVBufferSpecGetSize(uint64_t rendering_handle, uint64_t spec_handle, ZVResolution* size) {
    ZV_ENTER(rendering_handle);
    return GetOwned(sim, rendering_handle, &SimSwapchain::specs, spec_handle, &BufferLayout::size, size);
}

ZVResult ZVBufferSpecSetSize(uint64_t rendering_handle, uint64_t spec_handle, ZVResolution size) {
    ZV_ENTER(rendering_handle);
    // Both sides must be at least 1, so 0 x 1080 is refused and the earlier size stays. A new size
    // reaches only layers created afterwards, as with the other setters of a spec.
    if (size.width < 1 || size.height < 1) return ZV_INVALID_ARGUMENT;
    return SetOwned(sim, rendering_handle, &SimSwapchain::specs, spec_handle, &BufferLayout::size, size);
}

ZVResult ZVBufferSpecGetSamples(uint64_t rendering_handle, uint64_t spec_handle, int32_t* samples) {
    ZV_ENTER(rendering_handle);
    return GetOwned(sim, rendering_handle, &SimSwapchain::specs, spec_handle, &BufferLayout::samples, samples);
}

ZVResult ZVBufferSpecSetSamples(uint64_t rendering_handle, uint64_t spec_handle, int32_t samples) {
    ZV_ENTER(rendering_handle);
    if (samples < 1) return ZV_INVALID_ARGUMENT;
    return SetOwned(sim, rendering_handle, &SimSwapchain::specs, spec_handle, &BufferLayout::samples, samples);
}

ZVResult ZVBufferSpecSetColorFormat(uint64_t rendering_handle, uint64_t spec_handle, int32_t color_format) {
    ZV_ENTER(rendering_handle);
    if (!ValidColorFormat(color_format)) return ZV_INVALID_ARGUMENT;
    return SetOwned(sim, rendering_handle, &SimSwapchain::specs, spec_handle, &BufferLayout::colorFormat, color_format);
}

ZVResult ZVBufferSpecSetDepthStencilFormat(uint64_t rendering_handle, uint64_t spec_handle, int32_t depth_format) {
    ZV_ENTER(rendering_handle);
    if (!ValidDepthFormat(depth_format)) return ZV_INVALID_ARGUMENT;
    return SetOwned(sim, rendering_handle, &SimSwapchain::specs, spec_handle, &BufferLayout::depthFormat, depth_format);
}

ZVResult ZVBufferSpecSetMultiviewLayers(uint64_t rendering_handle, uint64_t spec_handle, int32_t layer_count) {
    ZV_ENTER(rendering_handle);
    if (layer_count < 1) return ZV_INVALID_ARGUMENT;
    return SetOwned(sim, rendering_handle, &SimSwapchain::specs, spec_handle, &BufferLayout::multiviewLayers, layer_count);
}

ZVResult ZVBufferSpecSetExternalSurface(uint64_t rendering_handle, uint64_t spec_handle, int32_t use_external_surface) {
    ZV_ENTER(rendering_handle);
    // Only 0 and 1 are accepted, and the value is stored as a truth value. It decides at layer
    // creation whether the layer gets a surface or takes color buffers.
    if (use_external_surface != 0 && use_external_surface != 1) return ZV_INVALID_ARGUMENT;
    return SetOwned(sim, rendering_handle, &SimSwapchain::specs, spec_handle, &BufferLayout::externalSurface,
                    use_external_surface == 1);
}

ZVResult ZVBufferSpecSetExternalSurfaceFlag(uint64_t rendering_handle, uint64_t spec_handle, int32_t flags) {
    ZV_ENTER(rendering_handle);
    constexpr int32_t kAll = ZV_EXTERNAL_SURFACE_FLAG_PROTECTED | ZV_EXTERNAL_SURFACE_FLAG_SYNCHRONOUS |
                             ZV_EXTERNAL_SURFACE_FLAG_USE_TIMESTAMPS;
    // Refuses a value with any bit outside the known flags; 0 and every combination of the three
    // pass.
    if (flags & ~kAll) return ZV_INVALID_ARGUMENT;
    return SetOwned(sim, rendering_handle, &SimSwapchain::specs, spec_handle, &BufferLayout::surfaceFlags, flags);
}

// ------------------------------------------------------------------ swapchains and layers

ZVResult ZVSwapchainCreate(uint64_t rendering_handle, uint64_t* swapchain_handle) {
    ZV_ENTER(rendering_handle);
    if (!swapchain_handle) return ZV_INVALID_ARGUMENT;
    return OnRendering(sim, rendering_handle, [&](DeviceState& s, SimSwapchain& c, auto&) {
        // Tested inside the body, so an unknown rendering module is reported before a disconnect.
        if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
        SimSwapchain::Swapchain chain;
        chain.rendering = rendering_handle;
        *swapchain_handle = c.swapchains.Add(std::move(chain));
        return ZV_SUCCESS;
    });
}

ZVResult ZVSwapchainDestroy(uint64_t rendering_handle, uint64_t swapchain_handle) {
    ZV_ENTER(rendering_handle);
    return OnOwned(sim, rendering_handle, &SimSwapchain::swapchains, swapchain_handle,
                   [&](SimSwapchain::Swapchain& chain, SimSwapchain& c) {
                       // The bindings are erased while `chain` can still be read: the next
                       // statement removes the swapchain from its table, and the reference ends
                       // with it.
                       for (const SimSwapchain::Layer& layer : chain.layers) c.surfaceTextures.erase(layer.surface);
                       c.swapchains.Remove(swapchain_handle);
                       // Its frames end with it.
                       DeviceState& s = sim.state();
                       // A frame left behind would name a swapchain that is gone, so both halves
                       // of each frame are removed. The one being visited is removed during the
                       // walk, which ForEachFrameLocked therefore has to allow.
                       c.ForEachFrameLocked([&](uint64_t handle, const SimSwapchain::Frame& frame) {
                           if (frame.swapchain != swapchain_handle) return;
                           s.frames.Remove(handle);
                           c.RemoveFrameLocked(handle);
                       });
                   });
}

ZVResult ZVSwapchainCreateLayer(uint64_t rendering_handle, uint64_t swapchain_handle, uint64_t spec_handle,
                                int32_t buffer_count, int32_t* layer_id) {
    ZV_ENTER(rendering_handle);
    if (!layer_id || buffer_count < 1) return ZV_INVALID_ARGUMENT;
    return OnOwned(sim, rendering_handle, &SimSwapchain::swapchains, swapchain_handle,
                   [&](SimSwapchain::Swapchain& chain, SimSwapchain& c) -> ZVResult {
                       // The spec must belong to the same rendering module as the swapchain.
                       const BufferLayout* bufferSpec = FindOwned(c.specs, rendering_handle, spec_handle);
                       if (!bufferSpec) return ZV_INVALID_ARGUMENT;
                       SimSwapchain::Layer layer;
                       // Ids come from one counter of the compositor, not from the position in the
                       // swapchain, so they do not start afresh for a new swapchain and do not
                       // shift when a layer is destroyed.
                       layer.id = c.nextLayerId++;
                       // The spec is copied, so later changes to it or its destruction do not
                       // reach this layer.
                       layer.bufferSpec = *bufferSpec;
                       layer.bufferCount = buffer_count;
                       if (bufferSpec->externalSurface) {
                           layer.phoneSurface = PhoneSurface::Make();
                           // The phone surface supplies the handle when one could be made.
                           // Otherwise a number from the compositor's counter takes its place, so
                           // the layer still has a key for `surfaceTextures`.
                           layer.surface = layer.phoneSurface ? layer.phoneSurface->Handle() : c.nextSurface++;
                       }
                       chain.layers.push_back(layer);
                       *layer_id = layer.id;
                       return ZV_SUCCESS;
                   });
}

ZVResult ZVSwapchainDestroyLayer(uint64_t rendering_handle, uint64_t swapchain_handle, int32_t layer_id) {
    ZV_ENTER(rendering_handle);
    return OnOwned(sim, rendering_handle, &SimSwapchain::swapchains, swapchain_handle,
                   [&](SimSwapchain::Swapchain& chain, SimSwapchain& c) {
                       for (auto it = chain.layers.begin(); it != chain.layers.end(); ++it) {
                           if (it->id != layer_id) continue;
                           // The binding goes first, because erasing the layer ends the iterator
                           // that gives its surface handle. For the same reason the function
                           // returns right after the erase instead of going on with the loop.
                           c.surfaceTextures.erase(it->surface);
                           chain.layers.erase(it);
                           return ZV_SUCCESS;
                       }
                       return ZV_INVALID_ARGUMENT;
                   });
}

ZVResult ZVSwapchainGetRecommandBufferCount(uint64_t rendering_handle, uint64_t swapchain_handle, int32_t flags,
                                            int32_t* count) {
    ZV_ENTER(rendering_handle);
    constexpr int32_t kAll =
        ZV_SWAPCHAIN_MULTI_THREAD_RENDERING | ZV_SWAPCHAIN_LAYER_DYNAMIC_TEXTURE | ZV_SWAPCHAIN_EXTERNAL_SURFACE;
    if (flags & ~kAll) return ZV_INVALID_ARGUMENT;
    // The count follows from the flags alone; going through GetOwned still checks the swapchain
    // handle and the output pointer.
    return GetOwned(sim, rendering_handle, &SimSwapchain::swapchains, swapchain_handle,
                    [&](SimSwapchain::Swapchain&) { return SimSwapchain::RecommendedBufferCount(flags); }, count);
}

ZVResult ZVSwapchainGetLayerCount(uint64_t rendering_handle, uint64_t swapchain_handle, int32_t* count) {
    ZV_ENTER(rendering_handle);
    return GetOwned(sim, rendering_handle, &SimSwapchain::swapchains, swapchain_handle,
                    [](SimSwapchain::Swapchain& chain) { return static_cast<int32_t>(chain.layers.size()); }, count);
}

ZVResult ZVSwapchainGetLayerIds(uint64_t rendering_handle, uint64_t swapchain_handle, int32_t count, int32_t* ids) {
    ZV_ENTER(rendering_handle);
    // A count of 0 may come with a null array, since nothing is written then.
    if (count < 0 || (count > 0 && !ids)) return ZV_INVALID_ARGUMENT;
    return OnOwned(sim, rendering_handle, &SimSwapchain::swapchains, swapchain_handle,
                   [&](SimSwapchain::Swapchain& chain) {
                       // Asking for more ids than there are layers is refused before anything is
                       // written. With three layers, a count of 2 gives the first two ids in
                       // creation order and a count of 4 fails.
                       if (static_cast<std::size_t>(count) > chain.layers.size()) return ZV_INVALID_ARGUMENT;
                       for (int32_t i = 0; i < count; ++i) ids[i] = chain.layers[static_cast<std::size_t>(i)].id;
                       return ZV_SUCCESS;
                   });
}

ZVResult ZVSwapchainSetColorBuffers(uint64_t rendering_handle, uint64_t swapchain_handle, int32_t layer_id,
                                    void* const* buffers, int32_t count) {
    ZV_ENTER(rendering_handle);
    if (!buffers || count < 1) return ZV_INVALID_ARGUMENT;
    // All pointers are checked before the layer is touched, so a null among them leaves the
    // earlier buffers in place.
    for (int32_t i = 0; i < count; ++i)
        if (!buffers[i]) return ZV_INVALID_ARGUMENT;
    return OnLayer(sim, rendering_handle, swapchain_handle, layer_id, [&](SimSwapchain::Layer& layer) {
        // Such a layer shows what its producer draws into the surface and takes no buffers of its
        // own.
        if (layer.bufferSpec.externalSurface) return ZV_INVALID_ARGUMENT;
        layer.buffers.clear();
        for (int32_t i = 0; i < count; ++i) layer.buffers.push_back(reinterpret_cast<std::uintptr_t>(buffers[i]));
        // Starts the round again, so the next frame gets the first of the new buffers. Frames that
        // already acquired one keep the old address in their own record.
        layer.current = -1;
        return ZV_SUCCESS;
    });
}

ZVResult ZVSwapchainGetExternalSurface(uint64_t rendering_handle, uint64_t swapchain_handle, int32_t layer_id,
                                       void** surface) {
    ZV_ENTER(rendering_handle);
    if (!surface) return ZV_INVALID_ARGUMENT;
    return OnLayer(sim, rendering_handle, swapchain_handle, layer_id, [&](SimSwapchain::Layer& layer) {
        // An ordinary layer gives ZV_UNSUPPORTED, which a caller can tell from the
        // ZV_INVALID_ARGUMENT of an unknown layer.
        if (!layer.bufferSpec.externalSurface) return ZV_UNSUPPORTED;
        *surface = reinterpret_cast<void*>(layer.surface);
        return ZV_SUCCESS;
    });
}

ZVResult ZVSwapchainUpdateExternalSurface(uint64_t rendering_handle, uint64_t swapchain_handle, int32_t layer_id,
                                          const ZVMat4f* transform, int64_t present_time_nanos,
                                          int32_t transform_index) {
    ZV_ENTER(rendering_handle);
    if (!transform) return ZV_INVALID_ARGUMENT;
    return OnLayer(sim, rendering_handle, swapchain_handle, layer_id, [&](SimSwapchain::Layer& layer) {
        if (!layer.bufferSpec.externalSurface) return ZV_UNSUPPORTED;
        // Only the latest update is kept; the count grows with each call, so two updates with
        // equal values can still be told apart.
        layer.surfaceUpdate.transform = *transform;
        layer.surfaceUpdate.presentTime = present_time_nanos;
        layer.surfaceUpdate.index = transform_index;
        ++layer.surfaceUpdate.count;
        return ZV_SUCCESS;
    });
}

// ------------------------------------------------------------------ frames

ZVResult ZVSwapchainAcquireFrame(uint64_t rendering_handle, uint64_t swapchain_handle, uint64_t* frame_handle) {
    ZV_ENTER(rendering_handle);
    if (!frame_handle) return ZV_INVALID_ARGUMENT;
    return OnOwned(sim, rendering_handle, &SimSwapchain::swapchains, swapchain_handle,
                   [&](SimSwapchain::Swapchain&, SimSwapchain& c) {
                       FrameObject frame;
                       frame.rendering = rendering_handle;
                       // Gives a frame that is submitted without a pose of its own a valid one.
                       frame.pose = zvsim::IdentityMatrix();
                       const uint64_t handle = sim.state().frames.Add(frame);
                       // The compositor's half is filed under the handle that the state's table
                       // just gave out; FindFrame relies on both halves sharing it.
                       c.AddFrameLocked(handle).swapchain = swapchain_handle;
                       *frame_handle = handle;
                   });
}

ZVResult ZVFrameAcquireColorBuffers(uint64_t rendering_handle, uint64_t frame_handle, const int32_t* layer_ids,
                                    int32_t count, void** buffers) {
    ZV_ENTER(rendering_handle);
    if (count < 0 || (count > 0 && (!layer_ids || !buffers))) return ZV_INVALID_ARGUMENT;
    return OnFrame(sim, rendering_handle, frame_handle,
                   [&](SimSwapchain::Frame& frame, DeviceState&, SimSwapchain& c, auto&) {
                       // A first pass checks all ids, so one unknown layer fails the call before
                       // any layer has moved on to its next buffer. The second pass can then use
                       // the lookup without testing it.
                       for (int32_t i = 0; i < count; ++i)
                           if (!c.FindLayerLocked(frame.swapchain, layer_ids[i])) return ZV_INVALID_ARGUMENT;
                       for (int32_t i = 0; i < count; ++i)
                           buffers[i] = reinterpret_cast<void*>(
                               AcquireBuffer(*c.FindLayerLocked(frame.swapchain, layer_ids[i]), frame));
                       return ZV_SUCCESS;
                   });
}

ZVResult ZVFrameSetBufferViewportList(uint64_t rendering_handle, uint64_t frame_handle, uint64_t list_handle) {
    ZV_ENTER(rendering_handle);
    return OnFrame(sim, rendering_handle, frame_handle,
                   [&](SimSwapchain::Frame& frame, DeviceState&, SimSwapchain& c, auto&) {
                       // The frame takes copies of the viewports' data, so changing or destroying
                       // the list or a viewport afterwards does not alter it. A second call
                       // replaces the first set.
                       const List* list = FindOwned(c.lists, rendering_handle, list_handle);
                       if (!list) return ZV_INVALID_ARGUMENT;
                       frame.viewports.clear();
                       // Viewports destroyed since they were put in the list are left out and the
                       // rest close up: of three with the middle one gone, the frame gets two,
                       // which are submitted with indices 0 and 1.
                       for (uint64_t viewport : list->viewports)
                           if (const Viewport* object = c.viewports.Find(viewport))
                               frame.viewports.push_back(object->data);
                       frame.hasList = true;
                       return ZV_SUCCESS;
                   });
}

ZVResult ZVFrameSubmit(uint64_t rendering_handle, uint64_t frame_handle) {
    ZV_ENTER(rendering_handle);
    return OnFrame(sim, rendering_handle, frame_handle,
                   [&](SimSwapchain::Frame& own, DeviceState& s, SimSwapchain& c, auto& lock) {
                       // OnRendering found this module under the same lock, so the lookup cannot
                       // fail here. A module that is not running refuses the frame but keeps it,
                       // and it can be submitted again later.
                       if (s.renderings.Find(rendering_handle)->state != ModuleState::Running) return ZV_FAILURE;
                       const FrameObject& object = *s.frames.Find(frame_handle);
                       const SimSwapchain::Swapchain* chain = c.swapchains.Find(own.swapchain);
                       zvsim::SubmittedFrame frame;
                       frame.rendering = rendering_handle;
                       frame.frame = frame_handle;
                       // Only the FrameSettings part is assigned, which is what both types share;
                       // the fields specific to a submitted frame are filled in separately.
                       static_cast<zvsim::FrameSettings&>(frame) = object;
                       frame.layered = true;
                       frame.eyeFov = {EyeFov(s, ZV_DEVICE_LEFT_DISPLAY), EyeFov(s, ZV_DEVICE_RIGHT_DISPLAY)};
                       int index = 0;
                       for (const ViewportData& data : own.viewports)
                           frame.viewports.push_back(ToSubmitted(c, chain, own, data, index++));
                       // From here `own` and `object` refer to removed entries, so whatever the
                       // sink needs has to be in `frame` by now. Once removed, the handle cannot
                       // be submitted twice.
                       s.frames.Remove(frame_handle);
                       c.RemoveFrameLocked(frame_handle);
                       const zvsim::DeviceProfile* left = s.profile ? s.profile->Device(ZV_DEVICE_LEFT_DISPLAY) : nullptr;
                       // The pane holds both eyes side by side, so its width is twice the left
                       // display's: 1920 x 1080 per eye gives 3840 x 1080, which is also the size
                       // used when the model gives no resolution.
                       const int paneWidth = left && left->resolution ? left->resolution->width * 2 : 3840;
                       const int paneHeight = left && left->resolution ? left->resolution->height : 1080;
                       // Records the submitting thread, as the sink gets the frame as plain data.
                       frame.thread = std::this_thread::get_id();
                       // Compositing takes a while: outside the simulator's lock.
                       lock.unlock();
                       // Past the unlock only locals are used, not `s` or `c`. The present time is
                       // read here because the next statement moves `frame` away.
                       sim.poseLatency().Submitted(frame.presentTime, sim.FramePeriod());
                       sim.sink().Submit(std::move(frame), paneWidth, paneHeight);
                       return ZV_SUCCESS;
                   });
}

// ------------------------------------------------------------------ buffer viewports

ZVResult ZVBufferViewportCreate(uint64_t rendering_handle, uint64_t* viewport_handle) {
    ZV_ENTER(rendering_handle);
    return AddOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle);
}

// Lists go on holding the handle; ZVFrameSetBufferViewportList skips it when it copies the list
// into a frame.
ZVResult ZVBufferViewportDestroy(uint64_t rendering_handle, uint64_t viewport_handle) {
    ZV_ENTER(rendering_handle);
    return RemoveOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle);
}

ZVResult ZVBufferViewportGetTargetEye(uint64_t rendering_handle, uint64_t viewport_handle, int32_t* eye) {
    ZV_ENTER(rendering_handle);
    return GetOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle, DataField(&ViewportData::eye),
                    eye);
}

ZVResult ZVBufferViewportSetTargetEye(uint64_t rendering_handle, uint64_t viewport_handle, int32_t eye) {
    ZV_ENTER(rendering_handle);
    if (!ValidEye(eye)) return ZV_INVALID_ARGUMENT;
    return SetOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle, DataField(&ViewportData::eye),
                    eye);
}

ZVResult ZVBufferViewportGetSourceLayer(uint64_t rendering_handle, uint64_t viewport_handle, int32_t* layer) {
    ZV_ENTER(rendering_handle);
    return GetOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle,
                    DataField(&ViewportData::layer), layer);
}

ZVResult ZVBufferViewportSetSourceLayer(uint64_t rendering_handle, uint64_t viewport_handle, int32_t layer) {
    ZV_ENTER(rendering_handle);
    // The id is not checked, as a viewport belongs to a rendering module and not to a swapchain.
    // It is resolved at submission among the layers of the frame's swapchain.
    return SetOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle,
                    DataField(&ViewportData::layer), layer);
}

ZVResult ZVBufferViewportGetReprojection(uint64_t rendering_handle, uint64_t viewport_handle, int32_t* type) {
    ZV_ENTER(rendering_handle);
    return GetOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle,
                    DataField(&ViewportData::reprojection), type);
}

ZVResult ZVBufferViewportSetReprojection(uint64_t rendering_handle, uint64_t viewport_handle, int32_t type) {
    ZV_ENTER(rendering_handle);
    if (!ValidReprojection(type)) return ZV_INVALID_ARGUMENT;
    return SetOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle,
                    DataField(&ViewportData::reprojection), type);
}

ZVResult ZVBufferViewportGetMultiviewLayer(uint64_t rendering_handle, uint64_t viewport_handle, int32_t* layer) {
    ZV_ENTER(rendering_handle);
    return GetOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle,
                    DataField(&ViewportData::multiviewLayer), layer);
}

ZVResult ZVBufferViewportSetMultiviewLayer(uint64_t rendering_handle, uint64_t viewport_handle, int32_t layer) {
    ZV_ENTER(rendering_handle);
    if (layer < 0) return ZV_INVALID_ARGUMENT;
    return SetOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle,
                    DataField(&ViewportData::multiviewLayer), layer);
}

ZVResult ZVBufferViewportGetSourceUV(uint64_t rendering_handle, uint64_t viewport_handle, ZVRectf* uv) {
    ZV_ENTER(rendering_handle);
    return GetOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle, DataField(&ViewportData::uv),
                    uv);
}

ZVResult ZVBufferViewportSetSourceUV(uint64_t rendering_handle, uint64_t viewport_handle, const ZVRectf* uv) {
    ZV_ENTER(rendering_handle);
    if (!uv) return ZV_INVALID_ARGUMENT;
    return SetOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle, DataField(&ViewportData::uv),
                    *uv);
}

ZVResult ZVBufferViewportGetTransform(uint64_t rendering_handle, uint64_t viewport_handle, ZVMat4f* transform) {
    ZV_ENTER(rendering_handle);
    return GetOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle,
                    DataField(&ViewportData::transform), transform);
}

ZVResult ZVBufferViewportSetTransform(uint64_t rendering_handle, uint64_t viewport_handle, const ZVMat4f* transform) {
    ZV_ENTER(rendering_handle);
    if (!transform) return ZV_INVALID_ARGUMENT;
    return SetOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle,
                    DataField(&ViewportData::transform), *transform);
}

ZVResult ZVBufferViewportGetSourceFov(uint64_t rendering_handle, uint64_t viewport_handle, ZVFov4f* fov) {
    ZV_ENTER(rendering_handle);
    if (!fov) return ZV_INVALID_ARGUMENT;
    return OnOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle, [&](Viewport& viewport) {
        // The field of view is optional, so reading it before it was set fails and leaves `*fov`
        // alone.
        if (!viewport.data.fov) return ZV_FAILURE;
        *fov = *viewport.data.fov;
        return ZV_SUCCESS;
    });
}

ZVResult ZVBufferViewportSetSourceFov(uint64_t rendering_handle, uint64_t viewport_handle, const ZVFov4f* fov) {
    ZV_ENTER(rendering_handle);
    if (!fov) return ZV_INVALID_ARGUMENT;
    // Setting a field of view also makes the viewport count as 3D in ToSubmitted.
    return OnOwned(sim, rendering_handle, &SimSwapchain::viewports, viewport_handle,
                   [&](Viewport& viewport) { viewport.data.fov = *fov; });
}

// ------------------------------------------------------------------ viewport lists

ZVResult ZVBufferViewportListCreate(uint64_t rendering_handle, uint64_t* list_handle) {
    ZV_ENTER(rendering_handle);
    return AddOwned(sim, rendering_handle, &SimSwapchain::lists, list_handle);
}

ZVResult ZVBufferViewportListDestroy(uint64_t rendering_handle, uint64_t list_handle) {
    ZV_ENTER(rendering_handle);
    // Only the list goes: its viewports live in their own table, and frames that took the list
    // hold copies.
    return RemoveOwned(sim, rendering_handle, &SimSwapchain::lists, list_handle);
}

ZVResult ZVBufferViewportListGetCount(uint64_t rendering_handle, uint64_t list_handle, int32_t* count) {
    ZV_ENTER(rendering_handle);
    // Counts the slots of the list, including those whose viewport has since been destroyed.
    return GetOwned(sim, rendering_handle, &SimSwapchain::lists, list_handle,
                    [](List& list) { return static_cast<int32_t>(list.viewports.size()); }, count);
}

ZVResult ZVBufferViewportListGetBufferviewport(uint64_t rendering_handle, uint64_t list_handle, int32_t index,
                                               uint64_t* viewport_handle) {
    ZV_ENTER(rendering_handle);
    if (!viewport_handle) return ZV_INVALID_ARGUMENT;
    return OnOwned(sim, rendering_handle, &SimSwapchain::lists, list_handle, [&](List& list) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.viewports.size()) return ZV_INVALID_ARGUMENT;
        *viewport_handle = list.viewports[static_cast<std::size_t>(index)];
        return ZV_SUCCESS;
    });
}

ZVResult ZVBufferViewportListSetBufferviewport(uint64_t rendering_handle, uint64_t list_handle, int32_t index,
                                               uint64_t viewport_handle) {
    ZV_ENTER(rendering_handle);
    return OnOwned(sim, rendering_handle, &SimSwapchain::lists, list_handle, [&](List& list, SimSwapchain& c) {
        // The viewport must exist and belong to the same rendering module when it is put in; the
        // list stores just its handle.
        if (!FindOwned(c.viewports, rendering_handle, viewport_handle)) return ZV_INVALID_ARGUMENT;
        // An index equal to the size appends and a greater one is refused, so the list has no
        // gaps. With two entries, 0 and 1 replace, 2 appends and 3 fails. One viewport may fill
        // several slots.
        if (index < 0 || static_cast<std::size_t>(index) > list.viewports.size()) return ZV_INVALID_ARGUMENT;
        if (static_cast<std::size_t>(index) == list.viewports.size())
            list.viewports.push_back(viewport_handle);
        else
            list.viewports[static_cast<std::size_t>(index)] = viewport_handle;
        return ZV_SUCCESS;
    });
}

// ------------------------------------------------------------------ eye geometry

ZVResult ZVHeadTrackingGetEyePose(uint64_t tracking_handle, uint64_t head_tracking_handle, ZVMat4f* left_eye,
                                  ZVMat4f* right_eye) {
    ZV_ENTER(tracking_handle);
    if (!left_eye || !right_eye) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    const zvsim::detail::HeadTrackingObject* head = s.headTrackings.Find(head_tracking_handle);
    // Both handles must be live and the head tracking must have been made for this tracking
    // module.
    if (!s.trackings.Find(tracking_handle) || !head || head->tracking != tracking_handle) return ZV_INVALID_ARGUMENT;
    const zvsim::DeviceProfile* left = s.profile ? s.profile->Device(ZV_DEVICE_LEFT_DISPLAY) : nullptr;
    const zvsim::DeviceProfile* right = s.profile ? s.profile->Device(ZV_DEVICE_RIGHT_DISPLAY) : nullptr;
    // Both displays are needed before either matrix is written, so the caller does not get one eye
    // without the other.
    if (!left || !right) return ZV_UNSUPPORTED;
    *left_eye = zvsim::ToNativeMatrix(left->poseFromHead);
    *right_eye = zvsim::ToNativeMatrix(right->poseFromHead);
    return ZV_SUCCESS;
}

ZVResult ZVInternalGetProjectionMatrix(int32_t eye, ZVMat4f* projection) {
    ZV_ENTER(0);
    if (!projection || (eye != 0 && eye != 1)) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    const DeviceState& s = sim.state();
    const zvsim::DeviceProfile* device = s.profile ? s.profile->Device(eye) : nullptr;
    // Tested here because EyeFov would answer with its default tangents, and a missing field of
    // view must be reported instead of yielding a made-up matrix.
    if (!device || !device->fov) return ZV_UNSUPPORTED;
    const ZVFov4f fov = EyeFov(s, eye);
    constexpr float kNear = 0.1f, kFar = 1000.0f;
    const float l = fov.left_tan, r = fov.right_tan, t = fov.top_tan, b = fov.bottom_tan;
    *projection = ZVMat4f{};
    // The scale is 2 over the width of the view at distance 1: tangents 0.5 on the left and 1 on
    // the right give 2 / 1.5, about 1.333.
    projection->column0.X = 2 / (l + r);
    projection->column1.Y = 2 / (t + b);
    // The first two terms shift the center of an uneven view: with 0.5 left and 1 right, (1 - 0.5)
    // / 1.5 is about 0.333, and equal sides give 0. The -1 puts the negated z into w, so the eye
    // looks along negative z.
    projection->column2 = {(r - l) / (r + l), (t - b) / (t + b), -(kNear + kFar) / (kFar - kNear), -1};
    // Together with the z term above this maps the near plane to -1 and the far plane to 1. At z =
    // -0.1 it gives about 0.10002 - 0.20002 = -0.1, which divided by w = 0.1 is -1.
    projection->column3.Z = -2 * kFar * kNear / (kFar - kNear);
    return ZV_SUCCESS;
}

}  // extern "C"
