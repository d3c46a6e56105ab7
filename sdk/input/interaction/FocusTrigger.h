#pragma once

#include <functional>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"

namespace dirudu {

// Whether the wearer points at its object, decided each frame by its own ray against its own
// box collider (a trigger, so it blocks nothing), apart from the UI's events: the domain hand's
// laser or the head's gaze. Focus receivers act on the touch pad while it lasts. Main thread.
class FocusTrigger : public engine::Behaviour {
public:
    enum class TriggerSource { Gaze = 0, Laser = 1 };

    TriggerSource triggerSource = TriggerSource::Laser;
    std::function<void()> OnHover;
    std::function<void()> OnOut;
    // Carrying any movable object takes the focus away.
    bool LostFocusWhenPickingUpObject = true;

    bool IsFocusing() const { return m_IsFocusing; }

    void Hover();
    void Out();
    // The box collider's own raycast over 100 m.
    bool Raycast(const engine::Ray& ray) const;
    bool CheckHovering() const;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::BoxCollider> m_BoxCollider;
    bool m_IsFocusing = false;
};

}  // namespace dirudu
