#include <string>

#include "sdk/core/controller/ControllerButton.h"
#include "sdk/core/controller/ControllerType.h"

namespace dirudu {

const char* ToString(ControllerType type) {
    switch (type) {
        case ControllerType::CONTROLLER_TYPE_UNKNOWN: return "CONTROLLER_TYPE_UNKNOWN";
        case ControllerType::CONTROLLER_TYPE_ZELVOKESTREL: return "CONTROLLER_TYPE_ZELVOKESTREL";
        case ControllerType::CONTROLLER_TYPE_PHONE: return "CONTROLLER_TYPE_PHONE";
        case ControllerType::CONTROLLER_TYPE_HAND: return "CONTROLLER_TYPE_HAND";
        case ControllerType::CONTROLLER_TYPE_EDITOR: return "CONTROLLER_TYPE_EDITOR";
    }
    return "Unknown";
}

const char* ToString(ControllerButton button) {
    switch (button) {
        case ControllerButton::TRIGGER: return "TRIGGER";
        case ControllerButton::APP: return "APP";
        case ControllerButton::HOME: return "HOME";
        case ControllerButton::GRIP: return "GRIP";
        case ControllerButton::TOUCHPAD_BUTTON: return "TOUCHPAD_BUTTON";
    }
    return "Unknown";
}

}  // namespace dirudu
