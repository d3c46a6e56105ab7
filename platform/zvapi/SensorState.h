#pragma once
// The simulated glasses' sensor objects behind the library's handles: IMU calibration runs, the gray
// cameras, the IMU and the magnetometer with their captures. Internal to the library: the C
// functions (api/) and SimSensors work on it under Simulator's lock.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "zvapi/HandleTable.h"
#include "zvapi/zv_api.h"

namespace zvsim::detail {

// One IMU calibration run of a tracking.
struct CalibrationRun {
    float deltaDegree = 0;
    float lastTime = 0;
    bool phaseRunning = false;
    float targetDegree = 0;
    // Since when the pitch has stayed within the tolerance of the target; none while it is outside.
    std::optional<std::uint64_t> holdSince;
    bool phaseComplete = false;
};

enum class StreamKind { GrayCamera, RgbCamera, Imu, Magnetic };

// A gray camera, the IMU or the magnetometer.
struct StreamObject {
    StreamKind kind = StreamKind::Imu;
    ZVSensorCaptureCallback callback = nullptr;
    std::uint64_t user = 0;
    bool capturing = false;
    // The glasses' clock time of the next capture or sample.
    std::uint64_t nextDue = 0;
    std::uint64_t sequence = 0;
    // The RGB camera's ZV_RGB_CAMERA_FORMAT_*.
    int format = ZV_RGB_CAMERA_FORMAT_RGB_888;
};

// The pixels of one gray image: width x height bytes.
using GrayPixels = std::shared_ptr<const std::vector<std::uint8_t>>;

struct GrayImageObject {
    std::uint64_t camera = 0;
    GrayPixels left;
    GrayPixels right;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t time = 0;
    std::uint32_t exposure = 0;
    std::uint32_t gain = 0;
};

// The bytes of one RGB camera image in its format.
using RgbPixels = std::shared_ptr<const std::vector<std::uint8_t>>;

struct RgbImageObject {
    std::uint64_t camera = 0;
    RgbPixels pixels;
    std::uint64_t time = 0;
};

struct ImuSampleObject {
    std::uint64_t imu = 0;
    std::uint64_t time = 0;
    ZVVector3f gyroscope{0, 0, 0};
    ZVVector3f accelerometer{0, 0, 0};
};

struct MagneticSampleObject {
    std::uint64_t magnetic = 0;
    std::uint64_t time = 0;
    ZVVector3f field{0, 0, 0};
};

// Handle kinds of the sensor objects (the top byte of a handle), apart from the device's own.
enum SensorHandleKind : std::uint8_t {
    kGrayCameraKind = 0x40,
    kGrayImageKind,
    kImuKind,
    kImuSampleKind,
    kMagneticKind,
    kMagneticSampleKind,
    kRgbCameraKind,
    kRgbImageKind,
};

// What the model's profile says of its sensors ("sensors" of data/glasses/<name>.json).
struct SensorProfile {
    double imuRate = 500;
    double magneticRate = 100;
    // Microtesla in the engine's world frame.
    engine::Vector3 magneticField{0, -42, 21};
    bool hasGrayCamera = false;
    double grayRate = 30;
    std::uint32_t grayExposure = 8000;
    std::uint32_t grayGain = 16;
    // Left and right image files, relative to the profile's folder, played in turn.
    std::vector<std::pair<std::string, std::string>> grayFrames;
    bool hasRgbCamera = false;
    double rgbRate = 30;
    // The video the RGB camera plays, relative to the profile's folder.
    std::string rgbVideo;
};

struct SensorState {
    SensorProfile profile;
    std::filesystem::path profileFolder;
    // Decoded gray frames (left, right), made on the first camera's creation.
    std::vector<std::pair<GrayPixels, GrayPixels>> grayFrames;
    std::uint32_t grayWidth = 0;
    std::uint32_t grayHeight = 0;
    // The RGB camera's video at its resolution, as RGB_888 and as YUV_420_888 images, decoded on
    // the first camera's creation.
    std::vector<RgbPixels> rgbFrames;
    std::vector<RgbPixels> yuvFrames;

    // By tracking handle.
    std::map<std::uint64_t, CalibrationRun> calibrations;
    std::optional<int> lastCalibrationResult;

    HandleTable<StreamObject> grayCameras{kGrayCameraKind};
    HandleTable<GrayImageObject> grayImages{kGrayImageKind};
    HandleTable<StreamObject> rgbCameras{kRgbCameraKind};
    HandleTable<RgbImageObject> rgbImages{kRgbImageKind};
    HandleTable<StreamObject> imus{kImuKind};
    HandleTable<ImuSampleObject> imuSamples{kImuSampleKind};
    HandleTable<StreamObject> magnetics{kMagneticKind};
    HandleTable<MagneticSampleObject> magneticSamples{kMagneticSampleKind};
};

}  // namespace zvsim::detail
