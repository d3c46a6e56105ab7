/*
 * Squeezes a mesh's texture coordinates into an atlas region and stores them back on the same
 * mesh.
 */
#include "foundation/textures/Texture2DPart.h"

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace dirudu {

// A second call maps the already mapped coordinates again: with x 0.5 and width 0.25, u goes from
// 1 to 0.75 and then to 0.6875.
void Texture2DPart::ApplyUVRectTo(const engine::Ref<engine::MeshFilter>& meshFilter) const {
    if (!meshFilter) return;
    engine::Ref<engine::Mesh> mesh = meshFilter->mesh();
    if (!mesh) return;
    std::vector<engine::Vector2> uv = mesh->uv();
    for (engine::Vector2& coordinate : uv)
        coordinate = engine::Vector2(coordinate.x * rect.width + rect.x, coordinate.y * rect.height + rect.y);
    mesh->SetUV(std::move(uv));
}

}  // namespace dirudu
