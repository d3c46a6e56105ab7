/*
 * Binds the press-enter and press-exit events to functions with empty bodies, which accept any
 * event system handler and leave it and the event data untouched.
 */
#include "sdk/input/pointer/ZVExecutePointerEvents.h"

namespace dirudu {

namespace {
void ExecuteEnter(engine::IEventSystemHandler&, engine::BaseEventData&) {}
void ExecuteExit(engine::IEventSystemHandler&, engine::BaseEventData&) {}
}  // namespace

const engine::ExecuteEvents::EventFunction<engine::IEventSystemHandler> ZVExecutePointerEvents::PressEnterHandler =
    &ExecuteEnter;
const engine::ExecuteEvents::EventFunction<engine::IEventSystemHandler> ZVExecutePointerEvents::PressExitHandler =
    &ExecuteExit;

}  // namespace dirudu
