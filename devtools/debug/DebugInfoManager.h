#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A frame-rate overlay: once shown, "FPS:" and the smoothed frame rate at the screen's top left,
// refreshed once a second. Main thread.
class DebugInfoManager : public engine::Behaviour {
public:
    static constexpr float UPDATE_INTERVAL = 1.0f;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Text> text;
    bool isShowing = false;
    float update_interval = 0.0f;

    void ShowDebugInfo();

    void Update() override;
};

}  // namespace dirudu
