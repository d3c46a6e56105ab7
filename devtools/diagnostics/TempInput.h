#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// Clicks pointable items with the mouse: a left press casts a ray from the main camera through the
// mouse and clicks the item it hits. Asks for the permission to inject input events when it
// starts. Main thread.
class TempInput : public engine::Behaviour {
public:
    static constexpr const char* INJECT_EVENTS = "android.permission.INJECT_EVENTS";

    engine::Vector3 mousePosition{0, 540, 0};

    void Start() override;
    void Update() override;
};

}  // namespace dirudu
