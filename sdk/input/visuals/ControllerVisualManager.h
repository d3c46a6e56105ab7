#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/input/state/ControllerState.h"
#include "sdk/input/visuals/ControllerVisualType.h"
#include "sdk/input/visuals/IControllerVisual.h"

namespace dirudu {

// Shows the model of each controller in use under its hand's model anchor: slot 0 under the
// right one, slot 1 under the left. With one controller its model hangs under the domain hand's
// anchor. A model follows the controller type it was made for until ChangeControllerVisual
// replaces it; it is hidden while ZVInput::ControllerVisualActive() is false. Added by ZVInput at
// start; runs after the states are refreshed each frame. Main thread.
class ControllerVisualManager : public engine::Behaviour {
public:
    void Init(ControllerStates* states);
    // Destroys the slot's model, then makes one of the given type.
    void ChangeControllerVisual(int index, ControllerVisualType visualType);
    // The slot's model, or none.
    engine::Ref<IControllerVisual> Visual(int index) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnControllerStatesUpdated();
    void UpdateSlot(int index, const ControllerState& state);
    void CreateControllerVisual(int index, ControllerVisualType visualType);
    void DestroyVisual(int index);

    ControllerStates* m_States = nullptr;
    std::array<engine::Ref<IControllerVisual>, 2> m_ControllerVisuals;
};

}  // namespace dirudu
