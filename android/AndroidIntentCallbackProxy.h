#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "phone/JavaProxy.h"

namespace dirudu {

// The home side of the package-change receiver's callback. Android calls OnIntent(intent name, data)
// on its own thread; the call is logged there at error level and the handlers of OnIntentCallback
// as they are then run once on the main thread, at the next frame step. The data is "package:"
// followed by the package name. Handlers may be added and removed from any thread.
class AndroidIntentCallbackProxy : public phone::JavaProxy {
public:
    static constexpr const char* INTERFACE_NAME = "ai.zelvo.dirudu.IntentReceiver$IntentCallback";
    using Handler = std::function<void(const std::string& intentName, const std::string& data)>;

    AndroidIntentCallbackProxy();

    engine::EventToken AddOnIntentCallback(Handler handler);
    bool RemoveOnIntentCallback(engine::EventToken token);

private:
    void OnIntent(const std::string& intentName, const std::string& data);

    std::mutex m_Lock;
    std::vector<std::pair<engine::EventToken, std::shared_ptr<Handler>>> m_Handlers;
    engine::EventToken m_NextToken = 0;
};

}  // namespace dirudu
