#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "apps/share/signals/ShareType.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu {

class MovableWidget;

// The web-page side of a share: the window being shared and the invite panel in front of it,
// and on a guest the share window showing the owner's page. While the panel stands the window
// cannot be pointed at and its bar and bottom parts are hidden; they come back as they were.
class ScreenShareWebMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "ScreenShareWebMediator";
    static constexpr const char* ShareUIParentTemplate = "ShareUIParent";
    static constexpr float kShareWindowDistance = 1.7f;
    static constexpr float kShareWindowScale = 0.3f;
    static constexpr float kOverNoticeSeconds = 3.0f;

    ScreenShareWebMediator() : mvc::Mediator(NAME) {}

    engine::Ref<MovableWidget> m_MovableWidget;
    engine::Ref<engine::SceneObject> shareEntry;
    engine::Ref<engine::SceneObject> shareBottomObj;

    // A different window shared before gets its collider and parts back.
    void SetMoveableWidget(const engine::Ref<MovableWidget>& widget);
    void OpenWebShareInputPanel(ShareType shareType);
    void CloseWebInputPanel();
    // The share's bottom bar of the shared window, placed on the share canvas the first time.
    engine::Ref<engine::SceneObject> GetShareBottomObj();
    // The window's own bottom bar back (the share bar packed up), or away.
    void OpenWebViewWidgetBottomUI();
    void CloseWebViewWidgetBottomUI();
    // The channel was left: the invite panel and the share bar go; the shared window closes
    // (closeWeb) or gets its own bottom bar back.
    void LeaveChannelCallback(bool isCloseWeb);
    void CloseWebMovableWidget();
    // A guest's share window of the owner's page; none at the window limit.
    engine::Ref<engine::SceneObject> OpenUserShareViewPanel();
    // While a web page is shared: the owner's share tip and analytics at its join, the end of
    // the share at a leave.
    void OnInChannelEventHandle(std::uint32_t uid, bool isChannelOwner, bool join);
    // A guest whose owner left closes its share window, leaves and is told so for a moment.
    void OnChangeUserLeaveEventHandle(std::uint32_t uid, bool isChannelOwner);
    const engine::Ref<MovableWidget>& movableWidget() const { return m_MovableWidget; }
    // The "share_channel_over" notice shown, 0 when none.
    int OverDialogId() const { return m_OverDialogId; }
    // The shared page's address to a user joining (30001); nothing without one.
    void SendWebViewUrl(const std::string& userId);
    // The shared window can be pointed at again and its parts stand as they did.
    void OpenMovableWidgetCollider();
    void CloseMovableWidgetCollider();

private:
    void PlaceShareParent();

    std::vector<std::pair<engine::Ref<engine::SceneObject>, bool>> m_ChildObjStateDic;
    int m_OverDialogId = 0;
};

}  // namespace dirudu
