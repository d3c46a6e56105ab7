#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/input/interaction/IFocusReceiver.h"

namespace dirudu {

// Clicks the panel's back button on its object when HOME is released while its focus trigger
// has the focus. Main thread.
class BackButtonFocusReceiver : public engine::Behaviour, public IFocusReceiver {
public:
    engine::Ref<engine::Button> backBtn;
    engine::Ref<FocusTrigger> focusTrigger;

    engine::Ref<FocusTrigger> GetFocusTrigger() const override { return focusTrigger; }
    // The UI's click on the back button, with a fresh record of the current event system.
    void TriggerBackButton();

    void Awake() override;
    void Update() override;
};

}  // namespace dirudu
