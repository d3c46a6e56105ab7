#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/Singleton.h"

namespace dirudu {

class BaseMessageBox;
class BaseMsgBoxBuilder;

// The inbox's keeper: the builders not shown yet, turned into entries when the panel opens (or at
// once while it is open), and the entries the panel holds. A shown builder is kept for the run: an
// invitation's builder goes on following its invitation for its entry. Main thread.
class MessageBoxManager : public Singleton<MessageBoxManager> {
public:
    using BuilderList = std::vector<std::shared_ptr<BaseMsgBoxBuilder>>;

    // With the builders not shown yet; raised whenever they or the read state may have changed.
    engine::Event<const BuilderList&> OnMessageCacheRefresh;
    // With the builder just added.
    engine::Event<const std::shared_ptr<BaseMsgBoxBuilder>&> OnAddNewMessage;

    // The entries the panel holds; the builders append to it.
    std::vector<engine::Ref<BaseMessageBox>> AllMessageList;

    // Keeps the builder, raises OnAddNewMessage with it and then OnMessageCacheRefresh.
    void AddMessageCache(std::shared_ptr<BaseMsgBoxBuilder> msgBox);
    // Opens the panel (made when there is none) and creates the waiting entries, oldest first, so
    // that the newest is on top; the waiting list is emptied.
    void ShowUnShownMessage();
    // Oldest spawn time first.
    void SortUnshowMessageList();
    void OnHandleMessageCacheRefresh();
    // Numbers the entry, from 10000 up.
    void AddMessageBox(const engine::Ref<BaseMessageBox>& msgBox);

    const BuilderList& UnshownMessages() const { return m_UnshownMessageList; }

    static constexpr const char* CANVAS_TEMPLATE = "MsgBox/MessageBoxCanvas";

private:
    BuilderList m_UnshownMessageList;
    BuilderList m_ShownMessageList;
    std::vector<engine::Ref<BaseMessageBox>> m_MessageBoxList;
    static inline int s_MessageId = 10000;
};

}  // namespace dirudu
