#pragma once

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "home/frame/views/FrameViewSystem.h"

namespace dirudu {

// The wall's week-day frame: the day of the month and the weekday's full name in the wearer's
// language, written at start and whenever the language changes.
class FrameViewSysWeekDay : public FrameViewSystem {
public:
    engine::Ref<engine::Text> weekTxt;
    engine::Ref<engine::Text> dayTxt;

    void UpdateWeekDay();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken m_SettingsToken = 0;
};

}  // namespace dirudu
