#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MovableWidget;

// The mask that grows down a held window from its top edge. The move guide switches its object
// on when a window is picked up and off when it is dropped.
class WidgetMoveTipMask : public engine::Behaviour {
public:
    engine::Ref<MovableWidget> movableWidget;
    engine::Ref<engine::Image> maskImg;
    float expandDuration = 0.4f;

    // Restarts from height 0 toward the collider's height in the canvas units.
    void Show();
    void Hide();

    void OnEnable() override { Show(); }
    void OnDisable() override { Hide(); }
};

}  // namespace dirudu
