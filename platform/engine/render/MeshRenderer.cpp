/*
 * Turns the MeshFilter's mesh and the renderer's materials into draws, one for each sub-mesh. The
 * filter is looked up at each call, so a swapped mesh is picked up without notice. Without a mesh,
 * bounds() falls back to the base class and CollectDraws adds nothing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Bounds Transformed(const Bounds& local, const Matrix4x4& m)
{
    Vector3 c = m.MultiplyPoint3x4(local.center);
    Vector3 e = local.extents;
    // Absolute values make each axis add its full reach, giving a box that encloses the rotated
    // one. Extents (2,1,1) turned 90 degrees about z become (1,2,1); signed entries could cancel
    // out or go negative.
    Vector3 ext(std::abs(m.m00) * e.x + std::abs(m.m01) * e.y + std::abs(m.m02) * e.z,
                std::abs(m.m10) * e.x + std::abs(m.m11) * e.y + std::abs(m.m12) * e.z,
                std::abs(m.m20) * e.x + std::abs(m.m21) * e.y + std::abs(m.m22) * e.z);
    Bounds out;
    out.center = c;
    out.extents = ext;
    return out;
}
} // namespace

Bounds MeshRenderer::bounds() const
{
    Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    Ref<Mesh> mesh = filter ? filter->sharedMesh() : Ref<Mesh>();
    if (!mesh) return Renderer::bounds();
    return Transformed(mesh->bounds(), transform()->localToWorldMatrix());
}

bool MeshRenderer::boundsHoldDraws() const
{
    // Without this test an empty list would pass the loop and return true.
    if (sharedMaterials().empty()) return false;
    for (const Ref<Material>& material : sharedMaterials())
        if (!material || !material->shader() || !material->shader()->placesMeshVertices()) return false;
    return true;
}

void MeshRenderer::CollectDraws(RenderContext& context)
{
    Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    Mesh* mesh = filter ? filter->sharedMesh().Get() : nullptr;
    if (!mesh || sharedMaterials().empty()) return;
    const Matrix4x4& model = transform()->localToWorldMatrix();
    const ShaderProperties* block = HasPropertyBlock() ? &propertyBlock()->properties() : nullptr;
    const auto& materials = sharedMaterials();
    for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
        // Clamps to the last material: with 2 materials, sub-mesh 3 uses material 1. The
        // empty-list return above matters here, since size() - 1 would wrap round at zero.
        const Material* material = materials[std::min<size_t>(static_cast<size_t>(sub), materials.size() - 1)].Get();
        context.AddMesh(mesh, sub, material, model, block, sortingLayerValue(), sortingOrder());
    }
}

} // namespace engine
