/*
 * Gives the volume's event name and log text to LevelChangeTip, matching the event VolumeMediator
 * raises for volume keys.
 */
#include "home/shell/statusbar/VolumeChangeMediator.h"

#include "framework/settings/Constant.h"

namespace dirudu {

const char* VolumeChangeMediator::EventName() const { return Constant::Event_HomeModule_VolumeKeyEvent; }

const char* VolumeChangeMediator::LogPrefix() const {
    return "[VolumeChangeMediator] VolumeChangeOnKeyPressed: volume = ";
}

}  // namespace dirudu
