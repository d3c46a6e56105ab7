#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// Runs the tutorial from its start, its stored history cleared, and logs each of its events.
class TutorialExample : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace dirudu
