#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class MovableWidget;
class RowToggleGroupUI;

// The free / surround switch of a web window's bottom row. A switch the wearer turns changes the
// browser state and tells every window; every other window's switch then only mirrors it, without
// acting again. Main thread.
class WebViewModeToggle : public engine::Behaviour {
public:
    engine::Ref<RowToggleGroupUI> m_ToggleGroupUI;
    engine::Ref<engine::Toggle> m_freeToggle;
    engine::Ref<engine::Toggle> m_aroundToggle;
    engine::Ref<engine::Text> m_ToggleModeTxt;
    engine::Ref<MovableWidget> moveableWidget;
    // True while the toggles are mirrored from another window's switch.
    bool _isOnlyValueChange = false;

    // Binds the toggles to the current state once, then listens.
    void Start() override;
    void OnDestroy() override;

private:
    void OnHoverToggle(const engine::Ref<engine::Toggle>& toggle);
    void OnHoverOut();
    void OnFreeToggle(bool isOn);
    void OnAroundToggle(bool isOn);
    void Broadcast();
    void OnWebModeChange(const std::any& sender, const EventCenter::Args& args);

    bool m_Listening = false;
};

}  // namespace dirudu
