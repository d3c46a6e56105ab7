#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "ui/math/CurveSurfaceResult.h"

namespace dirudu {

// Keeps a curved-screen mesh on its object, gives it a collider and maps hit points on it to
// normalised screen coordinates (the web view's curved screens).
class CurveMeshObject : public engine::Behaviour {
public:
    engine::Ref<engine::MeshFilter> meshFilter;
    bool verticalCurve = false;
    bool keepUpdate = true;  // rebuild every frame
    float threshold = 0.0f;  // arc angle, radians
    float planeWidth = 1.0f;
    float planeHeight = 1.0f;
    int planesSeg = 64;
    CurveSurfaceResult MeshData;

    // Builds a surface from the fields, keeps it in MeshData and gives its mesh to the filter.
    void UpdateMeshFilter();
    // A surface from the fields, not kept.
    CurveSurfaceResult CreateCurveSurface() const;
    // The object's mesh collider takes the filter's mesh (one is added when missing); it is
    // convex exactly when the surface is flat.
    void UpdateMeshCollider();
    // A world point on the surface as (0, 0) at its top-left corner to (1, 1) at its bottom-right.
    engine::Vector2 PointOnCurveMeshToScreenSpace(const engine::Vector3& touchPoint) const;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace dirudu
