#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "android/AndroidNativeWrapper.h"
#include "android/ITouchHandlerProxy.h"
#include "framework/android/ILaunchServiceCheck.h"

namespace dirudu {

class LaunchCallback;
class NativeAppInfo;

// The home's client of the Android launch service, which runs phone applications in virtual displays:
// it starts, closes, turns off and on applications, forwards touches and the back key to a display and
// ticks the service once a frame. Reports come back through the LaunchCallback it registers.
//
// One per run, made on the first Instance (main thread) from the Android class with the current
// activity; off Android it has no Android object and every request does nothing and answers false.
// Dispose clears the service's callback, releases the object and forgets the manager; the next
// Instance makes a new one. Requests raise the errors of the wrapper and of the Android side, except
// the void requests with arguments (touch, scroll, back, turn off and on), which log them.
class LaunchManager : public AndroidNativeWrapper, public ITouchHandlerProxy {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.dirudu.service.LocalLaunchManager";
    static constexpr std::int32_t MethodRequestLaunchApp = 10;
    static constexpr std::int32_t MethodRequestCloseApp = 20;
    static constexpr std::int32_t MethodUpdate = 30;
    static constexpr std::int32_t MethodSetCallback = 40;
    static constexpr std::int32_t MethodTouch = 50;
    static constexpr std::int32_t MethodScroll = 60;
    static constexpr std::int32_t MethodIsServiceInstalled = 70;
    static constexpr std::int32_t MethodPressBackButton = 80;
    static constexpr std::int32_t MethodTurnOff = 90;
    static constexpr std::int32_t MethodTurnOn = 100;
    static constexpr std::int32_t MethodGetApp = 110;
    static constexpr std::int32_t MethodFindApp = 120;
    static constexpr std::int32_t MethodRequestPlaystore = 130;
    static constexpr std::int32_t MethodStopService = 140;

    static const AndroidNativeClass& NativeClass();

    // Makes the manager on the first read: binds the Android object, logs whether the service is
    // installed and registers a new callback. A failure to bind ends the making with its error.
    static LaunchManager& Instance();
    static std::shared_ptr<LaunchManager> SharedInstance();
    static bool HasInstance();
    static void Dispose();
    // The callback the current manager registered; nullptr without one.
    static std::shared_ptr<LaunchCallback> RegisteredCallback();

    // Logs "requestLaunchApp:" and the package; false when the service does not start it.
    bool requestLaunchApp(const std::string& packageName, int width, int height);
    bool requestCloseApp(const std::string& packageName);
    void Update();
    // A touch in display pixels; action 0 down, 1 up, 2 move.
    void touch(int displayId, int x, int y, int action) override;
    void scroll(int displayId, float hScroll, float vScroll);
    bool isServiceInstalled();
    void pressBackButton(int displayId);
    void turnOff(const std::string& packageName);
    void turnOn(const std::string& packageName);
    // The service's record of a launched application, of the one that owns a display; nullptr for none.
    std::unique_ptr<NativeAppInfo> getApp(const std::string& packageName);
    std::unique_ptr<NativeAppInfo> findApp(int displayId);
    bool requestPlaystore(const std::string& packageName, const std::string& linkPackage, int width, int height);
    void stopService();
    void closeApp(int displayId);

    LaunchManager();

private:
    bool Bound() const { return !IsDisposed(); }
};

// The launch manager as the framework's settings and filters ask it: a manager that cannot be made
// answers that the service is not installed (logged).
class LaunchServiceCheck : public ILaunchServiceCheck {
public:
    bool HasInstance() override { return LaunchManager::HasInstance(); }
    bool isServiceInstalled() override;
};

}  // namespace dirudu
