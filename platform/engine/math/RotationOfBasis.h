#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// The rotation of the matrix whose orthonormal columns are these (its x, y and z axes),
// normalised.
Quaternion RotationOfBasis(const Vector3& c0, const Vector3& c1, const Vector3& c2);

} // namespace engine
