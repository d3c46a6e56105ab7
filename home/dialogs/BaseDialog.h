#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class DialogContainer;

// Dialogs are ranked by these numbers; the smallest waiting number is served first.
enum class DialogPriority {
    PRIORITY_0 = 0,
    PRIORITY_1 = 1,
    PRIORITY_2 = 2,
    PRIORITY_3 = 3,
    PRIORITY_4 = 4,
    PRIORITY_5 = 5,
    PRIORITY_6 = 6,
    PRIORITY_7 = 7,
    PRIORITY_8 = 8,
};

// Labels callers find their dialogs by; any other text serves as well.
struct DialogLabelConstants {
    static constexpr const char* GlassesTemperatureLevel1 = "GlassesTemperatureLevel1";
    static constexpr const char* GlassesTemperatureLevel2 = "GlassesTemperatureLevel2";
    static constexpr const char* GlassesTemperatureLevel3 = "GlassesTemperatureLevel3";
    static constexpr const char* BatteryRed = "BatteryRed";
    static constexpr const char* LaserLost = "LaserLost";
    static constexpr const char* AppStore_GoToDownload = "AppStore_GoToDownload";
    static constexpr const char* ChangeSlam = "ChangeSlam";
    static constexpr const char* IncomingCall = "IncomingCall";
};

// The component on a dialog's view: made inactive from its template under a container's content,
// entered when the container shows it and destroyed when it exits or is discarded. Main thread.
class BaseDialog : public engine::Behaviour {
public:
    static constexpr const char* POPUP_SOUND = "Notification_Popup.wav";

    // 0 until the dialog is added to a container, then unique for the whole run.
    int id = 0;
    // Run when the dialog has appeared.
    std::function<void()> OnShow;
    // Run once its view is gone after its exit step (not when it is discarded while waiting).
    std::function<void()> OnClose;

    // 1 for none, else the order of the two priorities.
    virtual int CompareTo(const BaseDialog* other) const;
    // The enter step: the view comes, scaled, with the pop-up sound, then OnShow. Dialog classes
    // fade in first.
    virtual void OnEnter();
    // The exit step: the view is destroyed, then OnClose. Dialog classes fade out first.
    virtual void OnExit();
    // Classes with a priority of their own override both.
    virtual DialogPriority Priority() const { return m_Priority; }
    virtual void SetPriority(DialogPriority value) { m_Priority = value; }
    virtual const std::string& Label() const { return m_Label; }
    virtual void SetLabel(const std::string& label) { m_Label = label; }

    // 0.85 in the common design, else 1.
    static float GetScale();
    // Asks its container to close it, shown or waiting; harmless once it is gone.
    void Close();
    void SetContainer(const engine::Ref<DialogContainer>& container) { m_Container = container; }
    const engine::Ref<DialogContainer>& container() const { return m_Container; }

    // On show in its container and not yet closed.
    bool IsShown() const;
    // On show and its fade-in over.
    bool IsVisible() const { return IsShown() && m_Visible; }
    // The view's rectangle, in canvas units.
    engine::Ref<engine::RectTransform> rect() const;
    // What the dialog tells, for the container's log line; empty when it tells no text.
    virtual std::string MessageText() const { return {}; }

protected:
    // The pattern of the dialog classes: fade in, then the base enter step and AfterEnter; fade out,
    // then the base exit step.
    void FadeInThenEnter();
    void FadeOutThenExit();
    // Runs after the base enter step of FadeInThenEnter.
    virtual void AfterEnter() {}
    // Closes the dialog after so many seconds of real time while its view lives; none for 0 or less.
    void CloseAfter(float seconds);

private:
    engine::Ref<DialogContainer> m_Container;
    DialogPriority m_Priority = DialogPriority::PRIORITY_0;
    std::string m_Label;
    bool m_Visible = false;
};

// The dialog classes' pattern: a fade in before the enter step, a fade out before the exit step.
class FadingDialog : public BaseDialog {
public:
    void OnEnter() override { FadeInThenEnter(); }
    void OnExit() override { FadeOutThenExit(); }
};

}  // namespace dirudu
