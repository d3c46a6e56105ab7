#pragma once

#include "engine/math/Ray.h"

namespace dirudu {

// A pointer's ray with how far along it a segment starts and how long it is.
struct PointerRay {
    engine::Ray ray;
    float distanceFromStart = 0.0f;
    float distance = 0.0f;
};

}  // namespace dirudu
