/*
 * Holds one launch manager and its callback in a shared state and turns C++ requests into numbered
 * calls on the Android object. SharedInstance binds the object, asks whether the service is there,
 * registers a new callback and stores the manager last. Requests then test Bound before they call
 * the wrapper, which knows the Java methods from the table in NativeClass. Dispose clears the
 * callback at the service before it releases the object, and SharedInstance takes the same path
 * when the run changes.
 */
#include "android/LaunchManager.h"

#include <exception>

#include "android/AndroidNativeInterface.h"
#include "android/LaunchCallback.h"
#include "android/NativeAppInfo.h"
#include "engine/app/Debug.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/PhoneBound.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/singleton/SingletonSupport.h"

namespace dirudu {

namespace {

struct LaunchState {
    // The global reference table is made first, so that it outlives the manager kept here.
    LaunchState() { (void)phone::Jni::GlobalRefCount(); }
    std::shared_ptr<LaunchManager> instance;
    std::shared_ptr<LaunchCallback> callback;
    // The last non-zero run SharedInstance saw; 0 until then.
    std::uint64_t run = 0;
};

LaunchState& RawState() {
    static LaunchState s_State;
    return s_State;
}

}  // namespace

// The table is built once. The parameter order of an entry is the order its request must use in
// the argument list, so a new request needs an id in the header, an entry here and a method that
// agree.
const AndroidNativeClass& LaunchManager::NativeClass() {
    static const AndroidNativeClass s_Class{
        "LaunchManager",
        NATIVE_CLASS_NAME,
        {
            AndroidNativeMethod::Of<bool(std::string, std::int32_t, std::int32_t)>(MethodRequestLaunchApp,
                                                                                  "requestLaunchApp"),
            AndroidNativeMethod::Of<bool(std::string)>(MethodRequestCloseApp, "requestCloseApp"),
            AndroidNativeMethod::Of<void()>(MethodUpdate, "update"),
            AndroidNativeMethod::Of<void(std::shared_ptr<LaunchCallback>)>(MethodSetCallback, "setCallback"),
            AndroidNativeMethod::Of<void(std::int32_t, std::int32_t, std::int32_t, std::int32_t)>(MethodTouch, "touch"),
            AndroidNativeMethod::Of<void(std::int32_t, float, float)>(MethodScroll, "scroll"),
            AndroidNativeMethod::Of<bool()>(MethodIsServiceInstalled, "isServiceInstalled"),
            AndroidNativeMethod::Of<void(std::int32_t)>(MethodPressBackButton, "pressBackButton"),
            AndroidNativeMethod::Of<void(std::string)>(MethodTurnOff, "turnOff"),
            AndroidNativeMethod::Of<void(std::string)>(MethodTurnOn, "turnOn"),
            AndroidNativeMethod::Of<NativeAppInfo(std::string)>(MethodGetApp, "getApp"),
            AndroidNativeMethod::Of<NativeAppInfo(std::int32_t)>(MethodFindApp, "findApp"),
            AndroidNativeMethod::Of<bool(std::string, std::string, std::int32_t, std::int32_t)>(MethodRequestPlaystore,
                                                                                               "requestPlaystore"),
            AndroidNativeMethod::Of<void()>(MethodStopService, "stopService"),
        }};
    return s_Class;
}

LaunchManager::LaunchManager() : AndroidNativeWrapper(NativeClass()) {
    if (!AndroidNativeInterface::IsAndroid()) return;
    FromHandle(phone::JavaObject::New(NATIVE_CLASS_NAME, NativeActivity::CurrentActivity()));
}

std::shared_ptr<LaunchManager> LaunchManager::SharedInstance() {
    LaunchState& state = RawState();
    // What an earlier run (another engine host) made goes first.
    const std::uint64_t run = singleton_detail::CurrentRun();
    // A current run of 0 keeps whatever manager is held. With state.run 1 and a current run of 2,
    // the stamp becomes 2 and the old manager is disposed; the next call compares 2 with 2 and
    // keeps the new one.
    if (run != 0 && run != state.run) {
        state.run = run;
        Dispose();
    }
    if (state.instance) return state.instance;
    auto manager = std::make_shared<LaunchManager>();
    ZVLogger::Info("[LaunchManager] isServiceInstalled = {0}", manager->isServiceInstalled());
    auto callback = std::make_shared<LaunchCallback>();
    // Held here before the service hears of it: a report can come on a service thread at once, and
    // one from a callback that is not held here is dropped.
    state.callback = callback;
    if (manager->Bound()) manager->Call(MethodSetCallback, {callback});
    // Stored last, so that if an earlier step throws, the instance stays empty and the next call
    // starts again.
    state.instance = manager;
    return manager;
}

// The reference holds no share of the manager. Dispose or a new run can destroy the object behind
// it, so code that keeps the manager longer takes SharedInstance.
LaunchManager& LaunchManager::Instance() { return *SharedInstance(); }

bool LaunchManager::HasInstance() {
    LaunchState& state = RawState();
    const std::uint64_t run = singleton_detail::CurrentRun();
    // A manager left from an earlier run counts as none although it is still held: with state.run
    // 1 and a current run of 2 the answer is false until SharedInstance makes a new one.
    return state.instance != nullptr && (run == 0 || run == state.run);
}

void LaunchManager::Dispose() {
    LaunchState& state = RawState();
    // Taken out of the state before the Android calls, so HasInstance is already false while they
    // run.
    std::shared_ptr<LaunchManager> manager = std::move(state.instance);
    state.instance.reset();
    if (manager) {
        // The service keeps its callback until told otherwise: the old one would go on hearing reports.
        if (manager->Bound() && IsFromRunningPhone(manager->nativeObj)) manager->Call(MethodSetCallback, {nullptr});
        // The base class has to be named: a plain Dispose would find this static method again and
        // leave the Android object unreleased.
        manager->AndroidNativeWrapper::Dispose();
    }
    state.callback.reset();
}

std::shared_ptr<LaunchCallback> LaunchManager::RegisteredCallback() { return RawState().callback; }

bool LaunchManager::requestLaunchApp(const std::string& packageName, int width, int height) {
    ZVLogger::Info("requestLaunchApp:" + packageName);
    if (!Bound()) return false;
    return Call<bool>(MethodRequestLaunchApp, {packageName, width, height});
}

bool LaunchManager::requestCloseApp(const std::string& packageName) {
    if (!Bound()) return false;
    return Call<bool>(MethodRequestCloseApp, {packageName});
}

void LaunchManager::Update() {
    if (Bound()) Call(MethodUpdate);
}

void LaunchManager::touch(int displayId, int x, int y, int action) {
    // Four integers in a row: a swapped pair would still fit the types in the table, so nothing
    // but this order keeps them right.
    if (Bound()) Call(MethodTouch, {displayId, x, y, action});
}

void LaunchManager::scroll(int displayId, float hScroll, float vScroll) {
    if (Bound()) Call(MethodScroll, {displayId, hScroll, vScroll});
}

bool LaunchManager::isServiceInstalled() { return Bound() && CallBoolean(MethodIsServiceInstalled); }

void LaunchManager::pressBackButton(int displayId) {
    if (Bound()) Call(MethodPressBackButton, {displayId});
}

void LaunchManager::turnOff(const std::string& packageName) {
    ZVLogger::Info("[LaunchManager] turnOff:" + packageName);
    if (Bound()) Call(MethodTurnOff, {packageName});
}

void LaunchManager::turnOn(const std::string& packageName) {
    ZVLogger::Info("[LaunchManager] turnOn:" + packageName);
    if (Bound()) Call(MethodTurnOn, {packageName});
}

std::unique_ptr<NativeAppInfo> LaunchManager::getApp(const std::string& packageName) {
    if (!Bound()) return nullptr;
    // An empty reference and an unbound manager both end as nullptr, so the caller cannot tell
    // them apart.
    phone::JavaRef record = CallObject(MethodGetApp, {packageName});
    return record ? std::make_unique<NativeAppInfo>(std::move(record)) : nullptr;
}

std::unique_ptr<NativeAppInfo> LaunchManager::findApp(int displayId) {
    if (!Bound()) return nullptr;
    phone::JavaRef record = CallObject(MethodFindApp, {displayId});
    return record ? std::make_unique<NativeAppInfo>(std::move(record)) : nullptr;
}

bool LaunchManager::requestPlaystore(const std::string& packageName, const std::string& linkPackage, int width,
                                     int height) {
    if (!Bound()) return false;
    return Call<bool>(MethodRequestPlaystore, {packageName, linkPackage, width, height});
}

void LaunchManager::stopService() {
    if (Bound()) Call(MethodStopService);
}

void LaunchManager::closeApp(int) {}

bool LaunchServiceCheck::isServiceInstalled() {
    try {
        // Instance may make the manager here and register its callback, so the try covers that as
        // well as the question itself.
        return LaunchManager::Instance().isServiceInstalled();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[LaunchManager] isServiceInstalled: ") + error.what());
        return false;
    }
}

}  // namespace dirudu
