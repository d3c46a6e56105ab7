// The controller module and its per-index states. The phone as controller mirrors the simulated
// phone's controller screen while a phone runs; otherwise the simulator's controller input holds.
#include <algorithm>
#include <cstring>
#include <optional>

#include "phone/Phone.h"
#include "phone/app/PhoneScreen.h"
#include "zvapi/NativePose.h"
#include "zvapi/api/ApiEntry.h"

using zvsim::ControllerKind;
using zvsim::detail::ControllerObject;
using zvsim::detail::ControllerSample;
using zvsim::detail::ControllerStateObject;
using zvsim::detail::DeviceState;
using zvsim::detail::ModuleState;

// Needs a `sim` already in scope, and leaves `lock`, `s` and `controller` declared in the caller,
// so the lock is held until the function returns. It is several statements, not one, so it cannot
// be the body of an unbraced if. The cast to void quiets the unused warning in callers that touch
// just the controller.
#define ZV_FIND_CONTROLLER(handle)                                  \
    auto lock = sim.Lock();                                         \
    DeviceState& s = sim.state();                                   \
    (void)s;                                                        \
    ControllerObject* controller = s.controllers.Find(handle);      \
    if (!controller) return ZV_INVALID_ARGUMENT

// The same contract for a state handle. Both macros declare `lock` and `s`, so one scope cannot
// use the two together; ZVControllerStateUpdate therefore looks up its controller by hand.
#define ZV_FIND_STATE(handle)                                       \
    auto lock = sim.Lock();                                         \
    DeviceState& s = sim.state();                                   \
    (void)s;                                                        \
    ControllerStateObject* state = s.controllerStates.Find(handle); \
    if (!state) return ZV_INVALID_ARGUMENT

namespace {

// Metres per second squared, the length of the accelerometer vector that CurrentSample builds.
constexpr float kGravity = 9.80665f;

// Without a profile the controller counts as the phone, so callers need no null check of their
// own.
ControllerKind KindOf(const DeviceState& s) { return s.profile ? s.profile->controller : ControllerKind::Phone; }

// This mask is what decides ZV_UNSUPPORTED in the vibrate, battery, charging and magnetometer
// calls, so a bit added or dropped here changes their answers too.
uint32_t FeaturesOf(const DeviceState& s) {
    if (KindOf(s) == ControllerKind::Kestrel)
        return ZV_CONTROLLER_FEATURE_ROTATION | ZV_CONTROLLER_FEATURE_GYRO | ZV_CONTROLLER_FEATURE_ACCEL |
               ZV_CONTROLLER_FEATURE_MAG | ZV_CONTROLLER_FEATURE_BATTERY | ZV_CONTROLLER_FEATURE_CHARGING |
               ZV_CONTROLLER_FEATURE_RECENTER | ZV_CONTROLLER_FEATURE_HAPTIC_VIBRATE;
    // The phone has no magnetometer, battery, charging or vibration bit, so those calls are
    // refused for it.
    return ZV_CONTROLLER_FEATURE_ROTATION | ZV_CONTROLLER_FEATURE_GYRO | ZV_CONTROLLER_FEATURE_ACCEL |
           ZV_CONTROLLER_FEATURE_RECENTER;
}

// Indices start at zero: with a count of 1 just index 0 passes, and with a count of 0 none does.
// The count is shared state, so call this with the lock held.
bool ValidIndex(const DeviceState& s, int32_t index) { return index >= 0 && index < s.controllerCount; }

// The phone's controller screen, read before taking the simulator's lock.
std::optional<phone::ControllerButtons> PhoneButtons() {
    // No running phone gives nullopt, and CurrentSample then falls back to the simulator's own
    // input.
    phone::Phone* running = phone::Phone::Current();
    return running ? running->Screen().Buttons() : std::nullopt;
}

// Builds a whole new sample from the shared state, so the caller must hold the lock. The gyro is
// left for ZVControllerStateUpdate to fill in, because it needs the orientation of the previous
// update. No index comes in: the states of all indices read the same input.
ControllerSample CurrentSample(const DeviceState& s, const ControllerObject& controller,
                               const std::optional<phone::ControllerButtons>& phoneButtons) {
    ControllerSample sample;
    // Running is connected and Created is not initialized; whatever else the module state may be,
    // such as Stopped, reads as disconnected.
    sample.connection = controller.state == ModuleState::Running  ? ZV_CONTROLLER_CONNECTION_STATE_CONNECTED
                        : controller.state == ModuleState::Created ? ZV_CONTROLLER_CONNECTION_STATE_NOT_INITIALIZED
                                                                   : ZV_CONTROLLER_CONNECTION_STATE_DISCONNECTED;
    // Takes the recentred heading off the raw orientation. Recentred at a heading of 30 degrees
    // and now turned to 50, a level controller samples a heading of 20.
    const engine::Quaternion rotation = engine::Quaternion::Inverse(s.controllerOrigin) * s.controllerRotation;
    // The position stays at zero, so the pose carries rotation alone.
    sample.pose = zvsim::ToNativeMatrix(engine::Pose(engine::Vector3::zero, rotation));
    // At rest the accelerometer reads gravity's reaction, up in the world, in the controller's frame.
    const engine::Vector3 up = engine::Quaternion::Inverse(rotation) * engine::Vector3(0, kGravity, 0);
    // The native frame has its z axis the other way round, hence the sign. Held level the reading
    // is (0, 9.80665, 0), and upside down y is -9.80665. Recentring does not alter it, since a
    // turn about the vertical leaves up where it was.
    sample.accel = {up.x, up.y, -up.z};
    // Both conditions are needed: a Kestrel keeps the simulator's input even while a phone runs.
    if (KindOf(s) == ControllerKind::Phone && phoneButtons) {
        // A finger on the phone's pad counts as the trigger as well as a touch, so one press sets
        // both the button bit and the touching flag.
        sample.buttons = (phoneButtons->touch ? ZV_CONTROLLER_BUTTON_TRIGGER : 0u) |
                         (phoneButtons->app ? ZV_CONTROLLER_BUTTON_APP : 0u) |
                         (phoneButtons->home ? ZV_CONTROLLER_BUTTON_HOME : 0u);
        sample.touching = phoneButtons->touch;
        // The position is taken over just while touching, so after release the sample has the
        // initial touch value and not the last place of the finger. A coordinate of 1.4 is clamped
        // to 1.
        if (sample.touching)
            sample.touch = {std::clamp(phoneButtons->x, -1.0f, 1.0f), std::clamp(phoneButtons->y, -1.0f, 1.0f)};
    } else {
        // The simulator's values are passed on as they were set, with no clamping of the touch
        // position.
        sample.buttons = s.controllerButtons;
        sample.touching = s.controllerTouching;
        sample.touch = s.controllerTouch;
    }
    sample.battery = s.profile ? s.profile->controllerBattery : 0;
    return sample;
}

// Radians a second about the controller's axes (native frame) of the turn from one orientation
// to the next in `nanos`; the previous reading when no time passed.
ZVVector3f Rate(const engine::Quaternion& from, const engine::Quaternion& to, std::uint64_t nanos, ZVVector3f previous) {
    // Two updates at the same clock reading would otherwise divide by zero below.
    if (nanos == 0) return previous;
    float degrees = 0;
    engine::Vector3 axis;
    (engine::Quaternion::Inverse(from) * to).ToAngleAxis(degrees, axis);
    // Takes the short way round: a turn given as 350 degrees becomes -10, so a small turn back
    // does not read as a very fast turn forward.
    if (degrees > 180.0f) degrees -= 360.0f;
    // Degrees become radians and nanoseconds become seconds. A turn of 9 degrees in 100,000,000 ns
    // is 0.157 rad over 0.1 s, about 1.57 rad/s.
    const engine::Vector3 rate = axis * (degrees * (3.14159265358979f / 180.0f) / (static_cast<float>(nanos) * 1e-9f));
    return {rate.x, rate.y, -rate.z};
}

}  // namespace

extern "C" {

// No handle exists yet, so the entry is made with 0.
ZVResult ZVControllerCreate(uint64_t* controller_handle) {
    ZV_ENTER(0);
    return zvsim::detail::CreateObject(sim, &DeviceState::controllers, controller_handle);
}

ZVResult ZVControllerStart(uint64_t controller_handle) {
    ZV_ENTER(controller_handle);
    return zvsim::detail::StartModule(sim, &DeviceState::controllers, controller_handle);
}

// Pause and resume share one helper and differ in the flag. States notice the change at their next
// update, when CurrentSample reads the module state again.
ZVResult ZVControllerPause(uint64_t controller_handle) {
    ZV_ENTER(controller_handle);
    return zvsim::detail::SetModuleRunning(sim, &DeviceState::controllers, controller_handle, false);
}

ZVResult ZVControllerResume(uint64_t controller_handle) {
    ZV_ENTER(controller_handle);
    return zvsim::detail::SetModuleRunning(sim, &DeviceState::controllers, controller_handle, true);
}

// Writes Stopped into the object's state, which CurrentSample turns into a disconnected reading at
// the next update. Removing the controller is left to ZVControllerDestroy.
ZVResult ZVControllerStop(uint64_t controller_handle) {
    ZV_ENTER(controller_handle);
    return zvsim::detail::SetObjectField(sim, &DeviceState::controllers, controller_handle, &ControllerObject::state,
                                         ModuleState::Stopped);
}

ZVResult ZVControllerDestroy(uint64_t controller_handle) {
    ZV_ENTER(controller_handle);
    // One lock covers both removals, so no thread that takes it can find a state whose controller
    // has gone.
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    // An unknown handle ends here, before any state is touched.
    if (!s.controllers.Remove(controller_handle)) return ZV_INVALID_ARGUMENT;
    // Its states go with it.
    zvsim::detail::RemoveOwnedBy(s.controllerStates, &ControllerStateObject::controller, controller_handle);
    return ZV_SUCCESS;
}

ZVResult ZVControllerGetCount(uint64_t controller_handle, int32_t* count) {
    ZV_ENTER(controller_handle);
    if (!count) return ZV_INVALID_ARGUMENT;
    ZV_FIND_CONTROLLER(controller_handle);
    *count = s.controllerCount;
    return ZV_SUCCESS;
}

// The index must be valid although the mask does not depend on it: FeaturesOf looks at the profile
// alone.
ZVResult ZVControllerGetAvailableFeatures(uint64_t controller_handle, int32_t index, uint32_t* feature_mask) {
    ZV_ENTER(controller_handle);
    if (!feature_mask) return ZV_INVALID_ARGUMENT;
    ZV_FIND_CONTROLLER(controller_handle);
    if (!ValidIndex(s, index)) return ZV_INVALID_ARGUMENT;
    *feature_mask = FeaturesOf(s);
    return ZV_SUCCESS;
}

// Whatever is not a Kestrel answers as the phone, which includes having no profile.
ZVResult ZVControllerGetType(uint64_t controller_handle, int32_t index, int32_t* controller_type) {
    ZV_ENTER(controller_handle);
    if (!controller_type) return ZV_INVALID_ARGUMENT;
    ZV_FIND_CONTROLLER(controller_handle);
    if (!ValidIndex(s, index)) return ZV_INVALID_ARGUMENT;
    *controller_type = KindOf(s) == ControllerKind::Kestrel ? ZV_CONTROLLER_TYPE_ZELVOKESTREL : ZV_CONTROLLER_TYPE_PHONE;
    return ZV_SUCCESS;
}

// Just the heading is taken, so pitch and roll still show how the controller is really held. The
// origin belongs to the device, so recentring one index recentres them all. Poses follow at the
// next ZVControllerStateUpdate. The gyro works from the raw orientation, so recentring causes no
// spike in it.
ZVResult ZVControllerRecenter(uint64_t controller_handle, int32_t index) {
    ZV_ENTER(controller_handle);
    ZV_FIND_CONTROLLER(controller_handle);
    if (!ValidIndex(s, index)) return ZV_INVALID_ARGUMENT;
    // The controller's heading becomes straight ahead.
    s.controllerOrigin = engine::Quaternion::Euler(0, s.controllerRotation.EulerAngles().y, 0);
    return ZV_SUCCESS;
}

ZVResult ZVControllerHapticVibrate(uint64_t controller_handle, int32_t index, int64_t duration_nanos, float frequency,
                                   float amplitude) {
    ZV_ENTER(controller_handle);
    // A duration of zero passes; frequency and amplitude are recorded without a range check.
    if (duration_nanos < 0) return ZV_INVALID_ARGUMENT;
    ZV_FIND_CONTROLLER(controller_handle);
    if (!ValidIndex(s, index)) return ZV_INVALID_ARGUMENT;
    // Comes after the index check, so a bad index is an invalid argument even where vibration is
    // unsupported.
    if (!(FeaturesOf(s) & ZV_CONTROLLER_FEATURE_HAPTIC_VIBRATE)) return ZV_UNSUPPORTED;
    // The request is appended to the device's list in call order; nothing is played here.
    s.haptics.push_back({index, duration_nanos, frequency, amplitude});
    return ZV_SUCCESS;
}

ZVResult ZVControllerSetHeadPose(uint64_t controller_handle, const ZVMat4f* head_pose) {
    ZV_ENTER(controller_handle);
    if (!head_pose) return ZV_INVALID_ARGUMENT;
    ZV_FIND_CONTROLLER(controller_handle);
    // The matrix is kept on the controller object. CurrentSample does not read it, so setting it
    // leaves the sampled pose as it was.
    controller->headPose = *head_pose;
    return ZV_SUCCESS;
}

ZVResult ZVControllerGetVersion(uint64_t controller_handle, int32_t index, char* buffer, int32_t buffer_length) {
    ZV_ENTER(controller_handle);
    if (!buffer || buffer_length < 1) return ZV_INVALID_ARGUMENT;
    ZV_FIND_CONTROLLER(controller_handle);
    if (!ValidIndex(s, index)) return ZV_INVALID_ARGUMENT;
    // Without a profile the text is empty and the caller gets a buffer of zeros.
    const std::string version = s.profile ? s.profile->controllerVersion : std::string();
    // The equal case is refused because the closing zero needs a byte: a text of 5 characters
    // needs a buffer of 6. A short buffer gets an error and no partial text. The cast is sound
    // because lengths below 1 were turned away above.
    if (static_cast<std::size_t>(buffer_length) <= version.size()) return ZV_INVALID_ARGUMENT;
    // Clearing the whole buffer first supplies the closing zero and leaves no old bytes behind the
    // text.
    std::memset(buffer, 0, static_cast<std::size_t>(buffer_length));
    std::memcpy(buffer, version.data(), version.size());
    return ZV_SUCCESS;
}

// Handedness is one setting for the device, so there is no index to check.
ZVResult ZVControllerGetHandednessType(uint64_t controller_handle, int32_t* handedness) {
    ZV_ENTER(controller_handle);
    if (!handedness) return ZV_INVALID_ARGUMENT;
    ZV_FIND_CONTROLLER(controller_handle);
    *handedness = s.handedness;
    return ZV_SUCCESS;
}

ZVResult ZVControllerStateCreate(uint64_t controller_handle, int32_t index, uint64_t* state_handle) {
    ZV_ENTER(controller_handle);
    if (!state_handle) return ZV_INVALID_ARGUMENT;
    ZV_FIND_CONTROLLER(controller_handle);
    if (!ValidIndex(s, index)) return ZV_INVALID_ARGUMENT;
    // The new state holds no real sample yet. Until the first ZVControllerStateUpdate the getters
    // return these starting values.
    ControllerStateObject state;
    // The link back is what updates look the controller up by, and what lets ZVControllerDestroy
    // remove this state with it.
    state.controller = controller_handle;
    state.index = index;
    // Gives a usable rotation to a caller who reads the pose before any update.
    state.sample.pose = zvsim::IdentityMatrix();
    *state_handle = s.controllerStates.Add(state);
    return ZV_SUCCESS;
}

// Takes one sample and compares it with the one before to get the edges and the gyro. The getters
// read what is stored here, so their values move on when this is called and at no other time.
ZVResult ZVControllerStateUpdate(uint64_t state_handle) {
    ZV_ENTER(state_handle);
    const auto phoneButtons = PhoneButtons();
    const std::uint64_t now = sim.Now();
    ZV_FIND_STATE(state_handle);
    // The lock is already held by the lookup above, so this is a plain find. The result is const
    // because an update changes the state and not its controller.
    const ControllerObject* controller = s.controllers.Find(state->controller);
    if (!controller) return ZV_INVALID_ARGUMENT;
    // A copy, not a reference: the sample is replaced as a whole two lines down, and the old
    // buttons, touch and gyro are needed after that.
    const ControllerSample before = state->sample;
    const bool first = !state->updated;
    state->sample = CurrentSample(s, *controller, phoneButtons);
    // The first update compares with nothing pressed, so a button already held then is reported as
    // going down.
    const uint32_t previous = first ? 0u : before.buttons;
    // Bits set now and not before are presses; bits set before and not now are releases. Going
    // from 011 to 110 gives 100 down and 001 up, and the middle button, held throughout, is in
    // neither.
    state->buttonsDown = state->sample.buttons & ~previous;
    state->buttonsUp = previous & ~state->sample.buttons;
    const bool wasTouching = !first && before.touching;
    state->touchDown = state->sample.touching && !wasTouching;
    state->touchUp = !state->sample.touching && wasTouching;
    // The gyro reads the turn since the last update as a rate about the controller's own axes.
    state->sample.gyro = first ? before.gyro : Rate(state->turn, s.controllerRotation, now - state->updatedAt, before.gyro);
    // Must follow the rate computation, which still needs the old orientation and time. The raw
    // orientation is stored, without the recentring origin.
    state->turn = s.controllerRotation;
    state->updatedAt = now;
    state->updated = true;
    return ZV_SUCCESS;
}

ZVResult ZVControllerStateDestroy(uint64_t state_handle) {
    ZV_ENTER(state_handle);
    auto lock = sim.Lock();
    // Remove itself tells whether the handle was known, so no lookup comes first. The controller
    // is not affected.
    return sim.state().controllerStates.Remove(state_handle) ? ZV_SUCCESS : ZV_INVALID_ARGUMENT;
}

ZVResult ZVControllerStateGetConnectionState(uint64_t state_handle, int32_t* connection_state) {
    ZV_ENTER(state_handle);
    if (!connection_state) return ZV_INVALID_ARGUMENT;
    ZV_FIND_STATE(state_handle);
    *connection_state = state->sample.connection;
    return ZV_SUCCESS;
}

ZVResult ZVControllerStateGetBatteryLevel(uint64_t state_handle, int32_t* battery_level) {
    ZV_ENTER(state_handle);
    if (!battery_level) return ZV_INVALID_ARGUMENT;
    ZV_FIND_STATE(state_handle);
    // Support is judged by the current profile, while the level comes from the last update.
    if (!(FeaturesOf(s) & ZV_CONTROLLER_FEATURE_BATTERY)) return ZV_UNSUPPORTED;
    *battery_level = state->sample.battery;
    return ZV_SUCCESS;
}

ZVResult ZVControllerStateGetCharging(uint64_t state_handle, int32_t* charging) {
    ZV_ENTER(state_handle);
    if (!charging) return ZV_INVALID_ARGUMENT;
    ZV_FIND_STATE(state_handle);
    if (!(FeaturesOf(s) & ZV_CONTROLLER_FEATURE_CHARGING)) return ZV_UNSUPPORTED;
    *charging = state->sample.charging ? 1 : 0;
    return ZV_SUCCESS;
}

ZVResult ZVControllerStateGetPose(uint64_t state_handle, ZVMat4f* pose) {
    ZV_ENTER(state_handle);
    if (!pose) return ZV_INVALID_ARGUMENT;
    ZV_FIND_STATE(state_handle);
    *pose = state->sample.pose;
    return ZV_SUCCESS;
}

// Radians a second, averaged over the time between the last two updates. After the first update it
// is still the starting value, as there is no earlier orientation to compare with.
ZVResult ZVControllerStateGetGyro(uint64_t state_handle, ZVVector3f* gyro) {
    ZV_ENTER(state_handle);
    if (!gyro) return ZV_INVALID_ARGUMENT;
    ZV_FIND_STATE(state_handle);
    *gyro = state->sample.gyro;
    return ZV_SUCCESS;
}

// Gravity's reaction alone, worked out from the orientation; moving the controller about adds
// nothing to it.
ZVResult ZVControllerStateGetAccel(uint64_t state_handle, ZVVector3f* accel) {
    ZV_ENTER(state_handle);
    if (!accel) return ZV_INVALID_ARGUMENT;
    ZV_FIND_STATE(state_handle);
    *accel = state->sample.accel;
    return ZV_SUCCESS;
}

ZVResult ZVControllerStateGetMag(uint64_t state_handle, ZVVector3f* mag) {
    ZV_ENTER(state_handle);
    if (!mag) return ZV_INVALID_ARGUMENT;
    ZV_FIND_STATE(state_handle);
    if (!(FeaturesOf(s) & ZV_CONTROLLER_FEATURE_MAG)) return ZV_UNSUPPORTED;
    *mag = state->sample.mag;
    return ZV_SUCCESS;
}

ZVResult ZVControllerStateGetButtonState(uint64_t state_handle, uint32_t* button_mask) {
    ZV_ENTER(state_handle);
    if (!button_mask) return ZV_INVALID_ARGUMENT;
    ZV_FIND_STATE(state_handle);
    *button_mask = state->sample.buttons;
    return ZV_SUCCESS;
}

// Reading does not clear the mask: a release shows until the next update, and updating twice
// before reading loses it.
ZVResult ZVControllerStateGetButtonUp(uint64_t state_handle, uint32_t* button_mask) {
    ZV_ENTER(state_handle);
    if (!button_mask) return ZV_INVALID_ARGUMENT;
    ZV_FIND_STATE(state_handle);
    *button_mask = state->buttonsUp;
    return ZV_SUCCESS;
}

// Covers the step between the last two updates, so a button held through both is absent here but
// present in ZVControllerStateGetButtonState.
ZVResult ZVControllerStateGetButtonDown(uint64_t state_handle, uint32_t* button_mask) {
    ZV_ENTER(state_handle);
    if (!button_mask) return ZV_INVALID_ARGUMENT;
    ZV_FIND_STATE(state_handle);
    *button_mask = state->buttonsDown;
    return ZV_SUCCESS;
}

ZVResult ZVControllerStateTouchState(uint64_t state_handle, uint32_t* touching) {
    ZV_ENTER(state_handle);
    if (!touching) return ZV_INVALID_ARGUMENT;
    ZV_FIND_STATE(state_handle);
    *touching = state->sample.touching ? 1u : 0u;
    return ZV_SUCCESS;
}

// Like the button edges, set for the one update that saw the finger leave.
ZVResult ZVControllerStateGetTouchUp(uint64_t state_handle, uint32_t* touch_up) {
    ZV_ENTER(state_handle);
    if (!touch_up) return ZV_INVALID_ARGUMENT;
    ZV_FIND_STATE(state_handle);
    *touch_up = state->touchUp ? 1u : 0u;
    return ZV_SUCCESS;
}

ZVResult ZVControllerStateGetTouchDown(uint64_t state_handle, uint32_t* touch_down) {
    ZV_ENTER(state_handle);
    if (!touch_down) return ZV_INVALID_ARGUMENT;
    ZV_FIND_STATE(state_handle);
    *touch_down = state->touchDown ? 1u : 0u;
    return ZV_SUCCESS;
}

// On the phone's input the position is meaningful just while ZVControllerStateTouchState gives 1.
ZVResult ZVControllerStateGetTouchPose(uint64_t state_handle, ZVVector2f* touch) {
    ZV_ENTER(state_handle);
    if (!touch) return ZV_INVALID_ARGUMENT;
    ZV_FIND_STATE(state_handle);
    *touch = state->sample.touch;
    return ZV_SUCCESS;
}

}  // extern "C"
