/*
 * Queues builders until the inbox opens, then has them make their entries and moves them to the
 * shown list. Listeners hear of each new builder and of each change to the waiting list.
 */
#include "home/dialogs/messages/MessageBoxManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "home/dialogs/messages/BaseMessageBox.h"
#include "home/dialogs/messages/BaseMsgBoxBuilder.h"
#include "home/dialogs/messages/MessageBoxCanvas.h"

namespace dirudu {

void MessageBoxManager::AddMessageCache(std::shared_ptr<BaseMsgBoxBuilder> msgBox) {
    m_UnshownMessageList.push_back(msgBox);
    // An open panel creates the entry during this call, yet the builder stays in the waiting list
    // until ShowUnShownMessage next runs.
    OnAddNewMessage.Invoke(msgBox);
    OnMessageCacheRefresh.Invoke(m_UnshownMessageList);
}

void MessageBoxManager::ShowUnShownMessage() {
    if (!MessageBoxCanvas::Instance()) {
        // The entries of a panel that is gone went with it.
        AllMessageList.clear();
        // The panel's Awake registers the instance that is looked up next.
        engine::Templates::Instantiate(CANVAS_TEMPLATE);
    }
    const engine::Ref<MessageBoxCanvas> canvas = MessageBoxCanvas::Instance();
    if (canvas) canvas->Open();
    SortUnshowMessageList();
    // A copy: creating an entry may queue another builder.
    const BuilderList waiting = m_UnshownMessageList;
    for (const std::shared_ptr<BaseMsgBoxBuilder>& builder : waiting)
        if (builder && !builder->IsCreated) builder->Create();
    m_ShownMessageList.insert(m_ShownMessageList.end(), waiting.begin(), waiting.end());
    m_UnshownMessageList.clear();
    OnMessageCacheRefresh.Invoke(m_UnshownMessageList);
}

void MessageBoxManager::SortUnshowMessageList() {
    // Oldest first: times 30, 10, 20 run as 10, 20, 30. A null builder counts as 0, and equal
    // times have no guaranteed order.
    std::sort(m_UnshownMessageList.begin(), m_UnshownMessageList.end(),
              [](const std::shared_ptr<BaseMsgBoxBuilder>& a, const std::shared_ptr<BaseMsgBoxBuilder>& b) {
                  const std::int64_t left = a ? a->MessageSpawnTime : 0;
                  const std::int64_t right = b ? b->MessageSpawnTime : 0;
                  return left < right;
              });
}

void MessageBoxManager::OnHandleMessageCacheRefresh() { OnMessageCacheRefresh.Invoke(m_UnshownMessageList); }

void MessageBoxManager::AddMessageBox(const engine::Ref<BaseMessageBox>& msgBox) {
    if (!msgBox) return;
    // A null entry returns above and uses up no id.
    msgBox->SetId(s_MessageId++);
    m_MessageBoxList.push_back(msgBox);
}

}  // namespace dirudu
