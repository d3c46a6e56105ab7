#pragma once

#include <vector>

#include "engine/ui/events/BaseRaycaster.h"

namespace engine {

class Canvas;
class Graphic;

// Raycasts the graphics of the canvas on its object at the pointer's screen position: each
// raycast target under the point that passes its filters, front to back by depth. Graphics
// facing away are skipped unless ignoreReversedGraphics is off; world and camera canvases
// report the distance along the camera's ray.
class GraphicRaycaster : public BaseRaycaster {
public:
    bool ignoreReversedGraphics() const { return m_IgnoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool value) { m_IgnoreReversedGraphics = value; }

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    // None for overlay canvases; else the canvas's world camera (the main camera when unset).
    Ref<Camera> eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;

    Ref<Canvas> canvas() const;

private:
    mutable Ref<Canvas> m_Canvas;
    bool m_IgnoreReversedGraphics = true;
    std::vector<Ref<Graphic>> m_RaycastResults;
};

} // namespace engine
