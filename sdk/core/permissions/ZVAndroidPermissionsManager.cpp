#include "sdk/core/permissions/ZVAndroidPermissionsManager.h"

#include <algorithm>
#include <exception>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "foundation/android/natives/NativeActivity.h"
#include "phone/JavaProxy.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {

constexpr const char* kSimultaneous = "Attempted to make simultaneous Android permissions requests.";

// The callback object the service calls by name; it hands each call to the manager.
class PermissionRequestResultProxy : public phone::JavaProxy {
public:
    explicit PermissionRequestResultProxy(ZVAndroidPermissionsManager& manager)
        : phone::JavaProxy(ZVAndroidPermissionsManager::CallbackInterface) {
        auto name = [](const phone::JavaArgs& args) {
            return !args.empty() && args[0].Kind() == phone::JavaKind::String ? args[0].AsString() : std::string();
        };
        On("OnPermissionGranted", [&manager, name](const phone::JavaArgs& args) {
            manager.OnPermissionGranted(name(args));
            return phone::JavaValue();
        });
        On("OnPermissionDenied", [&manager, name](const phone::JavaArgs& args) {
            manager.OnPermissionDenied(name(args));
            return phone::JavaValue();
        });
        On("OnScreenCaptureGranted", [&manager](const phone::JavaArgs& args) {
            const bool object = !args.empty() && args[0].Kind() == phone::JavaKind::Object;
            manager.OnScreenCaptureGranted(object ? phone::JavaObject(args[0].AsRef()) : phone::JavaObject());
            return phone::JavaValue();
        });
        On("OnScreenCaptureDenied", [&manager](const phone::JavaArgs&) {
            manager.OnScreenCaptureDenied();
            return phone::JavaValue();
        });
    }
};

bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

}  // namespace

ZVAndroidPermissionsManager& ZVAndroidPermissionsManager::GetInstance() {
    static ZVAndroidPermissionsManager instance;
    return instance;
}

void ZVAndroidPermissionsManager::Reset() {
    ZVAndroidPermissionsManager& manager = GetInstance();
    std::lock_guard lock(manager.m_Lock);
    manager.m_Activity = {};
    manager.m_PermissionService = {};
    manager.m_Callback = {};
    manager.m_CurrentRequest.reset();
    manager.m_RequestedNames.clear();
    manager.m_OnPermissionsRequestFinished = nullptr;
    manager.m_CurScreenCaptureRequest.reset();
    manager.m_OnScreenCaptureRequestFinished = nullptr;
    manager.m_MediaProjection = {};
}

phone::JavaObject ZVAndroidPermissionsManager::Activity() {
    std::lock_guard lock(m_Lock);
    if (m_Activity.IsNull()) m_Activity = NativeActivity::CurrentActivity();
    return m_Activity;
}

phone::JavaObject ZVAndroidPermissionsManager::Service() {
    std::lock_guard lock(m_Lock);
    if (m_PermissionService.IsNull()) m_PermissionService = phone::JavaObject::New(ServiceClass);
    return m_PermissionService;
}

phone::JavaObject ZVAndroidPermissionsManager::Callback() {
    std::lock_guard lock(m_Lock);
    if (m_Callback.IsNull()) m_Callback = phone::JavaObject(std::make_shared<PermissionRequestResultProxy>(*this));
    return m_Callback;
}

bool ZVAndroidPermissionsManager::IsPermissionGranted(const std::string& permissionName) {
    if (!OnAndroid()) return true;
    ZVAndroidPermissionsManager& manager = GetInstance();
    try {
        return manager.Service().Call<bool>("IsPermissionGranted", manager.Activity(), permissionName);
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[ZVAndroidPermissionsManager] IsPermissionGranted: ") + error.what());
        return false;
    }
}

ZVAndroidPermissionsManager::PermissionTask ZVAndroidPermissionsManager::RequestPermission(
    const std::string& permissionName) {
    return GetInstance().RequestAndroidPermission(permissionName);
}

ZVAndroidPermissionsManager::PermissionTask ZVAndroidPermissionsManager::RequestAndroidPermission(
    const std::string& permissionName) {
    if (IsPermissionGranted(permissionName))
        return AsyncTask<AndroidPermissionsRequestResult>::FromResult(
            AndroidPermissionsRequestResult(std::vector<std::string>{permissionName}, std::vector<bool>{true}));
    PermissionTask task;
    {
        std::lock_guard lock(m_Lock);
        if (m_CurrentRequest) {
            ZVDebugger::Error(kSimultaneous);
            return nullptr;
        }
        // Written before the service is asked: its answer may come at once on another thread.
        task = AsyncTask<AndroidPermissionsRequestResult>::Create(m_OnPermissionsRequestFinished);
        m_CurrentRequest = task;
        m_RequestedNames = {permissionName};
    }
    try {
        Service().Call("RequestPermissionAsync", Activity(), std::vector<std::string>{permissionName}, Callback());
    } catch (const std::exception& error) {
        // No service to answer: the request ends as denied rather than never.
        ZVDebugger::Error(std::string("[ZVAndroidPermissionsManager] RequestPermissionAsync: ") + error.what());
        OnPermissionResult(permissionName, false);
    }
    return task;
}

void ZVAndroidPermissionsManager::OnPermissionGranted(const std::string& permissionName) {
    OnPermissionResult(permissionName, true);
}

void ZVAndroidPermissionsManager::OnPermissionDenied(const std::string& permissionName) {
    OnPermissionResult(permissionName, false);
}

void ZVAndroidPermissionsManager::OnPermissionResult(const std::string& permissionName, bool granted) {
    std::function<void(AndroidPermissionsRequestResult)> finished;
    {
        std::lock_guard lock(m_Lock);
        if (!m_OnPermissionsRequestFinished) {
            engine::Debug::LogError("AndroidPermissionsManager received an unexpected permissions result " +
                                    permissionName);
            return;
        }
        // Only the permission asked for completes the request: any other name from the service
        // must not answer it.
        if (std::find(m_RequestedNames.begin(), m_RequestedNames.end(), permissionName) == m_RequestedNames.end()) {
            engine::Debug::LogError("AndroidPermissionsManager received a result for a permission not requested " +
                                    permissionName);
            return;
        }
        finished = std::move(m_OnPermissionsRequestFinished);
        m_OnPermissionsRequestFinished = nullptr;
        m_CurrentRequest.reset();
        m_RequestedNames.clear();
    }
    finished(AndroidPermissionsRequestResult(std::vector<std::string>{permissionName}, std::vector<bool>{granted}));
}

ZVAndroidPermissionsManager::ScreenCaptureTask ZVAndroidPermissionsManager::RequestScreenCapture() {
    ZVAndroidPermissionsManager& manager = GetInstance();
    ScreenCaptureTask task;
    {
        std::lock_guard lock(manager.m_Lock);
        const bool cached = !manager.m_MediaProjection.IsNull();
        engine::Debug::Log(std::string("AndroidPermissionsManager RequestScreenCapture: cache=") +
                           (cached ? "True" : "False"));
        if (cached) return AsyncTask<phone::JavaObject>::FromResult(manager.m_MediaProjection);
        if (manager.m_CurScreenCaptureRequest) {
            ZVDebugger::Error(kSimultaneous);
            return nullptr;
        }
        task = AsyncTask<phone::JavaObject>::Create(manager.m_OnScreenCaptureRequestFinished);
        manager.m_CurScreenCaptureRequest = task;
    }
    try {
        manager.Service().Call("RequestScreenCaptureAsync", manager.Activity(), manager.Callback());
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[ZVAndroidPermissionsManager] RequestScreenCaptureAsync: ") + error.what());
        manager.OnScreenCaptureResult(false, {});
    }
    return task;
}

void ZVAndroidPermissionsManager::OnScreenCaptureGranted(const phone::JavaObject& mediaProjection) {
    OnScreenCaptureResult(true, mediaProjection);
}

void ZVAndroidPermissionsManager::OnScreenCaptureDenied() { OnScreenCaptureResult(false, {}); }

void ZVAndroidPermissionsManager::OnScreenCaptureResult(bool granted, const phone::JavaObject& mediaProjection) {
    engine::Debug::Log(std::string("AndroidPermissionsManager OnScreenCaptureGranted: granted=") +
                       (granted ? "True" : "False") + ", mediaProjection=" +
                       (mediaProjection.IsNull() ? "False" : "True"));
    std::function<void(phone::JavaObject)> finished;
    {
        std::lock_guard lock(m_Lock);
        if (!m_OnScreenCaptureRequestFinished) {
            engine::Debug::LogError("AndroidPermissionsManager received an unexpected screencapture result");
            return;
        }
        finished = std::move(m_OnScreenCaptureRequestFinished);
        m_OnScreenCaptureRequestFinished = nullptr;
        m_CurScreenCaptureRequest.reset();
        if (granted) m_MediaProjection = mediaProjection;
    }
    finished(granted ? mediaProjection : phone::JavaObject());
}

}  // namespace dirudu
