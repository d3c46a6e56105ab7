#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu {

class IQueueMessage;
class MessageCenter;
class ViewBase;

// A mediator on the message center's default channel: while registered it receives every
// queue message of the channel in HandleMessage, and it turns the notification
// "SEND_MESSAGE" into a queue message (its own included). Hold it in a std::shared_ptr.
class BrokerMediator : public mvc::Mediator, public std::enable_shared_from_this<BrokerMediator> {
public:
    static constexpr const char* SEND_GLOBAL_MESSAGE = "SEND_MESSAGE";

    explicit BrokerMediator(std::string mediatorName, std::any viewComponent = {});

    engine::Ref<MessageCenter> GetMessageCenter() const;

    // A subclass that overrides this keeps the broker behaviour only if it lists "SEND_MESSAGE".
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

    // RefreshView is told whenever one of the views loads.
    virtual void BindView(const std::vector<engine::Ref<ViewBase>>& views);
    virtual void RefreshView(ViewBase& view) { (void)view; }
    virtual void HandleMessage(IQueueMessage& message) { (void)message; }
};

} // namespace dirudu
