// Glasses control: lifecycle, temperature, brightness, key events, the notice callbacks and the
// enterprise extras.
#include <cstring>
#include <string>

#include "zvapi/api/ApiEntry.h"

using zvsim::detail::DeviceState;
using zvsim::detail::GlassesControlObject;
using zvsim::detail::ModuleState;

#define ZV_FIND_CONTROL(handle)                                           \
    auto lock = sim.Lock();                                               \
    DeviceState& s = sim.state();                                         \
    (void)s;                                                  \
    GlassesControlObject* control = s.glassesControls.Find(handle);       \
    if (!control) return ZV_INVALID_ARGUMENT

namespace {

// Reads a field of a live key event of this glasses control.
ZVResult ReadKeyEvent(uint64_t glasses_control_handle, uint64_t key_event_handle, int32_t* out,
                      int zvsim::detail::KeyEventObject::*field, const char* function) {
    ::zvsim::Simulator& sim = ::zvsim::Simulator::Instance();
    if (auto injected = sim.monitor().Enter(function, glasses_control_handle)) return *injected;
    if (!out) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    const auto* event = sim.state().keyEvents.Find(key_event_handle);
    if (!event || event->glassesControl != glasses_control_handle) return ZV_INVALID_ARGUMENT;
    *out = event->*field;
    return ZV_SUCCESS;
}

// Writes a text of the glasses into the caller's buffer, zero-filled after it.
ZVResult WriteText(uint64_t glasses_control_handle, char* buffer, int32_t buffer_length,
                   std::string zvsim::GlassesProfile::*field, const char* function) {
    ::zvsim::Simulator& sim = ::zvsim::Simulator::Instance();
    if (auto injected = sim.monitor().Enter(function, glasses_control_handle)) return *injected;
    if (!buffer || buffer_length < 1) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    if (!s.glassesControls.Find(glasses_control_handle)) return ZV_INVALID_ARGUMENT;
    if (zvsim::detail::Unplugged(s) || !s.profile) return ZV_GLASSES_DISCONNECT;
    const std::string& text = (*s.profile).*field;
    if (static_cast<std::size_t>(buffer_length) <= text.size()) return ZV_INVALID_ARGUMENT;
    std::memset(buffer, 0, static_cast<std::size_t>(buffer_length));
    std::memcpy(buffer, text.data(), text.size());
    return ZV_SUCCESS;
}

}  // namespace

extern "C" {

ZVResult ZVGlassesControlCreate(uint64_t* glasses_control_handle) {
    ZV_ENTER(0);
    if (!glasses_control_handle) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    *glasses_control_handle = s.glassesControls.Add({});
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlStart(uint64_t glasses_control_handle) {
    ZV_ENTER(glasses_control_handle);
    // Without glasses there is nothing to start, whatever the handle: a control whose create
    // failed for the same reason answers the same.
    {
        auto unplugged = sim.Lock();
        if (zvsim::detail::Unplugged(sim.state())) return ZV_GLASSES_DISCONNECT;
    }
    ZV_FIND_CONTROL(glasses_control_handle);
    control->state = ModuleState::Running;
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlPause(uint64_t glasses_control_handle) {
    ZV_ENTER(glasses_control_handle);
    ZV_FIND_CONTROL(glasses_control_handle);
    if (control->state != ModuleState::Running && control->state != ModuleState::Paused) return ZV_FAILURE;
    control->state = ModuleState::Paused;
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlResume(uint64_t glasses_control_handle) {
    ZV_ENTER(glasses_control_handle);
    ZV_FIND_CONTROL(glasses_control_handle);
    if (control->state != ModuleState::Running && control->state != ModuleState::Paused) return ZV_FAILURE;
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    control->state = ModuleState::Running;
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlStop(uint64_t glasses_control_handle) {
    ZV_ENTER(glasses_control_handle);
    ZV_FIND_CONTROL(glasses_control_handle);
    control->state = ModuleState::Stopped;
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlDestroy(uint64_t glasses_control_handle) {
    ZV_ENTER(glasses_control_handle);
    auto lock = sim.Lock();
    return sim.state().glassesControls.Remove(glasses_control_handle) ? ZV_SUCCESS : ZV_INVALID_ARGUMENT;
}

ZVResult ZVGlassesControlGetTemperatureLevel(uint64_t glasses_control_handle, int32_t* level) {
    ZV_ENTER(glasses_control_handle);
    if (!level) return ZV_INVALID_ARGUMENT;
    ZV_FIND_CONTROL(glasses_control_handle);
    *level = s.temperatureLevel;
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlSetGlassesWearingCallback(uint64_t glasses_control_handle,
                                                   ZVGlassesControlWearCallback callback, uint64_t user_data) {
    ZV_ENTER(glasses_control_handle);
    ZV_FIND_CONTROL(glasses_control_handle);
    control->wear = callback;
    control->wearUser = user_data;
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlSetGlassesDisconnectedCallback(uint64_t glasses_control_handle,
                                                        ZVGlassesControlPlugOffCallback callback, uint64_t user_data) {
    ZV_ENTER(glasses_control_handle);
    ZV_FIND_CONTROL(glasses_control_handle);
    control->plugOff = callback;
    control->plugOffUser = user_data;
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlSetNotifyQuitAppCallback(uint64_t glasses_control_handle,
                                                  ZVGlassesControlNotifyQuitAppCallback callback, void* user_data) {
    ZV_ENTER(glasses_control_handle);
    ZV_FIND_CONTROL(glasses_control_handle);
    control->quit = callback;
    control->quitUser = user_data;
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlSetBrightnessKeyCallback(uint64_t glasses_control_handle,
                                                  ZVGlassesControlBrightnessKeyCallback callback, uint64_t user_data) {
    ZV_ENTER(glasses_control_handle);
    ZV_FIND_CONTROL(glasses_control_handle);
    control->brightnessKey = callback;
    control->brightnessKeyUser = user_data;
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlSetBrightnessValueCallback(uint64_t glasses_control_handle,
                                                    ZVGlassesControlBrightnessValueCallback callback,
                                                    uint64_t user_data) {
    ZV_ENTER(glasses_control_handle);
    ZV_FIND_CONTROL(glasses_control_handle);
    control->brightnessValue = callback;
    control->brightnessValueUser = user_data;
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlSetKeyEventCallback(uint64_t glasses_control_handle, ZVGlassesControlKeyEventCallback callback,
                                             uint64_t user_data) {
    ZV_ENTER(glasses_control_handle);
    ZV_FIND_CONTROL(glasses_control_handle);
    control->keyEvent = callback;
    control->keyEventUser = user_data;
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlGetBrightness(uint64_t glasses_control_handle, int32_t* brightness) {
    ZV_ENTER(glasses_control_handle);
    if (!brightness) return ZV_INVALID_ARGUMENT;
    ZV_FIND_CONTROL(glasses_control_handle);
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    *brightness = s.brightness;
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlSetBrightness(uint64_t glasses_control_handle, int32_t brightness) {
    ZV_ENTER(glasses_control_handle);
    if (brightness < ZV_BRIGHTNESS_MIN || brightness > ZV_BRIGHTNESS_MAX) return ZV_INVALID_ARGUMENT;
    ZV_FIND_CONTROL(glasses_control_handle);
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    s.brightness = brightness;
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlKeyEventGetType(uint64_t glasses_control_handle, uint64_t key_event_handle, int32_t* type) {
    return ReadKeyEvent(glasses_control_handle, key_event_handle, type, &zvsim::detail::KeyEventObject::type,
                        __func__);
}

ZVResult ZVGlassesControlKeyEventGetFunction(uint64_t glasses_control_handle, uint64_t key_event_handle,
                                             int32_t* function) {
    return ReadKeyEvent(glasses_control_handle, key_event_handle, function,
                        &zvsim::detail::KeyEventObject::function, __func__);
}

ZVResult ZVGlassesControlKeyEventGetParam(uint64_t glasses_control_handle, uint64_t key_event_handle, int32_t* param) {
    return ReadKeyEvent(glasses_control_handle, key_event_handle, param, &zvsim::detail::KeyEventObject::param,
                        __func__);
}

ZVResult ZVGlassesControlGetTemperatureData(uint64_t glasses_control_handle, int32_t position, int32_t* temperature) {
    ZV_ENTER(glasses_control_handle);
    if (!temperature) return ZV_INVALID_ARGUMENT;
    if (position != ZV_TEMPERATURE_POSITION_GLASSES_FOREHEAD && position != ZV_TEMPERATURE_POSITION_GLASSES_TEMPLE)
        return ZV_INVALID_ARGUMENT;
    ZV_FIND_CONTROL(glasses_control_handle);
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    *temperature = s.temperatures[static_cast<std::size_t>(position - 1)];
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlGetGlassesID(uint64_t glasses_control_handle, char* buffer, int32_t buffer_length) {
    return WriteText(glasses_control_handle, buffer, buffer_length, &zvsim::GlassesProfile::glassesId, __func__);
}

ZVResult ZVGlassesControlGetGlassesSN(uint64_t glasses_control_handle, char* buffer, int32_t buffer_length) {
    return WriteText(glasses_control_handle, buffer, buffer_length, &zvsim::GlassesProfile::serialNumber, __func__);
}

}  // extern "C"
