/*
 * Answers a shared ride's questions and orders by finding the riding application's live objects at
 * the moment of the call: the data proxy through the facade, the ride screen through the panel
 * manager, the progress state through BicycleCommon. The class keeps no state of its own, so
 * nothing has to be refreshed when a route or screen changes. A lookup may find nothing; then a
 * query gives an empty or false answer and an order does nothing. Routes leave as JSON and come
 * back as a BicycleItemData wrapped in a std::any.
 */
#include "apps/riding/RidingSharedRide.h"

#include <exception>
#include <memory>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleItemDataExtension.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/MediaPlayerItem.h"
#include "apps/riding/RidingDataProxy.h"
#include "apps/riding/panels/RidingAnimalWidget.h"
#include "apps/riding/panels/RidingWidget.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/logging/ZVLogger.h"
#include "mvc/Facade.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

namespace {

// HasCore is asked first, so GetInstance is reached only when the riding facade is already
// registered.
std::shared_ptr<RidingDataProxy> RidingProxy() {
    if (!mvc::Facade::HasCore(BicycleFacade::NAME)) return nullptr;
    return BicycleFacade::GetInstance()->RetrieveProxy<RidingDataProxy>(RidingDataProxy::NAME);
}

engine::Ref<RidingWidget> Screen() {
    engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
    return manager ? manager->GetWidgetPanel(EActionType::RidingWidget).As<RidingWidget>() : engine::Ref<RidingWidget>();
}

// Without a BicycleCommon the state reads as None, so IsCycling and IsRideComplete both answer
// false.
ProgressState State() {
    engine::Ref<BicycleCommon> common = BicycleCommon::Instance();
    return common ? common->CurrentProgressState() : ProgressState::None;
}

void SwitchTo(ProgressState state) {
    if (engine::Ref<BicycleCommon> common = BicycleCommon::Instance()) common->SwitchState(static_cast<std::uint32_t>(state));
}

}  // namespace

std::optional<nlohmann::ordered_json> RidingSharedRide::CurrentRouteRecord() const {
    const std::shared_ptr<RidingDataProxy> proxy = RidingProxy();
    if (!proxy || !proxy->CurrentBicycleItemData()) return std::nullopt;
    return BicycleItemDataExtension::ToJson(*proxy->CurrentBicycleItemData());
}

// Time (in milliseconds) and playing flag come from the same player in one call, so they describe
// the same moment; no proxy and no player both give nullopt.
std::optional<SharedRide::Playback> RidingSharedRide::CurrentPlayback() const {
    const std::shared_ptr<RidingDataProxy> proxy = RidingProxy();
    const engine::Ref<MediaPlayerItem> player = proxy ? proxy->CurrentMediaPlayer() : engine::Ref<MediaPlayerItem>();
    if (!player) return std::nullopt;
    return Playback{player->GetCurrentTimeMs(), player->IsPlaying()};
}

// The any holds exactly a std::shared_ptr<BicycleItemData>, and any_cast must name that type.
// After a failed read it holds no value, which has_value() tells.
std::any RidingSharedRide::ReadRouteRecord(const nlohmann::json& record) const {
    auto route = std::make_shared<BicycleItemData>();
    // FromJson fills the route in place, so an exception may leave it half filled; returning an
    // empty any drops it.
    try {
        BicycleItemDataExtension::FromJson(*route, record);
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[bicycle] a shared route cannot be read: ") + error.what());
        return {};
    }
    return route;
}

void RidingSharedRide::MediaPlayerState(int state) {
    if (engine::Ref<RidingWidget> screen = Screen()) screen->MediaPlayerState(state);
}

void RidingSharedRide::PressStop() {
    if (engine::Ref<RidingWidget> screen = Screen()) screen->OnStopBtnClick();
}

void RidingSharedRide::SwitchHoverState(bool state) {
    if (engine::Ref<RidingWidget> screen = Screen()) screen->SwitchHoverState(state, true);
}

bool RidingSharedRide::IsCycling() const { return State() == ProgressState::Cycling; }

bool RidingSharedRide::IsRideComplete() const { return State() == ProgressState::RideComplete; }

// Goes to None whatever the state is now; a caller that cares asks IsCycling first.
void RidingSharedRide::LeaveCycling() { SwitchTo(ProgressState::None); }

void RidingSharedRide::BackToHomePage() { SwitchTo(ProgressState::HomePage); }

engine::Ref<engine::Transform> RidingSharedRide::RidingRoot() const {
    engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
    return manager ? manager->transform() : engine::Ref<engine::Transform>();
}

// The screen is switched on before its bottom view is handed out, since children of an inactive
// object do not show. An empty result can also mean that the screen is on but has no bottom view.
engine::Ref<engine::Transform> RidingSharedRide::OpenBottomView() {
    engine::Ref<RidingWidget> screen = Screen();
    if (!screen) return {};
    screen->sceneObject()->SetActive(true);
    return screen->m_BottomView ? screen->m_BottomView->transform() : engine::Ref<engine::Transform>();
}

// The two halves do not depend on each other: hiding the share button needs the screen, opening
// the animal panel needs only the manager.
void RidingSharedRide::ShareBarShown() {
    engine::Ref<RidingWidget> screen = Screen();
    if (screen && screen->m_ShareBtn) screen->m_ShareBtn->sceneObject()->SetActive(false);
    engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
    if (engine::Ref<IWidgetUI> animals = manager ? manager->GetWidgetPanel(EActionType::RidingAnimalWidget) : engine::Ref<IWidgetUI>())
        animals->Open();
}

}  // namespace dirudu
