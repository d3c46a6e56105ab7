#pragma once

#include "mvc/SimpleCommand.h"

namespace dirudu {

// "Command_RURir_PullApps" (body: the list type): the list, unless it is still fresh.
class RURirAppsPullCommand : public mvc::SimpleCommand {
public:
    void Execute(const mvc::Notification& notification) override;
};

// "Command_RURir_SearchApps" (body: the keyword): always asks the server.
class RURirAppsSeachCommand : public mvc::SimpleCommand {
public:
    void Execute(const mvc::Notification& notification) override;
};

// "Command_RURir_Clear": every list emptied and counted as never fetched.
class RURirClearCommand : public mvc::SimpleCommand {
public:
    void Execute(const mvc::Notification& notification) override;
};

}  // namespace dirudu
