#include "android/LaunchCallback.h"

#include <any>
#include <memory>

#include "android/Application2DManager.h"
#include "android/BaseApplication2D.h"
#include "android/DisplayProxy.h"
#include "android/LaunchManager.h"
#include "android/NativeAppInfo.h"
#include "android/SimpleApplication2D.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/events/CallbackUtil.h"
#include "framework/events/EventCenter.h"
#include "phone/JavaException.h"

namespace dirudu {

namespace {

std::string PackageOf(const phone::JavaArgs& args) {
    if (args.size() != 1 || args[0].Kind() != phone::JavaKind::String)
        throw phone::JavaException::IllegalArgument("the report takes a package name");
    return args[0].AsString();
}

int DisplayOf(const phone::JavaArgs& args) {
    if (args.size() != 1 || args[0].Kind() != phone::JavaKind::Int)
        throw phone::JavaException::IllegalArgument("the report takes a display id");
    return args[0].AsInt();
}

}  // namespace

LaunchCallback::LaunchCallback() : JavaProxy(INTERFACE_NAME) {
    auto byPackage = [this](void (LaunchCallback::*report)(const std::string&)) {
        return [this, report](const phone::JavaArgs& args) {
            (this->*report)(PackageOf(args));
            return phone::JavaValue();
        };
    };
    auto byDisplay = [this](void (LaunchCallback::*report)(int)) {
        return [this, report](const phone::JavaArgs& args) {
            (this->*report)(DisplayOf(args));
            return phone::JavaValue();
        };
    };
    On("onAppLaunched", byPackage(&LaunchCallback::onAppLaunched));
    On("onAppLaunchFailed", byPackage(&LaunchCallback::onAppLaunchFailed));
    On("onAppClosed", byPackage(&LaunchCallback::onAppClosed));
    On("onDisplayAdded", byDisplay(&LaunchCallback::onDisplayAdded));
    On("onDisplayRemoved", byDisplay(&LaunchCallback::onDisplayRemoved));
    On("onDisplayUpdate", byDisplay(&LaunchCallback::onDisplayUpdate));
    On("onDisplaySizeChanged", byDisplay(&LaunchCallback::onDisplaySizeChanged));
}

template <class Step>
void LaunchCallback::OnMainThread(Step step) {
    auto self = std::static_pointer_cast<LaunchCallback>(shared_from_this());
    CallbackUtil::MainThreadCall(Action([self, step = std::move(step)] {
        if (self->IsCurrent()) step(*self);
    }));
}

std::any LaunchCallback::Sender() { return std::static_pointer_cast<LaunchCallback>(shared_from_this()); }

bool LaunchCallback::IsCurrent() const { return LaunchManager::RegisteredCallback().get() == this; }

void LaunchCallback::onAppLaunched(const std::string& packageName) {
    ZVLogger::Info("[LaunchCallback] onAppLaunched: packageName = " + packageName);
    OnMainThread([packageName](LaunchCallback& self) { self.AppLaunched(packageName); });
}

void LaunchCallback::onAppLaunchFailed(const std::string& packageName) {
    ZVLogger::Warning("[LaunchCallback] onAppLaunchFailed: packageName = " + packageName);
}

void LaunchCallback::onAppClosed(const std::string& packageName) {
    ZVLogger::Info("[LaunchCallback] onAppClosed: packageName = " + packageName);
    OnMainThread([packageName](LaunchCallback& self) { self.AppClosed(packageName); });
}

void LaunchCallback::onDisplayAdded(int displayId) {
    OnMainThread([displayId](LaunchCallback& self) { self.DisplayAdded(displayId); });
}

void LaunchCallback::onDisplayRemoved(int displayId) {
    OnMainThread([displayId](LaunchCallback& self) { self.DisplayRemoved(displayId); });
}

void LaunchCallback::onDisplayUpdate(int) {}

void LaunchCallback::onDisplaySizeChanged(int displayId) {
    OnMainThread([displayId](LaunchCallback& self) { self.DisplaySizeChanged(displayId); });
}

void LaunchCallback::AppLaunched(const std::string& packageName) {
    // Asked, and released again: nothing on the home side keeps the record.
    LaunchManager::Instance().getApp(packageName);
}

void LaunchCallback::AppClosed(const std::string& packageName) {
    if (engine::Ref<Application2DManager> windows = Application2DManager::Instance()) windows->CloseApp(packageName);
    EventCenter::Instance()->DispatchEvent(NATIVE_APP_CLOSED, Sender(),
                                           std::any(packageName));
}

void LaunchCallback::DisplayAdded(int displayId) {
    engine::Ref<Application2DManager> windows = Application2DManager::Instance();
    if (!windows) return;
    std::shared_ptr<BaseApplication2D> window = windows->getApplicationByName(displayId);
    if (!window) {
        std::unique_ptr<NativeAppInfo> record = LaunchManager::Instance().findApp(displayId);
        if (!record) return;
        std::shared_ptr<DisplayProxy> display = record->GetDisplay(displayId);
        if (!display) return;
        window = windows->StartApp<SimpleApplication2D>(display);
        if (!window) return;
        window->PackageName = record->GetName();
        window->IsMainApplication2D = displayId == record->GetMainDisplayId();
    }
    EventCenter::Instance()->DispatchEvent(NATIVE_DISPLAY_ADDED, Sender(),
                                           std::any(window));
}

void LaunchCallback::DisplayRemoved(int displayId) {
    engine::Ref<Application2DManager> windows = Application2DManager::Instance();
    if (!windows) return;
    if (std::shared_ptr<BaseApplication2D> window = windows->getApplicationByName(displayId))
        EventCenter::Instance()->DispatchEvent(NATIVE_DISPLAY_REMOVED, Sender(),
                                               std::any(window));
}

void LaunchCallback::DisplaySizeChanged(int displayId) {
    engine::Ref<Application2DManager> windows = Application2DManager::Instance();
    if (!windows) return;
    std::shared_ptr<BaseApplication2D> window = windows->getApplicationByName(displayId);
    if (!window) return;
    window->sizeChange();
    EventCenter::Instance()->DispatchEvent(NATIVE_APP_RESIZED, Sender(),
                                           std::any(window));
}

}  // namespace dirudu
