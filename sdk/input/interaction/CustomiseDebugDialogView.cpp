/*
 * Waits until the scene has a running virtual displayer, then hands the phone's extended view a
 * proxy that answers its debug dialog. Start only launches the coroutine; the wait is spread over
 * frames, so the main thread is not blocked. The proxy keeps no state of its own: each answer is
 * put together anew from the application, the device subsystem and the log settings when the view
 * asks.
 */
#include "sdk/input/interaction/CustomiseDebugDialogView.h"

#include "engine/app/Application.h"
#include "foundation/logging/ZVLogger.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"
#include "sdk/input/interaction/CustomisePhoneScreenProvider.h"

namespace dirudu {

CustomiseDebugDialogView::CustomiseDebugInfoProxy::CustomiseDebugInfoProxy() : DebugInfoProxyBase(Interface) {}

std::string CustomiseDebugDialogView::CustomiseDebugInfoProxy::getVersion() {
    return std::string("ZVSDK version:") + SdkVersion + "\nAPP version:" + engine::Application::version() +
           "\nuse XR?False";
}

std::string CustomiseDebugDialogView::CustomiseDebugInfoProxy::getExtraInfo() {
    return ZVDeviceSubsystemExtension::GetGlassesStatus(ZVDevice::Subsystem().get());
}

void CustomiseDebugDialogView::CustomiseDebugInfoProxy::open() {
    ZVDebugger::SetLogLevel(LogLevel::All);
    ZVLogger::SetLogLevel(LogLevel::All);
    ZVDeviceSubsystemExtension::SetLoggerTrigger(ZVDevice::Subsystem().get());
}

void CustomiseDebugDialogView::Start() { StartCoroutine(RegistDebugInfo()); }

engine::Routine CustomiseDebugDialogView::RegistDebugInfo() {
    engine::Ref<ZVVirtualDisplayer> displayer = engine::Object::FindObjectOfType<ZVVirtualDisplayer>();
    while (!displayer || !displayer->IsDisplayRunning()) {
        co_await engine::EndOfFrame{};
        // Searched again only while the reference is empty; a displayer already found is just
        // asked each frame whether it runs.
        if (!displayer) displayer = engine::Object::FindObjectOfType<ZVVirtualDisplayer>();
    }
    ZVLogger::Info("[DebugDialogView] Regist debug dialog view...");
    // Looked at once: this coroutine gives no proxy to a view registered after this point.
    if (CustomisePhoneScreenProvider::VirtualDisplayFragment().IsNull()) co_return;
    CustomisePhoneScreenProvider::RegistDebugInfoProxy(phone::JavaObject(std::make_shared<CustomiseDebugInfoProxy>()));
}

}  // namespace dirudu
