#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "sdk/input/interaction/IInteractionHome.h"

namespace dirudu {

class ILGESwivelStateListener;

// The home space as the input's home-space helpers reach it: the default dialog container's
// message dialogs, the UI kit's themes, screen mask and temperature level, the window manager's
// closing of every window, and the Android facade's multi-screen feature and LG's swivel
// listener. The calls whose callees the home space does not have yet (closing a dialog, the
// tutorial, loading an address into a web window, the developer tools, the SDK sample's home
// menu) keep the logging defaults of IInteractionHome.
class InteractionHomeService : public IInteractionHome {
public:
    InteractionHomeService();
    ~InteractionHomeService() override;

    // Shown in the default container, whatever the request's container, alignment and layout.
    int ShowMessageDialog(const MessageDialogRequest& request) override;
    bool IsDialogShown(int dialogId) override;

    bool SetTheme(const std::string& name) override;
    std::uint64_t SubscribeThemeChanged(std::function<void()> listener) override;
    void UnsubscribeThemeChanged(std::uint64_t token) override;
    void FadeInScreenMask(float delay) override;
    GlassesTemperatureLevel TemperatureLevel() override;

    void CloseAllWidgets() override;

    bool HasLGMultiScreenFeature() override;
    // -1 (logged) where LG's display manager is missing.
    int GetSwivelState() override;
    SwivelStates SwivelStateValues() override;
    int RegisterSwivelStateListener(std::function<void(int state)> listener) override;
    void UnregisterSwivelStateListener(int token) override;

private:
    std::mutex m_Lock;
    std::map<int, std::unique_ptr<ILGESwivelStateListener>> m_SwivelListeners;
    int m_NextSwivelToken = 1;
    // Unregistered listeners, kept while the service lives.
    std::vector<std::unique_ptr<ILGESwivelStateListener>> m_RetiredListeners;
};

}  // namespace dirudu
