/*
 * Keeps the texts, pictures and actions of an invitation entry and hands them to the entry once
 * Create has made it. When bound by InitData, it listens to the invitation, and each state change
 * goes through OnShareStateChangeHandle, which updates the stored values first and then the entry
 * if there is one. A click runs the stored action, which changes the invitation's state, and the
 * listener brings that change back here. Listen and Unlisten must stay paired, because the
 * listener captures the builder.
 */
#include "home/dialogs/messages/ImMsgBoxBuilder.h"

#include "engine/render/Sprite.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/dialogs/messages/MessageBoxManager.h"
#include "home/dialogs/messages/RefuseAndAcceptMessageBox.h"
#include "home/dialogs/messages/ShareMessageSide.h"

namespace dirudu {

// A copy is a builder of its own: it follows the invitation itself, with no entry yet.
ImMsgBoxBuilder::ImMsgBoxBuilder(const ImMsgBoxBuilder& other)
    : BaseMsgBoxBuilder(other),
      m_RefuseSprite(other.m_RefuseSprite),
      m_AcceptSprite(other.m_AcceptSprite),
      m_RefuseContent(other.m_RefuseContent),
      m_AcceptContent(other.m_AcceptContent),
      m_Title(other.m_Title),
      m_Message(other.m_Message),
      m_SubMessage(other.m_SubMessage),
      m_IsLocalizationKey(other.m_IsLocalizationKey),
      m_OnAccept(other.m_OnAccept),
      m_OnRefuse(other.m_OnRefuse),
      mOldShareState(other.mOldShareState),
      mNewShareState(other.mNewShareState),
      mShareData(other.mShareData) {
    // The base copy brings over the other's flag; without the reset the manager would skip the
    // copy of a builder that has already been shown.
    IsCreated = false;
    Listen();
    // The other's actions act on the other builder.
    if (mNewShareState == ShareDataState::NotHandle || mNewShareState == ShareDataState::Accept)
        OnShareStateChangeHandle(mOldShareState, mNewShareState);
}

// The listener holds a raw pointer to this builder, while the invitation is shared and may live
// on, so it has to be taken off here.
ImMsgBoxBuilder::~ImMsgBoxBuilder() { Unlisten(); }

ImMsgBoxBuilder& ImMsgBoxBuilder::SetButtonText(std::string refuseContent, std::string acceptContent) {
    m_RefuseContent = std::move(refuseContent);
    m_AcceptContent = std::move(acceptContent);
    return *this;
}

ImMsgBoxBuilder& ImMsgBoxBuilder::SetMessage(std::string title, std::string message, std::string subMessage) {
    return SetMessage(std::move(title), std::move(message), std::move(subMessage), false);
}

// Call this before InitData: binding may replace the sub text at once, and it uses the flag set
// here to decide between storing a key and storing translated text.
ImMsgBoxBuilder& ImMsgBoxBuilder::SetMessage(std::string title, std::string message, std::string subMessage,
                                             bool isLocalizationKey) {
    m_Title = std::move(title);
    m_Message = std::move(message);
    m_SubMessage = std::move(subMessage);
    m_IsLocalizationKey = isLocalizationKey;
    return *this;
}

ImMsgBoxBuilder& ImMsgBoxBuilder::SetButtonTexture(engine::Ref<engine::Sprite> refuseSprite,
                                                   engine::Ref<engine::Sprite> acceptSprite) {
    m_RefuseSprite = std::move(refuseSprite);
    m_AcceptSprite = std::move(acceptSprite);
    return *this;
}

ImMsgBoxBuilder& ImMsgBoxBuilder::SetSpawnTime(std::int64_t spawnTime) {
    MessageSpawnTime = spawnTime;
    return *this;
}

// On an invitation that is unanswered or accepted, InitData replaces this action with its own, so
// an action set earlier is lost.
ImMsgBoxBuilder& ImMsgBoxBuilder::SetOnAccept(std::function<void()> action) {
    m_OnAccept = std::move(action);
    return *this;
}

ImMsgBoxBuilder& ImMsgBoxBuilder::SetOnRefuse(std::function<void()> action) {
    m_OnRefuse = std::move(action);
    return *this;
}

ImMsgBoxBuilder& ImMsgBoxBuilder::InitData(std::shared_ptr<ShareInvitation> shareData) {
    // Must come before mShareData changes, since Unlisten removes the listener from the invitation
    // it finds there. It also keeps a second call with the same invitation from listening twice.
    Unlisten();
    mShareData = std::move(shareData);
    Listen();
    // An unanswered invitation gets its answers now; one that is over shows so.
    if (mShareData) OnShareStateChangeHandle(mShareData->State(), mShareData->State());
    return *this;
}

void ImMsgBoxBuilder::Listen() {
    if (!mShareData) return;
    // Kept in a member because Unlisten needs the same handler to take it off again.
    m_StateHandler = ShareInvitation::StateHandler(
        [this](ShareDataState oldState, ShareDataState newState) { OnShareStateChangeHandle(oldState, newState); });
    mShareData->AddStateListener(m_StateHandler);
}

void ImMsgBoxBuilder::Unlisten() {
    if (mShareData && m_StateHandler) mShareData->RemoveStateListener(m_StateHandler);
    // An empty handler makes a second Unlisten do nothing.
    m_StateHandler = nullptr;
}

std::string ImMsgBoxBuilder::Shown(const std::string& text) const {
    return m_IsLocalizationKey ? LocalizedText::GetText(text) : text;
}

engine::Ref<BaseMessageBox> ImMsgBoxBuilder::Create() {
    // True puts the entry above those already in the panel, so with builders run from oldest to
    // newest the newest invitation ends on top.
    mComponent = Load(RefuseAndAcceptMessageBox::TEMPLATE, true).As<RefuseAndAcceptMessageBox>();
    // Set before the check below, so a failed load still counts as handled.
    IsCreated = true;
    if (!mComponent) return {};
    mComponent->SetButtonTexture(m_RefuseSprite, m_AcceptSprite);
    // Captions go to the entry as stored; unlike the three message texts they do not pass through
    // Shown, so a key given to SetButtonText is not translated here.
    mComponent->SetButtonText(m_RefuseContent, m_AcceptContent);
    mComponent->SetSpawnTime(MessageSpawnTime);
    if (m_OnAccept) mComponent->SetOnAccept(m_OnAccept);
    if (m_OnRefuse) mComponent->SetOnRefuse(m_OnRefuse);
    SetComponentMessage();
    // Marks the entry as read from the start, so it appears under the read tab and not under the
    // unread one.
    mComponent->Open();
    // The panel's tabs walk this list; an entry left out of it would keep its visibility whichever
    // tab is chosen.
    if (const engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance()) manager->AllMessageList.push_back(mComponent);
    return mComponent;
}

void ImMsgBoxBuilder::SetComponentMessage() {
    if (mComponent) mComponent->SetMessage(Shown(m_Title), Shown(m_Message), Shown(m_SubMessage));
}

// Runs when accept is pressed in the NotHandle state. It only moves the invitation's state; the
// look of the entry follows through the listener.
void ImMsgBoxBuilder::AcceptWhileUnanswered() {
    if (!mShareData) return;
    if (!ShareMessageSide::InvitationSwitchedOn(*mShareData)) {
        MessageDialog_Common::Builder().SetMessage(LocalizedText::GetText("share_channel_forbid")).SetAliveTimeout(2.0f).Create();
        // The refusal comes back as a state change that empties both captions and drops both
        // actions, so the entry cannot be accepted later.
        mShareData->ChangeShareState(ShareDataState::Refuse);
        return;
    }
    // ReadyAccept changes nothing in the entry: its texts and buttons stay until a further state
    // such as Accept or JoinFail arrives.
    mShareData->ChangeShareState(ShareDataState::ReadyAccept);
}

// Works with or without an entry: the stored fields are always updated, so a Create that comes
// later shows the current state. The old state is only remembered, for a copy to replay.
void ImMsgBoxBuilder::OnShareStateChangeHandle(ShareDataState oldState, ShareDataState newState) {
    mOldShareState = oldState;
    mNewShareState = newState;
    // The sub texts arrive localised: the entry shows them as they stand.
    const auto closed = [this](const char* subKey) {
        // Shown translates all three texts or none, so the sub text must match the flag. With
        // keys, "share_channel_over" is stored as it is and translated on display; without, the
        // translation is stored and Shown passes it through unchanged.
        m_SubMessage = m_IsLocalizationKey ? subKey : LocalizedText::GetText(subKey);
        m_RefuseContent.clear();
        m_AcceptContent.clear();
        // Dropped from the builder too, or a later Create would give a closed invitation working
        // buttons.
        m_OnAccept = nullptr;
        m_OnRefuse = nullptr;
        if (!mComponent) return;
        mComponent->SetButtonText("", "");
        mComponent->SetOnAccept(nullptr);
        mComponent->SetOnRefuse(nullptr);
        SetComponentMessage();
    };
    switch (newState) {
        case ShareDataState::Expired: closed("share_channel_outline"); break;
        case ShareDataState::Refuse: closed("share_channel_refuse"); break;
        case ShareDataState::JoinFail: closed("share_channel_accept_fail"); break;
        case ShareDataState::Over: closed("share_channel_over"); break;
        // Only the actions are set here; the texts and captions stay as the producer gave them.
        case ShareDataState::NotHandle: {
            m_OnAccept = [this] { AcceptWhileUnanswered(); };
            m_OnRefuse = [this] {
                if (mShareData) mShareData->ChangeShareState(ShareDataState::Refuse);
            };
            if (mComponent) {
                mComponent->SetOnAccept(m_OnAccept);
                mComponent->SetOnRefuse(m_OnRefuse);
            }
            break;
        }
        // An accepted invitation keeps one working button: refuse loses its caption and action,
        // and accept now opens the input panel for sharing.
        case ShareDataState::Accept: {
            m_SubMessage = m_IsLocalizationKey ? "share_channel_accepted" : LocalizedText::GetText("share_channel_accepted");
            m_RefuseContent.clear();
            // Translated at once whatever the flag says, because captions skip Shown.
            m_AcceptContent = LocalizedText::GetText("share_channel_share");
            m_OnRefuse = nullptr;
            m_OnAccept = [this] {
                if (mShareData) ShareMessageSide::OpenInputPanelFor(*mShareData);
            };
            if (mComponent) {
                mComponent->SetButtonText("", m_AcceptContent);
                mComponent->SetOnRefuse(nullptr);
                mComponent->SetOnAccept(m_OnAccept);
                SetComponentMessage();
            }
            break;
        }
        // Neither state alters the stored values or the entry; only the remembered states move on.
        case ShareDataState::None:
        case ShareDataState::ReadyAccept: break;
    }
}

}  // namespace dirudu
