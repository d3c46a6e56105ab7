/*
 * Keeps the bell's red dot in step with the unread state and opens the inbox on a click. Start
 * subscribes to the manager's refresh event and OnDestroy ends that subscription; between the two,
 * each refresh works out the dot anew.
 */
#include "home/dialogs/messages/MessageDing.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/messages/ImMsgBoxBuilder.h"
#include "home/dialogs/messages/PushMessageController.h"
#include "home/dialogs/messages/ShareMessageSide.h"

namespace dirudu {

void MessageDing::Start() {
    const engine::Ref<MessageDing> self(this);
    if (m_Interactive) m_Interactive->onClick().AddListener([self] {
        if (self) self->OnClick();
    });
    if (const engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance()) {
        m_RefreshToken = manager->OnMessageCacheRefresh.Subscribe([self](const MessageBoxManager::BuilderList& unshown) {
            if (self) self->OnRefresh(unshown);
        });
    }
    // A missing key counts as a first start, so nothing is loaded then. Loading comes after
    // subscribing, so that a refresh raised by it reaches this bell.
    if (!DataPersistence::Get<bool>(Constant::IsFirstStartUpKey, true)) PushMessageController::Instance().LoadHistoryMessage();
}

void MessageDing::OnDestroy() {
    // Token 0 means Start never subscribed. Quitting is tested before Instance() is called, so the
    // manager isn't asked for during shutdown.
    if (m_RefreshToken == 0 || MessageBoxManager::applicationIsQuitting()) return;
    if (const engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance())
        manager->OnMessageCacheRefresh.Unsubscribe(m_RefreshToken);
}

void MessageDing::OnRefresh(const MessageBoxManager::BuilderList&) {
    // The list of waiting builders isn't used: a message can be shown in the panel and still be
    // unread.
    const bool unread = !ShareMessageSide::ShareMessagesRead() || PushMessageController::Instance().GetPushMsgReadState();
    if (m_DingImage) m_DingImage->SetActive(unread);
}

void MessageDing::OnClick() {
    // Marked before the panel opens, so a refresh raised by the opening already sees the
    // invitations as read. Pushed messages aren't touched, so the dot can stay lit.
    ShareMessageSide::MarkShareMessagesRead();
    if (const engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance()) manager->ShowUnShownMessage();
}

void MessageDing::Update() {
    // A test invitation, for developers only: in the product the key would fill the inbox.
    if (!Constant::UseDebugView() || !engine::Input::GetKeyDown(engine::KeyCode::L)) return;
    auto builder = std::make_shared<ImMsgBoxBuilder>();
    builder->SetButtonText(TEST_REFUSE_TEXT, TEST_ACCEPT_TEXT);
    if (const engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance())
        manager->AddMessageCache(std::move(builder));
}

}  // namespace dirudu
