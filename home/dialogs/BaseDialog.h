#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace dirudu {

// One timed dialog of the dialog container: a panel locked to the head with its message (and an
// icon template), shown while it is current and closed by itself after its alive time. Main thread.
class BaseDialog {
public:
    static constexpr float DEFAULT_ALIVE_TIMEOUT = 5.0f;
    // Metres in front of the head centre.
    static constexpr float PANEL_DISTANCE = 1.5f;

    virtual ~BaseDialog();

    int id = 0;
    std::string label;
    std::string message;
    // Seconds the shown dialog stays; 0 or less keeps it until closed.
    float aliveTimeout = DEFAULT_ALIVE_TIMEOUT;
    // A view template path ("Views/Dialogs/Icons/…"), or empty.
    std::string iconPath;

    bool IsShown() const { return static_cast<bool>(m_Panel); }
    // The panel while shown.
    engine::Ref<engine::SceneObject> panel() const { return m_Panel; }
    float shownSeconds() const { return m_ShownSeconds; }

    // Builds the panel under the head centre (at the scene's root without one).
    virtual void Show();
    // Destroys the panel.
    virtual void Hide();
    // Counts the shown time; true once the alive time is over.
    bool Tick(float seconds);

protected:
    // The panel's width in millimetres.
    virtual float PanelWidth() const { return 600.0f; }

private:
    engine::Ref<engine::SceneObject> m_Panel;
    float m_ShownSeconds = 0.0f;
};

}  // namespace dirudu
