#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/events/EventCenter.h"
#include "mvc/Mediator.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/device/GlassesEventType.h"

namespace dirudu {

class TutorialView;

// Owns the tutorial root, under which every tutorial view stands, and keeps it 2.5 m before the
// wearer (on opening, on putting the glasses on and on request); shows and hides the panel and
// its step line as the nodes ask.
class TutorialMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "TutorialMediator";
    static constexpr const char* EVENT_TUTORIAL_MEDIATOR_OPEN = "EVENT_TUTORIAL_MEDIATOR_OPEN";
    static constexpr const char* EVENT_TUTORIAL_MEDIATOR_CLOSE = "EVENT_TUTORIAL_MEDIATOR_CLOSE";
    static constexpr const char* RootName = "TutorialRoot";
    static constexpr float JudgeMenuInSightAngle = 36.0f;
    static constexpr float JudgeLookHorizontalAngle = 20.0f;
    static constexpr float JudgeZAxisIgnoreAngle = 20.0f;
    static constexpr float TutorialHorizontalDistance = 2.5f;

    explicit TutorialMediator(engine::Ref<TutorialView> view);
    ~TutorialMediator() override;

    // The scene object "TutorialRoot", found once and kept.
    static engine::Ref<engine::Transform> TutorialRoot();

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;

    void RecenterTotorialRoot();
    // The panel's up: the head's up without its roll while looking roughly level.
    static engine::Vector3 GetMenuPanelUpDirection(const engine::Vector3& headForward, const engine::Vector3& headUp);

    static void OnCloseBtnClick();
    static void OnStepDownBtnClick();

    engine::Ref<TutorialView> ViewObject;

private:
    void OprateGuideMove(const std::any& sender, const EventCenter::Args& args);
    void SwitchViewState(const std::any& sender, const EventCenter::Args& args);
    void ResetTutorialView(const std::any& sender, const EventCenter::Args& args);
    void OnGlassesState(GlassesEventType type);

    engine::Ref<EventCenter> m_Bus;
    ZVEvent<GlassesEventType>::Handler m_GlassesHandler;
};

}  // namespace dirudu
