#pragma once

#include "sdk/input/ARInteractiveItem.h"
#include "tween/Tween.h"

namespace dirudu {

// An interactive item that answers the pointer with two tweens its owner supplies: the hover-in
// tween plays forward on hover and back on out, the press-down tween forward on press and back on
// release. The owner makes both reusable (not killed on completion), as a rule paused; either may
// be missing.
class MXTweenButton : public ARInteractiveItem {
public:
    // Replaces the hover-in tween; while the button is not hovered both tweens are rewound.
    void SetHoverTween(const tween::Tween& inTween);
    // Replaces the press-down tween as it stands.
    void SetPressTween(const tween::Tween& pressTween);
    // Plays both tweens backwards.
    void ResetTween();

    bool Hover() override;
    bool Out() override;
    bool Down() override;
    bool Up() override;

    const tween::Tween& hoverInTween() const { return m_HoverInTween; }
    const tween::Tween& pressDownTween() const { return m_PressDownTween; }

protected:
    tween::Tween m_HoverInTween;
    tween::Tween m_PressDownTween;
};

}  // namespace dirudu
