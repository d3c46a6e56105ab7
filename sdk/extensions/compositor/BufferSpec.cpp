/*
 * Formats a buffer spec as one line of text, leaving out colour format, depth format and samples.
 */
#include "sdk/extensions/compositor/BufferSpec.h"

namespace dirudu {

std::string BufferSpec::ToString() const {
    return "[" + size.ToString() + " bufferCount:" + std::to_string(bufferCount) +
           " useExternalSurface:" + (useExternalSurface ? "True" : "False") +
           " surfaceFlag:" + std::to_string(surfaceFlag) + "]";
}

}  // namespace dirudu
