#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "sdk/core/display/ISystemButtonStateProvider.h"
#include "sdk/core/display/SystemButtonState.h"

namespace dirudu {

class ZVButton;

// The phone's virtual controller drawn by the engine: three on-screen buttons, of which Trigger
// is the touch area, report the same records as the Android side's view. A press sets its
// button, a release clears it; a press or hover on the touch area also gives the touch position
// (-1 .. 1 from the area's left and bottom to its right and top, held at its edges). Set the
// buttons in the scene. Main thread.
class MultiScreenController : public engine::Behaviour, public ISystemButtonStateProvider {
public:
    engine::Ref<ZVButton> Trigger;
    engine::Ref<ZVButton> App;
    engine::Ref<ZVButton> Home;

    // Stores the receiver and takes over the three buttons' trigger events; nullptr lets them go.
    void BindReceiver(ISystemButtonStateReceiver* receiver) override;
    // A button's event: key "Enter" (pressed), "Exit" (released) or "Hover", on the button's
    // object, where the pointer hit it.
    void OnBtnTrigger(const std::string& key, const engine::Ref<engine::SceneObject>& button,
                      const engine::RaycastResult& hit);
    const SystemButtonState& systemButtonState() const { return m_SystemButtonState; }

    // The touch position of a world point on the touch area.
    engine::Vector2 TouchPosition(const engine::Vector3& hitPosition) const;

private:
    SystemButtonState m_SystemButtonState;
    ISystemButtonStateReceiver* m_Receiver = nullptr;
};

}  // namespace dirudu
