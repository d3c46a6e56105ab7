/*
 * Takes a click on an installed MR application through to its start. OnClickMRApp filters the
 * request and, during a recording, asks for the recording to be finished and continues after a
 * delay; TryOpenApp then checks device support, shows the entering tip and starts the application
 * from the tip's closing callback. The static flag isRecordingDialog in PersistenceDataProxy links
 * the steps: it is set while an opening waits and makes further clicks return at once.
 */
#include "home/icons/rurir/RURirAppOpenFlow.h"

#include <exception>

#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "framework/analytics/AnalysisEventConstant.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/applist/APPType.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/IWrapAppInfoSource.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/dialogs/MessageDialogService.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "home/icons/rurir/RURirAppInfo.h"
#include "mvc/Facade.h"
#include "sdk/input/ZVInput.h"
#include "tween/DelayedCall.h"
#include "ui/localization/Localization.h"

namespace dirudu {

namespace {

constexpr const char* k_FrameFacade = "FrameModule";
constexpr const char* k_FrameInfoProxy = "FrameInfoProxy";

void SendAppOpen(const std::shared_ptr<AppInfo>& appInfo) {
    if (mvc::Facade::HasCore(k_FrameFacade))
        FacadeRefer::FrameFacade()->SendNotification(Constant::Event_FrameModule_AppOpen, appInfo);
}

std::string EnteringTip(const AppInfo& appInfo) {
    const std::string& format = Localization::GetText("dialog_entering_third_party_app_tip_param_1");
    // A translation whose placeholders do not fit must not stop the opening, so the unformatted
    // text is shown instead.
    try {
        return StringUtility::Format(format, appInfo.label);
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[RURir] entering tip: ") + error.what());
        return format;
    }
}

void LogOpen(const std::shared_ptr<const RURirAppInfo>& record) {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    // Without a record the application still opens; only the analytics event is left out.
    if (!analytics || !record) return;
    Bundle values;
    values.SetValue("appname", record->name).SetValue("appid", record->id).SetValue("packageName", record->packageName);
    analytics->LogEvent(AnalysisEventConstant::VEZARUVUZER_RURIR_APP_OPEN, &values);
}

}  // namespace

std::shared_ptr<AppInfo> RURirAppOpenFlow::GetInstalledApp(const std::string& packageName) {
    if (packageName.empty() || !mvc::Facade::HasCore(k_FrameFacade)) return nullptr;
    // The cast gives null both for a missing proxy and for one that does not offer this interface,
    // and either counts as not installed.
    auto source = std::dynamic_pointer_cast<IWrapAppInfoSource>(FacadeRefer::FrameFacade()->RetrieveProxy(k_FrameInfoProxy));
    return source ? source->GetWrapAppInfo(packageName) : nullptr;
}

void RURirAppOpenFlow::OnClickMRApp(const std::shared_ptr<AppInfo>& appInfo,
                                    const std::shared_ptr<const RURirAppInfo>& record, Variant variant,
                                    const std::any& sender) {
    // GetInstalledApp returns null for a package that is not installed, so such a click ends here
    // without a message.
    if (!appInfo || appInfo->appType() != APPType::MRStandalone) return;
    // An earlier request is already waiting for the recording.
    if (PersistenceDataProxy::isRecordingDialog) return;
    if (!PersistenceDataProxy::isRecordingVideo) {
        TryOpenApp(appInfo, record, variant);
        return;
    }
    // Set before the event goes out, so a click arriving while the recording is being finished
    // cannot queue a second opening.
    PersistenceDataProxy::isRecordingDialog = true;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(Constant::Event_VideoRecordModule_FinishRecordVideo_MR, sender);
    // Counted from the click, the tip appears at 0.3 s and lasts 2 s, until 2.3 s; the opening
    // follows at 2.8 s, so the two messages do not overlap.
    tween::DelayedCall(RECORDING_TIP_DELAY, [] {
        if (MessageDialogService::HasLabel(RECORDING_DIALOG_LABEL)) return;
        MessageDialogService::ShowLabelled(Localization::GetText("recording_openMR_tips_message"), RECORDING_TIP_SECONDS,
                                           RECORDING_DIALOG_LABEL);
    }, false);
    // The captured shared pointers keep the entry and the record alive through the delay, even if
    // the icon that was clicked is gone by then.
    tween::DelayedCall(RECORDING_OPEN_DELAY, [appInfo, record, variant] {
        // Cleared before the attempt, so clicks are accepted again even when TryOpenApp stops at
        // an unsupported device.
        PersistenceDataProxy::isRecordingDialog = false;
        TryOpenApp(appInfo, record, variant);
    }, false);
}

void RURirAppOpenFlow::TryOpenApp(const std::shared_ptr<AppInfo>& appInfo,
                                  const std::shared_ptr<const RURirAppInfo>& record, Variant variant) {
    if (!appInfo) return;
    if (!AppInfoProxy::SupportToRunThisMRStandalone(*appInfo)) {
        if (!MessageDialogService::HasLabel(NOT_SUPPORT_DIALOG_LABEL))
            MessageDialogService::ShowLabelled(Localization::GetText("dialog_device_not_support_this_mr_app"),
                                               NOT_SUPPORT_TIP_SECONDS, NOT_SUPPORT_DIALOG_LABEL);
        return;
    }
    // The opening is announced once, as the tip closes and the application starts, from the icon
    // as from the command: the visit analytics would count an icon's opening twice otherwise.
    MessageDialogService::ShowLabelled(
        EnteringTip(*appInfo), ENTERING_TIP_SECONDS, "", [] { ZVInput::SetRaycastersActive(false); },
        [appInfo, variant] {
            // Undoes the switch-off made by the tip's opening callback; without it pointing would
            // stay off after the tip.
            ZVInput::SetRaycastersActive(true);
            SendAppOpen(appInfo);
            if (variant == Variant::Command) ZVLogger::Info("[rurir] RURirAppOpenCmd packagename={0}", appInfo->packageName);
            AppInfo::StartApp(*appInfo);
        });
    // Runs as soon as the tip has been requested, not when it closes, and is not reached for an
    // unsupported device.
    LogOpen(record);
}

}  // namespace dirudu
