/*
 * Drives the riding module from state to state: the home page, getting ready, the ride and its
 * summary. Each OnEnter looks up panels, mediators and proxies through the UI manager and the
 * facade, passes on the route and player, and often leaves the visible part to a delayed callback;
 * OnLeave puts away what the state showed. Values come in as std::any, whose position and type
 * depend on the state entered. Lookups may give null, so most steps are skipped when their target
 * isn't there.
 */
#include "apps/riding/states/RideStates.h"

#include <initializer_list>
#include <string>

#include "apps/riding/BicycleAnalysis.h"
#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleModule.h"
#include "apps/riding/MediaPlayerItem.h"
#include "apps/riding/MediaPlayerItemMediator.h"
#include "apps/riding/RidingDataProxy.h"
#include "apps/riding/panels/PlayerVideoWidget.h"
#include "apps/riding/panels/RideCompleteMediator.h"
#include "apps/riding/panels/RidingAnimalWidget.h"
#include "apps/riding/panels/RidingWidget.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "apps/riding/panels/PlayerVideoWidgetMediator.h"
#include "foundation/logging/ZVLogger.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/HomePageWidget.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "foundation/timing/DelayActionManager.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

namespace {

constexpr const char* kHomePageTemplate = "BicyclePrefabs/HomePage";
// The item count given to the route list when ShowHomePage builds the page itself.
constexpr int kFirstListCount = 10;

// The panels that make up the home page: the page with its route list and the panels beside it.
constexpr EActionType kHomePanels[] = {EActionType::HomPageWidget, EActionType::EarthWidget, EActionType::SelectPathWidget,
                                       EActionType::PreviewViewWidget, EActionType::CyclePassportWidget};

// Null when there is no manager, so callers test one result for both cases.
engine::Ref<IWidgetUI> Panel(EActionType type) {
    engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
    return manager ? manager->GetWidgetPanel(type) : engine::Ref<IWidgetUI>();
}

void ClosePanels(std::initializer_list<EActionType> types) {
    for (const EActionType type : types)
        if (engine::Ref<IWidgetUI> panel = Panel(type)) panel->Close();
}

template <class T>
std::shared_ptr<T> FacadeMediator(const char* name) {
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    return facade ? facade->RetrieveMediator<T>(name) : nullptr;
}

template <class T>
std::shared_ptr<T> FacadeProxy(const char* name) {
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    return facade ? facade->RetrieveProxy<T>(name) : nullptr;
}

engine::Ref<PlayerVideoWidget> Screen() {
    // A panel that is missing or of another type ends up as a null reference.
    return engine::Ref<PlayerVideoWidget>(dynamic_cast<PlayerVideoWidget*>(Panel(EActionType::PlayerVideoViewWidget).Get()));
}

engine::Ref<RidingWidget> RideScreen() {
    return engine::Ref<RidingWidget>(dynamic_cast<RidingWidget*>(Panel(EActionType::RidingWidget).Get()));
}

// The curved screen's material, which the ride screen dims and brightens.
engine::Ref<engine::Material> CurveScreenMaterial() {
    // Each step down to the renderer may be missing; the result is then null. It is the shared
    // material, so a change to it shows on everything that uses it.
    engine::Ref<PlayerVideoWidget> screen = Screen();
    engine::Ref<engine::Transform> curved = screen ? screen->transform()->Find("CurvedScreen_Unlit") : engine::Ref<engine::Transform>();
    engine::Ref<engine::MeshRenderer> renderer = curved ? curved->sceneObject()->GetComponent<engine::MeshRenderer>() : engine::Ref<engine::MeshRenderer>();
    return renderer ? renderer->sharedMaterial() : engine::Ref<engine::Material>();
}

engine::Ref<HomePageWidget> HomePage() {
    return engine::Ref<HomePageWidget>(dynamic_cast<HomePageWidget*>(Panel(EActionType::HomPageWidget).Get()));
}

}  // namespace

void NoneState::OnEnter(StateMachine& machine, IState* prevState, const std::vector<std::any>& param) {
    (void)machine;
    (void)prevState;
    (void)param;
    // Closes the panels beside the home page and those of the ride; the home page itself isn't in
    // this list.
    ClosePanels({EActionType::EarthWidget, EActionType::SelectPathWidget, EActionType::PreviewViewWidget,
                 EActionType::CyclePassportWidget, EActionType::PlayerVideoViewWidget, EActionType::RidingWidget});
}

void BicycleHomePage::OnEnter(StateMachine& machine, IState* prevState, const std::vector<std::any>& param) {
    (void)machine;
    (void)param;
    // The opening has just built the page.
    if (prevState == nullptr) return;
    // After a ride both the video screen and the ride screen have to go. From the ready state the
    // video screen is put back in place before it closes, and the ride screen is left alone.
    if (prevState->GetStateID() == static_cast<std::uint32_t>(ProgressState::Cycling)) {
        ClosePanels({EActionType::PlayerVideoViewWidget, EActionType::RidingWidget});
    } else if (prevState->GetStateID() == static_cast<std::uint32_t>(ProgressState::Ready)) {
        if (engine::Ref<PlayerVideoWidget> screen = Screen()) {
            screen->ResetPosition();
            screen->Close();
        }
    }
    // ShowHomePage is static and looks everything up when the delay ends, so nothing from this
    // call has to stay alive until then.
    if (engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->AddDelayEvent(ShowHomePage, kDisplayDelay);
}

// Closes the video, then either opens the existing home panels or builds the page from its
// template when it isn't registered.
void BicycleHomePage::ShowHomePage() {
    if (std::shared_ptr<PlayerVideoWidgetMediator> video = FacadeMediator<PlayerVideoWidgetMediator>(PlayerVideoWidgetMediator::NAME))
        video->CloseVideo();
    engine::Ref<HomePageWidget> homePage = HomePage();
    if (!homePage) {
        engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
        if (!manager || !engine::Templates::Exists(kHomePageTemplate)) return;
        engine::Templates::Instantiate(kHomePageTemplate, manager->transform());
        // The new page is found through the manager again, not through the instance just made, so
        // it must have registered by now; otherwise the opening stops here.
        homePage = HomePage();
        if (!homePage) return;
        // A list that has already been set up isn't set up a second time.
        if (homePage->m_SelectScrollViewOptimiztion && !homePage->m_SelectScrollViewOptimiztion->IsInited())
            homePage->m_SelectScrollViewOptimiztion->Init(kFirstListCount);
        // A page just built is brought in by the opening animation, so the Open calls below are
        // for an existing page only.
        AsyncCoroutineRunner::Run(BicycleModule::OpenAnimation());
        return;
    }
    for (const EActionType type : kHomePanels)
        if (engine::Ref<IWidgetUI> panel = Panel(type)) panel->Open();
}

void BicycleHomePage::OnLeave(IState* nextState, const std::vector<std::any>& param) {
    (void)nextState;
    (void)param;
    // The same list that ShowHomePage opens, so a panel added there is also closed on leaving.
    for (const EActionType type : kHomePanels)
        if (engine::Ref<IWidgetUI> panel = Panel(type)) panel->Close();
}

// Expects the chosen route as the first parameter. It prepares the video and the riding data with
// one and the same player, then opens the ready panel after a delay.
void BicycleReady::OnEnter(StateMachine& machine, IState* prevState, const std::vector<std::any>& param) {
    (void)machine;
    (void)prevState;
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // parameter only skips the preparation.
    const auto* route = param.empty() ? nullptr : std::any_cast<std::shared_ptr<BicycleItemData>>(&param[0]);
    if (route != nullptr && *route) {
        std::shared_ptr<MediaPlayerItemMediator> players = FacadeMediator<MediaPlayerItemMediator>(MediaPlayerItemMediator::NAME);
        engine::Ref<MediaPlayerItem> player =
            players ? players->GetPriorityPlayer(
                          (*route)->GetResolutionsUrl(BicycleItemData::GetGlobalCurrentResolutionType(), true, false).value_or(std::string()))
                    : engine::Ref<MediaPlayerItem>();
        // Only logged: the video mediator and the riding data are still given the route, with a
        // null player.
        if (!player) ZVLogger::Error("[bicycle] no route video player for " + (*route)->id);
        if (std::shared_ptr<PlayerVideoWidgetMediator> video = FacadeMediator<PlayerVideoWidgetMediator>(PlayerVideoWidgetMediator::NAME))
            video->ReadyPlayVideo(*route, player);
        if (std::shared_ptr<RidingDataProxy> riding = FacadeProxy<RidingDataProxy>(RidingDataProxy::NAME)) riding->SetCurrentMediaPlayer(*route, player);
    }
    if (engine::Ref<DelayActionManager> timers = DelayActionManager::Instance())
        timers->AddDelayEvent(
            [] {
                // The panel is looked up when the delay ends, since it may have come or gone in
                // the meantime.
                if (engine::Ref<IWidgetUI> panel = Panel(EActionType::ReadyRideWidget)) panel->Open();
            },
            kPanelDelay);
}

void BicycleReady::OnLeave(IState* nextState, const std::vector<std::any>& param) {
    (void)nextState;
    (void)param;
    // Closes the panel whatever the next state is, so leaving for the ride and going back home are
    // treated alike.
    if (engine::Ref<IWidgetUI> panel = Panel(EActionType::ReadyRideWidget))
        panel->Close();
    else
        ZVLogger::Error("[bicycle] StartRideCommand ReadyRideWidget==null!");
}

// Starts a ride in one of two ways. A shared ride brings a list of four values as the first
// parameter and takes up the owner's position; an ordinary ride brings its route as the second
// parameter, or none to go on with what was prepared before. The shared way returns early and
// never reaches the ordinary steps.
void BicycleRiding::OnEnter(StateMachine& machine, IState* prevState, const std::vector<std::any>& param) {
    (void)machine;
    std::shared_ptr<RidingDataProxy> riding = FacadeProxy<RidingDataProxy>(RidingDataProxy::NAME);
    std::shared_ptr<PlayerVideoWidgetMediator> video = FacadeMediator<PlayerVideoWidgetMediator>(PlayerVideoWidgetMediator::NAME);
    std::shared_ptr<BicycleDataProxy> data = FacadeProxy<BicycleDataProxy>(BicycleDataProxy::NAME);
    const auto* invitee = param.empty() ? nullptr : std::any_cast<std::vector<std::any>>(&param[0]);
    // Both the type and the size must match; anything else is taken as an ordinary ride.
    if (invitee != nullptr && invitee->size() == 4) {
        const auto* route = std::any_cast<std::shared_ptr<BicycleItemData>>(&(*invitee)[0]);
        const auto* player = std::any_cast<engine::Ref<MediaPlayerItem>>(&(*invitee)[1]);
        const auto* position = std::any_cast<float>(&(*invitee)[2]);
        const auto* playState = std::any_cast<int>(&(*invitee)[3]);
        // The types must match exactly: a position passed as double instead of float gives null
        // and ends the shared ride here, before any panel is touched.
        if (route == nullptr || player == nullptr || position == nullptr || playState == nullptr || !*player) {
            ZVLogger::Error("[bicycle] a shared ride's state needs route, player, position and play state");
            return;
        }
        if (engine::Ref<PlayerVideoWidget> screen = Screen()) {
            screen->Open();
            screen->EnterRidingState();
        }
        // The video mediator and the riding data get the same route and player, so the picture and
        // the ride's figures belong together.
        if (video) video->ReadyPlayVideo(*route, *player);
        if (riding) riding->SetCurrentMediaPlayer(*route, *player);
        engine::Ref<RidingWidget> rideScreen = RideScreen();
        if (!rideScreen) {
            ZVLogger::Error("[bicycle] a shared ride needs the ride screen");
            return;
        }
        rideScreen->SwitchCenterView(false, 0.0f, false);
        rideScreen->SetCurveScreen(CurveScreenMaterial());
        // Reads the current route back from the riding data, so it has to come after
        // SetCurrentMediaPlayer above.
        if (data && riding) data->AddTraceBicycleData(riding->CurrentBicycleItemData());
        if (video) video->StartPlayVideo();
        // A play state of 0 means paused; any other value lets the video run on.
        const bool paused = *playState == 0;
        // The seek may finish after the module has closed, so the callback holds the mediator
        // weakly and skips the pause if it is gone.
        std::weak_ptr<PlayerVideoWidgetMediator> weakVideo = video;
        const engine::Ref<MediaPlayerItem> seeking = *player;
        const std::string routeId = (*route)->id;
        (*player)->SeekPosition(*position, [weakVideo, paused, rideScreen, seeking, routeId] {
            if (paused) {
                // Playback was started before the seek, so a paused ride is halted only once the
                // position has been reached.
                if (std::shared_ptr<PlayerVideoWidgetMediator> shared = weakVideo.lock()) shared->Pause();
                RidingAnimalWidget::SetAnimals("Walk");
            }
            if (rideScreen) rideScreen.Get()->SetInviteeViewState();
            // Where the owner's ride was taken up, as the player stands once it has sought there.
            ZVLogger::Info("[bicycle] the shared ride rides " + routeId + " from " +
                           std::to_string(seeking ? static_cast<long>(seeking->GetCurrentTimeMs()) : -1L) + " ms, " +
                           (paused ? "paused" : "playing"));
        });
        // Called right after the seek is requested, not from its completion.
        if (riding) riding->StartPlay();
        return;
    }
    // BicycleRideCompleted reads this flag: clearing it makes the end of this ride count in the
    // analytics and the saved trace.
    BicycleModule::s_ShareInvitee = false;
    // The route is the second parameter here but the first in BicycleReady; with fewer than two
    // parameters the current route and player stay as they are.
    const auto* route = param.size() > 1 ? std::any_cast<std::shared_ptr<BicycleItemData>>(&param[1]) : nullptr;
    if (route != nullptr && *route) {
        if (engine::Ref<PlayerVideoWidget> screen = Screen()) {
            screen->Open();
            screen->EnterRidingState();
        }
        engine::Ref<MediaPlayerItem> player;
        // Entering the ride from the ride itself, with a new route, keeps the current player; from
        // another state the player numbered 0 is taken.
        if (prevState != nullptr && prevState->GetStateID() == GetStateID() && riding)
            player = riding->CurrentMediaPlayer();
        else if (std::shared_ptr<MediaPlayerItemMediator> players = FacadeMediator<MediaPlayerItemMediator>(MediaPlayerItemMediator::NAME))
            player = players->GetPlayer(0);
        if (video) video->ReadyPlayVideo(*route, player);
        if (riding) riding->SetCurrentMediaPlayer(*route, player);
    }
    // Must follow ReadyPlayVideo above, which hands over the route and player to start.
    if (video) video->StartPlayVideo();
    if (riding) riding->StartPlay();
    if (engine::Ref<DelayActionManager> timers = DelayActionManager::Instance())
        timers->AddDelayEvent(
            [] {
                // The screen is set to its riding state here too, because without a route
                // parameter the block above hasn't done it.
                if (engine::Ref<PlayerVideoWidget> screen = Screen()) screen->EnterRidingState();
                if (engine::Ref<RidingWidget> rideScreen = RideScreen()) {
                    rideScreen->Open();
                    // The material is fetched after the delay from the video screen as it then
                    // stands; it may be null.
                    rideScreen->SetCurveScreen(CurveScreenMaterial());
                }
            },
            kPanelDelay);
    // A ride entered without a prepared route leaves no trace.
    if (data && riding && riding->CurrentBicycleItemData()) data->AddTraceBicycleData(riding->CurrentBicycleItemData());
    // The analytics take the route from the video mediator, not from the parameter, so a ride that
    // goes on with a prepared route is reported too.
    if (video && video->BicycleData()) BicycleAnalysis::StartRiding(video->BicycleData()->id);
}

void BicycleRiding::OnLeave(IState* nextState, const std::vector<std::any>& param) {
    (void)nextState;
    (void)param;
    // Ends the hover state so that it doesn't carry over into the next state.
    if (engine::Ref<RidingWidget> rideScreen = RideScreen()) rideScreen->SwitchHoverState(false, false);
}

// Reports and saves the ride unless it was a shared one joined as invitee, then shows the summary
// after a delay in both cases.
void BicycleRideCompleted::OnEnter(StateMachine& machine, IState* prevState, const std::vector<std::any>& param) {
    (void)machine;
    (void)prevState;
    if (!BicycleModule::s_ShareInvitee) {
        const auto* stopType = param.empty() ? nullptr : std::any_cast<MediaPlayerStopType>(&param[0]);
        // Only an explicit Auto counts as the tour's end; a missing parameter or one of another
        // type is reported as stopped by the user.
        const bool ended = stopType != nullptr && *stopType == MediaPlayerStopType::Auto;
        BicycleAnalysis::EndRide(ended ? BicycleAnalysis::EndRideType::TOUR_END : BicycleAnalysis::EndRideType::USER_STOP);
        // The second EndRide overload takes the route time, while the call above gave the reason
        // for the end.
        if (std::shared_ptr<RidingDataProxy> riding = FacadeProxy<RidingDataProxy>(RidingDataProxy::NAME))
            BicycleAnalysis::EndRide(riding->GetRidingRouteTime());
        if (std::shared_ptr<BicycleDataProxy> data = FacadeProxy<BicycleDataProxy>(BicycleDataProxy::NAME)) data->SaveTraceBicycleData();
    }
    // The delay leaves time for another state to be entered, which is why ShowSummary checks the
    // state again.
    if (engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->AddDelayEvent(ShowSummary, kSummaryDelay);
}

void BicycleRideCompleted::ShowSummary() {
    // Left meanwhile (an exit right after the end): nothing to sum up on.
    engine::Ref<BicycleCommon> common = BicycleCommon::Instance();
    if (!common || common->CurrentProgressState() != ProgressState::RideComplete) return;
    std::shared_ptr<RideCompleteMediator> summary = FacadeMediator<RideCompleteMediator>(RideCompleteMediator::NAME);
    if (!summary) return;
    // Opened before the riding data is looked up, so without that data the summary is still on
    // view, with its figures and picture not updated.
    summary->Open();
    std::shared_ptr<RidingDataProxy> riding = FacadeProxy<RidingDataProxy>(RidingDataProxy::NAME);
    if (!riding) {
        ZVLogger::Error("[bicycle] RidingDataProxy ==null!");
        return;
    }
    // The invitee flag is passed on because the play time is asked for separately for a shared
    // ride.
    summary->UpdateUI(riding->GetPlayTimeSecond(BicycleModule::s_ShareInvitee));
    summary->ShowPreviewTexture(riding->CurrentBicycleItemData());
}

void BicycleRideCompleted::OnLeave(IState* nextState, const std::vector<std::any>& param) {
    (void)nextState;
    (void)param;
    // Runs whichever state comes next, and also when the summary was never shown because the state
    // was left within the delay.
    if (std::shared_ptr<RideCompleteMediator> summary = FacadeMediator<RideCompleteMediator>(RideCompleteMediator::NAME))
        summary->BackToHomePageAction();
}

}  // namespace dirudu
