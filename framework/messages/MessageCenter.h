#pragma once

#include <any>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/singleton/Singleton.h"
#include "framework/messages/TopicListener.h"

namespace dirudu {

class IQueueMessage;

// Named channels of queue messages between mediators. Subscribers are called in subscription
// order; the channel map and its lists are locked, listeners run outside the lock.
class MessageCenter : public Singleton<MessageCenter> {
public:
    static constexpr const char* DEFAULT_MESSAGE_CHANNEL = "DEFAULT_MESSAGE_CHANNEL";

    // No duplicate check: subscribing twice gives two deliveries.
    void Subscribe(const std::string& channel, const void* context, TopicListener::Listener listener);
    // Removes the first subscription of the context; an empty channel goes away.
    void Unsubscribe(const std::string& channel, const void* context);
    // Calls every subscriber present when the call began. A listener that throws ends the
    // publish and the error reaches the caller.
    void Publish(const std::string& channel, IQueueMessage& message);
    std::size_t SubscriberCount(const std::string& channel) const;

    // Publishes a new message on the default channel, when the message center is available.
    static void DeliverMessage(std::string type, std::any header, std::any body, int priority);

private:
    mutable std::mutex m_Mutex;
    std::map<std::string, std::vector<std::shared_ptr<TopicListener>>> m_TopicMap;
};

} // namespace dirudu
