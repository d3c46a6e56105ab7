#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}

namespace dirudu {

class DialogContainer;

// One timed dialog of a dialog container: a panel under the container's content (or locked to the
// head) with its message (and an icon template) and the answers it offers as buttons the laser
// presses, shown while it is current, fading in and out, and closed by itself after its alive
// time counted from when it became visible. Main thread. Dialogs are held by shared pointers.
class BaseDialog : public std::enable_shared_from_this<BaseDialog> {
public:
    static constexpr float DEFAULT_ALIVE_TIMEOUT = 5.0f;
    // Dialogs are ranked by these numbers (0 to 8); one that sets nothing has 0.
    static constexpr int PRIORITY_0 = 0;
    static constexpr int PRIORITY_7 = 7;
    // Metres in front of the head centre.
    static constexpr float PANEL_DISTANCE = 1.5f;
    static constexpr const char* POPUP_SOUND = "Notification_Popup.wav";

    virtual ~BaseDialog();

    int id = 0;
    std::string label;
    std::string message;
    // Seconds the shown dialog stays; 0 or less keeps it until closed.
    float aliveTimeout = DEFAULT_ALIVE_TIMEOUT;
    // A view template path ("Views/Dialogs/Icons/…"), or empty.
    std::string iconPath;

    // 0.85 in the common design, else 1.
    static float GetScale();

    virtual int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    // On show: entered and not closed, its panel still there.
    bool IsShown() const { return m_Panel && !m_Exiting; }
    // Entered and its fade-in over; the alive time runs from here.
    bool IsVisible() const { return IsShown() && m_Visible; }
    // The panel while shown or fading out.
    engine::Ref<engine::SceneObject> panel() const { return m_Panel; }
    float shownSeconds() const { return m_ShownSeconds; }
    // Run once the dialog has appeared, and after its panel is gone when it closed.
    std::function<void()> OnShow;
    std::function<void()> OnClose;

    // The enter step: builds the panel under the anchor, or before the head centre without one
    // (at the scene's root without either), and fades it in; after 0.15 s it is visible, the
    // pop-up sound plays and OnShow runs.
    virtual void Show(const engine::Ref<engine::Transform>& anchor = nullptr);
    // The exit step: the panel fades out and is destroyed 0.30 s later, then OnClose runs.
    void Exit();
    // Destroys the panel at once.
    virtual void Hide();
    // Asks its container to close it, shown or waiting.
    void Close();
    void SetContainer(const engine::Ref<DialogContainer>& container) { m_Container = container; }
    // Counts the shown time; true once the alive time is over.
    bool Tick(float seconds);

protected:
    // One answer on the panel: the button object's name, its text and what pressing it does.
    struct Answer {
        std::string name;
        std::string text;
        std::function<void(BaseDialog&)> onPress;
    };

    // The panel's size in millimetres.
    virtual float PanelWidth() const { return 600.0f; }
    virtual float PanelHeight() const { return iconPath.empty() ? 160.0f : 260.0f; }
    // Adjusts the built panel and its message.
    virtual void OnPanelBuilt(engine::Text& /*message*/) {}
    // The answers, left to right; a dialog that only tells offers none.
    virtual std::vector<Answer> Answers() { return {}; }

private:
    void Build(const engine::Ref<engine::Transform>& anchor);

    int m_Priority = PRIORITY_0;
    engine::Ref<DialogContainer> m_Container;
    engine::Ref<engine::SceneObject> m_Panel;
    float m_ShownSeconds = 0.0f;
    bool m_Visible = false;
    bool m_Exiting = false;
};

// Adds the dialog to the container (the default one when none is given), which shows it when it
// may; false without a container.
bool AddToDialogContainer(const std::shared_ptr<BaseDialog>& dialog, engine::Ref<DialogContainer> container);

// The builder the timed dialogs share: each setter returns the dialog's own builder, so that a
// builder's own setters chain with these.
template <class TDialog, class TBuilder>
class TimedDialogBuilder {
public:
    TBuilder& SetMessage(std::string text) {
        m_Dialog->message = std::move(text);
        return Self();
    }
    TBuilder& SetAliveTimeout(float seconds) {
        m_Dialog->aliveTimeout = seconds;
        return Self();
    }
    TBuilder& SetPriority(int priority) {
        m_Dialog->SetPriority(priority);
        return Self();
    }
    TBuilder& SetLabel(std::string label) {
        m_Dialog->label = std::move(label);
        return Self();
    }
    // The dialog once a container took it; null without a container.
    std::shared_ptr<TDialog> Create(engine::Ref<DialogContainer> container = nullptr) {
        return AddToDialogContainer(m_Dialog, std::move(container)) ? m_Dialog : nullptr;
    }

protected:
    TBuilder& Self() { return static_cast<TBuilder&>(*this); }
    std::shared_ptr<TDialog> m_Dialog = std::make_shared<TDialog>();
};

}  // namespace dirudu
