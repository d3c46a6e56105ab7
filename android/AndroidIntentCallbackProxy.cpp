#include "android/AndroidIntentCallbackProxy.h"

#include <exception>

#include "engine/app/Debug.h"
#include "foundation/text/StringUtility.h"
#include "framework/events/CallbackUtil.h"

namespace dirudu {

AndroidIntentCallbackProxy::AndroidIntentCallbackProxy() : JavaProxy(INTERFACE_NAME) {
    On("OnIntent", [this](const phone::JavaArgs& args) {
        auto text = [&](std::size_t i) {
            return i < args.size() && args[i].Kind() == phone::JavaKind::String ? args[i].AsString() : std::string();
        };
        OnIntent(text(0), text(1));
        return phone::JavaValue();
    });
}

engine::EventToken AndroidIntentCallbackProxy::AddOnIntentCallback(Handler handler) {
    std::lock_guard lock(m_Lock);
    const engine::EventToken token = ++m_NextToken;
    m_Handlers.emplace_back(token, std::make_shared<Handler>(std::move(handler)));
    return token;
}

bool AndroidIntentCallbackProxy::RemoveOnIntentCallback(engine::EventToken token) {
    std::lock_guard lock(m_Lock);
    return std::erase_if(m_Handlers, [token](const auto& entry) { return entry.first == token; }) > 0;
}

void AndroidIntentCallbackProxy::OnIntent(const std::string& intentName, const std::string& data) {
    engine::Debug::LogError(StringUtility::Format("Name:{0}, data:{1}", intentName, data));
    std::vector<std::shared_ptr<Handler>> handlers;
    {
        std::lock_guard lock(m_Lock);
        for (const auto& entry : m_Handlers) handlers.push_back(entry.second);
    }
    CallbackUtil::MainThreadCall(Action([handlers = std::move(handlers), intentName, data] {
        for (const auto& handler : handlers) {
            try {
                (*handler)(intentName, data);
            } catch (const std::exception& error) {
                engine::Debug::LogError("[AndroidIntentCallbackProxy] OnIntentCallback: " + std::string(error.what()));
            }
        }
    }));
}

}  // namespace dirudu
