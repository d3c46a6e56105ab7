#pragma once

#include "engine/ui/events/ExecuteEvents.h"

namespace dirudu {

// The press-enter and press-exit events of a pressed pointer. They call no handler: sending
// them only walks the engine's handler lookup on the target, as the hover events do.
class ZVExecutePointerEvents {
public:
    static const engine::ExecuteEvents::EventFunction<engine::IEventSystemHandler> PressEnterHandler;
    static const engine::ExecuteEvents::EventFunction<engine::IEventSystemHandler> PressExitHandler;
};

}  // namespace dirudu
