#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "phone/JavaProxy.h"

namespace dirudu {

// The package installer's callback ("com.zelvo.appinstall.IDownloadEvent"), called on an Android
// thread: the last download status and reason and the progress, read by the detail window's
// polling on the main thread; a finished download's message moves to the main thread.
class ApkDownloadEvent : public phone::JavaProxy {
public:
    static constexpr const char* INTERFACE_NAME = "com.zelvo.appinstall.IDownloadEvent";

    static constexpr const char* STATUS_PENDING = "STATUS_PENDING";
    static constexpr const char* STATUS_RUNNING = "STATUS_RUNNING";
    static constexpr const char* STATUS_PAUSED = "STATUS_PAUSED";
    static constexpr const char* STATUS_SUCCESSFUL = "STATUS_SUCCESSFUL";
    static constexpr const char* STATUS_FAILED = "STATUS_FAILED";
    static constexpr const char* ERROR_CANNOT_RESUME = "ERROR_CANNOT_RESUME";
    static constexpr const char* ERROR_DEVICE_NOT_FOUND = "ERROR_DEVICE_NOT_FOUND";
    static constexpr const char* ERROR_FILE_ALREADY_EXISTS = "ERROR_FILE_ALREADY_EXISTS";
    static constexpr const char* ERROR_FILE_ERROR = "ERROR_FILE_ERROR";
    static constexpr const char* ERROR_HTTP_DATA_ERROR = "ERROR_HTTP_DATA_ERROR";
    static constexpr const char* ERROR_INSUFFICIENT_SPACE = "ERROR_INSUFFICIENT_SPACE";
    static constexpr const char* ERROR_TOO_MANY_REDIRECTS = "ERROR_TOO_MANY_REDIRECTS";
    static constexpr const char* ERROR_UNHANDLED_HTTP_CODE = "ERROR_UNHANDLED_HTTP_CODE";
    static constexpr const char* ERROR_UNKNOWN = "ERROR_UNKNOWN";
    static constexpr const char* PAUSED_QUEUED_FOR_WIFI = "PAUSED_QUEUED_FOR_WIFI";
    static constexpr const char* PAUSED_UNKNOWN = "PAUSED_UNKNOWN";
    static constexpr const char* PAUSED_WAITING_FOR_NETWORK = "PAUSED_WAITING_FOR_NETWORK";
    static constexpr const char* PAUSED_WAITING_TO_RETRY = "PAUSED_WAITING_TO_RETRY";

    static constexpr float SUCCESS_TIP_SECONDS = 2.0f;

    ApkDownloadEvent();

    void OnEvent(const std::string& status, const std::string& reason);
    void OnSuccess(const std::string& appName);
    void UpdateProcess(float progress);

    std::string currentStatus() const;
    std::string reason() const;
    float process() const { return m_Process.load(); }

private:
    mutable std::mutex m_Mutex;
    std::string m_CurrentStatus;
    std::string m_Reason;
    std::atomic<float> m_Process{0.0f};
};

}  // namespace dirudu
