/*
 * Gives each reason for lost tracking its text and keeps a value it does not know readable as a
 * number.
 */
#include "sdk/core/LostTrackingReason.h"

namespace dirudu {

std::string ToString(LostTrackingReason reason) {
    switch (reason) {
        case LostTrackingReason::PRE_INITIALIZING: return "PRE_INITIALIZING";
        case LostTrackingReason::NONE: return "NONE";
        case LostTrackingReason::INITIALIZING: return "INITIALIZING";
        case LostTrackingReason::EXCESSIVE_MOTION: return "EXCESSIVE_MOTION";
        case LostTrackingReason::INSUFFICIENT_FEATURES: return "INSUFFICIENT_FEATURES";
        case LostTrackingReason::RELOCALIZING: return "RELOCALIZING";
        case LostTrackingReason::ENTER_VRMODE: return "ENTER_VRMODE";
    }
    // A cast value of 7 falls through to here and gives "7", so unknown reasons stay
    // distinguishable.
    return std::to_string(static_cast<int>(reason));
}

}  // namespace dirudu
