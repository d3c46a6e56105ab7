#include "home/icons/rurir/ApkManager.h"

#include "home/icons/rurir/ApkDownloadEvent.h"

namespace dirudu {

const AndroidNativeClass& ApkManager::NativeClass() {
    static const AndroidNativeClass s_Class{
        "ApkManager",
        NATIVE_CLASS_NAME,
        {
            AndroidNativeMethod::Of<std::int32_t(std::string, std::string, std::int32_t)>(MethodGetApkState, "getApkState"),
            AndroidNativeMethod::Of<std::int64_t(std::string, std::string, std::string)>(MethodCreateDownloader,
                                                                                          "createDownloader"),
            AndroidNativeMethod::Of<std::int64_t(std::string)>(MethodIsDownloading, "isDownloading"),
            AndroidNativeMethod::Of<std::string(std::int64_t)>(MethodQueryStateById, "queryStateById"),
            AndroidNativeMethod::Of<void(std::int64_t)>(MethodCancelDownloader, "cancelDownloader"),
            AndroidNativeMethod::Of<void(std::string, std::string)>(MethodCreateInstaller, "createInstaller"),
        }};
    return s_Class;
}

ApkManager::ApkManager() : AndroidNativeWrapper(NativeClass(), NATIVE_CLASS_NAME, {}) {}

void ApkManager::Init(const phone::JavaObject& activity, const std::shared_ptr<ApkDownloadEvent>& callback) {
    // The activity's class is the running one's: the method is found by its arguments.
    Call<Void>("init", false, {activity, phone::JavaValue(phone::JavaRef(callback))});
}

std::int32_t ApkManager::GetApkState(const std::string& fileName, const std::string& url, std::int32_t versionCode) {
    return Call<std::int32_t>(MethodGetApkState, {fileName, url, versionCode});
}

std::int64_t ApkManager::CreateDownloader(const std::string& url, const std::string& fileName, const std::string& appName) {
    return Call<std::int64_t>(MethodCreateDownloader, {url, fileName, appName});
}

std::int64_t ApkManager::IsDownloading(const std::string& url) { return Call<std::int64_t>(MethodIsDownloading, {url}); }

std::string ApkManager::QueryStateById(std::int64_t downloadId) {
    return Call<std::string>(MethodQueryStateById, {downloadId});
}

void ApkManager::CancelDownloader(std::int64_t downloadId) { Call<Void>(MethodCancelDownloader, {downloadId}); }

void ApkManager::CreateInstaller(const std::string& fileName, const std::string& packageName) {
    Call<Void>(MethodCreateInstaller, {fileName, packageName});
}

}  // namespace dirudu
