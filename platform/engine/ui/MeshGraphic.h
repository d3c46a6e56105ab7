#pragma once

#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

// One vertex of a canvas graphic's own mesh, in the graphic's local space.
struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
};

// The triangles a mesh graphic draws: three indices into vertices per triangle.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> triangles;

    void Clear()
    {
        vertices.clear();
        triangles.clear();
    }
};

// A canvas graphic that draws a mesh of its own instead of its rectangle. The mesh is built
// again by OnPopulateMesh whenever the graphic's vertices are dirty; it is clipped and culled
// like the other graphics, and a raycast hits it only on one of its triangles.
class MeshGraphic : public MaskableGraphic, public ICanvasRaycastFilter {
public:
    // The mesh as last built.
    const UIMesh& mesh() const { return m_Mesh; }
    // A fixed mesh for a graphic that does not build its own.
    void SetMesh(UIMesh mesh);

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera) override;

protected:
    // Fills the mesh to draw; by default the one given to SetMesh.
    virtual void OnPopulateMesh(UIMesh& mesh);
    void UpdateGeometry() override;

private:
    UIMesh m_Given;
    UIMesh m_Mesh;
};

} // namespace engine
