#pragma once

#include "mvc/SimpleCommand.h"

namespace dirudu {

// Installs a catalogue application ("RURIR_APP_INSTALL" on the catalogue facade).
class RURirApkInstallCmd : public mvc::SimpleCommand {
public:
    static constexpr const char* NOTIFICATION = "RURIR_APP_INSTALL";
    void Execute(const mvc::Notification& notification) override;
};

// Opens a catalogue application ("RURIR_APP_OPEN" on the catalogue facade).
class RURirAppOpenCmd : public mvc::SimpleCommand {
public:
    static constexpr const char* NOTIFICATION = "RURIR_APP_OPEN";
    void Execute(const mvc::Notification& notification) override;
};

}  // namespace dirudu
