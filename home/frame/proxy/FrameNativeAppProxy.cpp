#include "home/frame/proxy/FrameNativeAppProxy.h"

#include <exception>
#include <optional>
#include <vector>

#include "android/AndroidIntentCallbackProxy.h"
#include "android/AndroidNativeInterface.h"
#include "engine/app/Debug.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/modules/FacadeRefer.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/shell/NativeAppWidgetContent.h"
#include "mvc/Facade.h"

namespace dirudu {

namespace {

constexpr const char* kRefreshingIntents[] = {"android.intent.action.PACKAGE_ADDED",
                                              "android.intent.action.PACKAGE_INSTALL",
                                              "android.intent.action.PACKAGE_REMOVED"};

// A package Android cannot read counts as not installed.
std::optional<PackageInfo> InstalledPackage(const std::string& packageName) {
    try {
        return AndroidNativeInterface::GetAppInfo(packageName);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, "[FrameNativeAppProxy] GetAppInfo");
        return std::nullopt;
    }
}

}  // namespace

FrameNativeAppProxy::FrameNativeAppProxy() : mvc::Proxy(NAME), intentProxy(std::make_shared<AndroidIntentCallbackProxy>()) {
    m_IntentToken = intentProxy->AddOnIntentCallback(
        [this](const std::string& name, const std::string& data) { OnIntent(name, data); });
    try {
        AndroidNativeInterface::SetIntentCallback(intentProxy);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, "[FrameNativeAppProxy] SetIntentCallback");
    }
}

FrameNativeAppProxy::~FrameNativeAppProxy() { intentProxy->RemoveOnIntentCallback(m_IntentToken); }

void FrameNativeAppProxy::OnRegister() {
    // The home centre's pause, as the phone applications' windows hear it.
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(NativeAppWidgetContent::APPLICATION_PAUSE,
                              EventCenter::Handler(this, &FrameNativeAppProxy::OnAppPaused));
        m_Listening = true;
    }
}

void FrameNativeAppProxy::OnRemove() {
    if (!m_Listening) return;
    m_Listening = false;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(NativeAppWidgetContent::APPLICATION_PAUSE,
                                 EventCenter::Handler(this, &FrameNativeAppProxy::OnAppPaused));
}

void FrameNativeAppProxy::OnIntent(const std::string& name, const std::string& data) {
    engine::Debug::Log("Package manager received:name:" + name + ", data:" + data);
    for (const char* refreshing : kRefreshingIntents)
        if (name == refreshing) {
            RefreshChangedApps();
            return;
        }
}

void FrameNativeAppProxy::OnAppPaused(const std::any&, const EventCenter::Args& args) {
    const bool* paused = std::any_cast<bool>(&args.param);
    if (paused && !*paused) RefreshChangedApps();
}

void FrameNativeAppProxy::RefreshChangedApps() {
    std::optional<std::vector<std::string>> changed;
    try {
        // The kept number stays: every call sees all changes since the last full listing.
        changed = AndroidNativeInterface::GetChangedPackageNames(false);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, "[FrameNativeAppProxy] GetChangedPackageNames");
        return;
    }
    if (!changed || changed->empty() || !mvc::Facade::HasCore("FrameModule")) return;
    std::shared_ptr<FrameInfoProxy> frames =
        FacadeRefer::FrameFacade()->RetrieveProxy<FrameInfoProxy>(FrameInfoProxy::NAME);
    if (!frames) return;
    for (const std::string& packageName : *changed) {
        const std::optional<PackageInfo> package = InstalledPackage(packageName);
        std::shared_ptr<FrameInfo> frame = frames->GetFrameInfoByPackgeName(packageName);
        if (package && !frame) {
            AppInfoProxy::Entry entry = AppInfoProxy::CreateAppInfo(&*package);
            if (!AppInfoProxy::IsValidAppInfo(entry.get())) continue;
            if (std::shared_ptr<AppInfo> configured = frames->GetServerWrapAppInfo(packageName))
                entry->CopyMetaInfo(*configured);
            frames->AddWrapAppInfo(entry);
        } else if (!package && frame && frame->appInfo) {
            frames->RemoveWrapAppInfo(frame->appInfo);
        }
    }
}

}  // namespace dirudu
