#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/controls/Button.h"

namespace dirudu {

// Shows and hides the observer scene's panel of controller buttons with its two buttons.
class ObserverViewCustomVirtualDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::Button> showBtn;
    engine::Ref<engine::Button> hideBtn;
    engine::Ref<engine::SceneObject> baseControllerPanel;

    void Start() override;
    void SetBaseControllerEnabled(bool isEnabled);
};

}  // namespace dirudu
