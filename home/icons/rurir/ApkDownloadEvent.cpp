#include "home/icons/rurir/ApkDownloadEvent.h"

#include <algorithm>

#include "foundation/dispatch/MainThreadDispatcher.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/dialogs/MessageDialogService.h"
#include "home/icons/rurir/RURirLocalization.h"

namespace dirudu {

namespace {

std::string StringArg(const phone::JavaArgs& args, std::size_t i) {
    return i < args.size() && !args[i].IsNull() ? args[i].ToString() : std::string();
}

}  // namespace

ApkDownloadEvent::ApkDownloadEvent() : phone::JavaProxy(INTERFACE_NAME) {
    On("onEvent", [this](const phone::JavaArgs& args) {
        OnEvent(StringArg(args, 0), StringArg(args, 1));
        return phone::JavaValue();
    });
    On("onSuccess", [this](const phone::JavaArgs& args) {
        OnSuccess(StringArg(args, 0));
        return phone::JavaValue();
    });
    On("updateProcess", [this](const phone::JavaArgs& args) {
        if (!args.empty()) UpdateProcess(args[0].AsFloat());
        return phone::JavaValue();
    });
}

void ApkDownloadEvent::OnEvent(const std::string& status, const std::string& reason) {
    if (status == STATUS_FAILED) ZVLogger::Info("[RURir] download faield,reason={0}", reason);
    else if (status == STATUS_PAUSED) ZVLogger::Info("[RURir] download paused,reason={0}", reason);
    std::lock_guard lock(m_Mutex);
    m_CurrentStatus = status;
    m_Reason = reason;
}

void ApkDownloadEvent::OnSuccess(const std::string& appName) {
    ZVLogger::Info("[rurir] ApkDownloadEvent OnSuccess appname ={0}", appName);
    MainThreadDispatcher::ToMainThread([appName] {
        MessageDialogService::Show(appName + RURirLocalization::GetText("rurir_detail_install_tip"), SUCCESS_TIP_SECONDS);
    });
}

void ApkDownloadEvent::UpdateProcess(float progress) { m_Process.store(std::clamp(progress, 0.0f, 1.0f)); }

std::string ApkDownloadEvent::currentStatus() const {
    std::lock_guard lock(m_Mutex);
    return m_CurrentStatus;
}

std::string ApkDownloadEvent::reason() const {
    std::lock_guard lock(m_Mutex);
    return m_Reason;
}

}  // namespace dirudu
