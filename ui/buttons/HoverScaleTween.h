#pragma once

#include "engine/core/Behaviour.h"
#include "tween/Tween.h"

namespace dirudu {

// Grows its own object to unit scale on hover and back on out; the scene binds the two calls.
// The motion starts from the scale at the first hover, which is therefore the rest scale.
class HoverScaleTween : public engine::Behaviour {
public:
    void OnHoverTween();
    void OnOutTween();

    const tween::Tween& motion() const { return m_Tween; }

private:
    tween::Tween m_Tween;
};

}  // namespace dirudu
