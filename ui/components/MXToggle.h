#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ARInteractiveItem;
class MXToggleGroup;

// A check box toggled by the laser's click on its pointable item; in a group it is a radio
// button. The marks show the state; either may be missing. Main thread.
class MXToggle : public engine::Behaviour {
public:
    using Listener = std::function<void(bool)>;

    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    engine::Ref<engine::SceneObject> m_CheckOnMark;
    engine::Ref<engine::SceneObject> m_CheckOffMark;
    // The template's value is the initial state.
    bool m_IsOn = false;
    engine::Ref<MXToggleGroup> m_ToggleGroup;

    // Raised with the new state whenever it changes.
    engine::Event<bool> OnToggleValueChanged;

    bool IsOn() const { return m_IsOn; }
    // Nothing when the value is the current one; else the marks follow and the event is raised.
    void SetIsOn(bool value);
    // The listener's token for RemoveListener; an empty callback is ignored (token 0).
    engine::EventToken AddListener(Listener callback);
    void RemoveListener(engine::EventToken token);
    void RemoveAllListeners();
    // Joins the group, or with none leaves the current one.
    void SetToggleGroup(const engine::Ref<MXToggleGroup>& group);
    // Flips the state; in a group a click on the toggle that is on does nothing.
    void OnClick();

    void Start() override;
    void OnDestroy() override;

protected:
    virtual void UpdateToggleState();

private:
    std::vector<engine::EventToken> m_Listeners;
    engine::EventToken m_ClickToken = 0;
    bool m_Created = false;
};

}  // namespace dirudu
