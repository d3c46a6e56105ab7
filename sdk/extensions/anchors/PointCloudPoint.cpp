/*
 * Turns a point's raw confidence into a level and formats the point as text for logs.
 */
#include "sdk/extensions/anchors/PointCloudPoint.h"

#include "foundation/text/StringUtility.h"

namespace dirudu {

ConfidenceLevel PointCloudPoint::confidenceLevel() const {
    return ParaseToConfidenceLevel(static_cast<int>(Confidence));
}

ConfidenceLevel PointCloudPoint::ParaseToConfidenceLevel(int val) {
    // Out-of-range values are clamped so the cast sees 0 to 5: -3 gives Nice, 7 gives VeryBad.
    if (val < 0) return ConfidenceLevel::Nice;
    if (val > 5) return ConfidenceLevel::VeryBad;
    return static_cast<ConfidenceLevel>(val);
}

std::string PointCloudPoint::ToString() const {
    return StringUtility::Format("id:{0} pos:{1} confidence:{2}", Id, Position.ToString(), Confidence);
}

}  // namespace dirudu
