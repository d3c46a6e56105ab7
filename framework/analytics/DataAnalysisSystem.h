#pragma once

#include "framework/analytics/Bundle.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace dirudu {

// Base of the analytics back ends: start and end events that measure a duration, and a black
// list of event scopes the user switched off. The sending operations do nothing here.
// Main thread only.
class DataAnalysisSystem {
public:
    static constexpr const char* PARAM_SCOPE = "event_scope";
    static constexpr const char* PARAM_DURATION = "event_duration";

    virtual ~DataAnalysisSystem() = default;

    virtual bool IsAvailable() { return false; }
    virtual void IsAvailable(std::function<void(bool)> callback);
    virtual void Initialize() { m_IsInitialized = true; }
    virtual void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value);
    virtual void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
    virtual void LogEvent(const std::string& name, const Bundle* bundle);
    virtual void LogEvent(const std::string& name);
    virtual void LogEvent(const std::string& name, const std::string& parameterName, std::int32_t value);
    virtual void LogEvent(const std::string& name, const std::string& parameterName, double value);
    virtual void SetAnalyticsCollectionEnabled(bool enabled);
    virtual void ResetAnalyticsData() {}
    virtual void SetCurrentScreen(const std::string& screenName, const std::string& screenClass);
    virtual void SetSessionTimeoutDuration(std::chrono::milliseconds timeSpan);
    virtual void SetUserId(const std::string& userId);
    virtual void SetUserProperty(const std::string& name, const std::string& property);

    // Only while available: enabled takes the scope off the black list, disabled puts it on.
    void SetAnalyticsCollectionWithScopeEnabled(const std::string& scope, bool enabled);

    // Record the time under the name (or start name) and, when needlog, send the event.
    // An empty name or start name throws std::invalid_argument naming "name".
    void LogStartEvent(const std::string& name);
    void LogStartEvent(const std::string& name, const Bundle* bundle, bool needlog);
    void LogStartEvent(const std::string& name, const std::string& startname, const Bundle* bundle, bool needlog);
    // Sends the event with "event_duration" (whole seconds since the recorded start) added to
    // the given bundle (or a new one); without a recorded start the bundle goes as it is. The
    // start stays recorded, so later end events measure from it too.
    void LogEndEvent(const std::string& name, const std::string& startName);
    void LogEndEvent(const std::string& name, const std::string& startName, Bundle* bundle);

    bool isAvailable() const { return m_IsAvailable; }
    bool isInitialized() const { return m_IsInitialized; }
    bool IsScopeBlackListed(const std::string& scope) const { return m_ScopeBlackList.count(scope) != 0; }

protected:
    // Whole seconds of the application's unscaled running time.
    static std::int64_t Now();

    bool m_IsAvailable = false;
    bool m_IsInitialized = false;
    std::map<std::string, std::int64_t> m_StartEventTimes;
    std::set<std::string> m_ScopeBlackList;
};

}  // namespace dirudu
