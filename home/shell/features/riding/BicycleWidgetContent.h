#pragma once

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "home/shell/window/WidgetContent.h"

namespace dirudu {

// The riding application's window: the riding scene 2.25 m ahead, kept between 1.5 and 2.3 m
// while held, with the laser's tilt limited to 15° either way while the window is held, the frame
// rate raised to 60 while open, and a shared ride ended on close.
class BicycleWidgetContent : public WidgetContent {
public:
    using WidgetContent::WidgetContent;
    ~BicycleWidgetContent() override;

    engine::Ref<engine::SceneObject> bicycleObj;
    engine::Ref<MovableWidget> widget;
    int m_TargetFPS = 60;
    int m_LastFPS = 30;
    float m_MaxDistance = 2.3f;
    float m_MinDistance = 1.5f;
    float m_MaxScale = 1.54f;
    float m_MinScale = 1.26f;

    void Init(const engine::Ref<MovableWidget>& movableWidget) override;
    void OnOpen() override;
    void OnClose() override;

    bool IsLimitingLaserTilt() const { return m_LockAngleCoroutine.IsRunning(); }

private:
    void OnSelected();
    void OnDeselected();
    void StopLimiter();
    engine::Routine LockLaserAngle();

    engine::RoutineHandle m_LockAngleCoroutine;
    engine::EventToken m_SelectedToken = 0, m_DeselectedToken = 0;
};

}  // namespace dirudu
