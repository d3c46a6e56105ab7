#pragma once
#include "mvc/SimpleCommand.h"

namespace dirudu {

// The home module's shutdown: the home centre goes, the companion application is started on the
// phone's own display, and the process ends once the application went to the background.
class ShutdownCommand : public mvc::SimpleCommand {
public:
    static constexpr const char* CompanionPackage = "ai.zelvo.dirudu";

    void Execute(const mvc::Notification& notification) override;

    bool m_IsShutdowning = false;
};

}  // namespace dirudu
