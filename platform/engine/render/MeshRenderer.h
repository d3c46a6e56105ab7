#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the object's MeshFilter: sub-mesh i with material i (the last material
// for sub-meshes beyond the list).
class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    // When every material's shader places the mesh's vertices as they stand.
    bool boundsHoldDraws() const override;
    void CollectDraws(RenderContext& context) override;
};

} // namespace engine
