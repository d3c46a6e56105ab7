#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ICanvasRaycastTarget;

// The canvas targets the pointer raycasters reach, in the order they were registered. Each is
// kept with the component that implements it, so a destroyed target reads as absent. Main thread.
class CanvasTargetCollector {
public:
    struct Entry {
        engine::Ref<engine::Component> owner;
        ICanvasRaycastTarget* target = nullptr;
        // The target, none once its component is gone.
        ICanvasRaycastTarget* Get() const { return owner ? target : nullptr; }
    };

    // A target whose object is not a component is refused; null is ignored.
    static void AddTarget(ICanvasRaycastTarget* target);
    static void RemoveTarget(ICanvasRaycastTarget* target);
    static const std::vector<Entry>& GetCanvases();
};

}  // namespace dirudu
