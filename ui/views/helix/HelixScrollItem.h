#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace tween {
class Tween;
}  // namespace tween

namespace dirudu {

class MXTweenButton;

// One item of the helix scroll view, on the root of a small rig: the root stands at its height on
// the helix's axis, turned by its angle; the offset anchor, a child of the root, sits at the
// radius; the content anchor carries what is seen and hangs either on the offset anchor (helix)
// or on a wall anchor (wall). The content renderer's material colour carries the fade.
class HelixScrollItem : public engine::Behaviour {
public:
    // Height along the axis in metres and turn about it in degrees.
    float CurrentDistance = 0.0f;
    float CurrentAngle = 0.0f;
    float CurrentRadius = 0.0f;

    engine::Ref<engine::Transform> m_OffsetAnchor;
    engine::Ref<engine::Transform> m_ContentAnchor;
    engine::Ref<engine::Renderer> m_ContentRenderer;
    engine::Ref<MXTweenButton> m_MXButton;

    // Raised by the item's button.
    engine::Event<> OnItemHover;
    engine::Event<> OnItemClick;

    const engine::Ref<engine::Transform>& OffsetAnchor() const { return m_OffsetAnchor; }
    const engine::Ref<engine::Transform>& ContentAnchor() const { return m_ContentAnchor; }
    const engine::Ref<engine::Renderer>& ContentRenderer() const { return m_ContentRenderer; }

    // The root at (0, distance, 0), turned by the angle about y.
    void ApplyLocalPose();
    // The offset anchor at (0, 0, -radius).
    void ApplyRadius();
    // 1 makes the content opaque white; anything else replaces only the alpha of its colour.
    void ApplyAlpha(float alpha);
    // Glides the content anchor onto its parent's origin, stopping its earlier glides.
    void MoveContentAnchorToParent(float duration);
    void MoveContentAnchorToParentAtOnce();
    // A paused, reusable growth of target to 1.2 over 0.2 s.
    static tween::Tween GetHoverInTween(const engine::Ref<engine::Transform>& target);

protected:
    void Start() override;
};

}  // namespace dirudu
