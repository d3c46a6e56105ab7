/*
 * Delivers messages synchronously to listeners grouped by channel name. Subscribe and Unsubscribe
 * edit the map under a mutex, while Publish copies the channel's list under that mutex and calls
 * the listeners after releasing it. The entries are shared pointers, so one removed during a
 * publish stays alive until the publish is over.
 */
#include "framework/messages/MessageCenter.h"

#include <algorithm>

#include "framework/messages/Message.h"

namespace dirudu {

void MessageCenter::Subscribe(const std::string& channel, const void* context, TopicListener::Listener listener) {
    std::lock_guard lock(m_Mutex);
    m_TopicMap[channel].push_back(std::make_shared<TopicListener>(context, std::move(listener)));
}

void MessageCenter::Unsubscribe(const std::string& channel, const void* context) {
    std::lock_guard lock(m_Mutex);
    auto it = m_TopicMap.find(channel);
    if (it == m_TopicMap.end())
        return;
    auto& listeners = it->second;
    // Contexts are compared by address, and one call removes one entry, so a context subscribed
    // twice must unsubscribe twice.
    auto match = std::find_if(listeners.begin(), listeners.end(),
                              [&](const auto& listener) { return listener->CompareContext(context); });
    if (match != listeners.end())
        listeners.erase(match);
    if (listeners.empty())
        m_TopicMap.erase(it);
}

void MessageCenter::Publish(const std::string& channel, IQueueMessage& message) {
    std::vector<std::shared_ptr<TopicListener>> snapshot;
    {
        std::lock_guard lock(m_Mutex);
        auto it = m_TopicMap.find(channel);
        if (it == m_TopicMap.end())
            return;
        // The copy lets a listener call back into the center, which would deadlock on this
        // non-recursive mutex if it were still held. A listener removed midway still receives the
        // current message.
        snapshot = it->second;
    }
    for (const auto& listener : snapshot)
        listener->Write(message);
}

std::size_t MessageCenter::SubscriberCount(const std::string& channel) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_TopicMap.find(channel);
    return it == m_TopicMap.end() ? 0 : it->second.size();
}

void MessageCenter::DeliverMessage(std::string type, std::any header, std::any body, int priority) {
    if (engine::Ref<MessageCenter> center = Instance()) {
        // The message lives on the stack until Publish returns, so a listener that needs its
        // content later must copy it.
        Message message(std::move(type), std::move(header), std::move(body), priority);
        center->Publish(DEFAULT_MESSAGE_CHANNEL, message);
    }
}

} // namespace dirudu
