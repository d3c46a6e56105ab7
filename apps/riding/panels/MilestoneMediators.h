#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu {

class CaloriesMilestoneCompleteWidget;
class CaloriesMilestoneWidget;
class MilestoneView;
class TimeMilestoneCompleteWidget;
class TimeMilestoneWidget;

// The drivers of the ride's milestone signs, fed every frame of the ride with the ride time: a
// sign shown `coastTime` before its milestone approaches until the milestone is reached, then
// bursts and fades while the badge of the milestone shows beside it for 2 s; 3 s after the
// milestone the sign is hidden. Leaving the ride hides a shown sign at once. Main thread.
class MilestoneMediator : public mvc::Mediator {
public:
    static constexpr float kHideAfterSeconds = 3.0f;
    static constexpr float kBadgeSeconds = 2.0f;

    explicit MilestoneMediator(const char* name) : mvc::Mediator(name) {}

    void UpdateTime(float tickTime);
    void HideTimeMilestone();
    bool IsShow() const { return m_IsShow; }

    void OnRegister() override;
    void OnRemove() override;

protected:
    virtual MilestoneView* Sign() = 0;
    virtual void CompleteMilestone(float tickTime) = 0;
    // The sign starts: it reaches its milestone `coastTime` after `showTimeNode`.
    void Begin(float showTimeNode, float coastTime);

    float m_CoastTime = 10.0f;
    float m_ShowTimeNode = 0.0f;
    bool m_IsReachTarget = false;
    bool m_IsShow = false;

private:
    engine::EventToken m_ProgressToken = 0;
};

class TimeMilestoneMediator : public MilestoneMediator {
public:
    static constexpr const char* NAME = "TimeStoneMediator";

    TimeMilestoneMediator() : MilestoneMediator(NAME) {}

    // The sign of the milestone at ride second `time`.
    void ShowTimeMilestone(float time, float coastTime);

protected:
    MilestoneView* Sign() override;
    void CompleteMilestone(float tickTime) override;

private:
    engine::Ref<TimeMilestoneWidget> m_Widget;
    engine::Ref<TimeMilestoneCompleteWidget> m_CompleteWidget;
};

class CaloriesMilestoneMediator : public MilestoneMediator {
public:
    static constexpr const char* NAME = "CaloriesMilestoneMediator";

    CaloriesMilestoneMediator() : MilestoneMediator(NAME) {}

    // The sign of `caloriesValue` kilocalories, started at ride second `showTimeNode`.
    void ShowTimeMilestone(int caloriesValue, float showTimeNode, float coastTime);

protected:
    MilestoneView* Sign() override;
    void CompleteMilestone(float tickTime) override;

private:
    engine::Ref<CaloriesMilestoneWidget> m_Widget;
    engine::Ref<CaloriesMilestoneCompleteWidget> m_CompleteWidget;
    int calroiesValue = 0;
};

}  // namespace dirudu
