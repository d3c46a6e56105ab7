/*
 * Wraps the native compositor calls, passing the rendering handle stored at construction and
 * converting rects, matrices, enums and pointers on the way. A swapchain and a buffer spec come
 * first, since a layer is created from both; viewports then name the layer by id and are placed in
 * a list. For a frame, AcquireCameraFrame yields the frame handle and its buffers, and Submit
 * attaches the list and sends the frame. SetLayerBuffer and AcquireCameraFrame share m_Pointers as
 * scratch space, so they must not run at the same time on one object.
 */
#include "sdk/extensions/compositor/NativeSwapchain.h"


#include "sdk/core/rendering/NativeRenderring.h"
#include "sdk/extensions/compositor/NativeRectf.h"
#include "sdk/core/math/ApiRecords.h"
#include "zvapi/zv_api.h"

namespace dirudu {

namespace {

// NativeRectf supplies the edge order: a rect with x from 0 to 0.5 and y from 0 to 1 becomes {0,
// 0, 1, 0.5}, that is bottom, left, top, right.
ZVRectf ToApi(const engine::Rect& rect) {
    const NativeRectf native(rect);
    return {native.bottom, native.left, native.top, native.right};
}

// The native setters take the eye as an integer, and the number they get is that of the display
// type, not of LayerSide.
std::int32_t Eye(LayerSide side) { return static_cast<std::int32_t>(ToDisplayType(side)); }

}  // namespace

// The handle is copied once, so the rendering module must already have it; a later change there is
// not seen here.
NativeSwapchain::NativeSwapchain(const NativeRenderring& native) : m_RenderHandler(native.RenderingHandle()) {}

std::uint64_t NativeSwapchain::CreateSwapChain() {
    std::uint64_t handle = 0;
    ::ZVSwapchainCreate(m_RenderHandler, &handle);
    return handle;
}

void NativeSwapchain::DestroySwapChain(std::uint64_t swapchain) { ::ZVSwapchainDestroy(m_RenderHandler, swapchain); }

// The caller owns the returned handle and gives it back through DestroyBufferSpec.
std::uint64_t NativeSwapchain::CreateBufferSpec(const BufferSpec& spec) {
    std::uint64_t handle = 0;
    ::ZVBufferSpecCreate(m_RenderHandler, &handle);
    ::ZVBufferSpecSetSize(m_RenderHandler, handle, ZVResolution{spec.size.width, spec.size.height});
    ::ZVBufferSpecSetColorFormat(m_RenderHandler, handle, static_cast<std::int32_t>(spec.colorFormat));
    ::ZVBufferSpecSetDepthStencilFormat(m_RenderHandler, handle, static_cast<std::int32_t>(spec.depthFormat));
    ::ZVBufferSpecSetSamples(m_RenderHandler, handle, spec.samples);
    ::ZVBufferSpecSetExternalSurface(m_RenderHandler, handle, spec.useExternalSurface ? 1 : 0);
    ::ZVBufferSpecSetExternalSurfaceFlag(m_RenderHandler, handle, spec.surfaceFlag);
    return handle;
}

void NativeSwapchain::DestroyBufferSpec(std::uint64_t spec) { ::ZVBufferSpecDestroy(m_RenderHandler, spec); }

std::int32_t NativeSwapchain::CreateLayer(std::uint64_t swapchain, std::uint64_t spec, std::int32_t bufferCount) {
    // Starts at -1, the same value OverlayBase holds for a layer without an id.
    std::int32_t layerId = -1;
    ::ZVSwapchainCreateLayer(m_RenderHandler, swapchain, spec, bufferCount, &layerId);
    return layerId;
}

void NativeSwapchain::DestroyLayer(std::uint64_t swapchain, std::int32_t layerId) {
    ::ZVSwapchainDestroyLayer(m_RenderHandler, swapchain, layerId);
}

std::int32_t NativeSwapchain::GetRecommandBufferCount(std::uint64_t swapchain, std::int32_t flags) {
    std::int32_t count = 0;
    ::ZVSwapchainGetRecommandBufferCount(m_RenderHandler, swapchain, flags, &count);
    return count;
}

std::vector<std::int32_t> NativeSwapchain::GetLayerIds(std::uint64_t swapchain) {
    std::int32_t count = 0;
    ::ZVSwapchainGetLayerCount(m_RenderHandler, swapchain, &count);
    // A negative count is taken as 0, because converting -1 straight to size_t would ask for an
    // enormous vector.
    std::vector<std::int32_t> ids(static_cast<std::size_t>(count < 0 ? 0 : count));
    ::ZVSwapchainGetLayerIds(m_RenderHandler, swapchain, static_cast<std::int32_t>(ids.size()), ids.data());
    return ids;
}

void NativeSwapchain::SetLayerBuffer(std::uint64_t swapchain, std::int32_t layerId,
                                     const std::vector<std::uint64_t>& buffers) {
    m_Pointers.clear();
    // Buffers travel as 64-bit integers in this class; going through uintptr_t converts them to
    // the platform's pointer width. Their order in the vector is the order the native side sees.
    for (std::uint64_t buffer : buffers) m_Pointers.push_back(reinterpret_cast<void*>(static_cast<std::uintptr_t>(buffer)));
    ::ZVSwapchainSetColorBuffers(m_RenderHandler, swapchain, layerId, m_Pointers.data(),
                                 static_cast<std::int32_t>(m_Pointers.size()));
}

std::uint64_t NativeSwapchain::GetSurface(std::uint64_t swapchain, std::int32_t layerId) {
    // Stays null, and so returns as 0, when the native call supplies no surface.
    void* surface = nullptr;
    ::ZVSwapchainGetExternalSurface(m_RenderHandler, swapchain, layerId, &surface);
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(surface));
}

std::uint64_t NativeSwapchain::CreateBufferViewportList() {
    std::uint64_t handle = 0;
    ::ZVBufferViewportListCreate(m_RenderHandler, &handle);
    return handle;
}

std::int32_t NativeSwapchain::GetBufferViewportListSize(std::uint64_t list) {
    std::int32_t count = 0;
    ::ZVBufferViewportListGetCount(m_RenderHandler, list, &count);
    return count;
}

void NativeSwapchain::DestroyBufferViewportList(std::uint64_t list) { ::ZVBufferViewportListDestroy(m_RenderHandler, list); }

std::uint64_t NativeSwapchain::CreateBufferViewport(std::int32_t layerId, ZVReprojectionType reprojection,
                                                    const engine::Rect& sourceUV, const engine::Matrix4x4& transform,
                                                    LayerSide targetEye) {
    std::uint64_t handle = 0;
    if (::ZVBufferViewportCreate(m_RenderHandler, &handle) == ZV_SUCCESS)
        UpdateBufferViewportData(handle, layerId, reprojection, sourceUV, transform, targetEye);
    return handle;
}

std::uint64_t NativeSwapchain::CreateSourceFovBufferViewport(std::int32_t layerId, ZVReprojectionType reprojection,
                                                             const engine::Rect& sourceUV, LayerSide targetEye,
                                                             const NativeFov4f& fov) {
    std::uint64_t handle = 0;
    if (::ZVBufferViewportCreate(m_RenderHandler, &handle) == ZV_SUCCESS)
        UpdateSourceFovBufferViewport(handle, layerId, reprojection, sourceUV, targetEye, fov);
    return handle;
}

// Serves new viewports and existing ones alike. It rewrites the whole set of properties, so a
// caller changing one value must pass the current values of the others too.
void NativeSwapchain::UpdateBufferViewportData(std::uint64_t viewport, std::int32_t layerId,
                                               ZVReprojectionType reprojection, const engine::Rect& sourceUV,
                                               const engine::Matrix4x4& transform, LayerSide targetEye) {
    if (viewport == 0) return;
    const ZVRectf uv = ToApi(sourceUV);
    const ZVMat4f matrix = ToApi(NativeMat4f(transform));
    ::ZVBufferViewportSetSourceLayer(m_RenderHandler, viewport, layerId);
    ::ZVBufferViewportSetReprojection(m_RenderHandler, viewport, static_cast<std::int32_t>(reprojection));
    ::ZVBufferViewportSetSourceUV(m_RenderHandler, viewport, &uv);
    ::ZVBufferViewportSetTransform(m_RenderHandler, viewport, &matrix);
    ::ZVBufferViewportSetTargetEye(m_RenderHandler, viewport, Eye(targetEye));
}

// The counterpart for layers described by a field of view: it sends the source tangents and leaves
// the viewport's transform untouched.
void NativeSwapchain::UpdateSourceFovBufferViewport(std::uint64_t viewport, std::int32_t layerId,
                                                    ZVReprojectionType reprojection, const engine::Rect& sourceUV,
                                                    LayerSide targetEye, const NativeFov4f& fov) {
    if (viewport == 0) return;
    const ZVRectf uv = ToApi(sourceUV);
    const ZVFov4f nativeFov = ToApi(fov);
    ::ZVBufferViewportSetSourceLayer(m_RenderHandler, viewport, layerId);
    ::ZVBufferViewportSetReprojection(m_RenderHandler, viewport, static_cast<std::int32_t>(reprojection));
    ::ZVBufferViewportSetSourceUV(m_RenderHandler, viewport, &uv);
    ::ZVBufferViewportSetTargetEye(m_RenderHandler, viewport, Eye(targetEye));
    ::ZVBufferViewportSetSourceFov(m_RenderHandler, viewport, &nativeFov);
}

void NativeSwapchain::SetBufferViewPort(std::uint64_t list, std::int32_t index, std::uint64_t viewport) {
    // A viewport that was never created leaves the list entry at this index as it was.
    if (viewport == 0) return;
    ::ZVBufferViewportListSetBufferviewport(m_RenderHandler, list, index, viewport);
}

void NativeSwapchain::DestroyBufferViewport(std::uint64_t viewport) {
    if (viewport == 0) return;
    ::ZVBufferViewportDestroy(m_RenderHandler, viewport);
}

void NativeSwapchain::AcquireCameraFrame(std::uint64_t swapchain, std::uint64_t& frameHandle,
                                         const std::vector<std::int32_t>& layerIds, std::vector<std::uint64_t>& buffers) {
    ::ZVSwapchainAcquireFrame(m_RenderHandler, swapchain, &frameHandle);
    // Reallocated only on a length mismatch, so a caller that keeps its vector between frames
    // reuses it. Three ids and an empty vector give three entries, buffers[i] belonging to
    // layerIds[i].
    if (buffers.size() != layerIds.size()) buffers.assign(layerIds.size(), 0);
    // Reset on each call so that a slot the native side leaves unwritten comes out as 0, not as a
    // pointer left from an earlier frame or from SetLayerBuffer.
    m_Pointers.assign(layerIds.size(), nullptr);
    ::ZVFrameAcquireColorBuffers(m_RenderHandler, frameHandle, layerIds.data(), static_cast<std::int32_t>(layerIds.size()),
                                 m_Pointers.data());
    for (std::size_t i = 0; i < layerIds.size(); ++i)
        buffers[i] = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(m_Pointers[i]));
}

void NativeSwapchain::Submit(std::uint64_t frame, std::uint64_t list) {
    // With a real frame, the list has to be attached before the submit, since it tells the
    // compositor which viewports the frame shows.
    if (frame == 0) return;
    ::ZVFrameSetBufferViewportList(m_RenderHandler, frame, list);
    ::ZVFrameSubmit(m_RenderHandler, frame);
}

// Addresses the layer through its swapchain, not through a frame handle, so it needs no acquired
// frame.
void NativeSwapchain::UpdateExternalSurface(std::uint64_t swapchain, std::int32_t layerId, const NativeMat4f& transform,
                                            std::int64_t timestamp, std::int32_t index) {
    const ZVMat4f matrix = ToApi(transform);
    ::ZVSwapchainUpdateExternalSurface(m_RenderHandler, swapchain, layerId, &matrix, timestamp, index);
}

}  // namespace dirudu
