/*
 * Collects invitees in an input panel and sends them share invitations. A typed address or a
 * clicked recent contact passes CheckEmailRepeat, becomes an entry through InstantiateInviteUser
 * and is verified; VerifyEmailComplete then takes a valid one over as an invitee.
 * m_AllEmailItemList holds the entries shown, m_InviteEmailItemList those verified as valid, and
 * the mediator is told of the invitees too. The share button has a channel joined first when none
 * is, and SendShareMessage then sends to the invitees. Channel join and leave events update the
 * entries' state meanwhile.
 */
#include "apps/share/ui/ShareInputUI.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/engine/AgoraLocalization.h"
#include "apps/share/report/RiskControl.h"
#include "apps/share/signals/IMMessageData.h"
#include "apps/share/signals/ShareData.h"
#include "apps/share/signals/ShareIMMediator.h"
#include "apps/share/signals/ShareIMProxy.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "apps/share/ui/DynamicLayout.h"
#include "apps/share/ui/EmailItemUI.h"
#include "apps/share/ui/MessageTMPTextInput.h"
#include "apps/share/ui/RecentItemUI.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/settings/SharedSettings.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "phone/Phone.h"
#include "phone/app/EngineKeyboard.h"
#include "phone/web/WebService.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

namespace {

constexpr const char* kFacade = "ScreenShareModule";

// HasCore is asked first, so that callers get a null pointer while the module's facade does not
// exist, and skip that step.
template <class T>
std::shared_ptr<T> Mediator(const char* name) {
    if (!mvc::Facade::HasCore(kFacade)) return nullptr;
    return mvc::Facade::GetInstance(kFacade)->RetrieveMediator<T>(name);
}

std::shared_ptr<ShareIMProxy> MessagingProxy() {
    if (!mvc::Facade::HasCore(kFacade)) return nullptr;
    return mvc::Facade::GetInstance(kFacade)->RetrieveProxy<ShareIMProxy>(ShareIMProxy::NAME);
}

// The channel user whose account is the address, 0 when none.
std::uint32_t ChannelUidOf(const std::string& address) {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share) return 0;
    for (const auto& [uid, profile] : share->AgoraUserDataDic())
        if (profile && profile->Account() == address) return uid;
    return 0;
}

// Unlike ChannelUidOf this tells a user with uid 0 from an absent one.
bool InChannel(const std::string& address) {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share) return false;
    for (const auto& [uid, profile] : share->AgoraUserDataDic())
        if (profile && profile->Account() == address) return true;
    return false;
}

void LogShareStart() {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent("vezaruvuzer_share_start", nullptr);
}

}  // namespace

// Cuts white space off both ends: " ab " gives "ab". For a blank text first runs to the end and
// last to the beginning, so first < last fails and the result is empty. The unsigned char matters
// because std::isspace is undefined for negative values, which bytes of non-ASCII text can be.
std::string TrimmedAddress(const std::string& address) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(address.begin(), address.end(), blank);
    const auto last = std::find_if_not(address.rbegin(), address.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

// Feeds keyboard text into the focused field among the panel's children and answers false when
// none has the focus, so that the caller can try elsewhere. Plain characters gather in run; a line
// break or backspace goes in as a key press. For "ab\bc" the field gets Append("ab"), a Backspace
// press, then Append("c").
bool ShareInputUI::TypeIntoField(const std::string& text) {
    engine::Ref<engine::InputField> focused;
    for (const engine::Ref<engine::InputField>& field : sceneObject()->GetComponentsInChildren<engine::InputField>())
        if (field->isFocused()) focused = field;
    if (!focused) return false;
    std::string run;
    const auto flush = [&] {
        if (!run.empty()) focused->Append(run);
        run.clear();
    };
    for (const char c : text) {
        if (c == '\n' || c == '\b') {
            // What was typed before the key must reach the field first, or the key would act on
            // the older text.
            flush();
            focused->ProcessEvent(engine::KeyEvent::Press(c == '\n' ? engine::KeyEvent::Key::Return : engine::KeyEvent::Key::Backspace));
        } else {
            run += c;
        }
    }
    flush();
    return true;
}

void ShareInputUI::Awake() {
    engine::Ref<ShareInputUI> self(this);
    if (m_Bg) {
        // BgLayout starts from these first values each time, so repeated layouts do not add up.
        m_BgOrigAnchoredPosition = m_Bg->anchoredPosition3D();
        m_BgOrigAnchoredSizeData = m_Bg->sizeDelta();
    }
    if (m_DynamicLayout)
        m_DynamicLayout->reLayoutAction = [self](float offsetWidth) {
            if (self) self->BgLayout(offsetWidth);
        };
    // The phone keyboard types into the panel's field being edited, else as it did before.
    if (phone::Phone* const device = phone::Phone::Current())
        device->Web().SetFieldTyping([self](const std::string& text) {
            return (self && self->TypeIntoField(text)) || phone::TypeIntoEngineField(text);
        });
    if (m_EmailInputField)
        m_EmailInputField->onEndEdit().AddListener([self](const std::string& text) {
            if (self) self->OnInputEndEditCallback(text);
        });
    // The handlers are bound to this object, so OnDestroy has to take them off; m_Subscribed tells
    // it whether there is something to remove.
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
        share->OnChannelUserJoinEvent += ShareEvent<std::uint32_t, AccountUserDataPtr, bool, bool>::Handler(
            this, &ShareInputUI::OnChannelUserJoinEventHandle);
        share->OnChangeUserLeaveEvent += ShareEvent<std::uint32_t, bool>::Handler(this, &ShareInputUI::OnChangeUserLeaveEventHandle);
        m_Subscribed = true;
    }
}

void ShareInputUI::Start() {
    engine::Ref<ShareInputUI> self(this);
    if (m_CancelBtn)
        m_CancelBtn->OnClick.Subscribe([self] {
            if (self) self->OnCancelClick();
        });
    if (m_ShareBtn)
        m_ShareBtn->onClick().AddListener([self] {
            if (self) self->OnShareButtonClick();
        });
    if (m_RemindText)
        if (const engine::Ref<engine::Text> remind = m_RemindText->GetComponent<engine::Text>())
            remind->SetText(StringUtility::Format(LocalizedText::GetText("share_input_max_number"), std::to_string(kMaxInvitees)));
    if (m_PlaceText)
        m_PlaceText->SetText(LocalizedText::GetText(SharedSettings::Language() == "zh" ? "share_add_phone_remind" : "share_add_email_remind"));
    ShowInviteState();
}

void ShareInputUI::OnDestroy() {
    // Awake pointed the phone's typing at this panel; this gives it back to the engine's fields.
    if (phone::Phone* const device = phone::Phone::Current()) phone::FeedEngineKeyboard(*device);
    m_RecentContactsUIList.clear();
    m_InviteEmailItemList.clear();
    m_AllEmailItemList.clear();
    if (!m_Subscribed) return;
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
        share->OnChannelUserJoinEvent -= ShareEvent<std::uint32_t, AccountUserDataPtr, bool, bool>::Handler(
            this, &ShareInputUI::OnChannelUserJoinEventHandle);
        share->OnChangeUserLeaveEvent -= ShareEvent<std::uint32_t, bool>::Handler(this, &ShareInputUI::OnChangeUserLeaveEventHandle);
    }
}

// A refused address stays in the field for the user to change; an accepted one becomes an entry
// and the field is emptied without raising its change event.
void ShareInputUI::OnInputEndEditCallback(const std::string& inputValue) {
    ZVLogger::Info("[share]input email:" + inputValue);
    if (inputValue.empty()) return;
    const std::string address = TrimmedAddress(inputValue);
    if (!StartVerifyEmail(address)) return;
    InstantiateInviteUser(address);
    if (m_EmailInputField) m_EmailInputField->SetTextWithoutNotify("");
}

// Switches the share button off while the address is checked; VerifyEmailComplete switches it on
// again. A refused address returns before the button is touched.
bool ShareInputUI::StartVerifyEmail(const std::string& address) {
    if (CheckEmailRepeat(address)) return false;
    if (m_ShareBtn) m_ShareBtn->SetInteractable(false);
    if (m_ShareBtnText) m_ShareBtnText->SetText(LocalizedText::GetText("share_input_share_check"));
    return true;
}

// The fallback is for a key whose localized text is empty; nullptr means there is none, and the
// notice may then be empty.
void ShareInputUI::ShowNotice(const std::string& key, const char* fallback) {
    std::string text = LocalizedText::GetText(key);
    if (text.empty() && fallback) text = fallback;
    if (m_MessageText) m_MessageText->ShowText(text);
}

// True stops the address: it is the user's own or already among the verified invitees. An address
// already in the channel only brings a notice and does not change the answer.
bool ShareInputUI::CheckEmailRepeat(const std::string& address) {
    if (address == AgoraEngine::MyEmail) {
        ShowNotice("share_input_self_email", "can't share yourself");
        return true;
    }
    const bool repeat = std::any_of(m_InviteEmailItemList.begin(), m_InviteEmailItemList.end(),
                                    [&](const engine::Ref<EmailItemUI>& entry) { return entry && entry->EmailAddress() == address; });
    if (repeat) ShowNotice("share_input_email_repeat", "Inviter repeats");
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (share && share->InRoom() && InChannel(address)) ShowNotice("share_input_int_channel", nullptr);
    return repeat;
}

// Makes an entry from the template, or returns null when the prefab, its parent or the component
// is missing. The entry knows its panel and stands in m_AllEmailItemList before Init runs, so
// calls back to the panel from there on find both in place.
engine::Ref<EmailItemUI> ShareInputUI::InstantiateInviteUser(const std::string& address) {
    if (m_InviteEmailPrefab.empty() || !m_EmailPrefabParent) return nullptr;
    const engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(m_InviteEmailPrefab, m_EmailPrefabParent);
    const engine::Ref<EmailItemUI> entry = object ? object->GetComponent<EmailItemUI>() : nullptr;
    if (!entry) return nullptr;
    entry->m_ShareInputUI = engine::Ref<ShareInputUI>(this);
    // Entries stand before the address field, in the order entered.
    if (m_EmailInputField) object->transform()->SetSiblingIndex(m_EmailInputField->transform()->GetSiblingIndex());
    m_AllEmailItemList.push_back(entry);
    object->SetActive(true);
    if (m_RemindText) m_RemindText->SetActive(false);
    entry->Init(address, false);
    return entry;
}

// Ends what StartVerifyEmail began. An invalid entry is not added to the invitees and so gets no
// invitation; the button comes back in both cases.
void ShareInputUI::VerifyEmailComplete(const engine::Ref<EmailItemUI>& entry, bool valid) {
    if (valid) AddInviteUser(entry);
    if (m_ShareBtn) m_ShareBtn->SetInteractable(true);
    if (m_ShareBtnText) m_ShareBtnText->SetText(LocalizedText::GetText("share_input_share_button"));
}

void ShareInputUI::AddInviteUser(const engine::Ref<EmailItemUI>& entry) {
    if (const auto mediator = Mediator<ScreenShareMediator>(ScreenShareMediator::NAME))
        mediator->AddInviteUser(entry->EmailAddress(), entry->UserData());
    ZVLogger::Info("[share] add email:" + entry->EmailAddress());
    m_InviteEmailItemList.push_back(entry);
    ShowInviteState();
    SyncUiStatus(entry);
}

void ShareInputUI::ShowInviteState() {
    if (m_ShareBtn) m_ShareBtn->sceneObject()->SetActive(!m_InviteEmailItemList.empty());
    // Children are counted, not invitees, so entries still being checked count too: with 2
    // children the reminder shows, with 3 it hides.
    if (m_RemindText && m_EmailPrefabParent) m_RemindText->SetActive(m_EmailPrefabParent->childCount() < 3);
}

void ShareInputUI::SyncUiStatus(const engine::Ref<EmailItemUI>& entry) {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (share && !share->IsHomeowner())
        if (const std::uint32_t uid = ChannelUidOf(entry->EmailAddress())) entry->AlreadyInChannel(uid);
    // This overload sets the mark only; the toggling one would call back into
    // InstantiateRecentUser or RemoveInviteUser.
    if (const engine::Ref<RecentItemUI> recent = RecentFor(entry->EmailAddress())) recent->OnSelect(true);
}

engine::Ref<RecentItemUI> ShareInputUI::RecentFor(const std::string& address) const {
    for (const engine::Ref<RecentItemUI>& recent : m_RecentContactsUIList)
        if (recent && recent->EmailAddress == address) return recent;
    return nullptr;
}

// Takes one entry off the panel. An entry no longer listed is left alone, so a second call does
// not dispose it twice; invitee list, mediator and recent mark are not touched.
void ShareInputUI::RemoveInviteUser(const engine::Ref<EmailItemUI>& entry) {
    const auto found = std::find(m_AllEmailItemList.begin(), m_AllEmailItemList.end(), entry);
    if (found == m_AllEmailItemList.end()) return;
    m_AllEmailItemList.erase(found);
    entry->Dispose();
}

// Takes an address back from the mediator, the shown entries, the recent mark and the invitees. An
// entry already in the channel stays in both lists, since its user has joined.
void ShareInputUI::RemoveInviteUser(const std::string& emailAddress) {
    if (const auto mediator = Mediator<ScreenShareMediator>(ScreenShareMediator::NAME)) mediator->RemoveInviteUser(emailAddress);
    const auto byAddress = [&](const engine::Ref<EmailItemUI>& entry) { return entry && entry->EmailAddress() == emailAddress; };
    if (const auto shown = std::find_if(m_AllEmailItemList.begin(), m_AllEmailItemList.end(), byAddress);
        shown != m_AllEmailItemList.end() && (*shown)->State() != InviteEmailState::AlreadyInChannel) {
        // Copied before the erase, which makes shown invalid; Dispose still needs the entry.
        const engine::Ref<EmailItemUI> entry = *shown;
        m_AllEmailItemList.erase(shown);
        entry->Dispose();
    }
    if (const engine::Ref<RecentItemUI> recent = RecentFor(emailAddress)) recent->OnSelect(false);
    if (const auto invited = std::find_if(m_InviteEmailItemList.begin(), m_InviteEmailItemList.end(), byAddress);
        invited != m_InviteEmailItemList.end()) {
        ZVLogger::Info("[share] 移除对象：" + emailAddress + "  " + InviteEmailStateName((*invited)->State()));
        if ((*invited)->State() != InviteEmailState::AlreadyInChannel) m_InviteEmailItemList.erase(invited);
    }
    ShowInviteState();
    ZVLogger::Info("[share] 移除一个对象，剩余：" + std::to_string(m_InviteEmailItemList.size()));
}

// Brings the recent rows in line with the list: rows whose address is gone are disposed, missing
// ones are made, the rest stay with their check marks. A null list changes nothing.
void ShareInputUI::AddRecentContacts(const std::vector<RecentUserData>* list) {
    if (m_RecentContactsPrefab.empty() || !m_RecentContactsParent) {
        ZVLogger::Error("[share] m_RecentContactsPrefab==null");
        return;
    }
    if (!list) return;
    const auto listed = [list](const std::string& address) {
        return std::any_of(list->begin(), list->end(), [&](const RecentUserData& data) { return data.email.value_or("") == address; });
    };
    // Walks backwards. With rows A, B, C and B unlisted, erase returns the place of C and the next
    // step back lands on A, so none is skipped.
    for (auto it = m_RecentContactsUIList.end(); it != m_RecentContactsUIList.begin();) {
        --it;
        if (*it && listed((*it)->EmailAddress)) continue;
        if (*it) (*it)->Dispose();
        it = m_RecentContactsUIList.erase(it);
    }
    // The rows left are listed and differ in address, so as many rows as list members means that
    // none is missing.
    if (list->size() <= m_RecentContactsUIList.size()) return;
    for (const RecentUserData& data : *list) {
        const std::string email = data.email.value_or("");
        if (RecentFor(email)) continue;
        const engine::Ref<engine::SceneObject> object =
            engine::Templates::Instantiate(m_RecentContactsPrefab, m_RecentContactsParent);
        const engine::Ref<RecentItemUI> recent = object ? object->GetComponent<RecentItemUI>() : nullptr;
        if (!recent) continue;
        recent->m_ShareInputUI = engine::Ref<ShareInputUI>(this);
        recent->Init(email, data.nickName.value_or(""));
        m_RecentContactsUIList.push_back(recent);
    }
}

// Searches the shown entries, which include those still being checked, while CheckEmailRepeat
// knows only the verified ones; so a contact whose check is still running gets no second entry.
void ShareInputUI::InstantiateRecentUser(const std::string& emailAddress) {
    const bool shown = std::any_of(m_AllEmailItemList.begin(), m_AllEmailItemList.end(),
                                   [&](const engine::Ref<EmailItemUI>& entry) { return entry && entry->EmailAddress() == emailAddress; });
    if (shown || !StartVerifyEmail(emailAddress)) return;
    const engine::Ref<EmailItemUI> entry = InstantiateInviteUser(emailAddress);
    if (!entry) return;
    if (const std::uint32_t uid = ChannelUidOf(emailAddress)) entry->AlreadyInChannel(uid);
}

// Finds the invitee by account, hence the need for a profile; the first match ends the search. The
// leave event brings only a uid, so its handler compares Uid instead.
void ShareInputUI::OnChannelUserJoinEventHandle(std::uint32_t uid, AccountUserDataPtr profile, bool, bool) {
    if (!profile) return;
    for (const engine::Ref<EmailItemUI>& entry : m_InviteEmailItemList)
        if (entry && entry->EmailAddress() == profile->Account()) {
            entry->AlreadyInChannel(uid);
            return;
        }
}

void ShareInputUI::OnChangeUserLeaveEventHandle(std::uint32_t uid, bool) {
    for (const engine::Ref<EmailItemUI>& entry : m_InviteEmailItemList)
        if (entry && entry->Uid == uid) {
            entry->LeaveChannel();
            return;
        }
}

// Chooses by share kind and room state: outside a room a channel is joined first and
// CreateChannelResultCallback sends the invitations, inside one no new channel is made. For a web
// share the page's address passes RiskControl before a channel is made or the owner sends more
// invitations. When messaging refuses, the method returns at once and the panel stays open.
void ShareInputUI::OnShareButtonClick() {
    if (const auto messaging = Mediator<ShareIMMediator>(ShareIMMediator::NAME); messaging && !messaging->CanStartShareScreen()) return;
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    engine::Ref<ShareInputUI> self(this);
    const auto created = [self](bool result) {
        if (self) self->CreateChannelResultCallback(result);
    };
    if (m_ShareType == ShareType::Cycling) {
        if (share && share->InRoom()) {
            SendShareMessage();
        } else if (share) {
            share->JoinChannelShareMicroPhone(created);
            LogShareStart();
        }
    } else if (m_ShareType == ShareType::Web) {
        std::string url;
        if (const auto web = Mediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME); web && web->m_MovableWidget)
            url = web->m_MovableWidget->appInfo().url;
        if (!share || !share->InRoom()) {
            const engine::Ref<AgoraEngine> engine = share;
            RiskControl::ValidateBlacklist(
                url, true,
                [engine, created] {
                    if (!engine) return;
                    engine->JoinChannelShareScreen(created);
                    LogShareStart();
                },
                nullptr);
        } else if (share->IsHomeowner()) {
            RiskControl::ValidateBlacklist(
                url, false,
                [self] {
                    if (self) self->SendShareMessage();
                },
                nullptr);
        } else {
            SendShareMessage();
        }
    }
    // Close only deactivates the object and does not wait for the callbacks; the panel and its
    // invitee list are kept, so a late CreateChannelResultCallback can still send to them.
    Close();
    MessageDialog_Common::Builder()
        .SetMessage(LocalizedText::GetText("share_message_unreliable"))
        .SetAliveTimeout(kUnreliableNoticeSeconds)
        .Create();
}

void ShareInputUI::CreateChannelResultCallback(bool result) {
    ScreenShareProxy::k_ShareType = m_ShareType;
    ZVLogger::Info(std::string("[share] 创建房间成功:") + (result ? "True" : "False"));
    if (result) {
        // Comes before SendShareMessage, which adds this round to the same proxy's figures.
        if (const auto proxy = MessagingProxy()) proxy->InitAnalysisData();
        SendShareMessage();
        return;
    }
    if (const auto mediator = Mediator<ScreenShareMediator>(ScreenShareMediator::NAME)) mediator->OpenMovableWidgetCollider();
}

// Sends one message to the invitees picked so far and books the round. The mediator's steps come
// first and do not depend on the engine; without an engine no message is built. The same
// IMMessageData goes to each invitee that passes the filter, and those are collected for the
// figures and the recent contacts.
void ShareInputUI::SendShareMessage() {
    if (const auto mediator = Mediator<ScreenShareMediator>(ScreenShareMediator::NAME)) {
        mediator->OpenMovableWidgetCollider();
        mediator->SendShareMessage();
        mediator->OpenShareBottomUI();
    }
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share) return;
    InviteMessageBody body;
    body.shareType = static_cast<int>(m_ShareType);
    body.channelName = share->ChannelName();
    body.nickName = share->SelfUserData() ? share->SelfUserData()->NickName() : std::string();
    body.channelOwnerIM = share->ChannelOwnerAccountId();
    IMMessageData message;
    message.msgShareType = ShareMessageType::ConvertShareMessageType(m_ShareType);
    message.msgId = IMCustomMessageType::InviteJoinChannel;
    message.msgBody = body.ToJson();

    const auto messaging = Mediator<ShareIMMediator>(ShareIMMediator::NAME);
    std::vector<RecentUserData> collected;
    for (const engine::Ref<EmailItemUI>& entry : m_InviteEmailItemList) {
        if (!entry) continue;
        const InviteEmailState state = entry->State();
        // Entries in another state, such as AlreadyInChannel, get no invitation.
        if (state != InviteEmailState::ToBeVerified && state != InviteEmailState::Correct) continue;
        const AccountUserDataPtr& profile = entry->UserData();
        // Messages are addressed by user id, so an entry without one cannot be reached.
        if (!profile || profile->UserId().empty()) continue;
        if (messaging) messaging->ShareScreenMsg(profile->UserId(), message);
        collected.push_back(RecentUserData{entry->EmailAddress(), profile->NickName(), profile->UserId()});
    }
    if (share->IsHomeowner()) {
        if (const auto proxy = MessagingProxy()) {
            // Three invitees give three addresses but one step of InvitationNumber, which counts
            // rounds.
            for (const RecentUserData& data : collected) proxy->AddInvitationEmail(data.email.value_or(""));
            ++proxy->InvitationNumber;
        }
    } else {
        // The owner keeps the figures of the channel's invitations, so a guest reports its own.
        nlohmann::json invited = nlohmann::json::array();
        // The braced pairs become a JSON object, so the body reads like
        // [{"email":"x","userId":"7"}].
        for (const RecentUserData& data : collected)
            if (!data.userId.value_or("").empty()) invited.push_back({{"email", data.email.value_or("")}, {"userId", *data.userId}});
        IMMessageData report;
        report.msgId = IMCustomMessageType::SendInvitationAction;
        report.msgBody = invited.dump();
        ShareIMSDK::MsgSendNewMsg(share->ChannelOwnerAccountId(), report.ToJson(), nullptr);
    }
    if (!collected.empty()) AgoraLocalization::SaveRecentContacts(collected);
}

// Close leaves the window's collider alone, so cancelling has to open it; after a share click,
// SendShareMessage or the failed callback does that.
void ShareInputUI::OnCancelClick() {
    Close();
    if (const auto mediator = Mediator<ScreenShareMediator>(ScreenShareMediator::NAME)) mediator->OpenMovableWidgetCollider();
}

// Fits the background's height to the layout: it grows when offsetWidth is below the threshold and
// shrinks when above. A grow of 40 adds 40 to the height and 20 to y, besides m_BgTopOffset; with
// a centred pivot that stretches it upwards while the lower edge moves only by that offset.
void ShareInputUI::BgLayout(float offsetWidth) {
    if (!m_Bg) return;
    const float grow = m_RevisionBgHeightThreshold - offsetWidth;
    m_Bg->SetAnchoredPosition3D(engine::Vector3(m_BgOrigAnchoredPosition.x,
                                                m_BgOrigAnchoredPosition.y + m_BgTopOffset + grow * 0.5f,
                                                m_BgOrigAnchoredPosition.z));
    m_Bg->SetSizeDelta(engine::Vector2(m_BgOrigAnchoredSizeData.x, m_BgOrigAnchoredSizeData.y + grow));
}

void ShareInputUI::SetCanvasScale(float scale) {
    if (m_Canvas) m_Canvas->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void ShareInputUI::Close() { sceneObject()->SetActive(false); }

}  // namespace dirudu
