#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

// A tweened button that also drives the "Hovering" and "Pressing" bools of its animation
// controllers and, while hovered, tilts toward the laser's hit point. Shown again, its
// controllers jump to the end of their state instead of replaying it.
class MXButton : public MXTweenButton {
public:
    static constexpr float HoveringDistanceRatio = 0.05f;
    static constexpr float HoveringRotationRatio = 50.0f;

    // Null entries are skipped.
    std::vector<engine::Ref<engine::Animator>> m_Animators;
    bool m_MoveCloseToHit = true;

    bool HasAnimator() const { return !m_Animators.empty(); }

    bool Hover() override;
    // Also puts the button back to its rest pose under its parent.
    bool Out() override;
    bool Down() override;
    bool Up() override;

    void OnEnable() override;
    void Update() override;

private:
    void SetBool(const char* name, bool value);
};

}  // namespace dirudu
