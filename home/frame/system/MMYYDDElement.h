#pragma once

#include <array>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "home/shell/statusbar/StatusBarLocale.h"

namespace dirudu {

// The photos frame's date line in the wearer's language, rewritten when the language changes.
class MMYYDDElement : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_DateText;
    engine::Ref<engine::Text> m_DayOfWeekText;
    StatusBarLocale m_CultureInfo;

    void UpdateDate();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken m_SettingsToken = 0;
};

}  // namespace dirudu
