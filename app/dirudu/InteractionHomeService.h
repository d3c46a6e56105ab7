#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "sdk/input/interaction/IInteractionHome.h"

namespace dirudu {

class DialogContainer;
class ILGESwivelStateListener;

// The home space as the input's home-space helpers reach it: the default dialog container's
// message dialogs, the UI kit's themes, screen mask and temperature level, the window manager's
// closing of every window, and the Android facade's multi-screen feature and LG's swivel
// listener, a scanned address loaded into the web window that asked for the scan, and the
// developer keypad with its toast, and the SDK samples' home menu.
class InteractionHomeService : public IInteractionHome {
public:
    InteractionHomeService();
    ~InteractionHomeService() override;

    // A request without a container goes to the default one; one that names a container's object
    // shows there in the classic message dialog, with its alignment and layout.
    int ShowMessageDialog(const MessageDialogRequest& request) override;
    bool IsDialogShown(int dialogId) override;
    void CloseDialog(int dialogId) override;

    bool SetTheme(const std::string& name) override;
    std::uint64_t SubscribeThemeChanged(std::function<void()> listener) override;
    void UnsubscribeThemeChanged(std::uint64_t token) override;
    void FadeInScreenMask(float delay) override;
    GlassesTemperatureLevel TemperatureLevel() override;

    void CloseAllWidgets() override;
    // The address in the window's page, its agent decided from the address; false for a window
    // that shows no web page.
    bool OpenUrlInWebWindow(const engine::Ref<engine::Component>& window, const std::string& url) override;

    // The debug tool's tutorial commands, over the running tutorial.
    void TutorialStepDown() override;
    void TutorialStepUp() override;
    void FocusTutorialButton(const std::string& key) override;

    // The developer tools' keypad and its toast.
    void CreateUnlockView(const engine::Ref<engine::Transform>& root) override;
    void ShowUnlockToast(bool isFirst) override;
    // Nothing when no sample has made the menu.
    void HideSdkHomeMenu() override;

    bool HasLGMultiScreenFeature() override;
    // -1 (logged) where LG's display manager is missing.
    int GetSwivelState() override;
    SwivelStates SwivelStateValues() override;
    int RegisterSwivelStateListener(std::function<void(int state)> listener) override;
    void UnregisterSwivelStateListener(int token) override;

private:
    // The container each dialog shown in a named container went to.
    engine::Ref<DialogContainer> ContainerOf(int dialogId) const;
    std::map<int, engine::Ref<DialogContainer>> m_DialogContainers;

    std::mutex m_Lock;
    std::map<int, std::unique_ptr<ILGESwivelStateListener>> m_SwivelListeners;
    int m_NextSwivelToken = 1;
    // Unregistered listeners, kept while the service lives.
    std::vector<std::unique_ptr<ILGESwivelStateListener>> m_RetiredListeners;
};

}  // namespace dirudu
