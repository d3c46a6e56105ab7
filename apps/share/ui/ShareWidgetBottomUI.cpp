#include "apps/share/ui/ShareWidgetBottomUI.h"

#include <algorithm>
#include <any>
#include <cstdio>

#include "apps/share/ScreenShareMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/report/ReportPanelProxy.h"
#include "apps/share/ui/ChannelUserUI.h"
#include "apps/share/ui/MessageChannelUserRemind.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "foundation/timing/DelayActionManager.h"
#include "framework/uikit/LocalizedText.h"
#include "mvc/Facade.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/TransformTweens.h"
#include "tween/Tween.h"

namespace dirudu {

namespace {

constexpr const char* kFacade = "ScreenShareModule";

std::shared_ptr<ScreenShareMediator> ShareMediator() {
    if (!mvc::Facade::HasCore(kFacade)) return nullptr;
    return mvc::Facade::GetInstance(kFacade)->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME);
}

using JoinHandler = ShareEvent<std::uint32_t, AccountUserDataPtr, bool, bool>::Handler;
using LeaveHandler = ShareEvent<std::uint32_t, bool>::Handler;
using InChannelHandler = ShareEvent<std::uint32_t, bool, bool>::Handler;

}  // namespace

void ShareWidgetBottomUI::Awake() {
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
        share->OnChannelUserJoinEvent += JoinHandler(this, &ShareWidgetBottomUI::OnChannelUserJoinEventHandle);
        share->OnChangeUserLeaveEvent += LeaveHandler(this, &ShareWidgetBottomUI::OnChangeUserLeaveEventHandle);
        share->OnInChannelEvent += InChannelHandler(this, &ShareWidgetBottomUI::OnInChannelEventHandle);
        m_Subscribed = true;
    }
    if (mvc::Facade::HasCore(kFacade))
        shareProxy = mvc::Facade::GetInstance(kFacade)->RetrieveProxy<ScreenShareProxy>(ScreenShareProxy::NAME);
}

void ShareWidgetBottomUI::Start() {
    engine::Ref<ShareWidgetBottomUI> self(this);
    const auto on = [self](const engine::Ref<ARInteractiveItem>& button, void (ShareWidgetBottomUI::*handler)()) {
        if (button)
            button->OnClick.Subscribe([self, handler] {
                if (self) ((*self.Get()).*handler)();
            });
    };
    on(m_MikeBtn, &ShareWidgetBottomUI::OnMikeClick);
    on(m_AddPartnerBtn, &ShareWidgetBottomUI::OnAddPartnerClick);
    on(m_EndShareBtn, &ShareWidgetBottomUI::OnEndShareClick);
    on(m_PackUpBtn, &ShareWidgetBottomUI::OnPackUpClick);
    // The report button opens the content report panel and names itself on hover.
    if (m_ReportBtn) {
        m_ReportBtn->OnClick.Subscribe([] {
            if (!mvc::Facade::HasCore(kFacade)) return;
            if (const auto proxy = mvc::Facade::GetInstance(kFacade)->RetrieveProxy<ReportPanelProxy>(ReportPanelProxy::NAME)) proxy->Init();
        });
        m_ReportBtn->OnHover.Subscribe([self] {
            if (self && self->m_ReportText) self->m_ReportText->SetText(LocalizedText::GetText("share_report_title"));
        });
        m_ReportBtn->OnOut.Subscribe([self] {
            if (self && self->m_ReportText) self->m_ReportText->SetText("");
        });
    }
}

void ShareWidgetBottomUI::OnDestroy() {
    CancelTimers();
    if (!m_Subscribed) return;
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
        share->OnChannelUserJoinEvent -= JoinHandler(this, &ShareWidgetBottomUI::OnChannelUserJoinEventHandle);
        share->OnChangeUserLeaveEvent -= LeaveHandler(this, &ShareWidgetBottomUI::OnChangeUserLeaveEventHandle);
        share->OnInChannelEvent -= InChannelHandler(this, &ShareWidgetBottomUI::OnInChannelEventHandle);
    }
}

void ShareWidgetBottomUI::CancelTimers() {
    const engine::Ref<DelayActionManager> timers = DelayActionManager::Instance();
    if (timers && m_CountDownEventId != -1) timers->RemoveDelayEvent(m_CountDownEventId);
    if (timers && m_DelayHideUserChangeId != -1) timers->RemoveDelayEvent(m_DelayHideUserChangeId);
    m_CountDownEventId = m_DelayHideUserChangeId = -1;
}

void ShareWidgetBottomUI::OnInChannelEventHandle(std::uint32_t, bool, bool joinChannel) {
    m_InRoom = joinChannel;
    const engine::Ref<DelayActionManager> timers = DelayActionManager::Instance();
    if (timers && m_CountDownEventId != -1) timers->RemoveDelayEvent(m_CountDownEventId);
    m_CountDownEventId = -1;
    if (joinChannel) {
        if (m_TimeText) m_TimeText->SetText("");
        if (shareProxy) shareProxy->SetShareTime(0);
        engine::Ref<ShareWidgetBottomUI> self(this);
        if (timers)
            m_CountDownEventId = timers->AddDelayEvent(
                [self] {
                    if (self) self->CountDownTime();
                },
                1.0f, true, 1.0f);
    } else {
        allChannelUserUIList.clear();
    }
}

void ShareWidgetBottomUI::CountDownTime() {
    const int secs = shareProxy ? shareProxy->CountDownTime(1) : 0;
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d", secs / 60, secs % 60);
    if (m_TimeText) m_TimeText->SetText(text);
}

void ShareWidgetBottomUI::OnChannelUserJoinEventHandle(std::uint32_t uid, AccountUserDataPtr userData, bool isMaster, bool isSelf) {
    ZVLogger::Info("[share] OnChannelUserjoinEventHandle uid=" + std::to_string(uid) + ",isMaster=" + (isMaster ? "True" : "False"));
    if (isMaster) {
        SetMasterInfo(uid, isSelf);
        return;
    }
    const bool shown = std::any_of(allChannelUserUIList.begin(), allChannelUserUIList.end(),
                                   [uid](const engine::Ref<ChannelUserUI>& head) { return head && head->Uid == uid; });
    if (shown || m_PartnerPrefab.empty() || !m_PartnerParent) return;
    const engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(m_PartnerPrefab, m_PartnerParent->transform());
    const engine::Ref<ChannelUserUI> head = object ? object->GetComponent<ChannelUserUI>() : nullptr;
    if (!head) return;
    object->SetActive(true);
    // The container's last child (the add-partner button) stays last.
    object->transform()->SetSiblingIndex(std::max(0, m_PartnerParent->transform()->childCount() - 2));
    head->Init(uid, std::move(userData), isSelf);
    allChannelUserUIList.push_back(head);
}

void ShareWidgetBottomUI::SetMasterInfo(std::uint32_t uid, bool isSelf) {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!shareProxy || !share) return;
    const AccountUserDataPtr profile = shareProxy->GetAgoraUserData(share->ChannelOwnerUid());
    if (!profile) return;
    if (m_NickNameText) m_NickNameText->SetText(profile->NickName());
    if (m_MasterHeadUi) m_MasterHeadUi->Init(uid, profile, isSelf);
}

void ShareWidgetBottomUI::OnChangeUserLeaveEventHandle(std::uint32_t uid, bool isMaster) {
    ZVLogger::Info(std::string("[share] someone leave channel：isMaster=") + (isMaster ? "True" : "False") + ",uid=" + std::to_string(uid));
    if (isMaster) return;
    for (auto it = allChannelUserUIList.end(); it != allChannelUserUIList.begin();) {
        --it;
        if (*it && (*it)->Uid != uid) continue;
        if (*it) (*it)->Dispose();
        it = allChannelUserUIList.erase(it);
    }
}

void ShareWidgetBottomUI::OnMikeClick() { ZVLogger::Info("[share] TODO 关闭麦克风"); }

void ShareWidgetBottomUI::OnAddPartnerClick() {
    if (mvc::Facade::HasCore(kFacade))
        mvc::Facade::GetInstance(kFacade)->SendNotification(ScreenShareMediator::OpenShareInputPanel, std::any(ScreenShareProxy::k_ShareType));
    sceneObject()->SetActive(false);
}

void ShareWidgetBottomUI::OnEndShareClick() {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    const bool guest = share && !share->IsHomeowner();
    if (const auto mediator = ShareMediator()) mediator->OpenExitPanel(guest, nullptr, std::string());
}

void ShareWidgetBottomUI::OnPackUpClick() {
    if (!m_BgRect) return;
    engine::Ref<ShareWidgetBottomUI> self(this);
    tween::ScaleX(m_BgRect->transform(), 0.01f, kOpenSeconds).OnComplete([self] {
        if (!self) return;
        self->sceneObject()->SetActive(false);
        if (const auto mediator = ShareMediator()) mediator->OpenWebViewWidgetBottomUI();
    });
}

void ShareWidgetBottomUI::Open() {
    sceneObject()->SetActive(true);
    if (!m_BgRect) return;
    tween::ScaleX(m_BgRect->transform(), 1.0f, kOpenSeconds).OnComplete([] {
        if (const auto mediator = ShareMediator()) mediator->CloseWebViewWidgetBottomUI();
    });
}

void ShareWidgetBottomUI::Close() { sceneObject()->SetActive(false); }

void ShareWidgetBottomUI::ShowUserChannelMessage(const std::string& msg) {
    const engine::Ref<DelayActionManager> timers = DelayActionManager::Instance();
    if (m_DelayHideUserChangeId == -1) {
        if (!engine::Templates::Exists(MessageChannelUserRemind::TemplateName)) return;
        const engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(MessageChannelUserRemind::TemplateName, m_Canvas);
        m_UserChangeRemind = object ? object->GetComponent<MessageChannelUserRemind>() : nullptr;
        if (!m_UserChangeRemind) return;
        m_UserChangeRemind->ShowMessage(msg);
    } else {
        if (m_UserChangeRemind) m_UserChangeRemind->ShowMessage(msg);
        if (timers) timers->RemoveDelayEvent(m_DelayHideUserChangeId);
    }
    engine::Ref<ShareWidgetBottomUI> self(this);
    m_DelayHideUserChangeId = timers ? timers->AddDelayEvent(
                                           [self] {
                                               if (self) self->DelayDestroyRemind();
                                           },
                                           kRemindSeconds)
                                     : -1;
}

void ShareWidgetBottomUI::DelayDestroyRemind() {
    if (m_UserChangeRemind) engine::Object::Destroy(m_UserChangeRemind->sceneObject());
    m_UserChangeRemind = nullptr;
    m_DelayHideUserChangeId = -1;
}

}  // namespace dirudu
