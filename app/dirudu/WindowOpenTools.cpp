#include "app/dirudu/WindowOpenTools.h"

#include "app/dirudu/ControllerAim.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/dirudu-services/FrameRoute.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/routine/Routine.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/applist/filters/AppInfoInstalledFilter.h"
#include "framework/applist/filters/FilterChain.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "engine/core/Transform.h"
#include "home/frame/FrameMediator.h"
#include "home/frame/model/FrameInfo.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/frame/views/FrameViewBase.h"
#include "home/frame/views/FrameViewManager.h"
#include "home/shell/WidgetManager.h"
#include "mvc/Facade.h"
#include "intake/JsonDepth.h"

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

// The list this tooling filled from the phone's packages, and the packages asked for meanwhile.
std::weak_ptr<AppInfoProxy>& FilledList() {
    static std::weak_ptr<AppInfoProxy> list;
    return list;
}
std::vector<std::string>& Waiting() {
    static std::vector<std::string> packages;
    return packages;
}

// The installed packages into the list, as the home frame hands them over on the device; then
// the windows asked for meanwhile open.
engine::Routine FillList(std::shared_ptr<AppInfoProxy> list) {
    AppInfoInstalledFilter installed;
    std::vector<IAppInfoFilter*> chain{&installed};
    AppInfoList entries;
    co_await RunFilterChain(chain, AppInfoList(), [&entries](AppInfoList output) { entries = std::move(output); });
    for (const std::shared_ptr<AppInfo>& entry : entries)
        if (entry) list->Add(entry, false);
    std::vector<std::string> waiting;
    waiting.swap(Waiting());
    for (const std::string& packageName : waiting) WindowOpenTools::OpenPackage(packageName);
}

// A built-in entry of the app list that opens by its type, as a click on its icon does: the
// frame mediator when the home frame is up, else the entry's own event.
bool OpenByType(const std::shared_ptr<AppInfoProxy>& list, const std::string& packageName, const nlohmann::json* jumpOptions) {
    std::shared_ptr<AppInfo> entry = list ? list->GetAppInfo(packageName, true) : nullptr;
    if (!entry) {
        static std::map<std::string, std::shared_ptr<AppInfo>> builtIn;
        std::shared_ptr<AppInfo>& made = builtIn[packageName];
        if (!made)
            made = std::make_shared<AppInfo>(APPType::MRWidget, packageName, packageName, std::vector<std::uint8_t>{},
                                             "@Unknown", 0, 0, "");
        entry = made;
    }
    // The entry's module reads the options once and clears them.
    if (jumpOptions && jumpOptions->is_object()) entry->SetJumpOptions(jumpOptions);
    std::shared_ptr<FrameMediator> mediator;
    if (mvc::Facade::HasCore("FrameModule"))
        mediator = FacadeRefer::FrameFacade()->RetrieveMediator<FrameMediator>(FrameMediator::NAME);
    if (mediator) {
        mediator->OpenAppInfo(entry, nullptr);
        return true;
    }
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return false;
    bus->DispatchEvent(packageName == FrameMediator::BICYCLE_WIDGET ? Constant::Event_Bicycle_Open : Constant::Event_MediaPlayer_Open,
                       {}, entry);
    return true;
}

// A frame of the home frame (a web bookmark) opens as a click on its frame does; false when the
// home frame is not up or has no frame of the package.
bool OpenFrame(const std::string& packageName) {
    if (!mvc::Facade::HasCore("FrameModule")) return false;
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::FrameFacade();
    std::shared_ptr<FrameInfoProxy> frames = facade->RetrieveProxy<FrameInfoProxy>(FrameInfoProxy::NAME);
    std::shared_ptr<FrameInfo> frame = frames ? frames->GetFrameInfoByPackgeName(packageName) : nullptr;
    std::shared_ptr<FrameMediator> mediator = facade->RetrieveMediator<FrameMediator>(FrameMediator::NAME);
    if (!frame || !frame->appInfo || !mediator) return false;
    engine::Ref<engine::Transform> sender;
    if (FrameViewManager* views = mediator->GetFrameViewManager())
        if (engine::Ref<FrameViewBase> view = views->GetFrameView(frame->idFrame)) sender = view->transform();
    mediator->OpenAppInfo(frame->appInfo, sender);
    return true;
}

}  // namespace

bool WindowOpenTools::OpenPackage(const std::string& packageName, const nlohmann::json* jumpOptions) {
    // Built-in windows that no app list entry names open by their content class; one entry each,
    // so asking again reaches the open window.
    if (packageName == "VideoPlayerWidgetContent" || packageName == "GalleryWidgetContent" ||
        packageName == "PhotoWidgetContent") {
        static std::map<std::string, std::shared_ptr<AppInfo>> builtIn;
        std::shared_ptr<AppInfo>& entry = builtIn[packageName];
        // The gallery's window bar reads "Gallery", as its scene loader names it.
        const std::string label = packageName == "GalleryWidgetContent" ? "Gallery" : packageName;
        if (!entry)
            entry = std::make_shared<AppInfo>(APPType::MRWidget, label, packageName, std::vector<std::uint8_t>{},
                                              "@Unknown", 0, 0, "");
        return Open(entry);
    }
    std::shared_ptr<AppInfoProxy> list = AppList();
    if (packageName == FrameMediator::LIVE_WIDGET || packageName == FrameMediator::BICYCLE_WIDGET)
        return OpenByType(list, packageName, jumpOptions);
    std::shared_ptr<AppInfo> entry = list ? list->GetAppInfo(packageName, true) : nullptr;
    // On the device the home frame fills the list; until it does here, the first window asked
    // of an empty list fills it once.
    if (!entry && list && list->AllPackages().empty() && FilledList().lock() != list) {
        FilledList() = list;
        Waiting() = {packageName};
        ZVLogger::Info("[WindowOpenTools] the app list is filled first, then " + packageName + " opens");
        if (AsyncCoroutineRunner::Run(FillList(list))) return true;
        Waiting().clear();
        return false;
    }
    if (list && FilledList().lock() == list && !Waiting().empty()) {
        Waiting().push_back(packageName);
        return true;
    }
    if (!entry && OpenFrame(packageName)) return true;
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
    if (ControllerAim::ApplyControlLine(line, applied)) return true;
    const nlohmann::json command = intake::TryParseJson(line);
    if (intake::ValueOr(command, "event", std::string()) != OPEN_WINDOW) return false;
    const auto package = command.find("package");
    if (package == command.end() || !package->is_string() || package->get<std::string>().empty()) {
        ZVLogger::Warning("[WindowOpenTools] open-window needs a package name: " + line);
        return true;
    }
    const auto options = command.find("options");
    if (options != command.end() && !options->is_object()) {
        ZVLogger::Warning("[WindowOpenTools] open-window's options are an object: " + line);
        return true;
    }
    if (options == command.end()) {
        applied = OpenPackage(package->get<std::string>());
        return true;
    }
    // The options may name the services' address as the services' own fixtures do.
    const std::string placeholder = FrameRoute::kAddressPlaceholder, domain = SharedSettings::Domain();
    std::string text = options->dump();
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + domain.size()))
        text.replace(at, placeholder.size(), domain);
    const nlohmann::json filled = intake::TryParseJson(text);
    applied = OpenPackage(package->get<std::string>(), &filled);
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
