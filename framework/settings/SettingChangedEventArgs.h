#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace dirudu {

class BaseSettings;

// The changed setting's name and whatever the raiser passed along (empty by default).
struct SettingChangedEventArgs {
    std::string PropertyName;
    std::any param;
};

// Called with the settings object that raised the change.
using SettingChangedEventHandler = std::function<void(BaseSettings& sender, const SettingChangedEventArgs& e)>;

// The handlers of a settings object's changes. Subscribing and unsubscribing are safe from any
// thread; raising takes a snapshot and calls it outside the lock.
class SettingChangedEvent {
public:
    using Token = std::uint64_t;

    Token Subscribe(SettingChangedEventHandler handler) {
        std::lock_guard lock(m_Lock);
        const Token token = ++m_NextToken;
        m_Handlers.emplace_back(token, std::make_shared<SettingChangedEventHandler>(std::move(handler)));
        return token;
    }
    bool Unsubscribe(Token token) {
        std::lock_guard lock(m_Lock);
        for (auto it = m_Handlers.begin(); it != m_Handlers.end(); ++it) {
            if (it->first == token) {
                m_Handlers.erase(it);
                return true;
            }
        }
        return false;
    }
    std::size_t Count() const {
        std::lock_guard lock(m_Lock);
        return m_Handlers.size();
    }
    std::vector<std::shared_ptr<SettingChangedEventHandler>> Snapshot() const {
        std::lock_guard lock(m_Lock);
        std::vector<std::shared_ptr<SettingChangedEventHandler>> handlers;
        handlers.reserve(m_Handlers.size());
        for (const auto& entry : m_Handlers) handlers.push_back(entry.second);
        return handlers;
    }

private:
    mutable std::mutex m_Lock;
    Token m_NextToken = 0;
    std::vector<std::pair<Token, std::shared_ptr<SettingChangedEventHandler>>> m_Handlers;
};

}  // namespace dirudu
