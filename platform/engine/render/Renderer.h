#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <vector>

namespace engine {

class Material;
class RenderContext;

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
enum class LightProbeUsage { Off = 0, BlendProbes = 1 };
enum class ReflectionProbeUsage { Off = 0, BlendProbes = 1 };
enum class MotionVectorGenerationMode { Camera = 0, Object = 1, ForceNoMotion = 2 };

// Base of everything the cameras draw. A renderer draws while it is enabled and its object is
// active in the hierarchy, for every camera whose culling mask holds the object's layer.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    bool isVisible() const;

    // The shared materials are used as they are; material() makes this renderer's own copy the
    // first time and keeps returning it.
    Ref<Material> sharedMaterial() const;
    void SetSharedMaterial(const Ref<Material>& material);
    const std::vector<Ref<Material>>& sharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);
    Ref<Material> material();
    void SetMaterial(const Ref<Material>& material) { SetSharedMaterial(material); }
    std::vector<Ref<Material>> materials();

    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    bool HasPropertyBlock() const { return m_Block && !m_Block->isEmpty(); }
    const MaterialPropertyBlock* propertyBlock() const { return m_Block.get(); }

    int sortingLayerID() const { return m_SortingLayer; }
    void SetSortingLayerID(int id) { m_SortingLayer = id; }
    // The layer's place in the sorting-layer order (what draw order compares).
    int sortingLayerValue() const;
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // Stored for the scene's settings; this renderer has no shadows, probes or motion vectors.
    ShadowCastingMode shadowCastingMode() const { return m_ShadowCasting; }
    void SetShadowCastingMode(ShadowCastingMode mode) { m_ShadowCasting = mode; }
    bool receiveShadows() const { return m_ReceiveShadows; }
    void SetReceiveShadows(bool receive) { m_ReceiveShadows = receive; }
    LightProbeUsage lightProbeUsage() const { return m_LightProbes; }
    void SetLightProbeUsage(LightProbeUsage usage) { m_LightProbes = usage; }
    ReflectionProbeUsage reflectionProbeUsage() const { return m_ReflectionProbes; }
    void SetReflectionProbeUsage(ReflectionProbeUsage usage) { m_ReflectionProbes = usage; }
    MotionVectorGenerationMode motionVectorGenerationMode() const { return m_MotionVectors; }
    void SetMotionVectorGenerationMode(MotionVectorGenerationMode mode) { m_MotionVectors = mode; }
    bool allowOcclusionWhenDynamic() const { return m_AllowOcclusion; }
    void SetAllowOcclusionWhenDynamic(bool allow) { m_AllowOcclusion = allow; }

    // World-space bounds of what it draws.
    virtual Bounds bounds() const;
    // Whether bounds() is sure to hold every vertex it draws, so a camera whose view the bounds
    // miss may pass over it (FrustumCulling); false unless a renderer knows.
    virtual bool boundsHoldDraws() const { return false; }
    // Adds this renderer's draws for the camera being rendered.
    virtual void CollectDraws(RenderContext& context) = 0;

    // Every live renderer, in creation order (the renderer walks it each frame).
    static const std::vector<Renderer*>& All();

private:
    bool m_Enabled = true;
    std::vector<Ref<Material>> m_Materials;
    std::vector<bool> m_OwnsInstance;
    std::unique_ptr<MaterialPropertyBlock> m_Block;
    int m_SortingLayer = 0;
    int m_SortingOrder = 0;
    ShadowCastingMode m_ShadowCasting = ShadowCastingMode::On;
    bool m_ReceiveShadows = true;
    LightProbeUsage m_LightProbes = LightProbeUsage::BlendProbes;
    ReflectionProbeUsage m_ReflectionProbes = ReflectionProbeUsage::BlendProbes;
    MotionVectorGenerationMode m_MotionVectors = MotionVectorGenerationMode::Object;
    bool m_AllowOcclusion = true;
};

} // namespace engine
