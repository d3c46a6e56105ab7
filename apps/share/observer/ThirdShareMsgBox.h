#pragma once
// An observer invitation among the inbox's share messages: who asks to film, how long ago, and
// accept and refuse while it is unanswered. Main thread.
#include <memory>
#include <string>

#include "apps/share/observer/ThirdObserverSignals.h"
#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "home/dialogs/messages/BaseMessageBox.h"
#include "home/dialogs/messages/BaseMsgBoxBuilder.h"
#include "home/dialogs/messages/ShareInvitation.h"

namespace dirudu {
class ARInteractiveItem;
class ShareData;
}  // namespace dirudu

namespace dirudu::observer {

class ThirdShareMsgBox : public BaseMessageBox {
public:
    static constexpr const char* TEMPLATE = "View/ThirdShareMessageBox";

    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> contentTxt;
    engine::Ref<engine::Text> timeTxt;
    engine::Ref<engine::Text> resultTxt;
    engine::Ref<ARInteractiveItem> acceptBtn;
    engine::Ref<ARInteractiveItem> refuseBtn;

    void SetData(std::shared_ptr<ShareData> shareData, InviteRequestMessage msg);
    void UpdateData();
    void ShowTimeContent();
    // The age's text: whole days, hours, minutes or seconds.
    static std::string AgeText(std::int64_t seconds);

    void OnAcceptClick();
    void OnRefuseClick();

protected:
    void OnFirstRun() override;
    void OnDestroy() override;

private:
    void OnStateChange(ShareDataState from, ShareDataState to);

    std::shared_ptr<ShareData> m_ShareData;
    InviteRequestMessage m_InviteMsg;
    engine::EventToken mAcceptToken = 0;
    engine::EventToken mRefuseToken = 0;
};

class ThirdShareMsgBuilder : public BaseMsgBoxBuilder {
public:
    ThirdShareMsgBuilder(std::shared_ptr<ShareData> shareData, InviteRequestMessage msg);
    engine::Ref<BaseMessageBox> Create() override;

private:
    std::shared_ptr<ShareData> m_ShareData;
    InviteRequestMessage m_InviteMsg;
};

}  // namespace dirudu::observer
