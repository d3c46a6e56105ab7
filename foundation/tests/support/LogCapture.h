/*
 * Collects engine log messages through a subscription that lasts as long as the object, and lets
 * tests count them by type and by whole text, prefix or part. Messages logged before construction
 * are not seen.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/LogType.h"

namespace dirudu::testing {

// Records the engine log while it lives. Make it after the host, which resets the log event.
class LogCapture {
public:
    struct Line {
        engine::LogType Type;
        std::string Message;
    };

    LogCapture() {
        m_Token = engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                m_Lines.push_back({type, message});
            });
    }
    // Runs before m_Lines is destroyed, so the callback cannot append to a dead vector.
    ~LogCapture() { engine::Application::logMessageReceived().Unsubscribe(m_Token); }
    // The subscribed callback holds this object's address, and a copy would share the token and
    // unsubscribe it twice. Declaring these also leaves the class without move operations.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_Lines; }
    void Clear() { m_Lines.clear(); }

    int Count(engine::LogType type, std::string_view text) const {
        return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const Line& line) {
            return line.Type == type && line.Message == text;
        }));
    }
    int CountStartingWith(engine::LogType type, std::string_view prefix) const {
        return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const Line& line) {
            return line.Type == type && line.Message.starts_with(prefix);
        }));
    }
    // An empty part matches each line of the given type, since find then returns 0.
    int CountContaining(engine::LogType type, std::string_view part) const {
        return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const Line& line) {
            return line.Type == type && line.Message.find(part) != std::string::npos;
        }));
    }

private:
    std::vector<Line> m_Lines;
    std::uint64_t m_Token = 0;
};

}  // namespace dirudu::testing
