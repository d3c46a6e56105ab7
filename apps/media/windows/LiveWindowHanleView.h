#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "sdk/core/ZVEvent.h"

namespace dirudu {

class LiveInfoProxy;

// On the media root: a release of the home button asks whether to leave the media centre, and
// leaving closes everything it opened.
class LiveWindowHanleView : public engine::Behaviour {
public:
    static constexpr const char* ExitMessage = "Do you want to exit TV app？";
    static constexpr const char* ExitConfirm = "Exit";
    static constexpr const char* ExitCancel = "Cancel";
    static constexpr const char* EVENT_TV_EXIT = "vezaruvuzer_tv_exit";

    // The leaving step: the film window, every live window and the media root go, the home menu
    // and the controller buttons come back.
    void Leave();

    int m_ShutDownDialogID = 0;
    bool m_IsLongClick = false;
    std::shared_ptr<LiveInfoProxy> m_Proxy;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnControllerRecentered() { m_IsLongClick = true; }

    ZVEvent<>::Handler m_RecenteredHandler;
};

}  // namespace dirudu
