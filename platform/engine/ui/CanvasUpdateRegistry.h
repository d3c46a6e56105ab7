#pragma once

#include <memory>

namespace engine {

class ICanvasElement;

// Queues of elements to rebuild before the next render. PerformUpdate runs once per frame (and
// from Canvas::ForceUpdateCanvases): pending layouts outermost first, clipping, then graphics.
// Queuing an element twice keeps one entry. A frame with empty queues rebuilds nothing.
class CanvasUpdateRegistry {
public:
    static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
    static bool TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
    static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
    static bool TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
    static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
    // Takes ownership of an element that is not an engine object (a layout rebuilder).
    static bool RegisterOwnedElementForLayoutRebuild(std::unique_ptr<ICanvasElement> element);
    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();
    static void PerformUpdate();
    // Layout rebuilds run since the host started (each element's layout steps count once).
    static long long layoutRebuildCount();
};

} // namespace engine
