#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/IClipper.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;
class RectTransform;

// Clips the graphics below it to its rectangle (intersected with the masks above it), culls
// those entirely outside, and lets raycasts through only inside the rectangle.
class RectMask2D : public UIBehaviour, public IClipper, public ICanvasRaycastFilter {
public:
    Ref<RectTransform> rectTransform() const;
    // The rectangle in the space of the root canvas.
    engine::Rect canvasRect() const;

    void AddClippable(IClippable* clippable, Object* owner);
    void RemoveClippable(IClippable* clippable);

    void PerformClipping() override;
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

private:
    void NotifyChildren();

    std::vector<std::pair<IClippable*, Ref<Object>>> m_Clippables;
    mutable Ref<Canvas> m_Canvas;
    mutable std::uint64_t m_CanvasVersion = 0;
};

} // namespace engine
