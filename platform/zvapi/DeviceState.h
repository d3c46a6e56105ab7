#pragma once
// The simulated glasses' objects behind the library's handles. Internal to the library: the C
// functions (api/) and the simulator's control API work on it under Simulator's lock.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Pose.h"
#include "zvapi/FrameSettings.h"
#include "zvapi/GlassesProfile.h"
#include "zvapi/HandleTable.h"
#include "zvapi/HeadMotion.h"
#include "zvapi/Simulator.h"
#include "zvapi/zv_api.h"

namespace zvsim::detail {

enum class ModuleState { Created, Running, Paused, Stopped };

struct TrackingObject {
    ModuleState state = ModuleState::Created;
    int mode = ZV_TRACKING_MODE_6DOF;
    // A mode switch: poses in [switchFrom, switchUntil) report INITIALIZING.
    std::uint64_t switchFrom = 0;
    std::uint64_t switchUntil = 0;
    // Set by recentring: heading and position that read as the origin.
    engine::Pose origin = engine::Pose::identity;
};

struct HeadTrackingObject {
    std::uint64_t tracking = 0;
};

struct TrackingPoseObject {
    std::uint64_t tracking = 0;
    ZVMat4f matrix{};
    int reason = ZV_LOST_TRACKING_REASON_NONE;
};

struct HmdObject {
    bool paused = false;
};

struct GlassesControlObject {
    ModuleState state = ModuleState::Created;
    ZVGlassesControlWearCallback wear = nullptr;
    std::uint64_t wearUser = 0;
    ZVGlassesControlPlugOffCallback plugOff = nullptr;
    std::uint64_t plugOffUser = 0;
    ZVGlassesControlNotifyQuitAppCallback quit = nullptr;
    void* quitUser = nullptr;
    ZVGlassesControlBrightnessKeyCallback brightnessKey = nullptr;
    std::uint64_t brightnessKeyUser = 0;
    ZVGlassesControlBrightnessValueCallback brightnessValue = nullptr;
    std::uint64_t brightnessValueUser = 0;
    ZVGlassesControlKeyEventCallback keyEvent = nullptr;
    std::uint64_t keyEventUser = 0;

    // Notices reach a glasses control that was started and not stopped.
    bool Listening() const { return state == ModuleState::Running || state == ModuleState::Paused; }
};

struct KeyEventObject {
    std::uint64_t glassesControl = 0;
    int type = 0;
    int function = 0;
    int param = 0;
};

struct RenderingObject {
    ModuleState state = ModuleState::Created;
    int colorSpace = ZV_COLOR_SPACE_LINEAR;
    void* surface = nullptr;
    int flags = ZV_RENDERING_FLAGS_NONE;
};

struct FrameObject : FrameSettings {
    std::uint64_t rendering = 0;
    std::array<void*, 2> textures{};
    int textureCount = 0;
};

struct DisplayObject {
    ModuleState state = ModuleState::Created;
    int colorSpace = ZV_COLOR_SPACE_LINEAR;
    ZVDisplayResolutionCallback resolution = nullptr;
    void* mainTexture = nullptr;
};

struct ControllerObject {
    ModuleState state = ModuleState::Created;
    std::optional<ZVMat4f> headPose;
};

// What one controller reports at a moment.
struct ControllerSample {
    int connection = ZV_CONTROLLER_CONNECTION_STATE_NOT_INITIALIZED;
    ZVMat4f pose{};
    ZVVector3f gyro{0, 0, 0};
    ZVVector3f accel{0, 0, 0};
    ZVVector3f mag{0, 0, 0};
    std::uint32_t buttons = 0;
    bool touching = false;
    ZVVector2f touch{0, 0};
    int battery = 0;
    bool charging = false;
};

struct ControllerStateObject {
    std::uint64_t controller = 0;
    int index = 0;
    ControllerSample sample;
    std::uint32_t buttonsDown = 0;
    std::uint32_t buttonsUp = 0;
    bool touchDown = false;
    bool touchUp = false;
    bool updated = false;
    // The controller's own turn at the last update (recentring aside) and when it was read.
    engine::Quaternion turn = engine::Quaternion::identity;
    std::uint64_t updatedAt = 0;
};

// Handle kinds (the top byte of a handle).
enum HandleKind : std::uint8_t {
    kTrackingKind = 1,
    kHeadTrackingKind,
    kTrackingPoseKind,
    kHmdKind,
    kGlassesControlKind,
    kKeyEventKind,
    kRenderingKind,
    kFrameKind,
    kDisplayKind,
    kControllerKind,
    kControllerStateKind,
};

struct DeviceState {
    std::optional<GlassesProfile> profile;
    bool attached = true;
    bool wearing = true;
    int brightness = 4;
    int temperatureLevel = ZV_TEMPERATURE_LEVEL_NORMAL;
    // By position: ZV_TEMPERATURE_POSITION_* - 1.
    std::array<int, 2> temperatures{35, 35};
    int handedness = ZV_RIGHT_HANDEDNESS;
    std::uint64_t modeSwitchNanos = 500'000'000;
    ZVResolution mainDisplay{1080, 2400};
    void* activity = nullptr;

    HeadMotion motion;
    engine::Pose livePose = engine::Pose::identity;

    // The controller's input from the script or the window (the phone controller mirrors the
    // simulated phone's screen instead while a phone runs).
    engine::Quaternion controllerRotation = engine::Quaternion::identity;
    engine::Quaternion controllerOrigin = engine::Quaternion::identity;
    std::uint32_t controllerButtons = 0;
    bool controllerTouching = false;
    // Controllers the module reports; every index below it reads the same input.
    int controllerCount = 1;
    ZVVector2f controllerTouch{0, 0};
    std::vector<HapticPulse> haptics;

    HandleTable<TrackingObject> trackings{kTrackingKind};
    HandleTable<HeadTrackingObject> headTrackings{kHeadTrackingKind};
    HandleTable<TrackingPoseObject> trackingPoses{kTrackingPoseKind};
    HandleTable<HmdObject> hmds{kHmdKind};
    HandleTable<GlassesControlObject> glassesControls{kGlassesControlKind};
    HandleTable<KeyEventObject> keyEvents{kKeyEventKind};
    HandleTable<RenderingObject> renderings{kRenderingKind};
    HandleTable<FrameObject> frames{kFrameKind};
    HandleTable<DisplayObject> displays{kDisplayKind};
    HandleTable<ControllerObject> controllers{kControllerKind};
    HandleTable<ControllerStateObject> controllerStates{kControllerStateKind};
};

}  // namespace zvsim::detail
