#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// Rebuilds its own layout after a delay and then every m_RepeatDuration seconds.
class DelayRefreshLayoutGroup : public engine::Behaviour {
public:
    float delayDuration = 0.2f;
    float m_RepeatDuration = 5.0f;

    void Start() override;
    void RefreshLayoutGroup();
};

}  // namespace dirudu
