/*
 * Stores a given or self-built triangle mesh and tests raycasts against its triangles.
 * UpdateGeometry rebuilds m_Mesh through OnPopulateMesh, and the raycast reads that last built
 * mesh, so a mesh passed to SetMesh is hit only after the next rebuild.
 */
#include "engine/ui/MeshGraphic.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

float Cross(const Vector2& o, const Vector2& a, const Vector2& b)
{
    // Positive when b lies to the left of the line from o to a, negative to the right, zero on it.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Either winding counts; a point on an edge is inside.
bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c)
{
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

} // namespace

void MeshGraphic::SetMesh(UIMesh mesh)
{
    m_Given = std::move(mesh);
    SetVerticesDirty();
}

// Copies, so the given mesh is still there for later rebuilds.
void MeshGraphic::OnPopulateMesh(UIMesh& mesh) { mesh = m_Given; }

void MeshGraphic::UpdateGeometry()
{
    // An override that appends starts from an empty mesh.
    m_Mesh.Clear();
    OnPopulateMesh(m_Mesh);
}

bool MeshGraphic::IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera)
{
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera, local))
        return false;
    const std::vector<UIVertex>& v = m_Mesh.vertices;
    const std::vector<int>& t = m_Mesh.triangles;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const auto at = [&](int index) {
            const Vector3& p = v[static_cast<std::size_t>(index)].position;
            return Vector2(p.x, p.y);
        };
        // Triangles with an index outside the vertex list are skipped.
        if (t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0) continue;
        const std::size_t most = static_cast<std::size_t>(std::max({t[i], t[i + 1], t[i + 2]}));
        if (most >= v.size()) continue;
        if (InTriangle(local, at(t[i]), at(t[i + 1]), at(t[i + 2]))) return true;
    }
    return false;
}

} // namespace engine
