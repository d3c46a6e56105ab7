/*
 * Sends analytics events and user settings to a Java proxy class through static calls.
 * Availability has to be requested first: that runs Initialize and raises m_IsAvailable, which the
 * sending methods check before they call Java. The single-value overloads meet in SendOne, while
 * bundles are converted by AnalysisWrapper. Events whose scope is blacklisted are dropped whole.
 * Apart from the initialization, exceptions are not caught here and reach the caller.
 */
#include "framework/analytics/AndroidDataAnalysisSystem.h"

#include "foundation/android/natives/NativeActivity.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/AnalysisWrapper.h"
#include "phone/JavaClass.h"

#include <exception>

namespace dirudu {

namespace {

// Lets callers skip building log arguments, such as a bundle's full text, when debug messages are
// off.
bool DebugLogging() {
    return ZVLogger::logLevel() <= LogLevel::Debug;
}

phone::JavaClass Proxy() {
    return phone::JavaClass(AndroidDataAnalysisSystem::ANALYTICS_PROXY_CLASS);
}

}  // namespace

void AndroidDataAnalysisSystem::IsAvailable(std::function<void(bool)> callback) {
    try {
        Initialize();
    } catch (const std::exception& failure) {
        // The failure path leaves m_IsAvailable as it was and goes no further than the log and the
        // callback, which may be empty.
        ZVLogger::Error(std::string("[AndroidDataAnalysisSystem] Init error:") + failure.what());
        if (callback) callback(false);
        return;
    }
    // The flag is raised only after the callback returns, so on the first success events logged
    // from inside the callback are still dropped.
    if (callback) callback(true);
    m_IsAvailable = true;
}

void AndroidDataAnalysisSystem::Initialize() {
    DataAnalysisSystem::Initialize();
    // The instance is made for "init" and kept in the member; events go through static calls on
    // the class and do not use it.
    mAndroidInterface = Proxy().New();
    mAndroidInterface.Call("init", NativeActivity::CurrentActivity());
}

// V is passed on unchanged, so 32-bit, 64-bit, double and text values reach the Java call with
// their own types.
template <class V>
void AndroidDataAnalysisSystem::SendOne(const std::string& name, const std::string& parameterName, const V& value) {
    if (!m_IsAvailable) return;
    if (DebugLogging())
        ZVLogger::Debug("[AndroidDataAnalysisSystem] name:{0} parameter:{1} parametervalue:{2}", name, parameterName,
                        value);
    Proxy().CallStatic("logEvent", name, parameterName, value);
}

void AndroidDataAnalysisSystem::LogEvent(const std::string& name, const std::string& parameterName,
                                         std::int64_t value) {
    SendOne(name, parameterName, value);
}

void AndroidDataAnalysisSystem::LogEvent(const std::string& name, const std::string& parameterName,
                                         const std::string& value) {
    // Only text can name a scope, so the numeric overloads have no such test.
    if (parameterName == PARAM_SCOPE && IsScopeBlackListed(value)) return;
    SendOne(name, parameterName, value);
}

void AndroidDataAnalysisSystem::LogEvent(const std::string& name, const std::string& parameterName,
                                         std::int32_t value) {
    SendOne(name, parameterName, value);
}

void AndroidDataAnalysisSystem::LogEvent(const std::string& name, const std::string& parameterName, double value) {
    SendOne(name, parameterName, value);
}

void AndroidDataAnalysisSystem::LogEvent(const std::string& name, const Bundle* bundle) {
    if (!m_IsAvailable) return;
    // Asking for a string entry first makes the next two lines valid: GetRawData throws for an
    // absent key, and std::get throws for a value of another type.
    if (bundle != nullptr && bundle->Contains<std::string>(PARAM_SCOPE)) {
        const auto* data = &bundle->GetRawData(PARAM_SCOPE);
        const std::string& scope = std::get<std::string>(data->obj);
        // An empty scope is not looked up in the blacklist here, unlike in the overload for a
        // single text value.
        if (!scope.empty() && IsScopeBlackListed(scope)) return;
    }
    if (DebugLogging())
        ZVLogger::Debug("[AndroidDataAnalysisSystem] LogEvent  name:{0} bundle info:{1}", name,
                        bundle != nullptr ? bundle->ToString() : std::string());
    // A null or empty bundle becomes a null Java object, and the event is still sent under its
    // name.
    Proxy().CallStatic("logEvent", name, AnalysisWrapper::ToAndroidBundle(bundle));
}

void AndroidDataAnalysisSystem::LogEvent(const std::string& name) {
    if (!m_IsAvailable) return;
    if (DebugLogging()) ZVLogger::Debug("[AndroidDataAnalysisSystem] name:{0} ", name);
    Proxy().CallStatic("logEvent", name);
}

// While the back end is unavailable this call is dropped, not queued, as are the three below. A
// user id or property set too early has to be set again later.
void AndroidDataAnalysisSystem::SetAnalyticsCollectionEnabled(bool enabled) {
    if (m_IsAvailable) Proxy().CallStatic("setAnalyticsCollectionEnabled", enabled);
}

void AndroidDataAnalysisSystem::ResetAnalyticsData() {
    if (m_IsAvailable) Proxy().CallStatic("resetAnalyticsData");
}

void AndroidDataAnalysisSystem::SetUserId(const std::string& userId) {
    if (m_IsAvailable) Proxy().CallStatic("setUserId", userId);
}

void AndroidDataAnalysisSystem::SetUserProperty(const std::string& name, const std::string& property) {
    if (m_IsAvailable) Proxy().CallStatic("setUserProperty", name, property);
}

}  // namespace dirudu
