/*
 * Joins the three version numbers with dots: 2, 0, 7 reads "2.0.7".
 */
#include "sdk/core/native/ZVVersion.h"

namespace dirudu {

std::string ZVVersion::ToString() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

}  // namespace dirudu
