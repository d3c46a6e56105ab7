#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "phone/JavaObject.h"
#include "sdk/core/permissions/IAndroidPermissionsCheck.h"

namespace dirudu {

// Asks Android, through the SDK's permission service ("ai.zelvo.sdk.EngineAndroidPermissions"),
// for runtime permissions (one per request) and for screen capture (a media projection). Each
// request is answered with a task that completes when the service calls back on its thread;
// follow-ups registered on the task run on the main thread. At most one request of each kind is
// open; a granted projection is kept for the rest of the run. Off Android every permission counts
// as granted. Requests on the main thread; the service's callbacks on any thread.
class ZVAndroidPermissionsManager : public IAndroidPermissionsCheck {
public:
    static constexpr const char* ServiceClass = "ai.zelvo.sdk.EngineAndroidPermissions";
    static constexpr const char* CallbackInterface = "ai.zelvo.sdk.EngineAndroidPermissions$IPermissionRequestResult";

    using PermissionTask = std::shared_ptr<AsyncTask<AndroidPermissionsRequestResult>>;
    using ScreenCaptureTask = std::shared_ptr<AsyncTask<phone::JavaObject>>;

    static ZVAndroidPermissionsManager& GetInstance();
    // Forgets the activity, the service, the open requests and the cached projection, as at
    // start-up (a new phone).
    static void Reset();

    static bool IsPermissionGranted(const std::string& permissionName);
    static PermissionTask RequestPermission(const std::string& permissionName);
    PermissionTask RequestAndroidPermission(const std::string& permissionName) override;
    static ScreenCaptureTask RequestScreenCapture();

    // The service's callbacks. A result for a permission the open request did not ask for is
    // logged and ignored.
    virtual void OnPermissionGranted(const std::string& permissionName);
    virtual void OnPermissionDenied(const std::string& permissionName);
    virtual void OnScreenCaptureGranted(const phone::JavaObject& mediaProjection);
    virtual void OnScreenCaptureDenied();

    ~ZVAndroidPermissionsManager() override = default;

private:
    ZVAndroidPermissionsManager() = default;

    void OnPermissionResult(const std::string& permissionName, bool granted);
    void OnScreenCaptureResult(bool granted, const phone::JavaObject& mediaProjection);
    // The activity and the service, fetched once; throws what the bridge throws.
    phone::JavaObject Activity();
    phone::JavaObject Service();
    phone::JavaObject Callback();

    std::mutex m_Lock;
    phone::JavaObject m_Activity;
    phone::JavaObject m_PermissionService;
    phone::JavaObject m_Callback;
    PermissionTask m_CurrentRequest;
    std::vector<std::string> m_RequestedNames;
    std::function<void(AndroidPermissionsRequestResult)> m_OnPermissionsRequestFinished;
    ScreenCaptureTask m_CurScreenCaptureRequest;
    std::function<void(phone::JavaObject)> m_OnScreenCaptureRequestFinished;
    phone::JavaObject m_MediaProjection;
};

}  // namespace dirudu
