#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "sdk/core/math/NativeFov4f.h"
#include "sdk/core/math/NativeMat4f.h"
#include "sdk/extensions/compositor/BufferSpec.h"
#include "sdk/extensions/compositor/SwapchainEnums.h"

namespace dirudu {

class NativeRenderring;

// The compositor's native calls: each operation is one native sequence on the rendering module's
// handle. Results are ignored: a failed create leaves the handle 0 (a layer id -1), and viewport
// updates, list insertion and viewport destruction skip handle 0, as a submit skips frame 0. Not
// locked: it runs on whichever thread calls it.
class NativeSwapchain {
public:
    explicit NativeSwapchain(const NativeRenderring& native);
    explicit NativeSwapchain(std::uint64_t renderingHandle) : m_RenderHandler(renderingHandle) {}

    std::uint64_t RenderHandler() const { return m_RenderHandler; }

    std::uint64_t CreateSwapChain();
    void DestroySwapChain(std::uint64_t swapchain);

    // Size, colour format, depth/stencil format, samples, external surface and its flags, in this
    // order; the buffer count is given to the layer instead.
    std::uint64_t CreateBufferSpec(const BufferSpec& spec);
    void DestroyBufferSpec(std::uint64_t spec);

    std::int32_t CreateLayer(std::uint64_t swapchain, std::uint64_t spec, std::int32_t bufferCount);
    void DestroyLayer(std::uint64_t swapchain, std::int32_t layerId);
    std::int32_t GetRecommandBufferCount(std::uint64_t swapchain, std::int32_t flags);
    std::vector<std::int32_t> GetLayerIds(std::uint64_t swapchain);
    void SetLayerBuffer(std::uint64_t swapchain, std::int32_t layerId, const std::vector<std::uint64_t>& buffers);
    std::uint64_t GetSurface(std::uint64_t swapchain, std::int32_t layerId);

    std::uint64_t CreateBufferViewportList();
    std::int32_t GetBufferViewportListSize(std::uint64_t list);
    void DestroyBufferViewportList(std::uint64_t list);

    // The data is written only when the create succeeded.
    std::uint64_t CreateBufferViewport(std::int32_t layerId, ZVReprojectionType reprojection, const engine::Rect& sourceUV,
                                       const engine::Matrix4x4& transform, LayerSide targetEye);
    std::uint64_t CreateSourceFovBufferViewport(std::int32_t layerId, ZVReprojectionType reprojection,
                                                const engine::Rect& sourceUV, LayerSide targetEye,
                                                const NativeFov4f& fov);
    // Source layer, reprojection, source UV, transform, target eye.
    void UpdateBufferViewportData(std::uint64_t viewport, std::int32_t layerId, ZVReprojectionType reprojection,
                                  const engine::Rect& sourceUV, const engine::Matrix4x4& transform, LayerSide targetEye);
    // Source layer, reprojection, source UV, target eye, source field of view.
    void UpdateSourceFovBufferViewport(std::uint64_t viewport, std::int32_t layerId, ZVReprojectionType reprojection,
                                       const engine::Rect& sourceUV, LayerSide targetEye, const NativeFov4f& fov);
    void SetBufferViewPort(std::uint64_t list, std::int32_t index, std::uint64_t viewport);
    void DestroyBufferViewport(std::uint64_t viewport);
    void DestroyBufferViewPort(std::uint64_t viewport) { DestroyBufferViewport(viewport); }

    // A frame, then the next buffer of each listed layer into buffers (replaced by an array of the
    // ids' length when its length differs).
    void AcquireCameraFrame(std::uint64_t swapchain, std::uint64_t& frameHandle, const std::vector<std::int32_t>& layerIds,
                            std::vector<std::uint64_t>& buffers);
    // The list on the frame, then the frame submitted; nothing for frame 0.
    void Submit(std::uint64_t frame, std::uint64_t list);
    void UpdateExternalSurface(std::uint64_t swapchain, std::int32_t layerId, const NativeMat4f& transform,
                               std::int64_t timestamp, std::int32_t index);

private:
    std::uint64_t m_RenderHandler = 0;
    // The array handed to the native side, kept for its capacity.
    std::vector<void*> m_Pointers;
};

}  // namespace dirudu
