/*
 * Joins the message box manager, the share invitations and the pushed messages behind one inbox
 * interface. It keeps no state of its own and forwards each call to whichever of them holds the
 * answer.
 */
#include "home/dialogs/messages/MessageBoxInbox.h"

#include <utility>

#include "home/dialogs/messages/MessageBoxManager.h"
#include "home/dialogs/messages/PushMessageController.h"
#include "home/dialogs/messages/ShareMessageSide.h"

namespace dirudu {

engine::EventToken MessageBoxInbox::SubscribeRefresh(std::function<void()> refreshed) {
    engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance();
    // 0 stands for no subscription, and UnsubscribeRefresh ignores it.
    if (!manager) return 0;
    return manager->OnMessageCacheRefresh.Subscribe(
        [refreshed = std::move(refreshed)](const MessageBoxManager::BuilderList&) { refreshed(); });
}

void MessageBoxInbox::UnsubscribeRefresh(engine::EventToken token) {
    // The manager outlives the wall; on the way out it may be gone already.
    if (token == 0 || MessageBoxManager::applicationIsQuitting()) return;
    if (engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance()) manager->OnMessageCacheRefresh.Unsubscribe(token);
}

void MessageBoxInbox::LoadHistoryMessage() { PushMessageController::Instance().LoadHistoryMessage(); }

bool MessageBoxInbox::HasUnread() {
    // Either source is enough. A true GetPushMsgReadState counts as unread here, whatever its name
    // suggests.
    return !ShareMessageSide::ShareMessagesRead() || PushMessageController::Instance().GetPushMsgReadState();
}

void MessageBoxInbox::OpenUnread() {
    // Done first because ShowUnShownMessage ends by firing the refresh event, and a listener that
    // asks HasUnread then should find the shares already read.
    ShareMessageSide::MarkShareMessagesRead();
    if (engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance()) manager->ShowUnShownMessage();
}

}  // namespace dirudu
