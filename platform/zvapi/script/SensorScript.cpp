/*
 * Applies the script's two sensor commands to the simulator's sensors and returns false for other
 * commands, which lets the caller try its next handler.
 */
#include "zvapi/script/SensorScript.h"

#include <nlohmann/json.hpp>

#include "zvapi/SimSensors.h"
#include "zvapi/Simulator.h"
#include "zvapi/script/ScriptValues.h"

namespace zvsim {

bool ApplySensorCommand(Simulator& simulator, const std::string& command, const nlohmann::json& line) {
    if (command == "gray_camera") {
        // Both numbers are read before the setter runs, so a bad gain leaves the exposure
        // unchanged.
        const int exposure = ScriptInt(line.at("exposure"), "exposure", 0, 1'000'000);
        const int gain = ScriptInt(line.at("gain"), "gain", 0, 100'000);
        simulator.sensors().SetGrayCameraExposure(static_cast<std::uint32_t>(exposure), static_cast<std::uint32_t>(gain));
        return true;
    }
    if (command == "magnetic") {
        simulator.sensors().SetMagneticField(ScriptVector3(line.at("field"), "field"));
        return true;
    }
    return false;
}

}  // namespace zvsim
