/*
 * Gives SimpleCommand an Execute that does nothing unless a subclass overrides it.
 */
#include "mvc/SimpleCommand.h"

#include "mvc/Notification.h"

namespace mvc {

void SimpleCommand::Execute(const Notification&) {}

} // namespace mvc
