#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "android/AndroidNativeWrapper.h"

namespace dirudu {

class ApkDownloadEvent;

// The Android side's package installer ("com.zelvo.appinstall.ApkManager"): downloads of package
// files with their states, and their installation through Android's install prompt. Main thread;
// what the Android side throws reaches the caller.
class ApkManager : public AndroidNativeWrapper {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "com.zelvo.appinstall.ApkManager";
    static constexpr std::int32_t MethodGetApkState = 1;
    static constexpr std::int32_t MethodCreateDownloader = 2;
    static constexpr std::int32_t MethodIsDownloading = 3;
    static constexpr std::int32_t MethodQueryStateById = 4;
    static constexpr std::int32_t MethodCancelDownloader = 5;
    static constexpr std::int32_t MethodCreateInstaller = 6;

    static const AndroidNativeClass& NativeClass();

    ApkManager();

    void Init(const phone::JavaObject& activity, const std::shared_ptr<ApkDownloadEvent>& callback);
    std::int32_t GetApkState(const std::string& fileName, const std::string& url, std::int32_t versionCode);
    std::int64_t CreateDownloader(const std::string& url, const std::string& fileName, const std::string& appName);
    std::int64_t IsDownloading(const std::string& url);
    std::string QueryStateById(std::int64_t downloadId);
    void CancelDownloader(std::int64_t downloadId);
    // The installer refuses a file that holds another package than `packageName`.
    void CreateInstaller(const std::string& fileName, const std::string& packageName);
};

}  // namespace dirudu
