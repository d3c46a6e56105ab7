#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/account/AccountUserData.h"

namespace dirudu {

class ARInteractiveItem;
class ChannelUserUI;
class MessageChannelUserRemind;
class ScreenShareProxy;

// The bar a shared window carries while its channel runs: the owner's head and nickname, the
// channel's running time, a head per guest and the buttons microphone, add partner, end share,
// pack up and report; a notice line tells who joined or left.
class ShareWidgetBottomUI : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "Share_WidgetBottomUI";
    static constexpr float kOpenSeconds = 0.2f;
    static constexpr float kRemindSeconds = 2.0f;

    engine::Ref<engine::Transform> m_Canvas;
    // Template path of one guest head, built under m_PartnerParent.
    std::string m_PartnerPrefab;
    engine::Ref<engine::RectTransform> m_PartnerParent;
    engine::Ref<engine::RectTransform> m_BgRect;
    engine::Ref<ChannelUserUI> m_MasterHeadUi;
    engine::Ref<engine::Text> m_NickNameText;
    engine::Ref<engine::Text> m_TimeText;
    engine::Ref<ARInteractiveItem> m_MikeBtn, m_AddPartnerBtn, m_EndShareBtn, m_PackUpBtn, m_ReportBtn;
    engine::Ref<engine::Text> m_ReportText;

    void Open();
    void Close();
    void ShowUserChannelMessage(const std::string& msg);

    const std::vector<engine::Ref<ChannelUserUI>>& Partners() const { return allChannelUserUIList; }
    const engine::Ref<MessageChannelUserRemind>& UserChangeRemind() const { return m_UserChangeRemind; }

    void OnChannelUserJoinEventHandle(std::uint32_t uid, AccountUserDataPtr userData, bool isMaster, bool isSelf);
    void OnChangeUserLeaveEventHandle(std::uint32_t uid, bool isMaster);
    void OnInChannelEventHandle(std::uint32_t uid, bool isMaster, bool joinChannel);

    void OnMikeClick();
    void OnAddPartnerClick();
    void OnEndShareClick();
    void OnPackUpClick();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CountDownTime();
    void SetMasterInfo(std::uint32_t uid, bool isSelf);
    void DelayDestroyRemind();
    void CancelTimers();

    std::vector<engine::Ref<ChannelUserUI>> allChannelUserUIList;
    int m_CountDownEventId = -1;
    bool m_InRoom = false;
    std::shared_ptr<ScreenShareProxy> shareProxy;
    int m_DelayHideUserChangeId = -1;
    engine::Ref<MessageChannelUserRemind> m_UserChangeRemind;
    bool m_Subscribed = false;
};

}  // namespace dirudu
