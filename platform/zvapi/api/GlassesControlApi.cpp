// Glasses control: lifecycle, temperature, brightness, key events, the notice callbacks and the
// enterprise extras.
#include <cstring>
#include <string>

#include "zvapi/api/ApiEntry.h"

using zvsim::detail::DeviceState;
using zvsim::detail::GlassesControlObject;
using zvsim::detail::ModuleState;

using zvsim::detail::OnObject;
using zvsim::detail::OnPluggedObject;
using zvsim::detail::SetObjectCallback;
using Control = GlassesControlObject;

// Names the table that the shared helpers work on. They take it as a pointer to member, which is
// how the same helpers serve the controllers through &DeviceState::controllers.
constexpr auto kControls = &DeviceState::glassesControls;

namespace {

// Reads a field of a live key event of this glasses control.
ZVResult ReadKeyEvent(uint64_t glasses_control_handle, uint64_t key_event_handle, int32_t* out,
                      int zvsim::detail::KeyEventObject::*field, const char* function) {
    ::zvsim::Simulator& sim = ::zvsim::Simulator::Instance();
    // The entry is done by hand so that the monitor gets the public function's name; __func__ in
    // here would name this helper. A result injected by the monitor is returned before the
    // arguments are looked at.
    if (auto injected = sim.monitor().Enter(function, glasses_control_handle)) return *injected;
    if (!out) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    const auto* event = sim.state().keyEvents.Find(key_event_handle);
    // The event must belong to the control it is asked through, so an event of another control is
    // refused just like an unknown one. There is no plug check, so unplugging does not by itself
    // make an event unreadable.
    if (!event || event->glassesControl != glasses_control_handle) return ZV_INVALID_ARGUMENT;
    *out = event->*field;
    return ZV_SUCCESS;
}

// Writes a text of the glasses into the caller's buffer, zero-filled after it.
ZVResult WriteText(uint64_t glasses_control_handle, char* buffer, int32_t buffer_length,
                   std::string zvsim::GlassesProfile::*field, const char* function) {
    ::zvsim::Simulator& sim = ::zvsim::Simulator::Instance();
    // As in ReadKeyEvent, the name comes from the public function, which therefore must not make
    // an entry of its own.
    if (auto injected = sim.monitor().Enter(function, glasses_control_handle)) return *injected;
    if (!buffer || buffer_length < 1) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    if (!s.glassesControls.Find(glasses_control_handle)) return ZV_INVALID_ARGUMENT;
    // A missing profile gets the same answer as unplugged glasses. The test must stay ahead of the
    // dereference below.
    if (zvsim::detail::Unplugged(s) || !s.profile) return ZV_GLASSES_DISCONNECT;
    // A reference is enough, because the lock is held until the copy is done.
    const std::string& text = (*s.profile).*field;
    // Room for the closing zero is required, so a text of 10 characters needs 11 bytes. The caller
    // gets the whole text or an error.
    if (static_cast<std::size_t>(buffer_length) <= text.size()) return ZV_INVALID_ARGUMENT;
    std::memset(buffer, 0, static_cast<std::size_t>(buffer_length));
    std::memcpy(buffer, text.data(), text.size());
    return ZV_SUCCESS;
}

}  // namespace

extern "C" {

ZVResult ZVGlassesControlCreate(uint64_t* glasses_control_handle) {
    // The entry takes 0 because the handle is yet to be made.
    ZV_ENTER(0);
    return zvsim::detail::CreateObject(sim, kControls, glasses_control_handle);
}

ZVResult ZVGlassesControlStart(uint64_t glasses_control_handle) {
    ZV_ENTER(glasses_control_handle);
    // Without glasses there is nothing to start, whatever the handle: a control whose create
    // failed for the same reason answers the same.
    {
        // The inner braces end this lock before SetObjectField is called.
        auto unplugged = sim.Lock();
        if (zvsim::detail::Unplugged(sim.state())) return ZV_GLASSES_DISCONNECT;
    }
    // The state is written directly as Running, where ZVControllerStart goes through StartModule.
    return zvsim::detail::SetObjectField(sim, kControls, glasses_control_handle, &Control::state,
                                         ModuleState::Running);
}

// Shares SetModuleRunning with resume; false pauses and true resumes.
ZVResult ZVGlassesControlPause(uint64_t glasses_control_handle) {
    ZV_ENTER(glasses_control_handle);
    return zvsim::detail::SetModuleRunning(sim, kControls, glasses_control_handle, false);
}

ZVResult ZVGlassesControlResume(uint64_t glasses_control_handle) {
    ZV_ENTER(glasses_control_handle);
    return zvsim::detail::SetModuleRunning(sim, kControls, glasses_control_handle, true);
}

// Changes the state field and nothing else; ZVGlassesControlDestroy is the call that ends the
// handle.
ZVResult ZVGlassesControlStop(uint64_t glasses_control_handle) {
    ZV_ENTER(glasses_control_handle);
    return zvsim::detail::SetObjectField(sim, kControls, glasses_control_handle, &Control::state,
                                         ModuleState::Stopped);
}

ZVResult ZVGlassesControlDestroy(uint64_t glasses_control_handle) {
    ZV_ENTER(glasses_control_handle);
    return zvsim::detail::DestroyObject(sim, kControls, glasses_control_handle);
}

ZVResult ZVGlassesControlGetTemperatureLevel(uint64_t glasses_control_handle, int32_t* level) {
    ZV_ENTER(glasses_control_handle);
    if (!level) return ZV_INVALID_ARGUMENT;
    // The lambda ignores the control it is given: the level belongs to the device, so each control
    // reads the same one. The handle is there to be validated.
    return OnObject(sim, kControls, glasses_control_handle,
                    [&](Control&, DeviceState& s) { *level = s.temperatureLevel; });
}

ZVResult ZVGlassesControlSetGlassesWearingCallback(uint64_t glasses_control_handle,
                                                   ZVGlassesControlWearCallback callback, uint64_t user_data) {
    ZV_ENTER(glasses_control_handle);
    // The control has one field for the callback and one for its user data, and both go to the
    // helper in a single call so they are set as a pair. Setting another callback takes the place
    // of the earlier one. The other setters below follow this pattern, each with its own two
    // fields.
    return SetObjectCallback(sim, kControls, glasses_control_handle, &Control::wear, &Control::wearUser, callback,
                             user_data);
}

ZVResult ZVGlassesControlSetGlassesDisconnectedCallback(uint64_t glasses_control_handle,
                                                        ZVGlassesControlPlugOffCallback callback, uint64_t user_data) {
    ZV_ENTER(glasses_control_handle);
    // Kept apart from the wearing callback, so a control can have both at once.
    return SetObjectCallback(sim, kControls, glasses_control_handle, &Control::plugOff, &Control::plugOffUser, callback,
                             user_data);
}

// The user data is a pointer here and an integer in the neighbouring setters, so the field it goes
// to must match that type.
ZVResult ZVGlassesControlSetNotifyQuitAppCallback(uint64_t glasses_control_handle,
                                                  ZVGlassesControlNotifyQuitAppCallback callback, void* user_data) {
    ZV_ENTER(glasses_control_handle);
    return SetObjectCallback(sim, kControls, glasses_control_handle, &Control::quit, &Control::quitUser, callback,
                             user_data);
}

ZVResult ZVGlassesControlSetBrightnessKeyCallback(uint64_t glasses_control_handle,
                                                  ZVGlassesControlBrightnessKeyCallback callback, uint64_t user_data) {
    ZV_ENTER(glasses_control_handle);
    return SetObjectCallback(sim, kControls, glasses_control_handle, &Control::brightnessKey, &Control::brightnessKeyUser, callback,
                             user_data);
}

ZVResult ZVGlassesControlSetBrightnessValueCallback(uint64_t glasses_control_handle,
                                                    ZVGlassesControlBrightnessValueCallback callback,
                                                    uint64_t user_data) {
    ZV_ENTER(glasses_control_handle);
    return SetObjectCallback(sim, kControls, glasses_control_handle, &Control::brightnessValue, &Control::brightnessValueUser, callback,
                             user_data);
}

// An event's details are read afterwards through the three KeyEventGet calls, which want the same
// control handle as well as the event's.
ZVResult ZVGlassesControlSetKeyEventCallback(uint64_t glasses_control_handle, ZVGlassesControlKeyEventCallback callback,
                                             uint64_t user_data) {
    ZV_ENTER(glasses_control_handle);
    return SetObjectCallback(sim, kControls, glasses_control_handle, &Control::keyEvent, &Control::keyEventUser, callback,
                             user_data);
}

ZVResult ZVGlassesControlGetBrightness(uint64_t glasses_control_handle, int32_t* brightness) {
    ZV_ENTER(glasses_control_handle);
    if (!brightness) return ZV_INVALID_ARGUMENT;
    // Goes through the plugged variant of the helper, unlike the temperature level. The brightness
    // is the device's, not the control's, so a value set through one control is seen through
    // another.
    return OnPluggedObject(sim, kControls, glasses_control_handle,
                           [&](Control&, DeviceState& s) { *brightness = s.brightness; });
}

ZVResult ZVGlassesControlSetBrightness(uint64_t glasses_control_handle, int32_t brightness) {
    ZV_ENTER(glasses_control_handle);
    // Both limits are valid values. One outside them is refused, not clamped, and the stored
    // brightness stays as it was.
    if (brightness < ZV_BRIGHTNESS_MIN || brightness > ZV_BRIGHTNESS_MAX) return ZV_INVALID_ARGUMENT;
    return OnPluggedObject(sim, kControls, glasses_control_handle,
                           [&](Control&, DeviceState& s) { s.brightness = brightness; });
}

// There is no ZV_ENTER here because ReadKeyEvent makes the entry; adding one would enter twice for
// one call. __func__ has to be passed from here for the name to be right.
ZVResult ZVGlassesControlKeyEventGetType(uint64_t glasses_control_handle, uint64_t key_event_handle, int32_t* type) {
    return ReadKeyEvent(glasses_control_handle, key_event_handle, type, &zvsim::detail::KeyEventObject::type,
                        __func__);
}

ZVResult ZVGlassesControlKeyEventGetFunction(uint64_t glasses_control_handle, uint64_t key_event_handle,
                                             int32_t* function) {
    // The member pointer picks the field, so the three getters differ in that and in the name they
    // report.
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
    // This also guards the array index below: a position let through here must have an element at
    // position - 1.
    if (position != ZV_TEMPERATURE_POSITION_GLASSES_FOREHEAD && position != ZV_TEMPERATURE_POSITION_GLASSES_TEMPLE)
        return ZV_INVALID_ARGUMENT;
    // Positions count from 1 and the array from 0, so position 1 reads element 0.
    return OnPluggedObject(sim, kControls, glasses_control_handle, [&](Control&, DeviceState& s) {
        *temperature = s.temperatures[static_cast<std::size_t>(position - 1)];
    });
}

// Needs a profile as well as plugged-in glasses; the checks and the copy are those of WriteText,
// and the member pointer selects the text.
ZVResult ZVGlassesControlGetGlassesID(uint64_t glasses_control_handle, char* buffer, int32_t buffer_length) {
    return WriteText(glasses_control_handle, buffer, buffer_length, &zvsim::GlassesProfile::glassesId, __func__);
}

ZVResult ZVGlassesControlGetGlassesSN(uint64_t glasses_control_handle, char* buffer, int32_t buffer_length) {
    return WriteText(glasses_control_handle, buffer, buffer_length, &zvsim::GlassesProfile::serialNumber, __func__);
}

}  // extern "C"
