/*
 * Connects a panel of buttons, a slider and labels to the glasses' device subsystem. Start wires
 * the widgets once and launches an endless coroutine that refreshes the temperatures, while the
 * brightness listeners come and go with OnEnable and OnDisable. The device is looked up at each
 * use and not stored, and each widget may be left unset.
 */
#include "devtools/sdk_samples/sensors/GlassesInfoController.h"

#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"

namespace dirudu {
namespace {

std::string KeyName(ZVBrightnessKEYEvent key) {
    switch (key) {
        case ZVBrightnessKEYEvent::ZV_BRIGHTNESS_KEY_DOWN: return "ZV_BRIGHTNESS_KEY_DOWN";
        case ZVBrightnessKEYEvent::ZV_BRIGHTNESS_KEY_UP: return "ZV_BRIGHTNESS_KEY_UP";
    }
    // Reached only by a value outside the two named keys, which is then logged as its number.
    return std::to_string(static_cast<int>(key));
}

// The library's text buffer up to its first NUL, for a label.
std::string PlainText(const std::string& buffer) { return buffer.substr(0, buffer.find('\0')); }

}  // namespace

void GlassesInfoController::Start() {
    if (m_Switch2dBtn)
        m_Switch2dBtn->onClick().AddListener(
            [] { ZVDeviceSubsystemExtension::SetMode(ZVDevice::Subsystem().get(), NativeGlassesMode::TwoD_1080); });
    if (m_Switch3dBtn)
        m_Switch3dBtn->onClick().AddListener(
            [] { ZVDeviceSubsystemExtension::SetMode(ZVDevice::Subsystem().get(), NativeGlassesMode::ThreeD_1080); });
    if (m_Slider) m_Slider->onValueChanged().AddListener([this](float value) { OnBrightnessChanged(value); });
    if (m_GlassesInfo) m_GlassesInfo->SetText(PlainText(ZVDeviceSubsystemExtension::GetVersion(ZVDevice::Subsystem().get())));
    StartCoroutine(ShowTemperatures());
}

void GlassesInfoController::OnBrightnessChanged(float value) {
    // The cast drops the fraction, so a drag from 3.0 to 3.9 stays at level 3 and reaches the
    // device once. The stored level starts at -1, so a first level of 0 is still sent.
    const int level = static_cast<int>(value);
    if (level == m_Brightness) return;
    m_Brightness = level;
    if (const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem()) device->SetBrightness(level);
}

engine::Routine GlassesInfoController::ShowTemperatures() {
    while (true) {
        const ZVDeviceSubsystem* device = ZVDevice::Subsystem().get();
        if (ForeHeadTemp)
            ForeHeadTemp->SetText(std::to_string(ZVDeviceSubsystemExtension::GetTemprature(
                device, NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_FOREHEAD)));
        if (TempleTemp)
            TempleTemp->SetText(std::to_string(ZVDeviceSubsystemExtension::GetTemprature(
                device, NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_TEMPLE)));
        // The wait comes last, so the first readings appear as soon as the coroutine starts.
        co_await engine::WaitForSeconds{TemperatureInterval};
    }
}

void GlassesInfoController::OnEnable() {
    const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    if (!device) return;
    device->RegisGlassesControllerExtraCallbacks();
    // Both handlers are kept in members because OnDisable must pass the same ones to remove them.
    // They capture nothing, so they hold no pointer to this component.
    m_OnBrightnessValue = [](int value) { ZVDebugger::Info("bightness:" + std::to_string(value)); };
    m_OnBrightnessKey = [](ZVBrightnessKEYEvent key) { ZVDebugger::Info("key:" + KeyName(key)); };
    device->AddEventListener(m_OnBrightnessValue);
    device->AddEventListener(m_OnBrightnessKey);
}

void GlassesInfoController::OnDisable() {
    const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    if (!device) return;
    device->RemoveEventListener(m_OnBrightnessValue);
    device->RemoveEventListener(m_OnBrightnessKey);
}

}  // namespace dirudu
