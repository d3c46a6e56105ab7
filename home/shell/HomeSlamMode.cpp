/*
 * Turns a follow mode into its name or its degrees of freedom, without any state.
 */
#include "home/shell/HomeSlamMode.h"

namespace dirudu {

const char* ToString(HomeSlamMode mode) {
    switch (mode) {
        case HomeSlamMode::TRACKING_6DOF: return "TRACKING_6DOF";
        case HomeSlamMode::TRACKING_3DOF: return "TRACKING_3DOF";
        case HomeSlamMode::TRACKING_0DOF: return "TRACKING_0DOF";
    }
    return "UNKNOWN";
}

int ExplainedMode(HomeSlamMode mode) {
    switch (mode) {
        case HomeSlamMode::TRACKING_3DOF: return 3;
        case HomeSlamMode::TRACKING_0DOF: return 0;
        // TRACKING_6DOF and values outside the enumeration both give 6.
        default: return 6;
    }
}

}  // namespace dirudu
