/*
 * Times pairs of start and end events on top of the virtual LogEvent overloads, which are empty
 * here, so a derived back end decides what is really sent. LogStartEvent stores the current second
 * in m_StartEventTimes under a key, and LogEndEvent looks the same key up to work out the
 * duration.
 */
#include "framework/analytics/DataAnalysisSystem.h"

#include "framework/time/TimeUtility.h"

#include <stdexcept>

namespace dirudu {

// Never runs the callback. DataAnalysisManager::Initialize waits for that call, so a back end it
// creates must override this.
void DataAnalysisSystem::IsAvailable(std::function<void(bool)>) {}
void DataAnalysisSystem::LogEvent(const std::string&, const std::string&, std::int64_t) {}
void DataAnalysisSystem::LogEvent(const std::string&, const std::string&, const std::string&) {}
void DataAnalysisSystem::LogEvent(const std::string&, const Bundle*) {}
void DataAnalysisSystem::LogEvent(const std::string&) {}
void DataAnalysisSystem::LogEvent(const std::string&, const std::string&, std::int32_t) {}
void DataAnalysisSystem::LogEvent(const std::string&, const std::string&, double) {}
void DataAnalysisSystem::SetAnalyticsCollectionEnabled(bool) {}
void DataAnalysisSystem::SetCurrentScreen(const std::string&, const std::string&) {}
void DataAnalysisSystem::SetSessionTimeoutDuration(std::chrono::milliseconds) {}
void DataAnalysisSystem::SetUserId(const std::string&) {}
void DataAnalysisSystem::SetUserProperty(const std::string&, const std::string&) {}

std::int64_t DataAnalysisSystem::Now() {
    return TimeUtility::UnscaledTimeL();
}

void DataAnalysisSystem::SetAnalyticsCollectionWithScopeEnabled(const std::string& scope, bool enabled) {
    // A call made too early is dropped, not remembered, so it has to be repeated once the back end
    // is available.
    if (!m_IsAvailable) return;
    if (enabled)
        m_ScopeBlackList.erase(scope);
    else
        m_ScopeBlackList.insert(scope);
}

void DataAnalysisSystem::LogStartEvent(const std::string& name) {
    LogStartEvent(name, nullptr, true);
}

void DataAnalysisSystem::LogStartEvent(const std::string& name, const Bundle* bundle, bool needlog) {
    // The event name doubles as the key, so the end event must pass it as startName.
    LogStartEvent(name, name, bundle, needlog);
}

void DataAnalysisSystem::LogStartEvent(const std::string& name, const std::string& startname, const Bundle* bundle,
                                       bool needlog) {
    if (name.empty() || startname.empty()) throw std::invalid_argument("name");
    // Stored before needlog is looked at, so a start that sends nothing can still be timed. A
    // second start under the same key overwrites the first.
    m_StartEventTimes[startname] = Now();
    if (!needlog) return;
    if (bundle != nullptr)
        LogEvent(name, bundle);
    else
        LogEvent(name);
}

void DataAnalysisSystem::LogEndEvent(const std::string& name, const std::string& startName) {
    LogEndEvent(name, startName, nullptr);
}

void DataAnalysisSystem::LogEndEvent(const std::string& name, const std::string& startName, Bundle* bundle) {
    const auto start = m_StartEventTimes.find(startName);
    if (start == m_StartEventTimes.end()) {
        if (bundle != nullptr)
            LogEvent(name, bundle);
        else
            LogEvent(name);
        return;
    }
    Bundle created;
    Bundle& target = bundle != nullptr ? *bundle : created;
    // Changes the caller's own bundle when one was given. A start at 120 and an end at 135 store
    // 15.
    target.SetValue<std::int64_t>(PARAM_DURATION, Now() - start->second);
    LogEvent(name, &target);
}

}  // namespace dirudu
