/*
 * Runs the riding side of a share for both roles. An owner gets the invite panel and the share
 * bar, and sends the route and position to users that join. A guest gets a riding window from
 * OpenUserShareViewPanel, which sets InShareCicycle; StopCycling, LeaveChannelCallback, OnRemove
 * and DeleteShareUI clear it again. The ride is looked up through SharedRide::Current() in each
 * call, as it may be absent.
 */
#include "apps/share/home/ShareBicycleMediator.h"

#include <memory>
#include <string>
#include <vector>

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/engine/AgoraLocalization.h"
#include "apps/share/home/SharedRide.h"
#include "apps/share/signals/IMMessageData.h"
#include "apps/share/signals/ShareData.h"
#include "apps/share/signals/ShareDataController.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "apps/share/ui/ShareInputUI.h"
#include "apps/share/ui/ShareOverNotice.h"
#include "apps/share/ui/ShareParent.h"
#include "apps/share/ui/ShareTemplates.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/APPType.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/IWrapAppInfoSource.h"
#include "framework/modules/FacadeRefer.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"

namespace dirudu {

namespace {

constexpr const char* kShareFacade = "ScreenShareModule";

}  // namespace

// The keys and type text must match what BicycleIMCommand reads, which refuses a message lacking
// the route object or either number. At 1500 ms and playing, "mediadata" is
// {"process":1500.0,"playstate":1} beside the route in "itemdata".
std::string ShareBicycleMediator::BeginDataBody(const nlohmann::ordered_json& itemData, float processMs, bool playing) {
    nlohmann::ordered_json media;
    media["process"] = processMs;
    media["playstate"] = playing ? 1 : 0;
    nlohmann::ordered_json data;
    data["itemdata"] = itemData;
    data["mediadata"] = std::move(media);
    nlohmann::ordered_json body;
    body["type"] = "k_Type_BeginData";
    body["data"] = std::move(data);
    return body.dump();
}

// Keeps an existing holder. It can also end without one when the template gives nothing, so a
// caller needing the holder must test ShareParent::s_Instance afterwards.
void ShareBicycleMediator::PlaceShareParent(const engine::Ref<engine::Transform>& under) {
    if (ShareParent::s_Instance) return;
    const engine::Ref<engine::SceneObject> holder = engine::Templates::Instantiate(ShareTemplates::ShareUIParent, under);
    if (!holder) return;
    // Under a riding scene not shown yet the holder has not woken: it is made the holder here.
    if (const engine::Ref<ShareParent> parent = holder->GetComponent<ShareParent>()) parent->MakeCurrent();
    // The distance is added to the template's own z, so a template at 0.2 ends at 1.7.
    engine::Vector3 local = holder->transform()->localPosition();
    local.z += kShareParentForward;
    holder->transform()->SetLocalPosition(local);
}

// The panel is built on the first call and only shown again later, so its share type and contacts
// are set anew on each opening.
void ShareBicycleMediator::OpenBicycleShareInputPanel(ShareType shareType) {
    SharedRide* ride = SharedRide::Current();
    if (!shareEntry) {
        if (!ShareParent::s_Instance) PlaceShareParent(ride ? ride->RidingRoot() : nullptr);
        if (!ShareParent::s_Instance) return;
        shareEntry = engine::Templates::Instantiate(ShareTemplates::ShareInputWidget, ShareParent::s_Instance->canvas);
        if (!shareEntry) return;
        shareEntry->SetName(ShareTemplates::ShareInputWidget);
    } else {
        shareEntry->SetActive(true);
    }
    const engine::Ref<ShareInputUI> panel = shareEntry->GetComponent<ShareInputUI>();
    if (panel) panel->m_ShareType = shareType;
    // Contacts are filled in only once the share module and its proxy exist. An unavailable list
    // is passed on as null, which the panel must accept.
    if (mvc::Facade::HasCore(kShareFacade) && mvc::Facade::GetInstance(kShareFacade)->HasProxy(ScreenShareProxy::NAME)) {
        const auto contacts = AgoraLocalization::GetRecentContacts();
        if (!contacts) ZVLogger::Error("[share] recentContactsList==null!");
        if (panel) panel->AddRecentContacts(contacts ? &*contacts : nullptr);
    }
    // Hover and share bar are off while the panel is open; CloseWebInputPanel turns them on again.
    if (m_MovableWidget) SwitchColliderState(false);
}

void ShareBicycleMediator::SwitchColliderState(bool state) {
    if (SharedRide* ride = SharedRide::Current()) ride->SwitchHoverState(state);
    if (shareBottomObj) shareBottomObj->SetActive(state);
}

void ShareBicycleMediator::CloseWebInputPanel() {
    // A panel already hidden ends the call here, so a repeated close cannot turn hover and bar
    // back on after something else switched them off.
    if (!shareEntry || !shareEntry->activeSelf()) return;
    shareEntry->SetActive(false);
    SwitchColliderState(true);
}

// Without a riding window nothing is built or moved, and the bar made earlier, if there is one, is
// returned.
engine::Ref<engine::SceneObject> ShareBicycleMediator::GetShareBottomObj() {
    if (!m_MovableWidget) return shareBottomObj;
    SharedRide* ride = SharedRide::Current();
    const engine::Ref<engine::Transform> root = ride ? ride->RidingRoot() : nullptr;
    if (!ShareParent::s_Instance) {
        PlaceShareParent(m_MovableWidget->transform());
    } else if (root && ShareParent::s_Instance->transform()->parent().Get() != m_MovableWidget->transform().Get() &&
               ShareParent::s_Instance->transform()->parent().Get() != root.Get()) {
        ShareParent::s_Instance->transform()->SetParent(root, false);
    }
    if (shareBottomObj) return shareBottomObj;
    // No ride also means no bottom view, so past the check below `ride` cannot be null and is used
    // without another test.
    const engine::Ref<engine::Transform> bottom = ride ? ride->OpenBottomView() : nullptr;
    if (!bottom) {
        ZVLogger::Error("[share] the ride screen has no bottom view for the share bar");
        return nullptr;
    }
    shareBottomObj = engine::Templates::Instantiate(ShareTemplates::ShareRideBottom, bottom);
    if (!shareBottomObj) return nullptr;
    shareBottomObj->SetName(ShareBottomName);
    if (const engine::Ref<engine::Transform> content = shareBottomObj->transform()->Find("Canvas/Content"))
        if (const engine::Ref<engine::CanvasGroup> group = content->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.0f);
    ride->ShareBarShown();
    return shareBottomObj;
}

// The references are cleared along with the objects, so the next opening builds new ones instead
// of reusing destroyed ones.
void ShareBicycleMediator::DestroyPanels() {
    if (shareEntry) engine::Object::Destroy(shareEntry);
    if (shareBottomObj) engine::Object::Destroy(shareBottomObj);
    shareEntry = shareBottomObj = nullptr;
}

void ShareBicycleMediator::LeaveChannelCallback(bool) {
    DestroyPanels();
    if (SharedRide* ride = SharedRide::Current()) {
        // A ride under way is stopped and a completed one sent home; in neither state the ride is
        // left alone. The riding window stays referenced, unlike in StopCycling.
        if (ride->IsCycling())
            ride->PressStop();
        else if (ride->IsRideComplete())
            ride->BackToHomePage();
    }
    InShareCicycle = false;
}

void ShareBicycleMediator::OnChangeUserLeaveEventHandle(std::uint32_t uid, bool isChannelOwner) {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    // Only a guest still in the room goes on; the owner and devices outside the channel ignore the
    // event.
    if (!isChannelOwner || !share || share->IsHomeowner() || !share->InRoom()) return;
    if (mvc::Facade::HasCore(kShareFacade))
        if (const auto proxy = mvc::Facade::GetInstance(kShareFacade)->RetrieveProxy<ScreenShareProxy>(ScreenShareProxy::NAME);
            proxy && proxy->shareData())
            ShareDataController::Instance().ChangeShareState(proxy->shareData(), ShareDataState::Over);
    // Asked again because the state change above runs other code that may have left the room. The
    // uid must also be that of the owner this device knows.
    if (!share->InRoom() || uid != share->ChannelOwnerUid()) return;
    ZVLogger::Info("[share] the owner left the shared ride: share_channel_over");
    // Has to come before StopCycling, which drops the share bar, and while the ride is still there
    // to have its hover turned off.
    SwitchColliderState(false);
    StopCycling();
    // The ride is ended first, so leaving the channel finds the panels, the window reference and
    // InShareCicycle already cleared.
    share->LeaveChannel(nullptr);
    if (const int id = ShareOverNotice::Show(kOverNoticeSeconds)) m_OverDialogId = id;
}

// Called for one user that joined, and addressed to that user alone, so guests already riding are
// not restarted.
void ShareBicycleMediator::SendBicycleItemData(const std::string& userId) {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share || userId == share->ChannelOwnerAccountId()) return;
    ZVLogger::Info("ShareBicycleMediator::SendBicycleItemData: itemData");
    SharedRide* ride = SharedRide::Current();
    const std::optional<nlohmann::ordered_json> record = ride ? ride->CurrentRouteRecord() : std::nullopt;
    const std::optional<SharedRide::Playback> playback = ride ? ride->CurrentPlayback() : std::nullopt;
    // Route and playback are both needed: a guest refuses begin data without a position and play
    // state.
    if (!record || !playback) {
        ZVLogger::Error("[share] no ride to share: no begin data is sent");
        return;
    }
    IMMessageData message;
    message.msgShareType = ShareMessageType::ConvertShareMessageType(ShareType::Cycling);
    message.msgId = IMCustomMessageType::BicycleShareMsgChannel;
    message.msgBody = BeginDataBody(*record, playback->processMs, playback->playing);
    ShareIMSDK::MsgSendNewMsg(userId, message.ToJson(), nullptr);
    // The id serves the log line alone. json::value throws on anything but an object, hence the
    // test.
    const std::string routeId = record->is_object() ? record->value("id", std::string()) : std::string();
    ZVLogger::Info("[share] begin data sent to " + userId + ": " + routeId + " from " + std::to_string(static_cast<long>(playback->processMs)) +
                   " ms, " + (playback->playing ? "playing" : "paused"));
}

// Clears the other widgets and leaves a ride under way before opening the window, so the guest
// does not join from inside a ride of its own. The riding entry is sought first in the frame's
// wrapped entries, then in the application list, then in the built-in entry; without the
// "FrameModule" core there is none and nothing opens.
engine::Ref<engine::SceneObject> ShareBicycleMediator::OpenUserShareViewPanel() {
    WidgetManager& widgets = WidgetManager::Instance();
    widgets.CloseAllWidgets();
    SharedRide* ride = SharedRide::Current();
    if (ride && ride->IsCycling()) ride->LeaveCycling();
    std::shared_ptr<AppInfo> entry;
    if (mvc::Facade::HasCore("FrameModule")) {
        const std::shared_ptr<mvc::Facade> frame = FacadeRefer::FrameFacade();
        // The cast gives null both for a missing proxy and for one that is not such a source, and
        // the search goes on.
        if (const auto frames = std::dynamic_pointer_cast<IWrapAppInfoSource>(frame->RetrieveProxy("FrameInfoProxy")))
            entry = frames->GetWrapAppInfo(RidingPackage);
        // A home frame without a riding frame: the application list's riding entry, or, while the
        // list holds none (it is filled from the phone's packages), the built-in one as the list
        // names it, the same for every opening so that the open window is found again.
        if (!entry)
            if (const auto apps = frame->RetrieveProxy<AppInfoProxy>(AppInfoProxy::NAME)) entry = apps->GetAppInfo(RidingPackage, true);
        static const std::shared_ptr<AppInfo> builtIn =
            std::make_shared<AppInfo>(APPType::MRWidget, "Cycling", RidingPackage, std::vector<std::uint8_t>{}, "@Unknown", 0, 0, "");
        if (!entry) entry = builtIn;
    }
    if (!entry) {
        ZVLogger::Error("[share] no riding entry to open the shared ride in");
        return nullptr;
    }
    const engine::Ref<MovableWidget> window = widgets.OpenWidget(*entry, engine::Vector3::zero, engine::Quaternion::identity, false);
    if (!window) return nullptr;
    // Window and flag are set only after a successful opening; a failed one leaves both as they
    // were. GetShareBottomObj needs the window, and ShareRidingChannel reports the flag.
    m_MovableWidget = window;
    InShareCicycle = true;
    return window->sceneObject();
}

void ShareBicycleMediator::StopCycling() {
    DestroyPanels();
    m_MovableWidget = nullptr;
    // Any ride not completed is stopped, even one not cycling at the moment; a completed one keeps
    // its screen.
    if (SharedRide* ride = SharedRide::Current(); ride && !ride->IsRideComplete()) ride->PressStop();
    InShareCicycle = false;
}

// Drops this mediator's own objects and state only; the ride and the share holder are left as they
// are.
void ShareBicycleMediator::OnRemove() {
    DestroyPanels();
    m_MovableWidget = nullptr;
    InShareCicycle = false;
}

void ShareBicycleMediator::DeleteShareUI() {
    if (ShareParent::s_Instance) engine::Object::Destroy(ShareParent::s_Instance->sceneObject());
    // The share bar hangs under the ride screen's bottom view, not under the holder, so destroying
    // the holder alone would leave it behind.
    DestroyPanels();
    InShareCicycle = false;
}

}  // namespace dirudu
