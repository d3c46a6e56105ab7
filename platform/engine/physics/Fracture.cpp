/*
 * Splits a mesh into separate falling objects by sorting whole triangles into grid cells; no
 * triangle is cut, so fragment edges follow the existing ones. FractureObject first clears the
 * previous fragments, then finds a mesh, bins its triangles and builds one object per occupied
 * cell. The list it returns is the member that DeleteFragments empties, so a caller's reference
 * changes with the next call.
 */
#include "engine/physics/Fracture.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// Maps a coordinate to a cell along one axis. With min 0, size 4 and two cells, 3 gives 1.5 and so
// cell 1, while 4 gives 2 and is clamped to 1. A flat axis has size 0 and puts everything in cell
// 0.
int CellOf(float value, float min, float size) {
    if (size <= 0.0f) return 0;
    return std::clamp(static_cast<int>((value - min) / size * Fracture::kCells), 0, Fracture::kCells - 1);
}

}  // namespace

void Fracture::DeleteFragments() {
    // A fragment may already have been destroyed elsewhere, so each reference is tested first.
    for (const Ref<SceneObject>& fragment : m_Fragments)
        if (fragment) Object::Destroy(fragment);
    m_Fragments.clear();
}

const std::vector<Ref<SceneObject>>& Fracture::FractureObject() {
    DeleteFragments();
    Ref<MeshFilter> filter = sceneObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) filter = sceneObject()->GetComponentInChildren<MeshFilter>(true);
    if (!filter || !filter->sharedMesh()) return m_Fragments;
    const Ref<Mesh> mesh = filter->sharedMesh();
    const std::vector<Vector3>& vertices = mesh->vertices();
    const std::vector<int> triangles = mesh->triangles();
    if (triangles.size() < 3 || vertices.empty()) return m_Fragments;
    const Ref<MeshRenderer> renderer = filter->sceneObject()->GetComponent<MeshRenderer>();
    const Ref<Transform> source = filter->transform();

    // Starting from the first vertex keeps the origin out of the box when the mesh lies away from
    // it.
    Bounds bounds(vertices.front(), Vector3::zero);
    for (const Vector3& v : vertices) bounds.Encapsulate(v);
    const Vector3 min = bounds.Min();
    const Vector3 size = bounds.Size();

    constexpr int kCount = kCells * kCells * kCells;
    std::array<std::vector<int>, kCount> cells;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        const int count = static_cast<int>(vertices.size());
        // A triangle with an index outside the vertex list is dropped before anything is read
        // through it.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        const Vector3 centre = (vertices[a] + vertices[b] + vertices[c]) / 3.0f;
        // Flattens the three cell coordinates into one index: x 1, y 0, z 1 becomes 1 + 2 * (0 + 2
        // * 1) = 5.
        const int cell = CellOf(centre.x, min.x, size.x) + kCells * (CellOf(centre.y, min.y, size.y) +
                                                                     kCells * CellOf(centre.z, min.z, size.z));
        cells[cell].insert(cells[cell].end(), {a, b, c});
    }

    const std::vector<Vector3>& normals = mesh->normals();
    const std::vector<Vector2>& uv = mesh->uv();
    const std::vector<Color>& colors = mesh->colors();
    for (int cell = 0; cell < kCount; ++cell) {
        if (cells[cell].empty()) continue;
        // Each fragment takes only the vertices its triangles use.
        std::unordered_map<int, int> remap;
        std::vector<Vector3> partVertices, partNormals;
        std::vector<Vector2> partUv;
        std::vector<Color> partColors;
        std::vector<int> partTriangles;
        for (int index : cells[cell]) {
            // Gives each source vertex a slot the first time it is met and reuses it after that.
            // Triangles 7, 8, 9 and 9, 8, 10 become 0, 1, 2 and 2, 1, 3, with four vertices
            // copied.
            auto [it, added] = remap.emplace(index, static_cast<int>(partVertices.size()));
            if (added) {
                partVertices.push_back(vertices[index]);
                // Optional attributes are copied only when there is one per vertex, which keeps
                // them aligned with the new slots and the lookup in range.
                if (normals.size() == vertices.size()) partNormals.push_back(normals[index]);
                if (uv.size() == vertices.size()) partUv.push_back(uv[index]);
                if (colors.size() == vertices.size()) partColors.push_back(colors[index]);
            }
            partTriangles.push_back(it->second);
        }
        Ref<Mesh> part = Object::New<Mesh>();
        part->SetVertices(std::move(partVertices));
        if (!partNormals.empty()) part->SetNormals(std::move(partNormals));
        if (!partUv.empty()) part->SetUV(std::move(partUv));
        if (!partColors.empty()) part->SetColors(std::move(partColors));
        part->SetTriangles(std::move(partTriangles));
        part->RecalculateBounds();

        // In the room, not under the broken object's parents, which may be hidden with it.
        Ref<SceneObject> fragment = SceneObject::Create("Fragment");
        // The vertices were copied in the source's local space, so the fragment needs the source's
        // world pose and scale to appear in the same place.
        fragment->transform()->SetPositionAndRotation(source->position(), source->rotation());
        fragment->transform()->SetLocalScale(source->lossyScale());
        fragment->AddComponent<MeshFilter>()->SetSharedMesh(part);
        Ref<MeshRenderer> drawn = fragment->AddComponent<MeshRenderer>();
        if (renderer) drawn->SetSharedMaterials(renderer->sharedMaterials());
        fragment->AddComponent<Rigidbody>()->SetUseGravity(true);
        m_Fragments.push_back(fragment);
    }
    sceneObject()->SetActive(false);
    return m_Fragments;
}

}  // namespace engine
