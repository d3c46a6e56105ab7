/*
 * Sorts each request to open the riding application into an owner's opening or a shared ride, and
 * fills the riding facade when its data proxy is not there yet. OpenBicycleModule reads the kind
 * of request from the type held in the event's parameter and hands over to one of the two OpenUI
 * overloads. A route goes to the riding proxy first and then the state switches to Cycling;
 * without a route the home page opens and OpenAnimation ends with the data notification. Panels,
 * proxies and players are looked up at each step and may come back empty.
 */
#include "apps/riding/BicycleModule.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/ConstantData.h"
#include "apps/riding/DataInitCompleteCommand.h"
#include "apps/riding/ExitAppCommand.h"
#include "apps/riding/HomePageWidget.h"
#include "apps/riding/MediaPlayerItem.h"
#include "apps/riding/MediaPlayerItemMediator.h"
#include "apps/riding/RidingDataProxy.h"
#include "apps/riding/panels/CyclePassportWidget.h"
#include "apps/riding/panels/MilestoneMediators.h"
#include "apps/riding/panels/PlayerVideoWidgetMediator.h"
#include "apps/riding/panels/RideCompleteMediator.h"
#include "apps/riding/panels/RidingMediator.h"
#include "apps/riding/MoveAppCommand.h"
#include "apps/riding/routes/CyclingPassportMediator.h"
#include "apps/riding/routes/BicyclePathItemMediator.h"
#include "apps/riding/routes/ContinentCommands.h"
#include "apps/riding/routes/EarthContinentItemMediator.h"
#include "apps/riding/routes/EarthRotation.h"
#include "apps/riding/routes/VideoViewItemMediator.h"
#include "apps/share/signals/ShareType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/video/VideoPlayer.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/Constant.h"
#include "home/shell/WidgetManager.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/shell/features/riding/RidingApp.h"
#include "intake/JsonDepth.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "tween/TransformTweens.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

// Starts false, so before the first opening it reads as if the animation were running. Openings
// straight onto a route set it true themselves, as they play no animation.
bool BicycleModule::AnimationComplete = false;
// Set once a shared route is accepted and cleared by every owner opening; a shared ride refused
// before that point leaves it as it was.
bool BicycleModule::s_ShareInvitee = false;
// The loaded module, through which the static LeaveShareMode and OpenWhenCatalogueCame reach the
// object; null while none is loaded.
BicycleModule* BicycleModule::s_Current = nullptr;

namespace {

constexpr const char* kHomePageTemplate = "BicyclePrefabs/HomePage";

// The pointer form of any_cast gives null instead of throwing, so an empty parameter or one of
// another type simply means no entry.
std::shared_ptr<AppInfo> EntryOf(const std::any& param) {
    if (const auto* shared = std::any_cast<std::shared_ptr<AppInfo>>(&param)) return *shared;
    return nullptr;
}

// The manager has no template for this type and cannot make the page, so the result stays empty
// until a page is registered under that ID. The cast also turns a panel of another class into
// none.
engine::Ref<HomePageWidget> HomePage() {
    engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
    return manager ? engine::Ref<HomePageWidget>(dynamic_cast<HomePageWidget*>(manager->GetWidgetPanel(EActionType::HomPageWidget).Get()))
                   : engine::Ref<HomePageWidget>();
}

// Empty until the first opening has run RegisterOnce, and again after OnUnload; callers have to
// test it.
std::shared_ptr<BicycleDataProxy> DataProxy() {
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    return facade ? facade->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME) : nullptr;
}

std::shared_ptr<RidingDataProxy> RidingProxy() {
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    return facade ? facade->RetrieveProxy<RidingDataProxy>(RidingDataProxy::NAME) : nullptr;
}

// Every player of the riding scene registered, the one for the route's address at that
// resolution; none (logged) while the scene has none.
engine::Ref<MediaPlayerItem> RoutePlayer(BicycleItemData& route, ResolutionType resolution) {
    // Runs before the lookup below, because the mediator can only offer players that have been
    // registered.
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance())
        for (const engine::Ref<MediaPlayerItem>& item : manager->sceneObject()->GetComponentsInChildren<MediaPlayerItem>(true))
            item->Initialized();
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    std::shared_ptr<MediaPlayerItemMediator> players =
        facade ? facade->RetrieveMediator<MediaPlayerItemMediator>(MediaPlayerItemMediator::NAME) : nullptr;
    engine::Ref<MediaPlayerItem> player =
        players ? players->GetPriorityPlayer(route.GetResolutionsUrl(resolution, false, false).value_or(std::string())) : engine::Ref<MediaPlayerItem>();
    if (!player) ZVLogger::Error("[bicycle] no route video player for " + route.id);
    return player;
}

// Keeps the three controller functions in step, so that none of them stays on when a ride opens.
void SetControllerButtons(bool enabled) {
    CustomiseControllerExtendHandler::SetEnable0DOF(enabled);
    CustomiseControllerExtendHandler::SetEnableTakeBack(enabled);
    CustomiseControllerExtendHandler::SetEnableCalibration(enabled);
}

}  // namespace

void BicycleModule::OnLoad() {
    ZVLogger::Info("[BicycleModule] OnLoad");
    s_Current = this;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->AddEventListener(Constant::Event_Bicycle_Open, EventCenter::Handler(this, &BicycleModule::OpenBicycleModule));
}

void BicycleModule::OnUnload() {
    ZVLogger::Info("[BicycleModule] OnUnload");
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->RemoveEventListener(Constant::Event_Bicycle_Open, EventCenter::Handler(this, &BicycleModule::OpenBicycleModule));
        bus->RemoveEventListener(Constant::Event_Share_Open, EventCenter::Handler(this, &BicycleModule::OnEnterShareMode));
    }
    // Clears only its own entry, so a module loaded after this one keeps its place.
    if (s_Current == this) s_Current = nullptr;
    // Without a riding core there are no registrations to undo, as when the module is unloaded
    // before any opening.
    if (!mvc::Facade::HasCore(BicycleFacade::NAME)) return;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    if (!facade) return;
    // Commands go first, then the mediators, then the proxies, so the data stays available until
    // the views that use it are gone.
    for (const char* command : {ConstantData::Commond_ShowContinentPath, ConstantData::Commond_RotateEarth,
                                ConstantData::Command_DataInitComplete, ConstantData::Command_ExitApp, ConstantData::Command_MoveApp})
        facade->RemoveCommand(command);
    for (const char* mediator :
         {"BicyclePathItemMediator", "EarthContinentItemMediator", "MediaPlayerItemMediator", "VideoViewItemMediator",
          "PlayerVideoWidgetMediator", "EarthRotationMediator", "RideCompleteMediator", "RidingMediator",
          "CyclingPassportMediator", "CyclePassportWidgetMediator", "TimeStoneMediator", "CaloriesMilestoneMediator"})
        facade->RemoveMediator(mediator);
    facade->RemoveProxy(BicycleDataProxy::NAME);
    facade->RemoveProxy("RidingDataProxy");
}

// Does nothing while no module is loaded. The effect lasts until the next Event_Bicycle_Open,
// which adds the listener again.
void BicycleModule::LeaveShareMode() {
    if (s_Current == nullptr) return;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(Constant::Event_Share_Open, EventCenter::Handler(s_Current, &BicycleModule::OnEnterShareMode));
}

// Called only when the facade has no data proxy, which is taken as the sign that nothing is
// registered yet. The caller has already tested the facade, so it is used here without a check.
void BicycleModule::RegisterOnce() {
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    // The commands, mediators and proxies in their order; the other views' mediators and the
    // ride's proxy come with the parts that hold them.
    facade->RegisterCommand<ShowContinentPathCommand>(ConstantData::Commond_ShowContinentPath);
    facade->RegisterCommand<RotateEarthCommand>(ConstantData::Commond_RotateEarth);
    facade->RegisterCommand<DataInitCompleteCommand>(ConstantData::Command_DataInitComplete);
    facade->RegisterCommand<ExitAppCommand>(ConstantData::Command_ExitApp);
    facade->RegisterCommand<MoveAppCommand>(ConstantData::Command_MoveApp);
    facade->RegisterMediator(std::make_shared<BicyclePathItemMediator>());
    facade->RegisterMediator(std::make_shared<EarthContinentItemMediator>());
    facade->RegisterMediator(std::make_shared<MediaPlayerItemMediator>());
    facade->RegisterMediator(std::make_shared<VideoViewItemMediator>());
    facade->RegisterMediator(std::make_shared<PlayerVideoWidgetMediator>());
    facade->RegisterMediator(std::make_shared<EarthRotationMediator>());
    facade->RegisterMediator(std::make_shared<RideCompleteMediator>());
    facade->RegisterMediator(std::make_shared<RidingMediator>());
    facade->RegisterMediator(std::make_shared<CyclingPassportMediator>());
    facade->RegisterMediator(std::make_shared<CyclePassportWidgetMediator>());
    facade->RegisterMediator(std::make_shared<TimeMilestoneMediator>());
    facade->RegisterMediator(std::make_shared<CaloriesMilestoneMediator>());
    auto proxy = std::make_shared<BicycleDataProxy>();
    // The opening that registers the proxy does not pass through the branch that opens an existing
    // one, so the new proxy is opened here, before others can retrieve it.
    proxy->Open();
    facade->RegisterProxy(proxy);
    facade->RegisterProxy(std::make_shared<RidingDataProxy>());
}

// The parameter is tried in a fixed order: a list means a shared ride, an entry with jump options
// may carry a route as JSON, and in what remains the sender itself may be the route. The listener,
// the controller switches and the home menu are dealt with before that, so they apply to a request
// that is then refused as well.
void BicycleModule::OpenBicycleModule(const std::any& sender, const EventCenter::Args& args) {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        // One listener among the others of the name (the media centre's, the tutorial's), never twice.
        const EventCenter::Handler share(this, &BicycleModule::OnEnterShareMode);
        bus->RemoveEventListener(Constant::Event_Share_Open, share);
        bus->AddEventListener(Constant::Event_Share_Open, share);
    }
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    if (!facade) return;
    SetControllerButtons(false);
    // The home menu bar would stand in front of the riding window; the riding exit brings it back.
    HomeShellCalls::Get().HideMainMenu();
    bool bicycleIsOpened = false;
    if (std::shared_ptr<BicycleDataProxy> proxy = facade->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME)) {
        // Read before Open() below, so it tells whether the ride was already open when the event
        // came. OpenUI later uses it to decide whether the window has to be opened again.
        bicycleIsOpened = proxy->m_IsOpen;
        proxy->Open();
        // A catalogue that is already loaded is kept; until there is one, each further opening
        // calls for it again.
        if (!proxy->m_IsLoadedNetData) proxy->LoadBicycleDataHttp(BicycleDataProxy::HttpDataUrl());
    } else {
        RegisterOnce();
    }

    if (const auto* list = std::any_cast<std::vector<std::any>>(&args.param)) {
        // The size is tested before any element is touched, so a shorter list is never indexed out
        // of range. The casts need the exact types: [route, 12500.0f, 1] passes, while a position
        // held as a double gives null and is refused like a missing one.
        const auto* route = list->size() == 3 ? std::any_cast<std::shared_ptr<BicycleItemData>>(&(*list)[0]) : nullptr;
        const auto* position = list->size() == 3 ? std::any_cast<float>(&(*list)[1]) : nullptr;
        const auto* playState = list->size() == 3 ? std::any_cast<int>(&(*list)[2]) : nullptr;
        // A null route inside the list is refused too, because OpenUI reads its id without a
        // check.
        if (route == nullptr || !*route || position == nullptr || playState == nullptr) {
            ZVLogger::Error("[bicycle] a shared ride's opening without route, position and play state is refused");
            return;
        }
        OpenUI(*route, *position, *playState);
        return;
    }
    std::shared_ptr<AppInfo> appInfo = EntryOf(args.param);
    if (appInfo && appInfo->HasJumpOptions()) {
        const auto item = appInfo->jumpOptions->find("dataItem");
        if (item != appInfo->jumpOptions->end()) {
            std::shared_ptr<BicycleItemData> route;
            try {
                // Both the parsing and the reading of the fields can throw; in either case route
                // stays empty and the error is logged.
                const nlohmann::json json = intake::ParseJson(item->second);
                route = std::make_shared<BicycleItemData>(BicycleItemData::FromJson(json));
            } catch (const std::exception& error) {
                ZVLogger::Error(std::string("[bicycle] the jump option dataItem is not a route: ") + error.what());
            }
            // The options are used up by one opening; kept, they would send the next one from the
            // same entry to this route again. The clearing stands after the try block because that
            // still reads the found item.
            appInfo->ClearJumpOptions();
            // A route that cannot be read opens the home page.
            OpenUI(appInfo, route, route ? bicycleIsOpened : false);
            return;
        }
        appInfo->ClearJumpOptions();
        return;
    }
    // A sender that holds a route opens that route, any other sender the home page. The false
    // makes OpenUI open the window afresh when there is an entry.
    const auto* ownRoute = std::any_cast<std::shared_ptr<BicycleItemData>>(&sender);
    OpenUI(appInfo, ownRoute ? *ownRoute : nullptr, false);
}

// Opens the window if needed, then goes straight to the ride or to the home page. When the ride is
// already open, or there is no entry, the windows are left alone and only the content changes.
void BicycleModule::OpenUI(const std::shared_ptr<AppInfo>& appInfo, const std::shared_ptr<BicycleItemData>& itemData,
                           bool bicycleIsOpened) {
    s_ShareInvitee = false;
    if (!bicycleIsOpened && appInfo) {
        WidgetManager::Instance().CloseAllWidgets();
        WidgetManager::Instance().OpenWidget(*appInfo, engine::Vector3::zero, engine::Quaternion::identity, engine::Vector3::one, false);
        // Closing the open riding window on the way marked the application closed.
        if (std::shared_ptr<BicycleDataProxy> proxy = DataProxy()) proxy->Open();
    }
    if (itemData) {
        engine::Ref<MediaPlayerItem> player = RoutePlayer(*itemData, itemData->m_CurrentPlayType);
        // The proxy gets route and player before the state switch, so they are in place when
        // Cycling begins.
        if (std::shared_ptr<RidingDataProxy> riding = RidingProxy()) riding->SetCurrentMediaPlayer(itemData, player);
        if (engine::Ref<BicycleCommon> common = BicycleCommon::Instance())
            common->ForceSwitchState(static_cast<std::uint32_t>(ProgressState::Cycling), {}, itemData);
        AnimationComplete = true;
        return;
    }
    engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
    engine::Ref<HomePageWidget> homePage = HomePage();
    // The page is looked up again after instantiation rather than taken from the result, since
    // HomePage() finds it only once it is registered with the manager.
    if (!homePage && manager && engine::Templates::Exists(kHomePageTemplate)) {
        engine::Templates::Instantiate(kHomePageTemplate, manager->transform());
        homePage = HomePage();
    }
    if (homePage) {
        // Init runs only for a list that is not yet initialised, so reopening a page that still
        // exists does not set it up twice.
        if (homePage->m_SelectScrollViewOptimiztion && !homePage->m_SelectScrollViewOptimiztion->IsInited())
            homePage->m_SelectScrollViewOptimiztion->Init(kFirstListCount);
        homePage->Open();
    }
    // The animation is not awaited: the state switches to HomePage regardless of its progress, and
    // AnimationComplete tells others when the list has settled.
    AsyncCoroutineRunner::Run(OpenAnimation());
    if (engine::Ref<BicycleCommon> common = BicycleCommon::Instance()) common->SwitchState(static_cast<std::uint32_t>(ProgressState::HomePage));
}

void BicycleModule::OpenUI(const std::shared_ptr<BicycleItemData>& itemData, float progress, int playState) {
    // The route and its addresses come from another user: only a guest of a channel takes one,
    // and only a route the catalogue offers, whose own addresses are played.
    RidingShareChannel* channel = RidingShareChannel::Current();
    if (channel == nullptr || !channel->InRoom() || channel->IsChannelOwner()) {
        ZVLogger::Error("[bicycle] a shared ride is taken only as a guest of a share channel");
        return;
    }
    std::shared_ptr<BicycleDataProxy> proxy = DataProxy();
    // Only the id of the received item counts from here on; the play type and the addresses are
    // those of the catalogue's own route.
    std::shared_ptr<BicycleItemData> route = proxy ? proxy->FindBicycleItemData(itemData->id) : nullptr;
    if (!route && proxy && proxy->IsLoadingNetData()) {
        // The owner's begin data can come before this guest's catalogue.
        ZVLogger::Info("[bicycle] the shared ride waits for the catalogue");
        AsyncCoroutineRunner::Run(OpenWhenCatalogueCame(proxy, itemData, progress, playState));
        return;
    }
    if (!route) {
        ZVLogger::Error("[bicycle] the shared route is not in the catalogue: " + itemData->id);
        return;
    }
    // None of these four types has a template, so asking the manager for them cannot make a panel:
    // only panels that are already registered are closed.
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance())
        for (const EActionType type :
             {EActionType::EarthWidget, EActionType::SelectPathWidget, EActionType::PreviewViewWidget, EActionType::CyclePassportWidget})
            if (engine::Ref<IWidgetUI> panel = manager->GetWidgetPanel(type)) panel->Close();
    // After a wait for the catalogue this runs frames later than the event that first hid the
    // menu, so it is hidden again.
    HomeShellCalls::Get().HideMainMenu();
    s_ShareInvitee = true;
    engine::Ref<MediaPlayerItem> player = RoutePlayer(*route, route->m_CurrentPlayType);
    if (!player) return;
    if (std::shared_ptr<RidingDataProxy> riding = RidingProxy()) riding->SetCurrentMediaPlayer(route, player);
    // The position is in milliseconds, so 12500 starts the player 12.5 seconds into the route.
    // Without a media player the seek is skipped, but the position still travels in the list
    // below.
    if (player->mediaPlayer()) player->mediaPlayer()->Seek(progress);
    // The order and exact types of the list are a contract with the Cycling state: route pointer,
    // player reference, float position, int play state.
    if (engine::Ref<BicycleCommon> common = BicycleCommon::Instance())
        common->SwitchState(static_cast<std::uint32_t>(ProgressState::Cycling),
                            std::vector<std::any>{route, player, progress, playState});
    AnimationComplete = true;
}

// The parameters are taken by value because the routine outlives the call that started it;
// references would dangle after the first suspension.
engine::Routine BicycleModule::OpenWhenCatalogueCame(std::weak_ptr<BicycleDataProxy> weak, std::shared_ptr<BicycleItemData> itemData,
                                                     float progress, int playState) {
    while (true) {
        const std::shared_ptr<BicycleDataProxy> proxy = weak.lock();
        // If the riding application was closed while waiting, the shared ride is dropped instead
        // of opening unasked.
        if (!proxy || !proxy->IsOpen()) co_return;
        if (!proxy->IsLoadingNetData()) break;
        co_await engine::NextFrame{};
    }
    // Passes through all the checks again, so a guest who left the room during the wait is
    // refused. Loading has ended by now, so a route still missing ends in the error and not in
    // another wait.
    if (s_Current != nullptr) s_Current->OpenUI(itemData, progress, playState);
}

// A share of any kind but cycling ends an open ride. A parameter that holds no ShareType counts as
// another kind.
void BicycleModule::OnEnterShareMode(const std::any& sender, const EventCenter::Args& args) {
    (void)sender;
    const auto* type = std::any_cast<ShareType>(&args.param);
    std::shared_ptr<BicycleDataProxy> proxy = DataProxy();
    if (type != nullptr && *type == ShareType::Cycling) return;
    // The listener stays after the ride is closed, so the event can also arrive with nothing open
    // to leave.
    if (proxy && proxy->m_IsOpen)
        if (std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance()) facade->SendNotification(ConstantData::Command_ExitApp);
}

engine::Routine BicycleModule::OpenAnimation() {
    AnimationComplete = false;
    engine::Ref<HomePageWidget> homePage = HomePage();
    if (!homePage) co_return;
    engine::Ref<ScrollViewOptimizationTool> list = homePage->m_SelectScrollViewOptimiztion;
    engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
    engine::Ref<IWidgetUI> earth = manager ? manager->GetWidgetPanel(EActionType::EarthWidget) : engine::Ref<IWidgetUI>();
    engine::Ref<EarthRotation> globe = earth ? earth->GetComponentInChildren<EarthRotation>(true) : engine::Ref<EarthRotation>();
    if (globe) globe->Init();
    engine::Ref<engine::RectTransform> content = list ? list->Content() : engine::Ref<engine::RectTransform>();
    if (content) {
        // The list starts at -600 and rises to 0 within 0.8 seconds.
        content->SetAnchoredPosition(engine::Vector2(0.0f, kListStartY));
        tween::LocalMoveY(content, 0.0f, kAnimationSeconds, true);
    }
    if (globe) {
        // The globe turns between two fixed orientations over the same time as the list, so both
        // come to rest together.
        globe->transform()->SetLocalRotation(engine::Quaternion(-0.4279f, 0.28875f, -0.8244f, -0.23223f));
        tween::LocalRotateQuaternion(globe->transform(), engine::Quaternion(-0.926f, -0.0896f, 0.0811f, -0.3568f), kAnimationSeconds);
    }
    // The wait is as long as both tweens; a new duration must go through kAnimationSeconds to keep
    // the three in step.
    co_await engine::WaitForSeconds{kAnimationSeconds};
    // Puts the list exactly in place, whatever the last tween step left.
    if (content) content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    // Set before the notification, so whatever handles it already finds the animation finished.
    // The proxy is looked up only now, since an unload during the wait removes it.
    AnimationComplete = true;
    if (std::shared_ptr<BicycleDataProxy> proxy = DataProxy()) proxy->SendNotification(ConstantData::Command_DataInitComplete, proxy);
}

}  // namespace dirudu
