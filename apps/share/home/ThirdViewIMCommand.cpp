/*
 * Takes the notification and does nothing with it.
 */
#include "apps/share/home/ThirdViewIMCommand.h"

namespace dirudu {

void ThirdViewIMCommand::Execute(const mvc::Notification&) {}

}  // namespace dirudu
