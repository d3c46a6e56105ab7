#include "apps/photos/gallery3d/PhotoEntityDisplayState.h"

#include <algorithm>

#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"

namespace dirudu::gallery {

engine::Vector3 PhotoEntityDisplayState::CalcDisplayScale(const PhotoInfo& photo, const engine::Vector3& originalScale)
{
    ZVLogger::Info(StringUtility::Format("[PhotoEntityDisplayState] CalcDisplayScale, width = {0}, height = {1}",
                                         photo.Width, photo.Height));
    // Either side unknown would divide by zero below.
    if (photo.Width <= 0 || photo.Height <= 0) return originalScale;
    const float width = static_cast<float>(photo.Width);
    const float height = static_cast<float>(photo.Height);
    engine::Vector3 scale = originalScale;
    if (originalScale.x * MAX_HEIGHT > originalScale.y * MAX_WIDTH) {
        scale.x = std::min(width, MAX_WIDTH);
        scale.y = scale.x * height / width;
    } else {
        scale.y = std::min(height, MAX_HEIGHT);
        scale.x = scale.y * width / height;
    }
    return scale;
}

}  // namespace dirudu::gallery
