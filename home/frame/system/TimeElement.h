#pragma once

#include <ctime>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The clock frame's time, "HH:mm" of the status bar's clock.
class TimeElement : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_TimeTxt;
    std::tm m_Time{};

    static std::string Format(const std::tm& time);
    void UpdateTime();
};

}  // namespace dirudu
