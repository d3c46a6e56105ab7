/*
 * Bridges mediator notifications and the message center in both directions. An outgoing
 * notification is wrapped in a queue message and published on the default channel; an incoming
 * queue message reaches HandleMessage through the subscription that OnRegister makes and OnRemove
 * takes off. The handlers given to the center and to the views hold weak references, so they do
 * not keep the mediator alive.
 */
#include "framework/messages/BrokerMediator.h"

#include "engine/app/Debug.h"
#include "framework/messages/Message.h"
#include "framework/messages/MessageCenter.h"
#include "framework/modules/ViewBase.h"
#include "mvc/Notification.h"

namespace dirudu {

BrokerMediator::BrokerMediator(std::string mediatorName, std::any viewComponent)
    : mvc::Mediator(std::move(mediatorName), std::move(viewComponent)) {}

engine::Ref<MessageCenter> BrokerMediator::GetMessageCenter() const {
    return MessageCenter::Instance();
}

std::vector<std::string> BrokerMediator::ListNotificationInterests() const {
    return {SEND_GLOBAL_MESSAGE};
}

void BrokerMediator::HandleNotification(const mvc::Notification& notification) {
    if (notification.Name() != SEND_GLOBAL_MESSAGE)
        return;
    if (engine::Ref<MessageCenter> center = GetMessageCenter()) {
        // The notification's type becomes the message type and its body the payload; the header
        // stays empty.
        Message message(notification.Type(), {}, notification.Body(), 5);
        center->Publish(MessageCenter::DEFAULT_MESSAGE_CHANNEL, message);
    }
}

void BrokerMediator::OnRegister() {
    mvc::Mediator::OnRegister();
    engine::Ref<MessageCenter> center = GetMessageCenter();
    if (!center)
        return;
    // Weak, so a broker that goes away without OnRemove leaves only a silent entry.
    std::weak_ptr<BrokerMediator> weak = weak_from_this();
    // The raw pointer serves only as the key that Unsubscribe compares in OnRemove; delivery goes
    // through the weak pointer, and the locked target keeps the mediator alive while HandleMessage
    // runs.
    center->Subscribe(MessageCenter::DEFAULT_MESSAGE_CHANNEL, this, [weak](IQueueMessage& message) {
        if (std::shared_ptr<BrokerMediator> target = weak.lock())
            target->HandleMessage(message);
    });
}

void BrokerMediator::OnRemove() {
    mvc::Mediator::OnRemove();
    if (engine::Ref<MessageCenter> center = GetMessageCenter())
        center->Unsubscribe(MessageCenter::DEFAULT_MESSAGE_CHANNEL, this);
}

void BrokerMediator::BindView(const std::vector<engine::Ref<ViewBase>>& views) {
    if (views.empty()) {
        engine::Debug::LogError("Can not bind null to the mediator.");
        return;
    }
    // The weak pointer is empty unless a std::shared_ptr already owns this object, so views bound
    // from a constructor would never reach RefreshView.
    std::weak_ptr<BrokerMediator> weak = weak_from_this();
    for (const engine::Ref<ViewBase>& view : views) {
        if (!view)
            continue;
        view->OnRefresh.Subscribe([weak](ViewBase& loaded) {
            if (std::shared_ptr<BrokerMediator> target = weak.lock())
                target->RefreshView(loaded);
        });
    }
}

} // namespace dirudu
