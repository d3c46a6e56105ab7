/*
 * Turns meshes and freshly appended dynamic geometry into items of the shared draw list, filling
 * in the keys by which RenderSystem later sorts them. Both ways of adding take numbers from one
 * sequence counter, so transparent items that tie on every other key keep the order they were
 * added in.
 */
#include "engine/render/RenderContext.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

void RenderContext::AddMesh(const Mesh* mesh, int subMesh, const Material* material, const Matrix4x4& model,
                            const ShaderProperties* block, int sortingLayer, int sortingOrder)
{
    if (!mesh || !material || subMesh < 0 || subMesh >= mesh->subMeshCount()) return;
    if (mesh->GetTriangles(subMesh).empty()) return;
    DrawItem& item = m_List.items.emplace_back();
    item.mesh = mesh;
    item.subMesh = subMesh;
    item.material = material;
    item.block = block;
    item.model = model;
    item.queue = material->renderQueue();
    item.distance = DepthOf(model.MultiplyPoint3x4(mesh->bounds().center));
    item.sortingLayer = sortingLayer;
    item.sortingOrder = sortingOrder;
    item.sequence = m_Sequence++;
}

DrawItem& RenderContext::AddDynamic(uint32_t firstIndex, const Material* material, const Matrix4x4& model,
                                    const ShaderProperties* block, float distance, int sortingLayer,
                                    int sortingOrder)
{
    DrawItem& item = m_List.items.emplace_back();
    item.material = material;
    item.block = block;
    item.model = model;
    item.firstIndex = firstIndex;
    // The range runs to the end of the index list, so append all indices first: firstIndex 12 with
    // 18 indices present gives a count of 6.
    item.indexCount = static_cast<uint32_t>(m_List.indices.size()) - firstIndex;
    item.queue = material ? material->renderQueue() : 3000;
    item.distance = distance;
    item.sortingLayer = sortingLayer;
    item.sortingOrder = sortingOrder;
    item.sequence = m_Sequence++;
    // The reference holds only until the next item is added, since the vector may reallocate.
    return item;
}

} // namespace engine
