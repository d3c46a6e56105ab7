/*
 * Connects a handler to the phone's intent callback through a new proxy, with the owner's life
 * checked before each call is passed on.
 */
#include "home/icons/IntentListening.h"

#include <exception>
#include <string>
#include <utility>

#include "android/AndroidNativeInterface.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

std::shared_ptr<AndroidIntentCallbackProxy> ListenToIntents(const std::shared_ptr<int>& life,
                                                            AndroidIntentCallbackProxy::Handler handler,
                                                            engine::EventToken& token, const char* tag) {
    auto proxy = std::make_shared<AndroidIntentCallbackProxy>();
    // Held weakly, so the subscription does not itself prolong the life it checks.
    std::weak_ptr<int> alive = life;
    token = proxy->AddOnIntentCallback([alive, handler = std::move(handler)](const std::string& name, const std::string& data) {
        if (!alive.expired()) handler(name, data);
    });
    try {
        AndroidNativeInterface::SetIntentCallback(proxy);
    } catch (const std::exception& error) {
        // The error ends here: the caller still gets the proxy, with the handler attached and the
        // token set.
        ZVLogger::Error(std::string("[") + tag + "] SetIntentCallback: " + error.what());
    }
    return proxy;
}

}  // namespace dirudu
