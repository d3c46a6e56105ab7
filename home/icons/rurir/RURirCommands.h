#pragma once

#include <memory>

#include "home/icons/rurir/RURirAppInfo.h"
#include "mvc/SimpleCommand.h"

namespace dirudu {

// Installs a catalogue application ("RURIR_APP_INSTALL" on the catalogue facade).
class RURirApkInstallCmd : public mvc::SimpleCommand {
public:
    static constexpr const char* NOTIFICATION = "RURIR_APP_INSTALL";
    void Execute(const mvc::Notification& notification) override;
};

// Opens an installed catalogue application ("RURIR_APP_OPEN" on the catalogue facade, body its
// RURirAppInfo) through the catalogue's open flow; other bodies are ignored.
class RURirAppOpenCmd : public mvc::SimpleCommand {
public:
    static constexpr const char* NOTIFICATION = "RURIR_APP_OPEN";
    void Execute(const mvc::Notification& notification) override;

    std::shared_ptr<const RURirAppInfo> m_RURirAppInfo;
};

}  // namespace dirudu
