#pragma once

#include <any>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class ARInteractiveItem;
class MXTweenButton;

// The common design's edit-mode toggle beside the home status bar: its enter and exit buttons
// take turns at one place, the enter button only where phone applications are supported, and
// the toggle steps aside while a web entry is carried in edit mode. In the classic design it
// hides itself. Main thread.
class IconEditorModeToggle_common : public engine::Behaviour {
public:
    engine::Ref<MXTweenButton> m_EnterModeBtn;
    engine::Ref<ARInteractiveItem> m_ExitModeBtn;

    void OnEditorModeChanged(bool isEditorMode);
    void OnEnterModeButtonClick();
    void OnExitModeButtonClick();
    void OnToggleValueChanged(bool isOn);
    void OnPickIcon(const std::any& sender, const EventCenter::Args& args);
    void OnDropIcon(const std::any& sender, const EventCenter::Args& args);

    void Start() override;
    void OnDestroy() override;

private:
    // Whether the event carries an icon of a web entry while edit mode is on.
    static bool IsWebIconInEditMode(const EventCenter::Args& args);

    engine::EventToken m_EditorModeToken = 0;
    engine::EventToken m_EnterToken = 0;
    engine::EventToken m_ExitToken = 0;
    bool m_Listening = false;
};

}  // namespace dirudu
