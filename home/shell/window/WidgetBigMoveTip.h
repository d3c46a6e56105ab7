#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MovableWidget;

// A button over the whole of a window too small to hit: shown while the laser points at such a
// window, and a click picks the window up.
class WidgetBigMoveTip : public engine::Behaviour {
public:
    engine::Ref<MovableWidget> widget;
    engine::Ref<engine::Button> moveBtn;

    void Start() override;
    void Update() override;
};

}  // namespace dirudu
