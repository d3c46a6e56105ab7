#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "sdk/core/device/GlassesTemperatureLevel.h"

namespace dirudu {

// A message dialog as the phone panel, the scanners and the debug tool open it.
struct MessageDialogRequest {
    std::string message;
    // Seconds until it closes itself; none when not above 0.
    float aliveTimeout = -1.0f;
    bool leftAlignment = false;
    bool landscape = false;
    // The dialog container's object; none means the default container.
    engine::Ref<engine::SceneObject> container;
};

// The swivel states of LG's swivel phones, as the phone's display manager numbers them.
struct SwivelStates {
    int swivelStart = -1;
    int swivelSwiveled = -1;
    int swivelSwivelling = -1;
    int swivelEnd = -1;
    int nonSwivelStart = -1;
    int nonSwivelEnd = -1;
};

// What the head-locked panels, the engine-drawn phone panel, the scanners and the debug tool need
// of the layers above the input: dialogs and the tutorial, the UI kit's themes, screen mask and
// temperature level, the window manager, the web windows, the developer tools and the Android
// facade. The home side derives from it and app/dirudu registers it with InteractionHome. Each
// operation it does not provide keeps the default here, which logs that the home space lacks it
// and does nothing (answering -1, false or the neutral value). Main thread, apart from the swivel
// listener, which the phone calls on its own thread.
class IInteractionHome {
public:
    virtual ~IInteractionHome() = default;

    // A message dialog; → its id, or -1.
    virtual int ShowMessageDialog(const MessageDialogRequest& request);
    // The dialog with that id is current or waiting in its container.
    virtual bool IsDialogShown(int dialogId);
    // Closes the dialog (or takes it out of the queue).
    virtual void CloseDialog(int dialogId);

    // The running tutorial moves to its next (or previous) key frame.
    virtual void TutorialStepDown();
    virtual void TutorialStepUp();
    // The tutorial's focus frame over the button registered under the key.
    virtual void FocusTutorialButton(const std::string& key);

    // False when there is no such theme.
    virtual bool SetTheme(const std::string& name);
    // → a token for UnsubscribeThemeChanged, 0 when nothing was subscribed.
    virtual std::uint64_t SubscribeThemeChanged(std::function<void()> listener);
    virtual void UnsubscribeThemeChanged(std::uint64_t token);
    // The whole-screen mask fades in after delay seconds.
    virtual void FadeInScreenMask(float delay);
    // The glasses' temperature level from their forehead and temple temperatures.
    virtual GlassesTemperatureLevel TemperatureLevel();

    // Closes every open window.
    virtual void CloseAllWidgets();
    // Loads the address in the window when its content is a web page; false for another window.
    virtual bool OpenUrlInWebWindow(const engine::Ref<engine::Component>& window, const std::string& url);

    // The developer unlock keypad under root; the toast of an unlock.
    virtual void CreateUnlockView(const engine::Ref<engine::Transform>& root);
    virtual void ShowUnlockToast(bool isFirst);
    // Hides the SDK sample's home menu when it exists.
    virtual void HideSdkHomeMenu();

    // The phone has LG's multi-screen feature.
    virtual bool HasLGMultiScreenFeature();
    virtual int GetSwivelState();
    virtual SwivelStates SwivelStateValues();
    // The listener hears each new swivel state on the phone's thread; → a token, 0 when none.
    virtual int RegisterSwivelStateListener(std::function<void(int state)> listener);
    virtual void UnregisterSwivelStateListener(int token);

protected:
    // Logs that the home space does not provide the call.
    static void NotProvided(const char* call);
};

}  // namespace dirudu
