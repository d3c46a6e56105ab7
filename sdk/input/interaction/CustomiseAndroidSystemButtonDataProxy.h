#pragma once

#include <memory>

#include "sdk/input/phone/SystemButtonDataReceiver.h"

namespace dirudu {

class CustomiseControllerExtendHandler;

// The receiver the application's extended controller view calls by name on its own thread: the
// pushed button records (as every receiver), the menu buttons, which go to the extend handler,
// and the view's queries. Without a handler the buttons do nothing and the queries answer 0
// (tracking mode), -1 (glasses type) and true (the Check calls).
class CustomiseAndroidSystemButtonDataProxy : public SystemButtonDataReceiver {
public:
    static constexpr const char* ExtendedInterface = "ai.zelvo.extension.virtualcontroller.ISystemButtonDataReceiver";

    CustomiseAndroidSystemButtonDataProxy(std::weak_ptr<ZVPhoneScreenProviderBase> provider,
                                          std::shared_ptr<CustomiseControllerExtendHandler> handler);

    const std::shared_ptr<CustomiseControllerExtendHandler>& ExtendHandler() const { return m_ExtendHandler; }

private:
    const std::shared_ptr<CustomiseControllerExtendHandler> m_ExtendHandler;
};

}  // namespace dirudu
