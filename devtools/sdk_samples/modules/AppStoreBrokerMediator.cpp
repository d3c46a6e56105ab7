#include "devtools/sdk_samples/modules/AppStoreBrokerMediator.h"

#include <any>
#include <string>

#include "foundation/logging/ZVLogger.h"
#include "framework/messages/IQueueMessage.h"

namespace dirudu::Examples::TestModules {
namespace {

// The body as text: a string or a C string; anything else has none.
std::string BodyText(const std::any& body) {
    if (const auto* text = std::any_cast<std::string>(&body)) return *text;
    if (const auto* text = std::any_cast<const char*>(&body)) return *text ? *text : "";
    return {};
}

}  // namespace

void AppStoreBrokerMediator::HandleMessage(IQueueMessage& message) {
    ZVLogger::Info("AppStore: received message - " + BodyText(message.Body()));
}

}  // namespace dirudu::Examples::TestModules
