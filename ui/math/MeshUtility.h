#pragma once

#include "ui/math/CurveSurfaceResult.h"

namespace dirudu {

// Curved screens: a plane bent into a circular arc, and arc lengths as chords.
namespace MeshUtility {

// A planeWidth-wide chord bent over `threshold` radians in planesSeg segments (flat when the
// angle is 0), planeHeight straight; the arc's ends lie at z = 0 and its middle bulges to +z.
// False, with an invalid result, when planesSeg is below 1.
bool CreateCurveSurface(float planeWidth, float planeHeight, int planesSeg, float threshold, bool verticalCurve,
                        CurveSurfaceResult& result);

// The chord of an arc of length arcLength over `threshold` radians (wrapped into 0..2π first).
float CaculateChordLength(float arcLength, float threshold);

}  // namespace MeshUtility

}  // namespace dirudu
