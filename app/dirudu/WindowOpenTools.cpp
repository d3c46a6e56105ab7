#include "app/dirudu/WindowOpenTools.h"

#include <nlohmann/json.hpp>

#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/modules/FacadeRefer.h"
#include "home/shell/WidgetManager.h"
#include "mvc/Facade.h"

namespace dirudu {

namespace {

constexpr std::size_t kKeyedApps = 9;

std::shared_ptr<AppInfoProxy> AppList() {
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::FrameFacade();
    return facade ? std::dynamic_pointer_cast<AppInfoProxy>(facade->RetrieveProxy(AppInfoProxy::NAME)) : nullptr;
}

bool Open(const std::shared_ptr<AppInfo>& entry) {
    entry->CompleteAppSizeInfo();
    WidgetManager& manager = WidgetManager::Instance();
    // Until the home module sets the manager up, the first opened window does.
    manager.Init();
    const engine::Pose pose = manager.GetWidgetOpenPose(entry->screenDistance, true);
    return static_cast<bool>(manager.OpenWidget(entry, pose.position, pose.rotation, false));
}

}  // namespace

bool WindowOpenTools::OpenPackage(const std::string& packageName) {
    std::shared_ptr<AppInfoProxy> list = AppList();
    std::shared_ptr<AppInfo> entry = list ? list->GetAppInfo(packageName, true) : nullptr;
    if (!entry) {
        ZVLogger::Warning("[WindowOpenTools] no app list entry for " + packageName);
        return false;
    }
    return Open(entry);
}

std::vector<std::shared_ptr<AppInfo>> WindowOpenTools::FirstPhoneApps() {
    std::vector<std::shared_ptr<AppInfo>> apps;
    std::shared_ptr<AppInfoProxy> list = AppList();
    if (!list) return apps;
    for (const std::shared_ptr<AppInfo>& entry : list->AllPackages()) {
        if (entry && entry->appType() == APPType::Native) apps.push_back(entry);
        if (apps.size() == kKeyedApps) break;
    }
    return apps;
}

bool WindowOpenTools::ApplyControlLine(const std::string& line, bool& applied) {
    applied = false;
    const nlohmann::json command = nlohmann::json::parse(line, nullptr, false);
    if (!command.is_object() || command.value("event", std::string()) != OPEN_WINDOW) return false;
    const auto package = command.find("package");
    if (package == command.end() || !package->is_string() || package->get<std::string>().empty()) {
        ZVLogger::Warning("[WindowOpenTools] open-window needs a package name: " + line);
        return true;
    }
    applied = OpenPackage(package->get<std::string>());
    return true;
}

void WindowOpenTools::AttachKeys(engine::Host& host) {
    host.AddSystem("window-keys", engine::FramePhase::Update, [] {
        for (std::size_t i = 0; i < kKeyedApps; ++i) {
            const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha1) + static_cast<int>(i));
            if (!engine::Input::GetKeyDown(key)) continue;
            const std::vector<std::shared_ptr<AppInfo>> apps = FirstPhoneApps();
            if (i < apps.size()) Open(apps[i]);
        }
    });
}

}  // namespace dirudu
