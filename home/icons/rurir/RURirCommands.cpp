/*
 * Handles the catalogue's install and open notifications; opening unpacks the record from the
 * body, looks up the installed package and passes both to RURirAppOpenFlow.
 */
#include "home/icons/rurir/RURirCommands.h"

#include "foundation/logging/ZVLogger.h"
#include "home/icons/rurir/RURirAppOpenFlow.h"
#include "mvc/Notification.h"

namespace dirudu {

void RURirApkInstallCmd::Execute(const mvc::Notification& notification) {
    ZVLogger::Info("[RURirApkInstallCmd] Execute " + notification.Name());
}

void RURirAppOpenCmd::Execute(const mvc::Notification& notification) {
    ZVLogger::Info("[RURirAppOpenCmd] Execute " + notification.Name());
    if (notification.Name() != NOTIFICATION) return;
    std::shared_ptr<const RURirAppInfo> record;
    // Senders may hold the record as mutable or const, and these are different body types, so both
    // are tried.
    if (const auto* body = notification.BodyAs<std::shared_ptr<RURirAppInfo>>())
        record = *body;
    else if (const auto* constBody = notification.BodyAs<std::shared_ptr<const RURirAppInfo>>())
        record = *constBody;
    if (!record) return;
    m_RURirAppInfo = record;
    // For a package that is not installed the lookup gives null, and the flow returns without
    // opening anything.
    RURirAppOpenFlow::OnClickMRApp(RURirAppOpenFlow::GetInstalledApp(record->packageName), record,
                                   RURirAppOpenFlow::Variant::Command, this);
}

}  // namespace dirudu
