/*
 * Loads the wheel module if needed and then announces that the wheel may be used.
 */
#include "home/shell/wheel/WheelControl.h"

#include "framework/events/EventCenter.h"
#include "framework/modules/ModuleManager.h"
#include "home/shell/wheel/WheelModule.h"

namespace dirudu {

void WheelControl::LoadAndEnable() {
    if (engine::Ref<ModuleManager> modules = ModuleManager::Instance()) {
        if (!modules->HasModule(WheelModule::NAME)) modules->LoadModule<WheelModule>();
    }
    // Sent last, because the mediator that listens for it is created in WheelModule::OnLoad.
    if (engine::Ref<EventCenter> events = EventCenter::Instance()) events->DispatchEvent("Event_WheelModule_Enable");
}

}  // namespace dirudu
