/*
 * Waits in a coroutine until the virtual display runs, then hands a debug-information proxy to the
 * controller view. The proxy's answers are static and read the device subsystem when asked, so
 * they need nothing from this component.
 */
#include "sdk/input/phone/ZVDebugDialog.h"

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"
#include "sdk/input/phone/ZVDefaultPhoneScreenProvider.h"

namespace dirudu {

ZVDebugDialog::DebugInfoProxy::DebugInfoProxy() : DebugInfoProxyBase(Interface) {}

std::string ZVDebugDialog::DebugInfoProxy::getExtraInfo() {
    return ZVDeviceSubsystemExtension::GetGlassesStatus(ZVDevice::Subsystem().get());
}

void ZVDebugDialog::DebugInfoProxy::open() {
    ZVDebugger::SetLogLevel(LogLevel::All);
    ZVDeviceSubsystemExtension::SetLoggerTrigger(ZVDevice::Subsystem().get());
}

void ZVDebugDialog::Start() { StartCoroutine(RegistDebugInfo()); }

engine::Routine ZVDebugDialog::RegistDebugInfo() {
    engine::Ref<ZVVirtualDisplayer> displayer = engine::Object::FindObjectOfType<ZVVirtualDisplayer>();
    // Registration is tried once and does nothing while no view is registered, hence the wait. The
    // search is repeated each frame only while no displayer is held; a displayer that is found is
    // just asked again.
    while (!displayer || !displayer->IsDisplayRunning()) {
        co_await engine::EndOfFrame{};
        if (!displayer) displayer = engine::Object::FindObjectOfType<ZVVirtualDisplayer>();
    }
    ZVDefaultPhoneScreenProvider::RegistDebugInfoProxy(phone::JavaObject(std::make_shared<DebugInfoProxy>()));
}

}  // namespace dirudu
