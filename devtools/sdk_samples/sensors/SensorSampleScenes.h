#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dirudu {

// The glasses' enterprise extras and sensor sample scenes, each started by name in place of the
// loading scene.
class SensorSampleScenes {
public:
    using Scene = std::pair<std::string, std::function<void()>>;

    static constexpr const char* GlassesInfoScene = "Enterprise-GlassesInfo";
    static constexpr const char* GrayCameraScene = "Sensors-GrayCamera";
    static constexpr const char* ImuDataScene = "Sensors-ImuData";
    static constexpr const char* MagneticScene = "Sensors-Magnetic";
    static constexpr const char* IMUCalibrationScene = "Sensors-IMUCalibration";

    static const std::vector<Scene>& Scenes();
};

}  // namespace dirudu
