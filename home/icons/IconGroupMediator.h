#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace dirudu {

class AppIcon;
class ScrolleViewController;

// The home menu's icon-group editing: whether its icons are in edit mode, with the notice of a
// change, and, while a view of icon pages holds one, the editing mediator with its page
// controller and the icon it carries.
class IconGroupMediator {
public:
    static constexpr const char* PICKUP_SOUND = "APP_pickup.wav";

    // True while the home menu's icons are in edit mode.
    static inline bool m_IsIconEditorMode = false;

    static bool IsIconEditorMode() { return m_IsIconEditorMode; }
    // Switches edit mode; a change raises OnEditorModeChanged with the new value.
    static void SetIconEditorMode(bool value) {
        if (m_IsIconEditorMode == value) return;
        m_IsIconEditorMode = value;
        OnEditorModeChanged().Invoke(value);
    }
    static engine::Event<bool>& OnEditorModeChanged() {
        static engine::Event<bool> changed;
        return changed;
    }

    // The mediator of the icon page view in the scene, or null.
    static IconGroupMediator* Instance() { return s_Instance; }
    static void SetInstance(IconGroupMediator* mediator) { s_Instance = mediator; }

    engine::Ref<ScrolleViewController> m_ScrolleViewController;
    // The icon the laser carries, or none.
    engine::Ref<engine::SceneObject> m_CarriedIcon;

    bool IsCarryingIcon() const { return static_cast<bool>(m_CarriedIcon); }
    // Starts carrying the icon (nothing for none or while another is carried): it stops taking the
    // laser, its anchor lets go of its cell, the pick-up sound plays and "EVENT_PICKUP_ICON"
    // tells the pages, with the mediator as sender.
    void OnPickUpIcon(const engine::Ref<AppIcon>& icon);
    // Animated turns of the page controller.
    void MoveToNextPage();
    void MoveToLastPage();

private:
    static inline IconGroupMediator* s_Instance = nullptr;
};

}  // namespace dirudu
