/*
 * The step is per frame, not per second: 60 frames a second give a full turn in six seconds.
 */
#include "devtools/sdk_samples/tracking/AutoRotate.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace dirudu {

void AutoRotate::Update() { transform()->Rotate(engine::Vector3::up, 1.0f); }

}  // namespace dirudu
