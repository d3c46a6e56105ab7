#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/modules/Module.h"

namespace dirudu {

// Puts the default dialog container in front of the wearer and keeps it following the head: in
// the common design low in the view, moving only when a dialog would leave it, in the classic
// design in the middle of the view, easing every frame.
class DialogModule : public Module {
public:
    static constexpr const char* ViewTemplate = "Views/DialogContainerView";

    engine::Ref<engine::SceneObject> m_View;

protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
