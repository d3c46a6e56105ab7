#include "zvapi/script/SensorScript.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "zvapi/SimSensors.h"
#include "zvapi/Simulator.h"

namespace zvsim {

bool ApplySensorCommand(Simulator& simulator, const std::string& command, const nlohmann::json& line) {
    if (command == "gray_camera") {
        const auto exposure = line.at("exposure").get<long long>();
        const auto gain = line.at("gain").get<long long>();
        if (exposure < 0 || exposure > 1'000'000 || gain < 0 || gain > 100'000)
            throw std::runtime_error("exposure is 0..1000000 microseconds, gain 0..100000");
        simulator.sensors().SetGrayCameraExposure(static_cast<std::uint32_t>(exposure), static_cast<std::uint32_t>(gain));
        return true;
    }
    if (command == "magnetic") {
        const nlohmann::json& field = line.at("field");
        if (!field.is_array() || field.size() != 3) throw std::runtime_error("field is three numbers");
        const engine::Vector3 value{field[0].get<float>(), field[1].get<float>(), field[2].get<float>()};
        if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z))
            throw std::runtime_error("field is three numbers");
        simulator.sensors().SetMagneticField(value);
        return true;
    }
    return false;
}

}  // namespace zvsim
