#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Pose.h"
#include "zvapi/zv_api.h"

namespace zvsim {

// One device of the glasses (a display, a camera or the magnetometer) as the model profile
// describes it. Poses are in the engine frame, relative to the head.
struct DeviceProfile {
    bool present = false;
    // Displays and cameras; the magnetometer has only a pose.
    std::optional<ZVResolution> resolution;
    // Signed edge tangents in the head's frame (left < right, bottom < top).
    std::optional<ZVFov4f> fov;
    engine::Pose poseFromHead = engine::Pose::identity;
    std::optional<ZVDistortionParams> distortion;
};

enum class ControllerKind { Kestrel, Phone };

// A glasses model: data/glasses/<name>.json.
struct GlassesProfile {
    static constexpr int kDeviceCount = 6;

    std::string name;
    int deviceType = ZV_DEVICE_TYPE_KESTREL;
    // Bit n set: feature n (1..10) supported.
    std::uint32_t features = 0;
    int refreshRate = 60;
    double modeSwitchSeconds = 0.5;
    int brightness = 4;
    ControllerKind controller = ControllerKind::Phone;
    std::string controllerVersion;
    int controllerBattery = 100;
    std::array<DeviceProfile, kDeviceCount> devices;
    // What the glasses control tells of itself: the identifier and serial number (ASCII, at most
    // 63 characters; a model may have no serial) and the temperatures in degrees Celsius by
    // position (ZV_TEMPERATURE_POSITION_* - 1) when the glasses are switched on.
    std::string glassesId;
    std::string serialNumber;
    std::array<int, 2> temperatures{35, 35};

    bool Supports(int feature) const { return feature >= 1 && feature <= 31 && (features >> feature & 1u) != 0; }
    // One display period in nanoseconds.
    std::uint64_t FramePeriodNanos() const;
    const DeviceProfile* Device(int index) const;

    // Parses a profile; nothing, with the reason in error, when the text is not a valid profile.
    static std::optional<GlassesProfile> Parse(const std::string& json, std::string* error = nullptr);
    static std::optional<GlassesProfile> Load(const std::filesystem::path& file, std::string* error = nullptr);
    // The shipped profiles' folder (data/glasses of the source tree).
    static std::filesystem::path DefaultFolder();
};

}  // namespace zvsim
