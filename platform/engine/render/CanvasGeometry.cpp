#include "engine/render/CanvasGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace engine {

float ScreenPixelsPerMetre(const Camera* camera, float depth) {
    if (camera == nullptr) return 0.0f;
    const float height = static_cast<float>(camera->pixelHeight());
    if (height <= 0.0f) return 0.0f;
    if (camera->orthographic())
        return camera->orthographicSize() > 0.0f ? height / (2.0f * camera->orthographicSize()) : 0.0f;
    if (depth <= 0.0f) return 0.0f;
    const float nearest = std::max(depth, camera->nearClipPlane());
    const float halfTan = std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    return halfTan > 0.0f ? height / (2.0f * nearest * halfTan) : 0.0f;
}

float PixelsPerUnitStep(float pixelsPerUnit) {
    if (!(pixelsPerUnit > 1.0f)) return 1.0f;
    // Steps of √2: 2^(k/2) for the smallest k that reaches the value.
    const float k = std::ceil(std::log2(pixelsPerUnit) * 2.0f - 1e-4f);
    return std::exp2(k * 0.5f);
}

}  // namespace engine
