#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsGeometry.h"

namespace engine {

class Mesh;

// The triangles of a mesh, placed by the transform. Until a mesh is assigned, the collider uses
// the mesh of a MeshFilter on its object. A concave collider is one-sided for rays (back faces
// are hit only with Physics::queriesHitBackfaces); a convex one is a closed surface that rays
// hit from either side. Rigid bodies collide with mesh colliders as static geometry; two mesh
// colliders do not collide with each other.
class MeshCollider : public Collider {
public:
    MeshCollider() : Collider(Shape::Mesh) {}

    Ref<Mesh> sharedMesh() const;
    void SetSharedMesh(const Ref<Mesh>& mesh);
    bool convex() const { return m_Convex; }
    void SetConvex(bool value) { m_Convex = value; }

    // Engine internals: the triangles in world space (cached while mesh and pose are unchanged).
    const std::vector<physics_detail::Triangle>& WorldTriangles() const;
    Bounds WorldBounds() const override;
    bool RaycastWorld(const Vector3& origin, const Vector3& direction, float maxDistance, bool hitBackfaces,
                      RaycastHit& hit) const override;

private:
    Ref<Mesh> m_Mesh;
    bool m_Assigned = false;
    bool m_Convex = false;

    mutable std::vector<physics_detail::Triangle> m_Triangles;
    mutable Bounds m_Bounds;
    mutable Matrix4x4 m_CachedMatrix;
    mutable int m_CachedMeshId = 0;
    mutable std::uint64_t m_CachedVersion = 0;
};

}  // namespace engine
