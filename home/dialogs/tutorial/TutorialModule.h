#pragma once

#include <any>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/Module.h"
#include "sdk/core/ZVEvent.h"
#include "tween/Tween.h"

namespace mvc {
class Facade;
}

namespace dirudu {

class TutorialView;
enum class TutorialEventType;

// The home's tutorial: opens it at the application's first start (or when the debug settings
// force it, or on "Event_Tutorial_Open"), puts the home space in tutorial mode (main menu hidden,
// windows closed, the controller's normal buttons masked and three of its extras off), routes the
// close, skip and back requests and the home button to the engine, and restores the home space
// when the tutorial ends.
class TutorialModule : public Module {
public:
    static constexpr const char* NAME = "TutorialModule";
    // Seconds from the tutorial's close to the main menu's return.
    static constexpr float ShowMainMenuDelay = 0.6f;

    ~TutorialModule() override;

    void OpenTutorial();
    void CloseTutorial();
    void SkipTutorial();
    void BackTutorial();
    void TriggerHome();

    bool IsFirstStarted() const { return m_IsFirstStarted; }
    bool IsForceQuit() const { return m_ForceQuit; }
    const engine::Ref<TutorialView>& View() const { return m_View; }

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    void OnOpenEvent(const std::any& sender, const EventCenter::Args& args);
    void OnCloseEvent(const std::any& sender, const EventCenter::Args& args);
    void OnSkipEvent(const std::any& sender, const EventCenter::Args& args);
    void OnBackEvent(const std::any& sender, const EventCenter::Args& args);
    void ShareOpen(const std::any& sender, const EventCenter::Args& args);
    void OnControllerRecentered();
    void OnTutorialTriggerEvent(TutorialEventType type);
    void SwitchControllerMask(bool masked);
    static void EnableControllerExtras(bool enabled);
    // Takes the module's handlers off the process-wide controller events.
    void StopInputListening();

    std::shared_ptr<mvc::Facade> Facade;
    bool m_IsFirstStarted = false;
    bool m_ForceQuit = false;
    engine::Ref<TutorialView> m_View;
    engine::Ref<EventCenter> m_Bus;
    ZVEvent<TutorialEventType>::Handler m_TriggerHandler;
    ZVEvent<>::Handler m_RecenteredHandler;
    bool m_InputListening = false;
    tween::Tween m_ShowMainMenuCall;
};

}  // namespace dirudu
