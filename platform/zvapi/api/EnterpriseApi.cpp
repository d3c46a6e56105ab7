// The enterprise extras of the glasses control and the HMD: version, display mode, the 7211 status,
// the log trigger, light intensity, duty, sensor switches and the eye IPD.
#include <algorithm>
#include <cstring>
#include <string>

#include "zvapi/SimEnterprise.h"
#include "zvapi/api/ApiEntry.h"

namespace {

// A live glasses control of plugged-in glasses: ZV_SUCCESS, else the answer to give.
ZVResult CheckControl(zvsim::Simulator& sim, uint64_t handle) {
    // The lock covers the lookup and the plug check and is released on return; the callers then go
    // to sim.enterprise() without it.
    auto lock = sim.Lock();
    zvsim::detail::DeviceState& s = sim.state();
    // The handle is judged first, so an unknown one is an invalid argument whether or not glasses
    // are plugged in.
    if (!s.glassesControls.Find(handle)) return ZV_INVALID_ARGUMENT;
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    return ZV_SUCCESS;
}

// The same two checks against the table of HMDs, in the same order.
ZVResult CheckHmd(zvsim::Simulator& sim, uint64_t handle) {
    auto lock = sim.Lock();
    zvsim::detail::DeviceState& s = sim.state();
    if (!s.hmds.Find(handle)) return ZV_INVALID_ARGUMENT;
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    return ZV_SUCCESS;
}

}  // namespace

extern "C" {

ZVResult ZVGlassesControlGetVersion(uint64_t glasses_control_handle, char* buffer, int32_t buffer_length) {
    ZV_ENTER(glasses_control_handle);
    if (!buffer || buffer_length < 1) return ZV_INVALID_ARGUMENT;
    // The check's own code is handed on unchanged, so the caller can tell a bad handle from
    // missing glasses.
    if (const ZVResult r = CheckControl(sim, glasses_control_handle); r != ZV_SUCCESS) return r;
    const std::string text = sim.enterprise().Version();
    // The text must fit with its closing zero: 8 characters need a buffer of 9. Nothing has been
    // written when this refuses.
    if (static_cast<std::size_t>(buffer_length) <= text.size()) return ZV_INVALID_ARGUMENT;
    std::memset(buffer, 0, static_cast<std::size_t>(buffer_length));
    std::memcpy(buffer, text.data(), text.size());
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlGet2D3DMode(uint64_t glasses_control_handle, int32_t* mode) {
    ZV_ENTER(glasses_control_handle);
    if (!mode) return ZV_INVALID_ARGUMENT;
    if (const ZVResult r = CheckControl(sim, glasses_control_handle); r != ZV_SUCCESS) return r;
    *mode = sim.enterprise().Mode();
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlSet2D3DMode(uint64_t glasses_control_handle, int32_t mode) {
    ZV_ENTER(glasses_control_handle);
    // Both ends are allowed, and so is each value between them. This comes before the plug check,
    // so a mode out of range is an invalid argument even with the glasses unplugged.
    if (mode < ZV_GLASSES_MODE_2D_1080 || mode > ZV_GLASSES_MODE_3D_1080) return ZV_INVALID_ARGUMENT;
    if (const ZVResult r = CheckControl(sim, glasses_control_handle); r != ZV_SUCCESS) return r;
    sim.enterprise().SetMode(mode);
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlGet7211ICStatus(uint64_t glasses_control_handle, int32_t flag, char* buffer,
                                         int32_t buffer_length) {
    ZV_ENTER(glasses_control_handle);
    // The one flag accepted is 1. The length check also keeps the subtraction below from wrapping
    // round, since it is done in an unsigned type.
    if (!buffer || buffer_length < 1 || flag != 1) return ZV_INVALID_ARGUMENT;
    if (const ZVResult r = CheckControl(sim, glasses_control_handle); r != ZV_SUCCESS) return r;
    const std::string text = sim.enterprise().GlassesStatus();
    // As the IC does: the text and its zero, nothing cleared after them.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(buffer_length) - 1);
    // A text too long is cut here, where ZVGlassesControlGetVersion would refuse. With a buffer of
    // 8 and a text of 20, 7 characters and the zero are written; with a buffer of 1, just the
    // zero.
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlSetLogTrigger(uint64_t glasses_control_handle, int32_t state) {
    ZV_ENTER(glasses_control_handle);
    if (const ZVResult r = CheckControl(sim, glasses_control_handle); r != ZV_SUCCESS) return r;
    // Values other than 1 do nothing and still succeed.
    if (state == 1) sim.enterprise().TriggerLog();
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlSetLightIntensityCallback(uint64_t glasses_control_handle,
                                                   ZVGlassesControlLightIntensityCallback callback, void* user_data) {
    ZV_ENTER(glasses_control_handle);
    if (const ZVResult r = CheckControl(sim, glasses_control_handle); r != ZV_SUCCESS) return r;
    // The callback and its user data travel as one pair, filed under the control's handle. The
    // callback is not checked for null here.
    sim.enterprise().SetListener(glasses_control_handle, {callback, user_data});
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlSetLightIntensityState(uint64_t glasses_control_handle, int32_t state) {
    ZV_ENTER(glasses_control_handle);
    // The state is a switch held in an integer, so values besides 0 and 1 are refused rather than
    // taken as on.
    if (state != 0 && state != 1) return ZV_INVALID_ARGUMENT;
    if (const ZVResult r = CheckControl(sim, glasses_control_handle); r != ZV_SUCCESS) return r;
    sim.enterprise().SetLightIntensityState(state);
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlGetLightIntensityState(uint64_t glasses_control_handle, int32_t* state) {
    ZV_ENTER(glasses_control_handle);
    if (!state) return ZV_INVALID_ARGUMENT;
    if (const ZVResult r = CheckControl(sim, glasses_control_handle); r != ZV_SUCCESS) return r;
    *state = sim.enterprise().LightIntensityState();
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlGetDuty(uint64_t glasses_control_handle, int32_t* duty) {
    ZV_ENTER(glasses_control_handle);
    // The pointer is checked ahead of the handle, and a failed call leaves the caller's value as
    // it was.
    if (!duty) return ZV_INVALID_ARGUMENT;
    if (const ZVResult r = CheckControl(sim, glasses_control_handle); r != ZV_SUCCESS) return r;
    *duty = sim.enterprise().Duty();
    return ZV_SUCCESS;
}

ZVResult ZVGlassesControlSetDuty(uint64_t glasses_control_handle, int32_t duty) {
    ZV_ENTER(glasses_control_handle);
    // The limits themselves are valid: 0 and 100 are accepted, -1 and 101 are not. A bad value is
    // refused, not clamped.
    if (duty < 0 || duty > 100) return ZV_INVALID_ARGUMENT;
    if (const ZVResult r = CheckControl(sim, glasses_control_handle); r != ZV_SUCCESS) return r;
    sim.enterprise().SetDuty(duty);
    return ZV_SUCCESS;
}

ZVResult ZVHMDIsSensorEnabled(uint64_t hmd_handle, int32_t sensor, bool* enabled) {
    ZV_ENTER(hmd_handle);
    // The RGB camera is the one sensor this call answers for; asking about another is an invalid
    // argument, not a plain false.
    if (!enabled || sensor != ZV_SENSOR_TYPE_RGB_CAMERA) return ZV_INVALID_ARGUMENT;
    if (const ZVResult r = CheckHmd(sim, hmd_handle); r != ZV_SUCCESS) return r;
    *enabled = sim.enterprise().RgbCameraEnabled();
    return ZV_SUCCESS;
}

ZVResult ZVHMDSetEyeIPD(uint64_t hmd_handle, int32_t eye_ipd) {
    ZV_ENTER(hmd_handle);
    // Zero and negative values are refused; there is no upper limit here.
    if (eye_ipd <= 0) return ZV_INVALID_ARGUMENT;
    if (const ZVResult r = CheckHmd(sim, hmd_handle); r != ZV_SUCCESS) return r;
    sim.enterprise().SetEyeIpd(eye_ipd);
    return ZV_SUCCESS;
}

}  // extern "C"
