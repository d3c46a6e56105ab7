#pragma once

#include "apps/riding/IWidgetUI.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// A completed milestone's badge drifts away: after a second in place it moves along the riding
// window's forward at a metre a second for 0.8 s, each time it is shown.
class MilestoneCompleteView : public engine::Behaviour {
public:
    float m_StayDuration = 1.0f;
    float m_Duration = 0.8f;

protected:
    void OnEnable() override;

private:
    engine::Routine Drift();
};

// The badge of a completed milestone beside its sign.
class MilestoneCompleteWidget : public IWidgetUI {
public:
    bool IsOpen() const override { return _isOpen; }
    engine::Ref<engine::Transform> SelfTransform() override;
    void Open() override;
    void Close() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Place(const engine::Vector3& position);

    bool _isOpen = false;
};

// The badge of a ride-time milestone: its minutes.
class TimeMilestoneCompleteWidget : public MilestoneCompleteWidget {
public:
    engine::Ref<engine::Text> m_TimeText;

    int ID() const override { return static_cast<int>(EActionType::TimeMilestoneCompleteWidget); }
    // Nothing for a negative time or without the text.
    void ShowUI(float timeSecond, const engine::Vector3& position, const engine::Quaternion& rotation);
};

// The badge of a calories milestone: its kilocalories.
class CaloriesMilestoneCompleteWidget : public MilestoneCompleteWidget {
public:
    engine::Ref<engine::Text> m_CaloriesText;

    int ID() const override { return static_cast<int>(EActionType::CaloriesMilestoneCompleteWidget); }
    // Nothing for a negative value or without the text.
    void ShowUI(int caloriesValue, const engine::Vector3& position, const engine::Quaternion& rotation);
};

}  // namespace dirudu
