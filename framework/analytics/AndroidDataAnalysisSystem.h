#pragma once

#include "framework/analytics/DataAnalysisSystem.h"
#include "phone/JavaObject.h"

namespace dirudu {

// Hands every event to the application's Android side: static calls on the analytics proxy
// class, bundles converted to Android bundles. Nothing is sent while the back end is not
// available.
class AndroidDataAnalysisSystem : public DataAnalysisSystem {
public:
    static constexpr const char* ANALYTICS_PROXY_CLASS = "ai.zelvo.analytics.AnalyticsProxy";

    bool IsAvailable() override { return m_IsAvailable; }
    // Initializes; on success calls back with true and then counts as available; on failure
    // logs it and calls back with false.
    void IsAvailable(std::function<void(bool)> callback) override;
    // The base step, then a proxy object of the Android side and its "init" with the activity.
    void Initialize() override;
    void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) override;
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) override;
    void LogEvent(const std::string& name, const Bundle* bundle) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName, std::int32_t value) override;
    void LogEvent(const std::string& name, const std::string& parameterName, double value) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void ResetAnalyticsData() override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;

private:
    template <class V>
    void SendOne(const std::string& name, const std::string& parameterName, const V& value);

    phone::JavaObject mAndroidInterface;
};

}  // namespace dirudu
