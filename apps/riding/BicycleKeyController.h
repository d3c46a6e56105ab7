#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class QuestionDialog_Common;

// The home button while the riding scene is shown: the home menu ignores it, and a short press asks
// whether to leave the ride ("bicycle_exit_warning"), a second short press takes the question back
// (through its dialog container). A press long enough to recentre the controller does neither.
class BicycleKeyController : public engine::Behaviour {
public:
    bool m_IsLongClick = false;
    engine::Ref<QuestionDialog_Common> m_ExitPanel;

    void OnControllerRecentered() { m_IsLongClick = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // This controller told the home menu to ignore the button; it undoes that when it goes.
    bool m_IgnoringMenu = false;
};

}  // namespace dirudu
