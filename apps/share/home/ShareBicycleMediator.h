#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/share/signals/ShareType.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu {

class MovableWidget;

// The riding side of a share: on the owner the invite panel before the riding window and the
// share bar in the ride screen, and the ride's route and position to each user that joins; on a
// guest the riding window opened for the owner's ride, and the ride ended when the owner leaves.
// It reaches the riding application through the registered `SharedRide`. Main thread.
class ShareBicycleMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "ShareBicycleMediator";
    static constexpr const char* ShareBottomName = "Share_WidgetBottomUI";
    static constexpr const char* RidingPackage = "BicycleWidgetContent";
    static constexpr float kShareParentForward = 1.5f;
    static constexpr float kOverNoticeSeconds = 3.0f;

    // The riding application is open as a guest of a shared ride.
    static inline bool InShareCicycle = false;

    ShareBicycleMediator() : mvc::Mediator(NAME) {}

    engine::Ref<engine::SceneObject> shareEntry;
    engine::Ref<engine::SceneObject> shareBottomObj;

    void OpenBicycleShareInputPanel(ShareType shareType);
    void CloseWebInputPanel();
    // The share bar in the ride screen's bottom view, made the first time; none without a riding window.
    engine::Ref<engine::SceneObject> GetShareBottomObj();
    // The ride screen's hover and the share bar together.
    void SwitchColliderState(bool state);
    void SwitchWidgetBottomUI(bool) {}
    // This device left the channel: the share panels go, a ride under way stops, a completed one
    // goes back to the home page.
    void LeaveChannelCallback(bool isClose);
    void OnInChannelEventHandle(std::uint32_t, bool, bool) {}
    // A guest whose owner left stops its ride, leaves and is told so for a moment.
    void OnChangeUserLeaveEventHandle(std::uint32_t uid, bool isChannelOwner);
    // The owner's route and position to a user that joined; nothing for the owner itself.
    void SendBicycleItemData(const std::string& userId);
    // A guest's riding window, all others closed; none without the riding entry.
    engine::Ref<engine::SceneObject> OpenUserShareViewPanel();
    void SetMoveableWidget(const engine::Ref<MovableWidget>& window) { m_MovableWidget = window; }
    const engine::Ref<MovableWidget>& movableWidget() const { return m_MovableWidget; }
    void StopCycling();
    void DeleteShareUI();
    // The "share_channel_over" notice shown, 0 when none.
    int OverDialogId() const { return m_OverDialogId; }

    void OnRemove() override;

    // The begin data's message body for the route record and playback.
    static std::string BeginDataBody(const nlohmann::ordered_json& itemData, float processMs, bool playing);

private:
    void PlaceShareParent(const engine::Ref<engine::Transform>& under);
    void DestroyPanels();

    engine::Ref<MovableWidget> m_MovableWidget;
    int m_OverDialogId = 0;
};

}  // namespace dirudu
