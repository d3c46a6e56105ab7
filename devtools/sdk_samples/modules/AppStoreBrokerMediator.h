#pragma once

#include "framework/messages/BrokerMediator.h"

namespace dirudu::Examples::TestModules {

// Logs every queue message of the message centre's default channel.
class AppStoreBrokerMediator : public BrokerMediator {
public:
    static constexpr const char* NAME = "AppStoreBrokerMediator";

    AppStoreBrokerMediator() : BrokerMediator(NAME) {}

    void HandleMessage(IQueueMessage& message) override;
};

}  // namespace dirudu::Examples::TestModules
