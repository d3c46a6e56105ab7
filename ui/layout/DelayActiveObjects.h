#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Activates objects one by one: object k (k + 1) × delayTime seconds after the first frame.
class DelayActiveObjects : public engine::Behaviour {
public:
    float delayTime = 2.0f;
    // Null entries are skipped.
    std::vector<engine::Ref<engine::SceneObject>> objectsToActive;

    void Start() override;
};

}  // namespace dirudu
