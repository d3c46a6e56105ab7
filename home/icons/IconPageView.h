#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace dirudu {

// The icon pages' view, for now as far as the status bar needs it: it is the view the cached
// transforms hold, it places the status bar of the design in use under its status-bar anchor with
// the edit-mode toggles beside it and, outside the common design, hides the bar while the icons
// are in edit mode. Main thread.
class IconPageView : public engine::Behaviour {
public:
    static constexpr const char* STATUS_BAR_COMMON = "HomeStatusBar/HomeStatusBar_common";
    static constexpr const char* STATUS_BAR_V3 = "HomeStatusBar/HomeStatusBarV3";

    // Its own transform when not set.
    engine::Ref<engine::Transform> m_StatusBarAnchor;

    const engine::Ref<engine::SceneObject>& StatusBar() const { return m_StatusBar; }
    // The edit-mode toggles taken from the bar and stood beside it.
    const engine::Ref<engine::SceneObject>& EditModeToggles() const { return m_EditModeToggles; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnEditorModeChanged(bool isEditing);

    engine::Ref<engine::SceneObject> m_StatusBar;
    engine::Ref<engine::SceneObject> m_EditModeToggles;
    engine::EventToken m_EditorModeToken = 0;
};

}  // namespace dirudu
