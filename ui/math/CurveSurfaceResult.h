#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace dirudu {

// A plane bent into a circular arc, as built by MeshUtility::CreateCurveSurface.
struct CurveSurfaceResult {
    bool isValid = false;
    engine::Ref<engine::Mesh> mesh;
    bool isVertical = false;  // the arc bends along the vertical direction
    float width = 0.0f;       // chord of the arc
    float height = 0.0f;      // straight extent
    int planesSeg = 0;        // segments along the arc
    float threshold = 0.0f;   // arc angle in radians
    float radius = 0.0f;
    float diff = 0.0f;        // distance from the circle's centre to the chord
};

}  // namespace dirudu
