/*
 * Builds a flat or curved screen mesh from the fields and turns points on it into normalised
 * screen coordinates. UpdateMeshFilter keeps the result in MeshData, and the point mapping reads
 * that result, not the fields, so a changed field affects it only after a rebuild. The collider is
 * not updated along with the mesh: UpdateMeshCollider has to be called separately.
 */
#include "ui/math/CurveMeshObject.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "ui/math/MeshUtility.h"

namespace dirudu {

using engine::Vector2;
using engine::Vector3;

void CurveMeshObject::Start() { UpdateMeshFilter(); }

void CurveMeshObject::Update() {
    if (keepUpdate) UpdateMeshFilter();
}

CurveSurfaceResult CurveMeshObject::CreateCurveSurface() const {
    CurveSurfaceResult result;
    MeshUtility::CreateCurveSurface(planeWidth, planeHeight, planesSeg, threshold, verticalCurve, result);
    return result;
}

void CurveMeshObject::UpdateMeshFilter() {
    MeshData = CreateCurveSurface();
    if (meshFilter) meshFilter->SetMesh(MeshData.mesh);
}

void CurveMeshObject::UpdateMeshCollider() {
    const engine::Ref<engine::Mesh> mesh = meshFilter ? meshFilter->mesh() : engine::Ref<engine::Mesh>();
    engine::Ref<engine::MeshCollider> collider = GetComponent<engine::MeshCollider>();
    if (collider) {
        // Emptied first, so that the next assignment is a change even when the collider already
        // held this mesh.
        collider->SetSharedMesh({});
        collider->SetSharedMesh(mesh);
    } else {
        collider = sceneObject()->AddComponent<engine::MeshCollider>();
        collider->SetSharedMesh(mesh);
    }
    collider->SetConvex(MeshData.threshold == 0.0f);
}

Vector2 CurveMeshObject::PointOnCurveMeshToScreenSpace(const Vector3& touchPoint) const {
    const Vector3 local = transform()->InverseTransformPoint(touchPoint);
    const float width = MeshData.width;
    const float height = MeshData.height;
    // A flat surface has no circle to measure angles on: it maps linearly.
    if (MeshData.threshold == 0.0f) {
        // In a vertical surface width runs along y and height along x, so the divisors swap. With
        // width 2, y = 1 gives 0.5 - 1 / 2 = 0, the top edge.
        if (MeshData.isVertical) return Vector2(local.x / height + 0.5f, 0.5f - local.y / width);
        return Vector2(local.x / width + 0.5f, 0.5f - local.y / height);
    }
    const float arcDegrees = MeshData.threshold * engine::Mathf::Rad2Deg;
    const float d = MeshData.diff;
    // The mesh's origin lies on the chord and the circle's centre at z = -diff, so adding d to
    // local.z below measures from the centre.
    const Vector3 centreLine(0.0f, 0.0f, d);
    if (MeshData.isVertical) {
        const float angle = Vector3::Angle(Vector3(0.0f, local.y, local.z + d), centreLine);
        const float sign = local.y < 0.0f ? -1.0f : 1.0f;
        return Vector2(local.x / height + 0.5f, 0.5f - angle * sign / arcDegrees);
    }
    const float angle = Vector3::Angle(Vector3(local.x, 0.0f, local.z + d), centreLine);
    // The angle carries no side, so the sign of x supplies it. On a 90 degree arc the right end
    // lies 45 degrees from the middle: 45 / 90 + 0.5 = 1.
    const float sign = local.x < 0.0f ? -1.0f : 1.0f;
    return Vector2(angle * sign / arcDegrees + 0.5f, 0.5f - local.y / height);
}

}  // namespace dirudu
