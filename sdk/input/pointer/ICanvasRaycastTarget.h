#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/ui/events/RaycastResult.h"

namespace dirudu {

class ZVPointerRaycaster;

// A world-space canvas the pointer raycasters reach; implemented by components that register
// themselves with CanvasTargetCollector while enabled.
class ICanvasRaycastTarget {
public:
    virtual ~ICanvasRaycastTarget() = default;
    virtual engine::Ref<engine::Canvas> canvas() const = 0;
    virtual bool enabled() const = 0;
    virtual bool ignoreReversedGraphics() const = 0;
    // Appends the canvas's graphics on the ray within distance, seen from the raycaster's camera.
    virtual void GraphicRaycast(bool ignoreReversedGraphics, const engine::Ray& ray, float distance,
                                const engine::Vector3& screenCenterPoint, ZVPointerRaycaster& raycaster,
                                std::vector<engine::RaycastResult>& raycastResults) = 0;
};

}  // namespace dirudu
