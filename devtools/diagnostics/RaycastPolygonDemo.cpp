#include "devtools/diagnostics/RaycastPolygonDemo.h"

#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "foundation/logging/ZVLogger.h"
#include "ui/math/MathUtility.h"

namespace dirudu {

bool RaycastPolygonDemo::Run() {
    if (!ray) return false;
    std::vector<engine::Vector3> corners;
    for (const auto& corner : polygon)
        if (corner) corners.push_back(corner->position());
    const engine::Ray cast(ray->position(), ray->forward() * 10.0f);
    const bool result = MathUtility::RaycastPolygon(cast, corners);
    ZVLogger::Info(std::string("[TestBehaviour] result = ") + (result ? "True" : "False"));
    return result;
}

}  // namespace dirudu
