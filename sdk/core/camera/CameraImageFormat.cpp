/*
 * Gives the printable name of a pixel layout; a value outside the enumerators yields "unknown".
 */
#include "sdk/core/camera/CameraImageFormat.h"

namespace dirudu {

const char* ToString(CameraImageFormat format) {
    switch (format) {
        case CameraImageFormat::YUV_420_888: return "YUV_420_888";
        case CameraImageFormat::RGB_888: return "RGB_888";
    }
    return "unknown";
}

}  // namespace dirudu
