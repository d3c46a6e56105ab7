/*
 * Checks the device, then passes each request on, either to the subsystem's own readers, to the
 * native library through the glasses handle, or to NativeHMDExtension for the sensor and IPD
 * calls. Two things are shared by all callers: the locked status buffer and the static light
 * intensity event. Light reports travel from the library into
 * LightIntensityChangedCallbackInternal and on to the event's handlers, which needs both a
 * registered callback and an added handler.
 */
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/device/NativeHMDExtension.h"
#include "zvapi/zv_api.h"

namespace dirudu {

// Static because the library's callback is a plain function with no object to reach; the handlers
// therefore serve whichever device is in use.
ZVEvent<int> ZVDeviceSubsystemExtension::OnLightIntensityChanged;

namespace {

constexpr std::size_t kVersionLength = 128;

// The null test comes first, so callers may pass a missing device.
bool Available(const ZVDeviceSubsystem* device) { return device != nullptr && device->IsAvailable(); }

// The one status buffer, served one caller at a time (the Android side asks on its own thread).
std::mutex s_StatusLock;
// Touch this only while holding s_StatusLock: each status request clears and refills it.
std::array<char, ZVDeviceSubsystemExtension::MaxMessageSize> s_GlassesStatusInfo{};

}  // namespace

int ZVDeviceSubsystemExtension::GetTemprature(const ZVDeviceSubsystem* device,
                                              NativeGlassesTemperaturePosition position) {
    return Available(device) ? device->ReadTemperature(position) : 0;
}

std::string ZVDeviceSubsystemExtension::GetVersion(const ZVDeviceSubsystem* device) {
    if (!Available(device)) return {};
    // Zero-filled, so whatever the library leaves unwritten reads as NULs.
    std::array<char, kVersionLength> buffer{};
    ::ZVGlassesControlGetVersion(device->NativeGlassesHandler(), buffer.data(), static_cast<std::int32_t>(buffer.size()));
    // The explicit size keeps the padding: a version of 5 characters still gives a string whose
    // size() is 128.
    return std::string(buffer.data(), buffer.size());
}

std::string ZVDeviceSubsystemExtension::GetGlassesID(const ZVDeviceSubsystem* device) {
    return Available(device) ? device->ReadGlassesID() : std::string();
}

std::string ZVDeviceSubsystemExtension::GetGlassesSN(const ZVDeviceSubsystem* device) {
    return Available(device) ? device->ReadGlassesSN() : std::string();
}

NativeGlassesMode ZVDeviceSubsystemExtension::GetMode(const ZVDeviceSubsystem* device) {
    if (!Available(device)) return NativeGlassesMode::ThreeD_1080;
    // Preset because the call's result is not checked: if nothing is written, this value is the
    // answer. It differs from the ThreeD_1080 given for an unavailable device.
    std::int32_t mode = static_cast<std::int32_t>(NativeGlassesMode::TwoD_1080);
    ::ZVGlassesControlGet2D3DMode(device->NativeGlassesHandler(), &mode);
    return static_cast<NativeGlassesMode>(mode);
}

void ZVDeviceSubsystemExtension::SetMode(const ZVDeviceSubsystem* device, NativeGlassesMode mode) {
    if (!Available(device)) return;
    ::ZVGlassesControlSet2D3DMode(device->NativeGlassesHandler(), static_cast<std::int32_t>(mode));
}

std::string ZVDeviceSubsystemExtension::GetGlassesStatus(const ZVDeviceSubsystem* device) {
    if (!Available(device)) return {};
    // Held until the return, so the text is copied out before another caller can clear the buffer.
    std::lock_guard lock(s_StatusLock);
    // Cleared before each call and cut at the first NUL: the library writes only the text and its
    // zero, so a shorter text would otherwise carry the tail of an older one.
    s_GlassesStatusInfo.fill('\0');
    if (::ZVGlassesControlGet7211ICStatus(device->NativeGlassesHandler(), 1, s_GlassesStatusInfo.data(),
                                          MaxMessageSize) != ZV_SUCCESS)
        return {};
    // If the text fills the buffer without a NUL, find stops at the end and all 1024 characters
    // are returned.
    const auto end = std::find(s_GlassesStatusInfo.begin(), s_GlassesStatusInfo.end(), '\0');
    return std::string(s_GlassesStatusInfo.begin(), end);
}

void ZVDeviceSubsystemExtension::SetLoggerTrigger(const ZVDeviceSubsystem* device) {
    if (!Available(device)) return;
    ::ZVGlassesControlSetLogTrigger(device->NativeGlassesHandler(), 1);
}

// Registers with the library only; handlers are added separately through
// AddLightIntensityEventListener. No user data is passed, as the callback ignores it.
void ZVDeviceSubsystemExtension::RegisGlassesIntensityCallback(const ZVDeviceSubsystem* device) {
    if (!Available(device)) {
        ZVDebugger::Warning("[ZVDevice] Can not regist event when glasses disconnect...");
        return;
    }
    ::ZVGlassesControlSetLightIntensityCallback(device->NativeGlassesHandler(),
                                                &ZVDeviceSubsystemExtension::LightIntensityChangedCallbackInternal,
                                                nullptr);
}

bool ZVDeviceSubsystemExtension::SetLightIntensityState(const ZVDeviceSubsystem* device, int state) {
    if (!Available(device)) return false;
    return ::ZVGlassesControlSetLightIntensityState(device->NativeGlassesHandler(), state) == ZV_SUCCESS;
}

int ZVDeviceSubsystemExtension::GetLightIntensityState(const ZVDeviceSubsystem* device) {
    if (!Available(device)) return 0;
    // The call's result is ignored, so 0 stands when the library writes nothing.
    std::int32_t state = 0;
    ::ZVGlassesControlGetLightIntensityState(device->NativeGlassesHandler(), &state);
    return state;
}

int ZVDeviceSubsystemExtension::GetDuty(const ZVDeviceSubsystem* device) {
    if (!Available(device)) return -1;
    std::int32_t duty = -1;
    // The result is checked here, so a value written by a failing call is not passed on as a duty.
    if (::ZVGlassesControlGetDuty(device->NativeGlassesHandler(), &duty) != ZV_SUCCESS) return -1;
    return duty;
}

void ZVDeviceSubsystemExtension::SetDuty(const ZVDeviceSubsystem* device, int duty) {
    if (!Available(device)) return;
    ::ZVGlassesControlSetDuty(device->NativeGlassesHandler(), duty);
}

bool ZVDeviceSubsystemExtension::IsRGBCameraEnable(const ZVDeviceSubsystem* device) {
    // Only null is ruled out; an unavailable device still goes to the library.
    if (device == nullptr) return true;
    return NativeHMDExtension::ZVHMDIsSensorEnabled(device->NativeHMD(), ZVSensorType::ZV_SENSOR_TYPE_RGB_CAMERA);
}

bool ZVDeviceSubsystemExtension::SetEyeIPD(const ZVDeviceSubsystem* device, int ipd) {
    if (device == nullptr) return true;
    return NativeHMDExtension::ZVHMDSetEyeIPD(device->NativeHMD(), ipd);
}

// Adding a handler does not register the library callback; RegisGlassesIntensityCallback does
// that.
void ZVDeviceSubsystemExtension::AddLightIntensityEventListener(const ZVEvent<int>::Handler& callback) {
    OnLightIntensityChanged += callback;
}

void ZVDeviceSubsystemExtension::RemoveLightIntensityEventListener(const ZVEvent<int>::Handler& callback) {
    OnLightIntensityChanged -= callback;
}

// Runs on the library's thread and invokes the handlers there, so a slow handler holds that thread
// up.
void ZVDeviceSubsystemExtension::LightIntensityChangedCallbackInternal(std::uint64_t, std::int32_t value, void*) {
    OnLightIntensityChanged.Invoke(value);
}

}  // namespace dirudu
