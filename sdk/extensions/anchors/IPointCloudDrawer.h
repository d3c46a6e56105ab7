#pragma once

#include "sdk/extensions/anchors/PointCloudPoint.h"

namespace dirudu {

// Where a mapping run's points go: each point of a refresh, then one draw.
class IPointCloudDrawer {
public:
    virtual ~IPointCloudDrawer() = default;
    virtual void Update(const PointCloudPoint& point) = 0;
    virtual void Draw() = 0;
};

}  // namespace dirudu
