#pragma once

#include <cstdint>
#include <string>

namespace dirudu {

enum class ZVCameraModel : std::int32_t { ZV_CAMERA_MODEL_RADIAL = 1, ZV_CAMERA_MODEL_FISHEYE = 2 };

// The member name; the number for another value.
std::string ToString(ZVCameraModel model);

// A camera's lens distortion: its model and seven parameters, passed through uninterpreted.
struct ZVDistortionParams {
    ZVCameraModel cameraModel{};
    float distortParams1 = 0.0f;
    float distortParams2 = 0.0f;
    float distortParams3 = 0.0f;
    float distortParams4 = 0.0f;
    float distortParams5 = 0.0f;
    float distortParams6 = 0.0f;
    float distortParams7 = 0.0f;

    // "cameraModel:{0} distortParams1:{1} … distortParams7:{7}", the model by name.
    std::string ToString() const;
};

static_assert(sizeof(ZVDistortionParams) == 32);

}  // namespace dirudu
