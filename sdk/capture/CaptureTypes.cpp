/*
 * Maps mode values to fixed names with static lifetime, so callers never free the result.
 */
#include "sdk/capture/CaptureTypes.h"

namespace dirudu {

const char* ToString(BlendMode mode) {
    switch (mode) {
    case BlendMode::Blend: return "Blend";
    case BlendMode::RGBOnly: return "RGBOnly";
    case BlendMode::VirtualOnly: return "VirtualOnly";
    case BlendMode::WidescreenBlend: return "WidescreenBlend";
    }
    // Reached only by a number cast to the enum without a matching member, such as 7.
    return "Unknown";
}

const char* ToString(CamMode mode) {
    switch (mode) {
    case CamMode::None: return "None";
    case CamMode::PhotoMode: return "PhotoMode";
    case CamMode::VideoMode: return "VideoMode";
    }
    return "Unknown";
}

}  // namespace dirudu
