/*
 * Turns a mesh into world-space triangles and answers bounds and ray queries from them.
 * WorldTriangles is the single place that refreshes the cached triangles and box, so both queries
 * call it before reading m_Bounds. Being lazy, the cache is rewritten from const methods, which
 * also changes the contents behind a reference returned earlier.
 */
#include "engine/physics/MeshCollider.h"

#include <cstring>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Ref<Mesh> MeshCollider::sharedMesh() const {
    // Assigning a null mesh still counts as assigned: it leaves the collider without triangles and
    // does not fall back to the filter.
    if (m_Assigned) return m_Mesh;
    const SceneObject* obj = sceneObjectPtr();
    Ref<MeshFilter> filter = obj ? obj->GetComponent<MeshFilter>() : Ref<MeshFilter>();
    return filter ? filter->sharedMesh() : Ref<Mesh>();
}

void MeshCollider::SetSharedMesh(const Ref<Mesh>& mesh) {
    m_Mesh = mesh;
    m_Assigned = true;
    // Zero marks the cache as empty, so the next query rebuilds it.
    m_CachedMeshId = 0;
}

const std::vector<physics_detail::Triangle>& MeshCollider::WorldTriangles() const {
    Ref<Mesh> mesh = sharedMesh();
    if (!mesh) {
        m_Triangles.clear();
        m_Bounds = Bounds();
        m_CachedMeshId = 0;
        return m_Triangles;
    }
    const Matrix4x4& m = sceneObjectPtr()->transformPtr()->localToWorldMatrix();
    // Reuse needs the same mesh, the same mesh version and a bitwise equal matrix, so even a tiny
    // move rebuilds the triangles.
    if (m_CachedMeshId == mesh.instanceID() && m_CachedVersion == mesh->version() &&
        std::memcmp(&m_CachedMatrix, &m, sizeof(Matrix4x4)) == 0) {
        return m_Triangles;
    }
    const std::vector<Vector3>& local = mesh->vertices();
    std::vector<Vector3> world(local.size());
    for (std::size_t i = 0; i < local.size(); ++i) world[i] = m.MultiplyPoint3x4(local[i]);
    const std::vector<int> indices = mesh->triangles();
    m_Triangles.clear();
    m_Triangles.reserve(indices.size() / 3);
    // The box grows only from vertices of accepted triangles; the first one seeds it, so the
    // origin is not included by accident.
    bool first = true;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const int n = static_cast<int>(world.size());
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        m_Triangles.push_back({world[a], world[b], world[c]});
        for (int v : {a, b, c}) {
            if (first) {
                m_Bounds = Bounds(world[v], Vector3::zero);
                first = false;
            } else {
                m_Bounds.Encapsulate(world[v]);
            }
        }
    }
    if (first) m_Bounds = Bounds();
    m_CachedMatrix = m;
    m_CachedMeshId = mesh.instanceID();
    m_CachedVersion = mesh->version();
    return m_Triangles;
}

Bounds MeshCollider::WorldBounds() const {
    WorldTriangles();
    return m_Bounds;
}

bool MeshCollider::RaycastWorld(const Vector3& origin, const Vector3& direction, float maxDistance,
                                bool hitBackfaces, RaycastHit& hit) const {
    const auto& triangles = WorldTriangles();
    if (triangles.empty()) return false;
    float entry = 0.0f;
    Bounds padded = m_Bounds;
    // A flat mesh has a box with no thickness along one axis; the padding gives the ray test
    // something to enter.
    padded.Expand(1e-4f);
    if (!padded.IntersectRay(Ray(origin, direction), entry) || entry > maxDistance) return false;
    const bool twoSided = m_Convex || hitBackfaces;
    // Shrinks with every hit, so later triangles must be nearer. With a limit of 10 and a hit at
    // 6, the rest are tested only up to 6, and the nearest remains at the end.
    float best = maxDistance;
    bool found = false;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        physics_detail::RayHit h;
        if (physics_detail::RayTriangle(origin, direction, best, triangles[i], twoSided, h)) {
            best = h.distance;
            hit.distance = h.distance;
            hit.normal = h.normal;
            hit.triangleIndex = static_cast<int>(i);
            found = true;
        }
    }
    return found;
}

}  // namespace engine
