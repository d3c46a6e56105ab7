/*
 * Runs the leave confirmation of a share channel. OpenExitPanel stores the two flags and shows the
 * matching warning; the buttons lead to OnEntryButtonClick or OnCancelButtonClick. Confirming
 * reports the figures when this user owns the room, then asks the engine to leave, and the rest
 * happens in the engine's callback. Both ways close the panel through the screen-share mediator,
 * not directly.
 */
#include "apps/share/ui/ShareExitPanelUI.h"

#include <any>
#include <memory>

#include "apps/share/ScreenShareMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/signals/ShareIMProxy.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/uikit/LocalizedText.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

// The owner's figures of the share that ends, in their order.
void ReportShareEnd(const AgoraEngine& share, const std::shared_ptr<mvc::Facade>& facade) {
    // Without an analytics system nothing is reported, and the leaving goes on.
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics) return;
    const std::string channel = share.ChannelName();
    // A missing facade or proxy does not stop the report; its figures go out as 0.
    const auto proxy = facade ? facade->RetrieveProxy<ScreenShareProxy>(ScreenShareProxy::NAME) : nullptr;
    const auto im = facade ? facade->RetrieveProxy<ShareIMProxy>(ShareIMProxy::NAME) : nullptr;
    analytics->LogEvent("vezaruvuzer_share_close");
    Bundle attended;
    attended.SetValue("number", share.CurrentShareMaxNumber());
    analytics->LogEvent("vezaruvuzer_share_number_attended", &attended);
    Bundle time;
    time.SetValue("channel_name", channel).SetValue("time_duration", proxy ? proxy->ShareTime() : 0);
    analytics->LogEvent("vezaruvuzer_share_time", &time);
    // The four invitation events share one shape: channel name and number.
    const auto counted = [&](const char* name, int number) {
        Bundle bundle;
        bundle.SetValue("channel_name", channel).SetValue("number", number);
        analytics->LogEvent(name, &bundle);
    };
    counted("vezaruvuzer_share_invite_accept", im ? im->AcceptNumber : 0);
    counted("vezaruvuzer_share_invite_decline", im ? im->DeclineNumber : 0);
    counted("vezaruvuzer_share_invite_receive", im ? im->GetInvitationCount() : 0);
    counted("vezaruvuzer_share_invite_number", im ? im->InvitationNumber : 0);
}

}  // namespace

void ShareExitPanelUI::Start() {
    engine::Ref<ShareExitPanelUI> self(this);
    if (m_EntryBtn) m_EntryBtn->onClick().AddListener([self] {
        if (self) self->OnEntryButtonClick();
    });
    if (m_CancelBtn) m_CancelBtn->onClick().AddListener([self] {
        if (self) self->OnCancelButtonClick();
    });
}

// Has to run before the confirm button is used, as OnEntryButtonClick reads m_CloseWeb. Ownership
// for the report is asked from the engine, not from m_IsChannelMaster.
void ShareExitPanelUI::OpenExitPanel(bool isChannelMaster, bool closeWeb) {
    m_IsChannelMaster = isChannelMaster;
    m_CloseWeb = closeWeb;
    sceneObject()->SetActive(true);
    if (m_ContentText)
        m_ContentText->SetText(LocalizedText::GetText(isChannelMaster ? "share_master_leave_waring" : "share_client_leave_waring"));
}

void ShareExitPanelUI::OnEntryButtonClick() {
    const std::shared_ptr<mvc::Facade> facade = FacadeRefer::ScreenShareFacade();
    const auto mediator = facade ? facade->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME) : nullptr;
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share) return;
    // The report reads the channel name and counts of the running share, so it runs before
    // LeaveChannel.
    if (share->InRoom() && share->IsHomeowner()) ReportShareEnd(*share, facade);
    // The callback takes a copy of the flag and holds no reference to the panel, so it works even
    // when the panel is gone by then.
    const bool closeWeb = m_CloseWeb;
    share->LeaveChannel([mediator, facade, closeWeb](bool) {
        if (mediator) mediator->CloseExitPanel();
        // Receivers get the flag as std::any and must cast it to bool.
        if (facade) facade->SendNotification(LeaveChannelCallback, std::any(closeWeb));
    });
}

void ShareExitPanelUI::OnCancelButtonClick() {
    const std::shared_ptr<mvc::Facade> facade = FacadeRefer::ScreenShareFacade();
    if (const auto mediator = facade ? facade->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME) : nullptr)
        mediator->CloseExitPanel();
}

}  // namespace dirudu
