#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace dirudu {

// The "HelloMR" sample: a trigger press places the model on the detected plane the pointer hits
// within 10 m, as a child of the plane's object. Main thread.
class HelloMRController : public engine::Behaviour {
public:
    static constexpr float MaxDistance = 10.0f;

    // The template of the model placed.
    std::string modelTemplate;

protected:
    void Update() override;
};

}  // namespace dirudu
