/*
 * Gives the text form of two compositor enumerations, with the plain number standing in for a
 * value that has no case.
 */
#include "sdk/extensions/compositor/SwapchainEnums.h"

namespace dirudu {

std::string ToString(LayerSide side) {
    switch (side) {
        case LayerSide::Left: return "Left";
        case LayerSide::Right: return "Right";
        case LayerSide::Both: return "Both";
    }
    // Reached only by a value outside 0 to 2: static_cast<LayerSide>(7) gives "7". Count has the
    // same value as Both, so a case of its own would not compile.
    return std::to_string(static_cast<int>(side));
}

std::string ToString(ZVReprojectionType type) {
    switch (type) {
        case ZVReprojectionType::ZV_REPROJECTION_TYPE_FULL: return "ZV_REPROJECTION_TYPE_FULL";
        case ZVReprojectionType::ZV_REPROJECTION_TYPE_CONTROLLER: return "ZV_REPROJECTION_TYPE_CONTROLLER";
        case ZVReprojectionType::ZV_REPROJECTION_TYPE_NONE: return "ZV_REPROJECTION_TYPE_NONE";
        case ZVReprojectionType::ZV_REPROJECTION_TYPE_COUNT: return "ZV_REPROJECTION_TYPE_COUNT";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace dirudu
