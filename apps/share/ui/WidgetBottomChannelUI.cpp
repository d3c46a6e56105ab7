/*
 * Keeps a channel button's head count and owner picture in step with the channel, and opens the
 * share bar on a click. Start fills both once and subscribes to joins and leaves, whose handlers
 * read the current state again from the engine and the proxy instead of tracking it here.
 * OnDestroy releases the picture and unsubscribes.
 */
#include "apps/share/ui/WidgetBottomChannelUI.h"

#include "apps/share/ScreenShareMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "mvc/Facade.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

namespace {

constexpr const char* kFacade = "ScreenShareModule";
using JoinHandler = ShareEvent<std::uint32_t, AccountUserDataPtr, bool, bool>::Handler;
using LeaveHandler = ShareEvent<std::uint32_t, bool>::Handler;

}  // namespace

void WidgetBottomChannelUI::Start() {
    // The click subscription is not taken back in OnDestroy; the handler tests self at each click
    // instead.
    engine::Ref<WidgetBottomChannelUI> self(this);
    if (m_ChannelBtn)
        m_ChannelBtn->OnClick.Subscribe([self] {
            if (self) self->ChannelButtonOnClick();
        });
    // Users already in the channel are counted here, as their join events came before the
    // subscription below.
    RefreshNumber();
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
        share->OnChannelUserJoinEvent += JoinHandler(this, &WidgetBottomChannelUI::OnChannelUserJoinEventHandle);
        share->OnChangeUserLeaveEvent += LeaveHandler(this, &WidgetBottomChannelUI::OnChangeUserLeaveEventHandle);
        m_Subscribed = true;
    }
    SetHeadIcon();
}

void WidgetBottomChannelUI::OnDestroy() {
    // Stands before the early return, so the picture is released even when no engine was there to
    // subscribe to.
    m_Head.Release();
    if (!m_Subscribed) return;
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
        share->OnChannelUserJoinEvent -= JoinHandler(this, &WidgetBottomChannelUI::OnChannelUserJoinEventHandle);
        share->OnChangeUserLeaveEvent -= LeaveHandler(this, &WidgetBottomChannelUI::OnChangeUserLeaveEventHandle);
    }
}

void WidgetBottomChannelUI::RefreshNumber() {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    // The number is the size of the engine's user map: three entries show "3". Without an engine
    // the old text stays.
    if (m_ChannelNumText && share) m_ChannelNumText->SetText(std::to_string(share->AgoraUserDataDic().size()));
}

void WidgetBottomChannelUI::OnChannelUserJoinEventHandle(std::uint32_t, AccountUserDataPtr, bool isMaster, bool) {
    RefreshNumber();
    if (isMaster) SetHeadIcon();
}

// The picture is left as it is, even when the owner is the one who left.
void WidgetBottomChannelUI::OnChangeUserLeaveEventHandle(std::uint32_t, bool) { RefreshNumber(); }

void WidgetBottomChannelUI::SetHeadIcon() {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share || !mvc::Facade::HasCore(kFacade)) return;
    const auto proxy = mvc::Facade::GetInstance(kFacade)->RetrieveProxy<ScreenShareProxy>(ScreenShareProxy::NAME);
    const AccountUserDataPtr owner = proxy ? proxy->GetAgoraUserData(share->ChannelOwnerUid()) : nullptr;
    // With no user data for the owner or an empty picture, the image keeps what it showed; a later
    // master join tries again.
    if (!owner || owner->Picture().empty()) return;
    m_Head.Show(engine::Ref<engine::Component>(this), m_HeadRawImage, owner->Picture());
}

void WidgetBottomChannelUI::ChannelButtonOnClick() {
    ZVLogger::Info("[share] ChannelButtonOnClick!");
    if (!mvc::Facade::HasCore(kFacade)) return;
    // Without a registered mediator the click does nothing beyond the log line.
    if (const auto mediator = mvc::Facade::GetInstance(kFacade)->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME))
        mediator->OpenShareBottomUI();
}

}  // namespace dirudu
