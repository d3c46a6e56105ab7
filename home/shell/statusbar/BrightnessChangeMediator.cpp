/*
 * Names the event that BrightnessMediator dispatches with a slider value, and the log text, for
 * the LevelChangeTip base.
 */
#include "home/shell/statusbar/BrightnessChangeMediator.h"

#include "framework/settings/Constant.h"

namespace dirudu {

const char* BrightnessChangeMediator::EventName() const { return Constant::Event_HomeModule_BrightnessChangeOnKeyPressed; }

const char* BrightnessChangeMediator::LogPrefix() const {
    return "[BrightnessChangeMediator] BrightnessChangeOnKeyPressed: volume = ";
}

}  // namespace dirudu
