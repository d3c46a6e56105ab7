#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "sdk/input/state/ControllerState.h"
#include "sdk/extensions/streaming/observer/ObserverViewConfig.h"

namespace dirudu {

class ZVInteractiveItem;

// The observer view's hidden settings page, opened and closed by three presses of a controller's
// Home button less than 0.2 s apart: the server address and the debug panel switch, stored in
// "ObserverViewConfig.json" whenever one of them changes to a new value. Every configuration it
// loads or stores is handed to OnConfigrationChanged. Main thread only.
class ObserverConfigView : public engine::Behaviour {
public:
    using ConfigViewCallBack = std::function<void(ObserverViewConfig config)>;
    // Used when there is no file: the computer that runs the streaming server on the LAN.
    static constexpr const char* DefaultServerIP = "192.168.1.100";
    static constexpr float CLICK_INTERVAL = 0.2f;
    static constexpr int CLICK_TRIGGER_TIMES = 3;

    static std::string ConfigPath();

    std::vector<ConfigViewCallBack> OnConfigrationChanged;
    engine::Ref<engine::InputField> m_IPField;
    engine::Ref<engine::Toggle> m_UseDebug;
    engine::Ref<ZVInteractiveItem> m_CloseBtn;
    engine::Ref<engine::Transform> m_Root;

    void Start() override;
    void OnDestroy() override;

    void LoadConfig();
    void UpdateConfig();
    void SwitchView(bool flag);
    void OnHomeButtonClick();
    bool IsShown() const;
    const ObserverViewConfig& CurrentConfig() const { return currentConfig; }

private:
    void Raise();

    ObserverViewConfig currentConfig;
    ControllerState::ButtonAction m_HomeAction;
    float lastClickTime = 0.0f;
    int clickTimes = 0;
};

}  // namespace dirudu
