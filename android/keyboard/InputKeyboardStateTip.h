#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// The tip shown while the phone's own keyboard is open: the phone is a keyboard then, not a pointer.
// Showing it vibrates the controller once and, 0.08 s later, hides the reticle and the laser, switches
// the window touch off and blocks the pointer raycasters; hiding it undoes that 0.08 s later. A newer
// request cancels a pending one; switches before Init are ignored. Main thread.
class InputKeyboardStateTip : public engine::Behaviour {
public:
    static constexpr float SWITCH_DELAY = 0.08f;

    // The panel's visible part (set by its template).
    engine::Ref<engine::SceneObject> root;

    void Start() override;
    // Hides the panel; from now on switches apply. Once.
    void Init();
    void Show();
    void Hide();
    void SetRaycasterBlockEnabled(bool blockRaycast);
    bool Inited() const { return m_Inited; }

private:
    void SwitchLater(bool blockRaycast);

    bool m_Inited = false;
    engine::RoutineHandle m_Pending;
};

}  // namespace dirudu
