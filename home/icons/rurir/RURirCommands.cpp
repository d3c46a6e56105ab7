#include "home/icons/rurir/RURirCommands.h"

#include "foundation/logging/ZVLogger.h"
#include "mvc/Notification.h"

namespace dirudu {

void RURirApkInstallCmd::Execute(const mvc::Notification& notification) {
    ZVLogger::Info("[RURirApkInstallCmd] Execute " + notification.Name());
}

void RURirAppOpenCmd::Execute(const mvc::Notification& notification) {
    ZVLogger::Info("[RURirAppOpenCmd] Execute " + notification.Name());
}

}  // namespace dirudu
