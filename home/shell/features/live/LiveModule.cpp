#include "home/shell/features/live/LiveModule.h"

#include <memory>

#include "engine/routine/Routine.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/applist/AppInfo.h"
#include "framework/net/CountryService.h"
#include "framework/settings/Constant.h"
#include "home/shell/WidgetManager.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/shell/LiveMediaCentre.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "sdk/input/interaction/panel/HomeVirtualController.h"

namespace dirudu {

namespace {

// Asks once a frame until the country answer is there; the first question sends the request. A
// lookup that ended without an answer ends the wait as well: the region stays the default one.
engine::Routine WaitForCountry() {
    bool isTvCountry = false;
    while (!CountryService::TryCheck(isTvCountry)) {
        if (CountryService::Failed()) co_return;
        co_await engine::NextFrame{};
    }
}

AppInfo* EntryOf(const std::any& param) {
    if (const auto* shared = std::any_cast<std::shared_ptr<AppInfo>>(&param)) return shared->get();
    if (const auto* raw = std::any_cast<AppInfo*>(&param)) return *raw;
    return nullptr;
}

}  // namespace

void LiveModule::Load(const ModuleParameters& parameters) {
    (void)parameters;
    AsyncCoroutineRunner::Run(WaitForCountry());
}

void LiveModule::OnLoad() {
    ZVLogger::Info("[LiveModule] OnLoad");
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->AddEventListener(Constant::Event_MediaPlayer_Open, EventCenter::Handler(this, &LiveModule::OpenMediaPlayer));
    if (LiveMediaCentre* centre = LiveMediaCentre::Current()) centre->RegisterLiveInfoProxy();
}

void LiveModule::OnUnload() {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->RemoveEventListener(Constant::Event_MediaPlayer_Open, EventCenter::Handler(this, &LiveModule::OpenMediaPlayer));
        bus->RemoveEventListener(Constant::Event_Share_Open, EventCenter::Handler(this, &LiveModule::ShareOpen));
    }
}

void LiveModule::OpenMediaPlayer(const std::any& sender, const EventCenter::Args& args) {
    (void)sender;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        // One listener beside the other modules' (the riding application's, the tutorial's), never twice.
        const EventCenter::Handler share(this, &LiveModule::ShareOpen);
        bus->RemoveEventListener(Constant::Event_Share_Open, share);
        bus->AddEventListener(Constant::Event_Share_Open, share);
    }
    HomeShellCalls::Get().HideMainMenu();
    LiveMediaCentre* centre = LiveMediaCentre::Current();
    AppInfo* entry = EntryOf(args.param);
    if (centre != nullptr) {
        if (entry != nullptr && entry->HasJumpOptions()) {
            const auto item = entry->jumpOptions->find("dataItem");
            if (!centre->HasMainView()) centre->CreateHiddenMainView();
            if (item == entry->jumpOptions->end() || !centre->OpenVodWindow(item->second)) centre->CreateLiveProgramMainView();
            entry->ClearJumpOptions();
        } else {
            centre->CreateLiveProgramMainView();
        }
    }
    // The phone's controller screen keeps only the media buttons usable while the media centre is up.
    if (engine::Ref<HomeVirtualController> controller = engine::Object::FindObjectOfType<HomeVirtualController>())
        controller->SwitchNormalBtnsMask(true);
    WidgetManager::Instance().CloseAllWidgets();
}

void LiveModule::ShareOpen(const std::any& sender, const EventCenter::Args& args) {
    (void)sender;
    (void)args;
    if (LiveMediaCentre* centre = LiveMediaCentre::Current()) {
        centre->DeleteAllView();
        // The media centre switched these off when it opened; a share leaves it for good.
        CustomiseControllerExtendHandler::SetEnable0DOF(true);
        CustomiseControllerExtendHandler::SetEnableTakeBack(true);
        CustomiseControllerExtendHandler::SetEnableCalibration(true);
        HomeShellCalls::Get().SetIgnoreMenuCommand(false);
        centre->DestroyParentOffsetObject();
    } else {
        HomeShellCalls::Get().SetIgnoreMenuCommand(false);
    }
    // The media centre is closed now; its next opening listens again.
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(Constant::Event_Share_Open, EventCenter::Handler(this, &LiveModule::ShareOpen));
}

}  // namespace dirudu
