/*
 * Shuts the riding application down in one pass, from input and panels through the window and the
 * share to the progress state, and shows the home menu last. A missing panel manager, riding
 * proxy, share mediator or channel skips its own step only. The window is closed through the
 * frame's application entry where there is one, otherwise through the parent object of the riding
 * scene, so both paths end in WidgetManager.
 */
#include "apps/riding/ExitAppCommand.h"

#include <memory>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleModule.h"
#include "engine/core/SceneObject.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/RidingDataProxy.h"
#include "apps/riding/ConstantData.h"
#include "apps/share/home/ShareBicycleMediator.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/IWrapAppInfoSource.h"
#include "framework/modules/FacadeRefer.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/shell/WidgetManager.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/shell/features/riding/RidingApp.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"

namespace dirudu {

void ExitAppCommand::Execute(const mvc::Notification& notification) {
    (void)notification;
    CustomiseControllerExtendHandler::SetEnable0DOF(true);
    CustomiseControllerExtendHandler::SetEnableTakeBack(true);
    CustomiseControllerExtendHandler::SetEnableCalibration(true);
    // ShowCatalogue waits for this flag, so it must be false again or the next opening would show
    // the catalogue without waiting for its animation.
    BicycleModule::AnimationComplete = false;
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->Dispose();
    // The core is checked first because the result of GetInstance is used here without a null
    // test.
    if (mvc::Facade::HasCore(BicycleFacade::NAME))
        if (std::shared_ptr<RidingDataProxy> riding = BicycleFacade::GetInstance()->RetrieveProxy<RidingDataProxy>(RidingDataProxy::NAME))
            riding->ExitApp();
    // Without the frame's entry the window found through the riding scene closes.
    auto closeRidingWindow = [] {
        engine::Ref<engine::SceneObject> parent = BicycleCommon::Parent();
        if (engine::Ref<MovableWidget> window = parent ? parent->GetComponent<MovableWidget>() : engine::Ref<MovableWidget>())
            WidgetManager::Instance().CloseWidget(window);
    };
    // Stays null both when the frame module has no core and when its proxy is not registered, so
    // one test covers the two cases.
    std::shared_ptr<FrameInfoProxy> frames;
    if (mvc::Facade::HasCore("FrameModule")) frames = FacadeRefer::FrameFacade()->RetrieveProxy<FrameInfoProxy>(FrameInfoProxy::NAME);
    if (!frames) {
        ZVLogger::Error("[bicycle] ExitAppCommand frameInfoProxy ==null!");
        closeRidingWindow();
    } else if (std::shared_ptr<AppInfo> entry = frames->GetWrapAppInfo(ConstantData::PackageName)) {
        WidgetManager::Instance().CloseWidget(*entry);
    } else {
        ZVLogger::Error("[bicycle] not find bicycle appInfo!!!");
        // The frame proxy exists but has no entry under the riding package name; the window is
        // then found from the scene, as when the proxy is absent.
        closeRidingWindow();
    }
    if (mvc::Facade::HasCore("ScreenShareModule"))
        if (const auto ride = FacadeRefer::ScreenShareFacade()->RetrieveMediator<ShareBicycleMediator>(ShareBicycleMediator::NAME))
            ride->DeleteShareUI();
    RidingShareChannel* channel = RidingShareChannel::Current();
    // Leaving is requested only for a channel that is in a room; otherwise no leave result is sent
    // to the share.
    if (channel != nullptr && channel->InRoom()) {
        channel->LeaveChannel([](bool left) {
            // The share hears what the leave reported, a failed one included.
            if (mvc::Facade::HasCore("ScreenShareModule")) FacadeRefer::ScreenShareFacade()->SendNotification("LeaveChannelCallback", left);
        });
    }
    BicycleModule::LeaveShareMode();
    // With the state at None, a player still waiting in MediaPlayerItem::PausePlay sees that the
    // ride is no longer in Ready and ends its wait without pausing.
    if (engine::Ref<BicycleCommon> common = BicycleCommon::Instance()) common->SwitchState(static_cast<std::uint32_t>(ProgressState::None));
    HomeShellCalls::Get().ShowMainMenu();
}

}  // namespace dirudu
