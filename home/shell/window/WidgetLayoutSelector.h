#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MovableWidget;

// The layout choice some bottom bars carry; the web browser provides it.
class WidgetLayoutSelector : public engine::Behaviour {
public:
    virtual void Init(const engine::Ref<MovableWidget>& widget) = 0;
};

}  // namespace dirudu
