#include "home/icons/rurir/AppDetailMediator.h"

#include <charconv>
#include <exception>

#include "android/AndroidNativeInterface.h"
#include "engine/ui/controls/Button.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/dialogs/MessageDialogService.h"
#include "framework/events/CallbackUtil.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "home/icons/rurir/ApkDownloadEvent.h"
#include "home/icons/rurir/ApkManager.h"
#include "home/icons/rurir/RURirAppInfo.h"
#include "home/icons/rurir/RURirCommands.h"
#include "home/icons/rurir/RURirLocalization.h"
#include "home/icons/rurir/UICompAppDetail.h"
#include "intake/AsciiCase.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"
#include "phone/Phone.h"
#include "tween/DelayedCall.h"

namespace dirudu {

namespace {

// What every mediator shares, for the phone it was made with.
struct Shared {
    std::uint64_t phoneId = 0;
    std::unique_ptr<ApkManager> manager;
    std::shared_ptr<ApkDownloadEvent> callback;
    engine::RoutineHandle queryCoroutine;
    engine::Ref<CallbackUtil> host;
};

Shared& State() {
    static Shared shared;
    phone::Phone* current = phone::Phone::Current();
    const std::uint64_t id = current ? current->Id() : 0;
    if (id != 0 && (shared.phoneId != id || !shared.manager)) {
        ZVLogger::Info("static AppDetailMediator");
        shared = Shared{};
        shared.phoneId = id;
        shared.callback = std::make_shared<ApkDownloadEvent>();
        try {
            shared.manager = std::make_unique<ApkManager>();
            shared.manager->Init(AndroidNativeInterface::CurrentActivity(), shared.callback);
        } catch (const std::exception& error) {
            ZVLogger::Error(std::string("[RURir] AppDetailMediator ApkManager: ") + error.what());
            shared.manager.reset();
        }
    }
    return shared;
}

std::shared_ptr<const RURirAppInfo> RecordOf(const std::any& body) {
    if (const auto* record = std::any_cast<std::shared_ptr<RURirAppInfo>>(&body)) return *record;
    if (const auto* constRecord = std::any_cast<std::shared_ptr<const RURirAppInfo>>(&body)) return *constRecord;
    return nullptr;
}

int ParseVersion(const std::string& version) {
    int value = 0;
    const char* begin = version.data();
    const char* end = begin + version.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (version.empty() || error != std::errc() || stop != end) {
        ZVLogger::Info("[RURir] AppDetailMediator SetViewState, convert version faield,version={0}", version);
        return 0;
    }
    return value;
}

// "scheme://host[:port]" of an address, lower-case scheme and host; empty when it has none.
std::string Origin(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos || scheme == 0) return {};
    const std::size_t end = url.find_first_of("/?#", scheme + 3);
    const std::string origin = intake::ToLowerAscii(url.substr(0, end));
    if (origin.find('@') != std::string::npos) return {};  // no credentials in a package address
    return origin.size() > scheme + 3 ? origin : std::string();
}

template <class Action>
void Guarded(const char* what, Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[RURir] AppDetailMediator ") + what + ": " + error.what());
    }
}

}  // namespace

AppDetailMediator::AppDetailMediator(engine::Ref<UICompAppDetail> view)
    : mvc::Mediator(NAME, view), m_UIAppDetail(std::move(view)), m_PackageHandler(this, &AppDetailMediator::OnPackageEvent) {
    State();
}

ApkManager* AppDetailMediator::SharedApkManager() { return State().manager.get(); }

std::shared_ptr<ApkDownloadEvent> AppDetailMediator::SharedDownloadEvent() { return State().callback; }

bool AppDetailMediator::IsPolling() {
    Shared& shared = State();
    return shared.host && shared.queryCoroutine && shared.queryCoroutine.IsRunning();
}

void AppDetailMediator::StopPolling() {
    Shared& shared = State();
    if (shared.host && shared.queryCoroutine) shared.host->StopCoroutine(shared.queryCoroutine);
    shared.queryCoroutine = {};
}

bool AppDetailMediator::IsSafePackage(const RURirAppInfo& info) {
    if (!info.apk) return false;
    const std::string& name = info.apk->name;
    if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".apk") != 0) return false;
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) return false;
    if (name.find('\0') != std::string::npos) return false;
    const std::string origin = Origin(info.apk->viewApk);
    if (origin.rfind("https://", 0) == 0) return true;
    return !origin.empty() && origin == Origin(SharedSettings::Domain());
}

std::vector<std::string> AppDetailMediator::ListNotificationInterests() const {
    return {RURIR_APPDETAIL_OPEN, RURIR_APK_INSTALL_DOWN};
}

void AppDetailMediator::HandleNotification(const mvc::Notification& notification) {
    if (notification.Name() != RURIR_APPDETAIL_OPEN) return;
    if (notification.Type() != "RURir" && notification.Type() != "Recommend") return;
    if (std::shared_ptr<const RURirAppInfo> info = RecordOf(notification.Body())) SetViewState(info);
}

void AppDetailMediator::OnRegister() {
    ZVLogger::Info("[AppDetailMediator] OnRegister");
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->AddEventListener(Constant::Event_RURirPackageChange, m_PackageHandler);
}

void AppDetailMediator::OnRemove() {
    ZVLogger::Info("[AppDetailMediator] OnRemove");
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(Constant::Event_RURirPackageChange, m_PackageHandler);
}

void AppDetailMediator::SetViewState(const std::shared_ptr<const RURirAppInfo>& info) {
    m_CurrentAppInfo = info;
    if (!info || !m_UIAppDetail) return;
    std::optional<PackageInfo> installed;
    Guarded("GetAppInfo", [&] { installed = AndroidNativeInterface::GetAppInfo(info->packageName); });
    const int version = ParseVersion(info->version);
    int state = UICompAppDetail::STATE_GET;
    if (ApkManager* manager = SharedApkManager(); manager && info->apk)
        Guarded("getApkState", [&] { state = manager->GetApkState(info->apk->name, info->apk->viewApk, version); });
    bool needUpdate = false;
    if (installed) {
        needUpdate = installed->versionCode < version;
        // Installed at the catalogue's version or above: nothing to update, only to open.
        if (state == UICompAppDetail::STATE_GET) state = needUpdate ? UICompAppDetail::STATE_UPDATE : UICompAppDetail::STATE_OPEN;
    }
    m_UIAppDetail->Initialized(state, needUpdate);
    m_UIAppDetail->FeedData(info);
    m_UIAppDetail->Open();
    const std::weak_ptr<int> life = m_Life;
    const auto attach = [this, life](const engine::Ref<engine::Button>& button, void (AppDetailMediator::*handler)()) {
        if (!button) return;
        button->onClick().AddListener([this, life, handler] {
            if (!life.expired()) (this->*handler)();
        });
    };
    attach(m_UIAppDetail->getBtn, &AppDetailMediator::OnGetBtn);
    attach(m_UIAppDetail->installBtn, &AppDetailMediator::OnInstallBtn);
    attach(m_UIAppDetail->updateBtn, &AppDetailMediator::OnUpdateBtn);
    attach(m_UIAppDetail->cancelBtn, &AppDetailMediator::OnCancelBtn);
    attach(m_UIAppDetail->resumeBtn, &AppDetailMediator::OnResumeBtn);
    attach(m_UIAppDetail->openBtn, &AppDetailMediator::OnOpenBtn);
    if (state == UICompAppDetail::STATE_DOWNLOADING) UpdateProcess();
    else StopPolling();
    LogEvent("vezaruvuzer_RURir_appinfo_open");
}

void AppDetailMediator::UpdateProcess() {
    if (!m_UIAppDetail || !m_CurrentAppInfo || !m_CurrentAppInfo->apk) return;
    m_UIAppDetail->UpdateProcess(0.0f);
    ApkManager* manager = SharedApkManager();
    if (!manager) return;
    Guarded("isDownloading", [&] { m_DownloadID = manager->IsDownloading(m_CurrentAppInfo->apk->viewApk); });
    ZVLogger::Info("[RURir] UpdateProcess, downloadId={0} ", std::to_string(m_DownloadID));
    if (m_DownloadID == -1) return;
    StopPolling();
    Shared& shared = State();
    if (!CallbackUtil::Instance()) CallbackUtil::Init();
    shared.host = CallbackUtil::Instance();
    if (shared.host)
        shared.queryCoroutine =
            shared.host->StartCoroutine(QueryProcess(m_UIAppDetail, m_DownloadID, m_CurrentAppInfo->packageName));
}

engine::Routine AppDetailMediator::QueryProcess(engine::Ref<UICompAppDetail> view, std::int64_t downloadId,
                                                std::string packageName) {
    const auto query = [downloadId] {
        ApkManager* manager = SharedApkManager();
        return manager ? manager->QueryStateById(downloadId) : std::string();
    };
    std::string status = query();
    ZVLogger::Info("[RURir] QueryProcess before update, status={0} ", status);
    while (status == ApkDownloadEvent::STATUS_RUNNING || status == ApkDownloadEvent::STATUS_PENDING ||
           status == ApkDownloadEvent::STATUS_PAUSED) {
        co_await engine::WaitForSeconds{QUERY_INTERVAL};
        if (!view) co_return;
        status = query();
        if (status == ApkDownloadEvent::STATUS_PAUSED) {
            view->UpdateTip(RURirLocalization::GetText("rurir_detail_neterror"));
        } else if (status == ApkDownloadEvent::STATUS_RUNNING) {
            if (std::shared_ptr<ApkDownloadEvent> callback = SharedDownloadEvent()) view->UpdateProcess(callback->process());
            view->UpdateTip(RURirLocalization::GetText("rurir_detail_downloading_bg"));
        } else if (status == ApkDownloadEvent::STATUS_PENDING) {
            view->UpdateTip(RURirLocalization::GetText("rurir_detail_wait"));
        }
    }
    if (!view) co_return;
    status = query();
    ZVLogger::Info("[RURir] QueryProcess after update, status={0} ,name={1}", status, packageName);
    if (status == ApkDownloadEvent::STATUS_SUCCESSFUL) {
        view->UpdateProcess(0.0f);
        view->UpdateBtnState(UICompAppDetail::STATE_INSTALL);
        view->UpdateTip("");
    } else if (status == ApkDownloadEvent::STATUS_FAILED) {
        view->UpdateBtnState(UICompAppDetail::STATE_RESUME);
        view->UpdateTip(RURirLocalization::GetText("rurir_detail_dataerror"));
    }
}

bool AppDetailMediator::StartDownload(const char* button) {
    if (!m_CurrentAppInfo || !m_UIAppDetail) return false;
    ApkManager* manager = SharedApkManager();
    // A package the server could steer out of the downloads folder, or one from an unknown host,
    // is not fetched.
    if (!manager || !IsSafePackage(*m_CurrentAppInfo)) {
        ZVLogger::Error("[RURir] {0}: refused package {1}", button,
                        m_CurrentAppInfo->apk ? m_CurrentAppInfo->apk->name + " " + m_CurrentAppInfo->apk->viewApk
                                              : std::string("none"));
        m_UIAppDetail->UpdateBtnState(UICompAppDetail::STATE_RESUME);
        m_UIAppDetail->UpdateTip(RURirLocalization::GetText("rurir_detail_dataerror"));
        return false;
    }
    bool started = false;
    Guarded("createDownloader", [&] {
        manager->CreateDownloader(m_CurrentAppInfo->apk->viewApk, m_CurrentAppInfo->apk->name, m_CurrentAppInfo->name);
        started = true;
    });
    if (!started) {
        m_UIAppDetail->UpdateBtnState(UICompAppDetail::STATE_RESUME);
        m_UIAppDetail->UpdateTip(RURirLocalization::GetText("rurir_detail_dataerror"));
    }
    return started;
}

void AppDetailMediator::OnGetBtn() {
    if (!StartDownload("OnGetBtn")) return;
    UpdateProcess();
    m_UIAppDetail->UpdateBtnState(UICompAppDetail::STATE_DOWNLOADING);
    LogEvent("vezaruvuzer_RURir_appinfo_get");
}

void AppDetailMediator::OnUpdateBtn() {
    if (!StartDownload("OnUpdateBtn")) return;
    m_UIAppDetail->UpdateBtnState(UICompAppDetail::STATE_DOWNLOADING);
    UpdateProcess();
}

void AppDetailMediator::OnResumeBtn() {
    if (!StartDownload("OnResumeBtn")) return;
    UpdateProcess();
    m_UIAppDetail->UpdateBtnState(UICompAppDetail::STATE_DOWNLOADING);
    LogEvent("vezaruvuzer_RURir_appinfo_reinstall");
}

void AppDetailMediator::OnCancelBtn() {
    if (!m_UIAppDetail) return;
    if (ApkManager* manager = SharedApkManager()) Guarded("cancelDownloader", [&] { manager->CancelDownloader(m_DownloadID); });
    m_UIAppDetail->UpdateProcess(0.0f);
    m_UIAppDetail->SetDefaultBtnState();
    LogEvent("vezaruvuzer_RURir_appinfo_cancel");
}

void AppDetailMediator::OnInstallBtn() {
    if (!m_CurrentAppInfo || !m_CurrentAppInfo->apk) return;
    MessageDialogService::Show(RURirLocalization::GetText("rurir_detail_intall_phone"), TIP_SECONDS);
    const std::string fileName = m_CurrentAppInfo->apk->name;
    const std::string packageName = m_CurrentAppInfo->packageName;
    tween::DelayedCall(INSTALL_DELAY, [fileName, packageName] {
        if (ApkManager* manager = SharedApkManager())
            Guarded("createInstaller", [&] { manager->CreateInstaller(fileName, packageName); });
    }, true);
    LogEvent("vezaruvuzer_RURir_appinfo_install");
}

void AppDetailMediator::OnOpenBtn() {
    if (!m_CurrentAppInfo) return;
    FacadeRefer::RURirFacade()->SendNotification(RURirAppOpenCmd::NOTIFICATION, m_CurrentAppInfo);
}

void AppDetailMediator::OnPackageEvent(const std::any& sender, const EventCenter::Args& args) {
    (void)sender;
    const auto* change = std::any_cast<std::vector<std::string>>(&args.param);
    if (!change || change->size() < 2 || !m_CurrentAppInfo || !m_UIAppDetail) return;
    if ((*change)[1] != m_CurrentAppInfo->packageName) return;
    if ((*change)[0] == "PACKAGE_ADDED") m_UIAppDetail->UpdateBtnState(UICompAppDetail::STATE_OPEN);
    else if ((*change)[0] == "PACKAGE_REMOVED") m_UIAppDetail->UpdateBtnState(UICompAppDetail::STATE_INSTALL);
}

void AppDetailMediator::LogEvent(const char* name) const {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics || !m_CurrentAppInfo) return;
    Bundle values;
    values.SetValue("appname", m_CurrentAppInfo->name)
        .SetValue("appid", m_CurrentAppInfo->id)
        .SetValue("packageName", m_CurrentAppInfo->packageName);
    analytics->LogEvent(name, &values);
}

}  // namespace dirudu
