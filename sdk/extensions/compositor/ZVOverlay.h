#pragma once

#include <array>
#include <cstdint>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/math/NativeMat4f.h"
#include "sdk/extensions/compositor/OverlayBase.h"

namespace dirudu {

class ZVOverlayMeshGenerator;

enum class OverlayShape { Quad = 0 };

// A free compositor layer: a texture, a texture redrawn every frame (dynamic) or an Android surface
// that another producer draws into (external surface); placed in the world, fixed to the head
// (screen space) or shown as a full eye image (3D layer). A mask mesh on a child object stands
// where the layer is shown. The fields up to previewInEditor are set before the layer registers.
class ZVOverlay : public OverlayBase {
public:
    using ExternalSurfaceObjectCreated = ZVEvent<>;
    using BufferedSurfaceObjectChangeded = ZVEvent<engine::Ref<engine::RenderTexture>>;

    bool isExternalSurface = false;
    int externalSurfaceWidth = 0;
    int externalSurfaceHeight = 0;
    bool isDynamic = false;
    bool isProtectedContent = false;
    engine::Ref<engine::Texture> texture;
    LayerSide layerSide = LayerSide::Both;
    bool isScreenSpace = false;
    bool is3DLayer = false;
    bool previewInEditor = false;
    // texture came through MainTexture and is forgotten when the layer goes.
    bool userTextureMask = false;
    // Once per registration of an external-surface layer, after its native layer exists.
    ExternalSurfaceObjectCreated externalSurfaceObjectCreated;
    // Every frame of a dynamic layer, with the buffer to draw into.
    BufferedSurfaceObjectChangeded onBufferChanged;
    OverlayShape overlayShape = OverlayShape::Quad;
    // The shown part of the texture for the left and the right eye.
    std::array<engine::Rect, 2> sourceUVRect{engine::Rect(0, 0, 1, 1), engine::Rect(0, 0, 1, 1)};

    engine::Ref<engine::Texture> MainTexture() const { return texture; }
    // A different texture marks the layer dirty.
    void SetMainTexture(const engine::Ref<engine::Texture>& value);
    // The viewports are made again on the next frame from the current side, kind and UV rects.
    void Apply() { SetDirty(true); }
    // The layer's surface for an external-surface layer; 0 otherwise or before the swapchain.
    std::uint64_t GetSurfaceId();
    void UpdateExternalSurface(const NativeMat4f& pose, std::int64_t timestamp, std::int32_t index);
    // The layer's pose; with screenSpace it is held relative to the head.
    void UpdateTransform(const engine::Matrix4x4& origin, bool screenSpace);

    engine::Ref<engine::Texture> GetTexturePtr() const override { return texture; }
    void Destroy() override;
    void Initialize() override;
    void CreateOverlayTextures() override;
    void ReleaseOverlayTextures() override;
    void CreateViewport() override;
    void UpdateViewPort() override;
    void DestroyViewPort() override;
    void SwapBuffers(std::uint64_t bufferPointer) override;

    // Where a flat layer stands in the eye camera of a side.
    engine::Matrix4x4 CalculateCoords(LayerSide side) const;
    engine::Ref<ZVOverlayMeshGenerator> MeshGenerator() const { return m_MeshGenerator; }

    void Start() override;
    void OnDestroy() override;

private:
    void ApplyMeshAndMat();
    void CreateWorldToDisplayMatrix();
    void ClearMask();
    ViewPort MakeViewport(LayerSide side, const engine::Rect& uv, ZVReprojectionType reprojection) const;

    engine::Ref<ZVOverlayMeshGenerator> m_MeshGenerator;
    engine::Matrix4x4 m_WorldToLeftDisplayMatrix = engine::Matrix4x4::identity;
    engine::Matrix4x4 m_WorldToRightDisplayMatrix = engine::Matrix4x4::identity;
    engine::Matrix4x4 m_OriginPose = engine::Matrix4x4::identity;
};

}  // namespace dirudu
