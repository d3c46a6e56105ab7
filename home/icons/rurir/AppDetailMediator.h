#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/events/EventCenter.h"
#include "mvc/Mediator.h"

namespace dirudu {

class ApkDownloadEvent;
class ApkManager;
struct RURirAppInfo;
class UICompAppDetail;

// The go-between of the detail panel and the catalogue facade while the detail window is open:
// shows a record with the button of its download state, drives the Android side's package
// installer from the buttons, polls a running download and follows the record's package changes.
//
// The installer, its callback and the one polling routine are shared by every mediator and live
// for the run (a new phone gets new ones); the routine outlives a closed window and ends when
// its view is gone or the next record is shown.
class AppDetailMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "AppDetailMediator";
    static constexpr const char* RURIR_APPDETAIL_OPEN = "RURIR_APPDETAIL_OPEN";
    static constexpr const char* RURIR_APK_INSTALL_DOWN = "RURIR_APK_INSTALL_DOWN";
    static constexpr float QUERY_INTERVAL = 0.5f;
    static constexpr float INSTALL_DELAY = 2.0f;
    static constexpr float TIP_SECONDS = 2.0f;

    // The view may be missing (its template was not found).
    explicit AppDetailMediator(engine::Ref<UICompAppDetail> view);

    const engine::Ref<UICompAppDetail>& View() const { return m_UIAppDetail; }
    const std::shared_ptr<const RURirAppInfo>& CurrentAppInfo() const { return m_CurrentAppInfo; }
    std::int64_t DownloadID() const { return m_DownloadID; }

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

    void SetViewState(const std::shared_ptr<const RURirAppInfo>& info);
    void UpdateProcess();
    void OnGetBtn();
    void OnInstallBtn();
    void OnUpdateBtn();
    void OnCancelBtn();
    void OnResumeBtn();
    void OnOpenBtn();
    void OnPackageEvent(const std::any& sender, const EventCenter::Args& args);

    // The shared installer and callback, made on first use (nullptr when the Android side has
    // no installer); the polling routine's state.
    static ApkManager* SharedApkManager();
    static std::shared_ptr<ApkDownloadEvent> SharedDownloadEvent();
    static bool IsPolling();
    static void StopPolling();

    // The package file's name is bare and ends with ".apk", and it comes over https or from the
    // configured services host.
    static bool IsSafePackage(const RURirAppInfo& info);

private:
    static engine::Routine QueryProcess(engine::Ref<UICompAppDetail> view, std::int64_t downloadId,
                                        std::string packageName);
    bool StartDownload(const char* button);
    void LogEvent(const char* name) const;

    std::int64_t m_DownloadID = -1;
    engine::Ref<UICompAppDetail> m_UIAppDetail;
    std::shared_ptr<const RURirAppInfo> m_CurrentAppInfo;
    EventCenter::Handler m_PackageHandler;
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};

}  // namespace dirudu
