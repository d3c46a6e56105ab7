#pragma once

#include <any>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"

namespace engine {
class Transform;
}

namespace dirudu {

// The home panel of the home frame: its panel child grows in when shown and shrinks away when
// hidden, and the main-menu toggle of the event bus flips it unless IgnoreMenuCommand is set.
// Main thread.
class FrameViewMenu : public engine::Behaviour {
public:
    static constexpr float AnimationSeconds = 0.25f;

    // While true, the main-menu toggle leaves the panel as it is.
    bool IgnoreMenuCommand = false;

    void Show(bool animated);
    void Hide(bool animated);
    bool IsShown() const { return m_IsShown; }
    // The frame's content is refreshed (the home is initialised).
    void Refresh();
    int RefreshCount() const { return m_RefreshCount; }
    engine::Ref<engine::Transform> Panel();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnToggle(const std::any& sender, const EventCenter::Args& args);

    engine::Ref<engine::Transform> m_Panel;
    bool m_IsShown = false;
    int m_RefreshCount = 0;
};

}  // namespace dirudu
