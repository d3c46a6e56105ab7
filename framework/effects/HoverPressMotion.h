#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

// The three motions of a button that comes forward while pointed at, and which of them plays when:
// the hover (played back on leaving, unless pressed), the press (played back on a release while
// hovered) and the fall back to rest (on a release away). Each is a paused, reusable tween the
// button makes from the rest pose it keeps here. A hover plays the hover sound.
class HoverPressMotion {
public:
    static constexpr const char* HoverSound = "Overall_hover.wav";

    // The new motion replaces the old, which is killed; not hovering, the button goes back to rest.
    void SetHoverTween(const tween::Tween& tween);
    void SetPressDownTween(const tween::Tween& tween);
    void ResetTween();

    void Hover();
    void Out();
    void Down();
    void Up();

protected:
    // The rest pose: the item's scale, and the position and scale of what moves when there is one.
    void KeepRestPose(const engine::Ref<engine::Transform>& item, const engine::Ref<engine::SceneObject>& moving);
    void RestoreRestPose(const engine::Ref<engine::Transform>& item, const engine::Ref<engine::SceneObject>& moving) const;

    tween::Tween m_HoverInTween;
    tween::Tween m_PressDownTween;
    tween::Tween m_FallbackTween;
    engine::Vector3 m_CachedLocalScale;
    engine::Vector3 m_CachedIconLocalPosition;
    engine::Vector3 m_CachedIconLocalScale;
    bool m_IsDowning = false;
    bool m_IsHovering = false;
};

}  // namespace dirudu
