#pragma once

#include "engine/ui/UIBehaviour.h"
#include "sdk/input/pointer/ICanvasRaycastTarget.h"

namespace dirudu {

// Makes the world-space canvas on its object reachable by the pointer raycasters while enabled.
class CanvasRaycastTarget : public engine::UIBehaviour, public ICanvasRaycastTarget {
public:
    // Graphics that face away from the pointer are not hit.
    bool m_IgnoreReversedGraphics = true;

    engine::Ref<engine::Canvas> canvas() const override;
    bool enabled() const override { return engine::UIBehaviour::enabled(); }
    bool ignoreReversedGraphics() const override { return m_IgnoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool value) { m_IgnoreReversedGraphics = value; }

    void GraphicRaycast(bool ignoreReversedGraphics, const engine::Ray& ray, float distance,
                        const engine::Vector3& screenCenterPoint, ZVPointerRaycaster& raycaster,
                        std::vector<engine::RaycastResult>& raycastResults) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    mutable engine::Ref<engine::Canvas> m_Canvas;
};

}  // namespace dirudu
