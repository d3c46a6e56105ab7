#ifndef DIRUDU_ZV_API_H
#define DIRUDU_ZV_API_H
/*
 * zv_api: the glasses' native library as plain C functions.
 *
 * Conventions shared by every function:
 * - Every native object (tracking, head tracking, tracking pose, HMD, glasses control, rendering,
 *   frame, display, controller, controller state, key event) is a uint64_t handle; 0 is none.
 *   A call on an unknown, destroyed or wrong-kind handle returns ZV_INVALID_ARGUMENT.
 * - Every function returns a ZVResult. Values go out through pointers; on a failure an out value
 *   is left as the caller preset it. Records are passed by address, in and out.
 * - Records are packed 32-bit fields in the order given; the native coordinate frame is the
 *   engine's (left-handed, y up, z forward, metres) with the sign of z reversed. Matrices are
 *   column-major: column3 of a pose holds its translation.
 * - Times are uint64_t nanoseconds on the glasses' clock.
 * - Functions are reentrant and may be called from any thread on the same handles; the library
 *   locks inside. Callbacks run on the library's own thread, never on the caller's.
 * - Module lifecycle: create (out handle), start, pause, resume, stop, destroy.
 *
 * Here the library is the simulator of platform/zvapi (see Simulator.h for its control API).
 */
#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes (no code has the value 13). */
typedef int32_t ZVResult;
#define ZV_SUCCESS 0
#define ZV_FAILURE 1
#define ZV_INVALID_ARGUMENT 2
#define ZV_NOT_ENOUGH_MEMORY 3
#define ZV_UNSUPPORTED 4
#define ZV_GLASSES_DISCONNECT 5
#define ZV_SDK_VERSION_MISMATCH 6
#define ZV_SDCARD_PERMISSION_DENY 7
#define ZV_RGB_CAMERA_DEVICE_NOT_FIND 8
#define ZV_DP_DEVICE_NOT_FIND 9
#define ZV_TRACKING_NOT_RUNNING 10
#define ZV_GET_DISPLAY_FAILURE 11
#define ZV_GET_DISPLAY_MODE_MISMATCH 12
#define ZV_UNSUPPORTED_HANDTRACKING_CALCULATION 14

/* Packed records. */
typedef struct ZVVersion { int32_t major, minor, revision; } ZVVersion;
typedef struct ZVVector2f { float X, Y; } ZVVector2f;
typedef struct ZVVector3f { float X, Y, Z; } ZVVector3f;
typedef struct ZVVector4f { float X, Y, Z, W; } ZVVector4f;
typedef struct ZVMat3f { ZVVector3f column0, column1, column2; } ZVMat3f;
typedef struct ZVMat4f { ZVVector4f column0, column1, column2, column3; } ZVMat4f;
/* Tangents of the frustum's four half-angles. */
typedef struct ZVFov4f { float left_tan, right_tan, top_tan, bottom_tan; } ZVFov4f;
typedef struct ZVResolution { int32_t width, height; } ZVResolution;
/* cameraModel: ZV_CAMERA_MODEL_*; the seven parameters are passed through uninterpreted. */
typedef struct ZVDistortionParams {
    int32_t cameraModel;
    float distortParams1, distortParams2, distortParams3, distortParams4, distortParams5, distortParams6,
        distortParams7;
} ZVDistortionParams;

#ifdef __cplusplus
#define ZV_STATIC_ASSERT(condition, message) static_assert(condition, message)
#else
#define ZV_STATIC_ASSERT(condition, message) _Static_assert(condition, message)
#endif
ZV_STATIC_ASSERT(sizeof(ZVVersion) == 12, "ZVVersion is 12 bytes");
ZV_STATIC_ASSERT(sizeof(ZVVector2f) == 8, "ZVVector2f is 8 bytes");
ZV_STATIC_ASSERT(sizeof(ZVVector3f) == 12, "ZVVector3f is 12 bytes");
ZV_STATIC_ASSERT(sizeof(ZVVector4f) == 16, "ZVVector4f is 16 bytes");
ZV_STATIC_ASSERT(sizeof(ZVMat3f) == 36, "ZVMat3f is 36 bytes");
ZV_STATIC_ASSERT(sizeof(ZVMat4f) == 64, "ZVMat4f is 64 bytes");
ZV_STATIC_ASSERT(sizeof(ZVFov4f) == 16, "ZVFov4f is 16 bytes");
ZV_STATIC_ASSERT(sizeof(ZVResolution) == 8, "ZVResolution is 8 bytes");
ZV_STATIC_ASSERT(sizeof(ZVDistortionParams) == 32, "ZVDistortionParams is 32 bytes");
#undef ZV_STATIC_ASSERT

/* Enumerations (32-bit values). Where C++ code names its own enumerators the same, the constants
   are enumeration constants rather than macros, so that the names do not collide. */
enum { ZV_CAMERA_MODEL_RADIAL = 1, ZV_CAMERA_MODEL_FISHEYE = 2 };

/* Tracking modes. */
#define ZV_TRACKING_MODE_6DOF 0
#define ZV_TRACKING_MODE_3DOF 1
#define ZV_TRACKING_MODE_0DOF 2
#define ZV_TRACKING_MODE_0DOF_STAB 3

/* Lost-tracking reasons of a tracking pose. */
#define ZV_LOST_TRACKING_REASON_NONE 0
#define ZV_LOST_TRACKING_REASON_INITIALIZING 1
#define ZV_LOST_TRACKING_REASON_EXCESSIVE_MOTION 2
#define ZV_LOST_TRACKING_REASON_INSUFFICIENT_FEATURES 3
#define ZV_LOST_TRACKING_REASON_RELOCALIZING 4
#define ZV_LOST_TRACKING_REASON_ENTER_VRMODE 5

/* Devices of the glasses (the eye or device index of the HMD queries). */
#define ZV_DEVICE_LEFT_DISPLAY 0
#define ZV_DEVICE_RIGHT_DISPLAY 1
#define ZV_DEVICE_RGB_CAMERA 2
#define ZV_DEVICE_LEFT_GRAYSCALE_CAMERA 3
#define ZV_DEVICE_RIGHT_GRAYSCALE_CAMERA 4
#define ZV_DEVICE_MAGNETIC 5

/* Glasses models. */
#define ZV_DEVICE_TYPE_KESTREL 1
#define ZV_DEVICE_TYPE_PLOVER 2

/* Features asked with ZVHMDIsFeatureSupported. */
enum {
    ZV_FEATURE_TRACKING_6DOF = 1,
    ZV_FEATURE_TRACKING_3DOF = 2,
    ZV_FEATURE_TRACKING_FINDING_HORIZONTAL_PLANE = 3,
    ZV_FEATURE_TRACKING_FINDING_VERTICAL_PLANE = 4,
    ZV_FEATURE_TRACKING_FINDING_MARKER = 5,
    ZV_FEATURE_CONTROLLER_3DOF = 6,
    ZV_FEATURE_CONTROLLER_6DOF = 7,
    ZV_FEATURE_WEARING_STATUS_OF_GLASSES = 8,
    ZV_FEATURE_HANDTRACKING = 9,
    ZV_FEATURE_RGB_CAMERA = 10
};

#define ZV_TEMPERATURE_LEVEL_NORMAL 0
#define ZV_TEMPERATURE_LEVEL_WARM 1
#define ZV_TEMPERATURE_LEVEL_HOT 2

/* Where the glasses measure their temperature. */
#define ZV_TEMPERATURE_POSITION_GLASSES_FOREHEAD 1
#define ZV_TEMPERATURE_POSITION_GLASSES_TEMPLE 2

/* Reasons of the quit-app notice. */
#define ZV_GLASSES_DEVICE_DISCONNECT 1
#define ZV_NOTIFY_TO_QUIT_APP 2
#define ZV_NOTIFY_GOTO_SLEEP 3

#define ZV_BRIGHTNESS_MIN 0
#define ZV_BRIGHTNESS_MAX 7
/* The brightness key callback's key_event. */
enum { ZV_BRIGHTNESS_KEY_DOWN = 0, ZV_BRIGHTNESS_KEY_UP = 1 };

/* Key events: type, function, and an int parameter. */
#define ZV_KEY_TYPE_NONE 0
#define ZV_KEY_TYPE_MULTI_KEY 1
#define ZV_KEY_TYPE_INCREASE_KEY 2
#define ZV_KEY_TYPE_DECREASE_KEY 3
#define ZV_KEY_FUNCTION_NONE 0
#define ZV_KEY_FUNCTION_CLICK 1
#define ZV_KEY_FUNCTION_DOUBLE_CLICK 2
#define ZV_KEY_FUNCTION_LONG_PRESS 3
#define ZV_KEY_FUNCTION_OPEN_DISPLAY 4
#define ZV_KEY_FUNCTION_CLOSE_DISPLAY 5
#define ZV_KEY_FUNCTION_INCREASE_BRIGHTNESS 6
#define ZV_KEY_FUNCTION_DECREASE_BRIGHTNESS 7

#define ZV_COLOR_SPACE_LINEAR 0
#define ZV_COLOR_SPACE_GAMMA 1
#define ZV_TEXTURE_2D 0
#define ZV_TEXTURE_2D_ARRAY 1
#define ZV_RENDERING_FLAGS_NONE 0
#define ZV_RENDERING_FLAGS_MULTI_THREAD 1
#define ZV_FRAME_CHANGED_NONE 0
#define ZV_FRAME_CHANGED_FOCUS_PLANE 1

/* Controllers: types, connection states, button bits, feature bits, handedness. */
#define ZV_CONTROLLER_TYPE_UNKNOWN (-1)
#define ZV_CONTROLLER_TYPE_ZELVOKESTREL 0
#define ZV_CONTROLLER_TYPE_PHONE 1
#define ZV_CONTROLLER_CONNECTION_STATE_ERROR (-1)
#define ZV_CONTROLLER_CONNECTION_STATE_NOT_INITIALIZED 0
#define ZV_CONTROLLER_CONNECTION_STATE_DISCONNECTED 1
#define ZV_CONTROLLER_CONNECTION_STATE_CONNECTING 2
#define ZV_CONTROLLER_CONNECTION_STATE_CONNECTED 3
#define ZV_CONTROLLER_BUTTON_TRIGGER 1u
#define ZV_CONTROLLER_BUTTON_APP 2u
#define ZV_CONTROLLER_BUTTON_HOME 4u
#define ZV_CONTROLLER_BUTTON_GRIP 8u
#define ZV_CONTROLLER_BUTTON_TOUCHPAD_BUTTON 16u
#define ZV_CONTROLLER_FEATURE_POSITION 1u
#define ZV_CONTROLLER_FEATURE_ROTATION 2u
#define ZV_CONTROLLER_FEATURE_GYRO 4u
#define ZV_CONTROLLER_FEATURE_ACCEL 8u
#define ZV_CONTROLLER_FEATURE_MAG 16u
#define ZV_CONTROLLER_FEATURE_BATTERY 32u
#define ZV_CONTROLLER_FEATURE_CHARGING 64u
#define ZV_CONTROLLER_FEATURE_RECENTER 128u
#define ZV_CONTROLLER_FEATURE_HAPTIC_VIBRATE 256u
#define ZV_LEFT_HANDEDNESS 1
#define ZV_RIGHT_HANDEDNESS 2

/* Callbacks: a plain function and, where it takes one, the user value given at registration. */
typedef void (*ZVGlassesControlWearCallback)(uint64_t glasses_control_handle, int32_t wearing_status,
                                             uint64_t user_data);
typedef void (*ZVGlassesControlPlugOffCallback)(uint64_t glasses_control_handle, uint64_t user_data);
typedef void (*ZVGlassesControlNotifyQuitAppCallback)(uint64_t glasses_control_handle, void* user_data,
                                                      int32_t reason);
typedef void (*ZVGlassesControlBrightnessKeyCallback)(uint64_t glasses_control_handle, int32_t key_event,
                                                      uint64_t user_data);
typedef void (*ZVGlassesControlBrightnessValueCallback)(uint64_t glasses_control_handle, int32_t value,
                                                        uint64_t user_data);
/* key_event_handle is valid during the call only; read it with ZVGlassesControlKeyEventGet*. */
typedef void (*ZVGlassesControlKeyEventCallback)(uint64_t glasses_control_handle, uint64_t key_event_handle,
                                                 uint64_t user_data);
/* The phone's main display changed size (pixels). */
typedef void (*ZVDisplayResolutionCallback)(int32_t width, int32_t height);

/* ---- Version and activity ---- */
ZVResult ZVGetVersion(ZVVersion* version);
/* The hosting Android activity, handed over once before any module is created. */
ZVResult ZVSDKInitSetAndroidActivity(void* activity);

/* ---- Tracking ---- */
ZVResult ZVTrackingCreate(uint64_t* tracking_handle);
/* Mode before start; a mode the glasses lack is ZV_UNSUPPORTED. */
ZVResult ZVTrackingInitSetTrackingMode(uint64_t tracking_handle, int32_t mode);
ZVResult ZVTrackingStart(uint64_t tracking_handle);
/* Switch at run time: poses report ZV_LOST_TRACKING_REASON_INITIALIZING while it settles. */
ZVResult ZVTrackingSetTrackingMode(uint64_t tracking_handle, int32_t mode);
ZVResult ZVTrackingPause(uint64_t tracking_handle);
ZVResult ZVTrackingResume(uint64_t tracking_handle);
/* The current heading and position become the origin. */
ZVResult ZVTrackingRecenter(uint64_t tracking_handle);
ZVResult ZVTrackingDestroy(uint64_t tracking_handle);
ZVResult ZVTrackingGetHMDTimeNanos(uint64_t tracking_handle, uint64_t* time_nanos);

/* ---- Head tracking and tracking poses ---- */
ZVResult ZVHeadTrackingCreate(uint64_t tracking_handle, uint64_t* head_tracking_handle);
ZVResult ZVHeadTrackingDestroy(uint64_t tracking_handle, uint64_t head_tracking_handle);
/* The head pose at time_nanos; ZV_TRACKING_NOT_RUNNING while tracking is not started or paused.
   Release the pose with ZVTrackingPoseDestroy. */
ZVResult ZVHeadTrackingAcquireTrackingPose(uint64_t tracking_handle, uint64_t head_tracking_handle,
                                           uint64_t time_nanos, uint64_t* tracking_pose_handle);
/* How far ahead to predict a pose (one display period). */
ZVResult ZVHeadTrackingGetRecommendPredictTime(uint64_t tracking_handle, uint64_t head_tracking_handle,
                                               uint64_t* predict_time_nanos);
ZVResult ZVTrackingPoseGetPose(uint64_t tracking_handle, uint64_t tracking_pose_handle, ZVMat4f* pose);
ZVResult ZVTrackingPoseGetTrackingReason(uint64_t tracking_handle, uint64_t tracking_pose_handle, int32_t* reason);
ZVResult ZVTrackingPoseDestroy(uint64_t tracking_handle, uint64_t tracking_pose_handle);

/* ---- HMD: the glasses' fixed geometry ---- */
ZVResult ZVHMDCreate(uint64_t* hmd_handle);
ZVResult ZVHMDPause(uint64_t hmd_handle);
ZVResult ZVHMDResume(uint64_t hmd_handle);
ZVResult ZVHMDDestroy(uint64_t hmd_handle);
ZVResult ZVHMDGetDeviceType(uint64_t hmd_handle, int32_t* device_type);
ZVResult ZVHMDIsFeatureSupported(uint64_t hmd_handle, int32_t feature, bool* supported);
/* eye: a device index (ZV_DEVICE_*); ZV_UNSUPPORTED for a device the model lacks. */
ZVResult ZVHMDGetEyeResolution(uint64_t hmd_handle, int32_t eye, ZVResolution* resolution);
/* eye: left display, right display or RGB camera (0..2); the four tangents as magnitudes. */
ZVResult ZVHMDGetEyeFov(uint64_t hmd_handle, int32_t eye, ZVFov4f* fov);
/* The tangents as signed edge positions in the head's frame (left < right, bottom < top). */
ZVResult ZVHMDGetEyeFovInCoord(uint64_t hmd_handle, int32_t device, ZVFov4f* fov);
/* Cameras only (RGB and gray); intrinsics column-major: column2 holds the principal point. */
ZVResult ZVHMDGetCameraIntrinsicMatrix(uint64_t hmd_handle, int32_t eye, ZVMat3f* intrinsic);
ZVResult ZVHMDGetCameraDistortionParams(uint64_t hmd_handle, int32_t eye, ZVDistortionParams* params);
/* The device's pose relative to the head, in the native frame. */
ZVResult ZVHMDGetEyePoseFromHead(uint64_t hmd_handle, int32_t device, ZVMat4f* pose);

/* ---- Glasses control: state, brightness, keys, notices ---- */
ZVResult ZVGlassesControlCreate(uint64_t* glasses_control_handle);
ZVResult ZVGlassesControlStart(uint64_t glasses_control_handle);
ZVResult ZVGlassesControlPause(uint64_t glasses_control_handle);
ZVResult ZVGlassesControlResume(uint64_t glasses_control_handle);
ZVResult ZVGlassesControlStop(uint64_t glasses_control_handle);
ZVResult ZVGlassesControlDestroy(uint64_t glasses_control_handle);
ZVResult ZVGlassesControlGetTemperatureLevel(uint64_t glasses_control_handle, int32_t* level);
/* A null callback unregisters. */
ZVResult ZVGlassesControlSetGlassesWearingCallback(uint64_t glasses_control_handle,
                                                   ZVGlassesControlWearCallback callback, uint64_t user_data);
ZVResult ZVGlassesControlSetGlassesDisconnectedCallback(uint64_t glasses_control_handle,
                                                        ZVGlassesControlPlugOffCallback callback, uint64_t user_data);
ZVResult ZVGlassesControlSetNotifyQuitAppCallback(uint64_t glasses_control_handle,
                                                  ZVGlassesControlNotifyQuitAppCallback callback, void* user_data);
ZVResult ZVGlassesControlSetBrightnessKeyCallback(uint64_t glasses_control_handle,
                                                  ZVGlassesControlBrightnessKeyCallback callback, uint64_t user_data);
ZVResult ZVGlassesControlSetBrightnessValueCallback(uint64_t glasses_control_handle,
                                                    ZVGlassesControlBrightnessValueCallback callback,
                                                    uint64_t user_data);
ZVResult ZVGlassesControlSetKeyEventCallback(uint64_t glasses_control_handle, ZVGlassesControlKeyEventCallback callback,
                                             uint64_t user_data);
ZVResult ZVGlassesControlGetBrightness(uint64_t glasses_control_handle, int32_t* brightness);
/* ZV_BRIGHTNESS_MIN .. ZV_BRIGHTNESS_MAX, else ZV_INVALID_ARGUMENT. */
ZVResult ZVGlassesControlSetBrightness(uint64_t glasses_control_handle, int32_t brightness);
ZVResult ZVGlassesControlKeyEventGetType(uint64_t glasses_control_handle, uint64_t key_event_handle, int32_t* type);
ZVResult ZVGlassesControlKeyEventGetFunction(uint64_t glasses_control_handle, uint64_t key_event_handle,
                                             int32_t* function);
ZVResult ZVGlassesControlKeyEventGetParam(uint64_t glasses_control_handle, uint64_t key_event_handle, int32_t* param);

/* ---- Glasses control: the enterprise extras ---- */
/* Degrees Celsius at a ZV_TEMPERATURE_POSITION_*. */
ZVResult ZVGlassesControlGetTemperatureData(uint64_t glasses_control_handle, int32_t position, int32_t* temperature);
/* Write an ASCII text into buffer, the rest of the buffer zeroed (all zeros when the glasses have
   none); ZV_INVALID_ARGUMENT when the text and its terminating zero do not fit. */
ZVResult ZVGlassesControlGetGlassesID(uint64_t glasses_control_handle, char* buffer, int32_t buffer_length);
ZVResult ZVGlassesControlGetGlassesSN(uint64_t glasses_control_handle, char* buffer, int32_t buffer_length);

/* ---- Rendering ---- */
ZVResult ZVRenderingCreate(uint64_t* rendering_handle);
ZVResult ZVRenderingInitSetTextureColorSpace(uint64_t rendering_handle, int32_t color_space);
ZVResult ZVRenderingInitSetAndroidSurface(uint64_t rendering_handle, void* surface);
ZVResult ZVRenderingInitSetFlags(uint64_t rendering_handle, int32_t flags);
ZVResult ZVRenderingStart(uint64_t rendering_handle);
ZVResult ZVRenderingPause(uint64_t rendering_handle);
ZVResult ZVRenderingResume(uint64_t rendering_handle);
ZVResult ZVRenderingDestroy(uint64_t rendering_handle);
/* Textures are the engine's native texture pointers. Call on the engine's render thread. */
ZVResult ZVRenderingDoRender(uint64_t rendering_handle, void* left_texture, void* right_texture,
                             const ZVMat4f* head_pose);
/* Shows a prepared frame; ZV_FAILURE while rendering is not running. Call on the render thread. */
ZVResult ZVRenderingDoRenderEx(uint64_t rendering_handle, uint64_t frame_handle);
/* Now plus one display period. */
ZVResult ZVRenderingGetFramePresentTime(uint64_t rendering_handle, uint64_t* present_time_nanos);
/* The present time of the frame extra_frame_count frames after the next one (count >= 0). */
ZVResult ZVRenderingGetFramePresentTimeByCount(uint64_t rendering_handle, int32_t extra_frame_count,
                                               uint64_t* present_time_nanos);

/* ---- Frames (of a rendering module) ---- */
ZVResult ZVFrameCreate(uint64_t rendering_handle, uint64_t* frame_handle);
ZVResult ZVFrameDestroy(uint64_t rendering_handle, uint64_t frame_handle);
/* textures: count (1 or 2) native texture pointers, left first. */
ZVResult ZVFrameSetColorTextures(uint64_t rendering_handle, uint64_t frame_handle, void* const* textures,
                                 int32_t count);
ZVResult ZVFrameSetRenderingPose(uint64_t rendering_handle, uint64_t frame_handle, const ZVMat4f* pose);
ZVResult ZVFrameSetFocusPlanePoint(uint64_t rendering_handle, uint64_t frame_handle, const ZVVector3f* point);
ZVResult ZVFrameSetFocusPlaneNormal(uint64_t rendering_handle, uint64_t frame_handle, const ZVVector3f* normal);
ZVResult ZVFrameSetFocusPlane(uint64_t rendering_handle, uint64_t frame_handle, const ZVVector3f* point,
                              const ZVVector3f* normal);
ZVResult ZVFrameSetPresentTime(uint64_t rendering_handle, uint64_t frame_handle, uint64_t present_time_nanos);
ZVResult ZVFrameSetFlag(uint64_t rendering_handle, uint64_t frame_handle, int32_t flag);
/* ZV_TEXTURE_2D; ZV_TEXTURE_2D_ARRAY is ZV_UNSUPPORTED. */
ZVResult ZVFrameSetColorTextureType(uint64_t rendering_handle, uint64_t frame_handle, int32_t texture_type);

/* ---- Display: the glasses' display beside the phone's own ---- */
ZVResult ZVDisplayCreate(uint64_t* display_handle);
ZVResult ZVDisplayInitSetTextureColorSpace(uint64_t display_handle, int32_t color_space);
ZVResult ZVDisplayStart(uint64_t display_handle);
/* Called on the library's thread when the phone's main display changes size; null unregisters. */
ZVResult ZVDisplaySetMainDisplayResolutionCallback(uint64_t display_handle, ZVDisplayResolutionCallback callback);
ZVResult ZVDisplayStop(uint64_t display_handle);
ZVResult ZVDisplaySetMainDisplayTexture(uint64_t display_handle, void* texture);
ZVResult ZVDisplayPause(uint64_t display_handle);
ZVResult ZVDisplayResume(uint64_t display_handle);
ZVResult ZVDisplayDestroy(uint64_t display_handle);

/* ---- Controller ---- */
ZVResult ZVControllerCreate(uint64_t* controller_handle);
ZVResult ZVControllerStart(uint64_t controller_handle);
ZVResult ZVControllerPause(uint64_t controller_handle);
ZVResult ZVControllerResume(uint64_t controller_handle);
ZVResult ZVControllerStop(uint64_t controller_handle);
ZVResult ZVControllerDestroy(uint64_t controller_handle);
ZVResult ZVControllerGetCount(uint64_t controller_handle, int32_t* count);
ZVResult ZVControllerGetAvailableFeatures(uint64_t controller_handle, int32_t index, uint32_t* feature_mask);
ZVResult ZVControllerGetType(uint64_t controller_handle, int32_t index, int32_t* controller_type);
ZVResult ZVControllerRecenter(uint64_t controller_handle, int32_t index);
/* duration in nanoseconds; ZV_UNSUPPORTED for a controller without haptics. */
ZVResult ZVControllerHapticVibrate(uint64_t controller_handle, int32_t index, int64_t duration_nanos, float frequency,
                                   float amplitude);
ZVResult ZVControllerSetHeadPose(uint64_t controller_handle, const ZVMat4f* head_pose);
/* Writes an ASCII text into buffer, the rest of the buffer zeroed. */
ZVResult ZVControllerGetVersion(uint64_t controller_handle, int32_t index, char* buffer, int32_t buffer_length);
ZVResult ZVControllerGetHandednessType(uint64_t controller_handle, int32_t* handedness);

/* ---- Controller states: one snapshot per controller index, refreshed by ZVControllerStateUpdate ---- */
ZVResult ZVControllerStateCreate(uint64_t controller_handle, int32_t index, uint64_t* state_handle);
/* Takes the controller's current data; button up/down masks compare with the previous update. */
ZVResult ZVControllerStateUpdate(uint64_t state_handle);
ZVResult ZVControllerStateDestroy(uint64_t state_handle);
ZVResult ZVControllerStateGetConnectionState(uint64_t state_handle, int32_t* connection_state);
ZVResult ZVControllerStateGetBatteryLevel(uint64_t state_handle, int32_t* battery_level);
/* 1 while charging. */
ZVResult ZVControllerStateGetCharging(uint64_t state_handle, int32_t* charging);
ZVResult ZVControllerStateGetPose(uint64_t state_handle, ZVMat4f* pose);
ZVResult ZVControllerStateGetGyro(uint64_t state_handle, ZVVector3f* gyro);
ZVResult ZVControllerStateGetAccel(uint64_t state_handle, ZVVector3f* accel);
ZVResult ZVControllerStateGetMag(uint64_t state_handle, ZVVector3f* mag);
ZVResult ZVControllerStateGetButtonState(uint64_t state_handle, uint32_t* button_mask);
ZVResult ZVControllerStateGetButtonUp(uint64_t state_handle, uint32_t* button_mask);
ZVResult ZVControllerStateGetButtonDown(uint64_t state_handle, uint32_t* button_mask);
/* 1 while the touch pad is touched. */
ZVResult ZVControllerStateTouchState(uint64_t state_handle, uint32_t* touching);
ZVResult ZVControllerStateGetTouchUp(uint64_t state_handle, uint32_t* touch_up);
ZVResult ZVControllerStateGetTouchDown(uint64_t state_handle, uint32_t* touch_down);
/* Each axis in -1 .. 1, (0, 0) when untouched. */
ZVResult ZVControllerStateGetTouchPose(uint64_t state_handle, ZVVector2f* touch);

/* ---- Glasses control and HMD: the enterprise extras beyond temperatures, identifier and serial ---- */
/* The glasses' display modes. */
enum { ZV_GLASSES_MODE_2D_1080 = 1, ZV_GLASSES_MODE_3D_540 = 2, ZV_GLASSES_MODE_3D_1080 = 3 };
/* Sensors asked with ZVHMDIsSensorEnabled. */
enum { ZV_SENSOR_TYPE_RGB_CAMERA = 1 };
/* A new light intensity, on the library's thread, while the reports are switched on (state 1). */
typedef void (*ZVGlassesControlLightIntensityCallback)(uint64_t glasses_control_handle, int32_t value,
                                                       void* user_data);
/* The glasses' version text into buffer, zero-filled after it (as the identifier). */
ZVResult ZVGlassesControlGetVersion(uint64_t glasses_control_handle, char* buffer, int32_t buffer_length);
ZVResult ZVGlassesControlGet2D3DMode(uint64_t glasses_control_handle, int32_t* mode);
/* ZV_INVALID_ARGUMENT for a mode that is not a ZV_GLASSES_MODE_*. */
ZVResult ZVGlassesControlSet2D3DMode(uint64_t glasses_control_handle, int32_t mode);
/* The status text of the glasses' 7211 IC (flag 1: the full report) as UTF-8 and its terminating
   zero; the rest of the buffer is left as it was. A text longer than the buffer is cut to fit. */
ZVResult ZVGlassesControlGet7211ICStatus(uint64_t glasses_control_handle, int32_t flag, char* buffer,
                                         int32_t buffer_length);
/* State 1: the glasses write out their log. */
ZVResult ZVGlassesControlSetLogTrigger(uint64_t glasses_control_handle, int32_t state);
/* Null unregisters. */
ZVResult ZVGlassesControlSetLightIntensityCallback(uint64_t glasses_control_handle,
                                                   ZVGlassesControlLightIntensityCallback callback, void* user_data);
/* 1 switches the light-intensity reports on, 0 off; other states are ZV_INVALID_ARGUMENT. */
ZVResult ZVGlassesControlSetLightIntensityState(uint64_t glasses_control_handle, int32_t state);
ZVResult ZVGlassesControlGetLightIntensityState(uint64_t glasses_control_handle, int32_t* state);
/* The display's duty value, 0 .. 100. */
ZVResult ZVGlassesControlGetDuty(uint64_t glasses_control_handle, int32_t* duty);
ZVResult ZVGlassesControlSetDuty(uint64_t glasses_control_handle, int32_t duty);
ZVResult ZVHMDIsSensorEnabled(uint64_t hmd_handle, int32_t sensor, bool* enabled);
/* Millimetres. */
ZVResult ZVHMDSetEyeIPD(uint64_t hmd_handle, int32_t eye_ipd);
/* ---- Swapchain: compositor layers, buffer specs, frames, buffer viewports and their lists ----
 * Every call but the two eye queries takes the rendering handle first. A layer keeps the spec it
 * was created with; its buffers are the application's textures (native texture pointers) or, for
 * an external-surface layer, a surface the phone side draws into. A frame acquired from a
 * swapchain is a frame of the rendering module (the ZVFrameSet* calls apply); ZVFrameSubmit shows
 * it with its viewport list and ends it. */
enum { ZV_COLOR_FORMAT_RGB = 0, ZV_COLOR_FORMAT_RGBA_8888 = 1, ZV_COLOR_FORMAT_RGB_565 = 2, ZV_COLOR_FORMAT_A8 = 3 };
enum {
    ZV_DEPTH_STENCIL_FORMAT_DEPTH_16 = 0,
    ZV_DEPTH_STENCIL_FORMAT_DEPTH_24 = 1,
    ZV_DEPTH_STENCIL_FORMAT_DEPTH_24_STENCIL_8 = 2,
    ZV_DEPTH_STENCIL_FORMAT_DEPTH_32_F = 3,
    ZV_DEPTH_STENCIL_FORMAT_DEPTH_32_F_STENCIL_8 = 4,
    ZV_DEPTH_STENCIL_FORMAT_STENCIL_8 = 5,
    ZV_DEPTH_STENCIL_FORMAT_NONE = 255
};
enum {
    ZV_REPROJECTION_TYPE_FULL = 0,
    ZV_REPROJECTION_TYPE_CONTROLLER = 1,
    ZV_REPROJECTION_TYPE_NONE = 2,
    ZV_REPROJECTION_TYPE_COUNT = 3
};
/* Bits. */
enum {
    ZV_SWAPCHAIN_NONE = 0,
    ZV_SWAPCHAIN_MULTI_THREAD_RENDERING = 1,
    ZV_SWAPCHAIN_LAYER_DYNAMIC_TEXTURE = 2,
    ZV_SWAPCHAIN_EXTERNAL_SURFACE = 4
};
enum {
    ZV_EXTERNAL_SURFACE_FLAG_PROTECTED = 1,
    ZV_EXTERNAL_SURFACE_FLAG_SYNCHRONOUS = 2,
    ZV_EXTERNAL_SURFACE_FLAG_USE_TIMESTAMPS = 4
};
/* Target eyes of a buffer viewport. */
enum { ZV_DISPLAY_LEFT = 0, ZV_DISPLAY_RIGHT = 1 };

/* A texture rectangle in 0..1. */
typedef struct ZVRectf { float bottom, left, top, right; } ZVRectf;

ZVResult ZVBufferSpecCreate(uint64_t rendering_handle, uint64_t* spec_handle);
ZVResult ZVBufferSpecDestroy(uint64_t rendering_handle, uint64_t spec_handle);
ZVResult ZVBufferSpecGetSize(uint64_t rendering_handle, uint64_t spec_handle, ZVResolution* size);
/* Width and height from 1. */
ZVResult ZVBufferSpecSetSize(uint64_t rendering_handle, uint64_t spec_handle, ZVResolution size);
ZVResult ZVBufferSpecGetSamples(uint64_t rendering_handle, uint64_t spec_handle, int32_t* samples);
ZVResult ZVBufferSpecSetSamples(uint64_t rendering_handle, uint64_t spec_handle, int32_t samples);
ZVResult ZVBufferSpecSetColorFormat(uint64_t rendering_handle, uint64_t spec_handle, int32_t color_format);
ZVResult ZVBufferSpecSetDepthStencilFormat(uint64_t rendering_handle, uint64_t spec_handle, int32_t depth_format);
ZVResult ZVBufferSpecSetMultiviewLayers(uint64_t rendering_handle, uint64_t spec_handle, int32_t layer_count);
ZVResult ZVBufferSpecSetExternalSurface(uint64_t rendering_handle, uint64_t spec_handle, int32_t use_external_surface);
ZVResult ZVBufferSpecSetExternalSurfaceFlag(uint64_t rendering_handle, uint64_t spec_handle, int32_t flags);

ZVResult ZVSwapchainCreate(uint64_t rendering_handle, uint64_t* swapchain_handle);
/* Its layers go with it. */
ZVResult ZVSwapchainDestroy(uint64_t rendering_handle, uint64_t swapchain_handle);
/* buffer_count from 1; the layer keeps a copy of the spec. */
ZVResult ZVSwapchainCreateLayer(uint64_t rendering_handle, uint64_t swapchain_handle, uint64_t spec_handle,
                                int32_t buffer_count, int32_t* layer_id);
ZVResult ZVSwapchainDestroyLayer(uint64_t rendering_handle, uint64_t swapchain_handle, int32_t layer_id);
/* flags: ZV_SWAPCHAIN_* bits. */
ZVResult ZVSwapchainGetRecommandBufferCount(uint64_t rendering_handle, uint64_t swapchain_handle, int32_t flags,
                                            int32_t* count);
ZVResult ZVSwapchainGetLayerCount(uint64_t rendering_handle, uint64_t swapchain_handle, int32_t* count);
/* The first count ids in creation order. */
ZVResult ZVSwapchainGetLayerIds(uint64_t rendering_handle, uint64_t swapchain_handle, int32_t count, int32_t* ids);
/* The layer's buffers, in rotation order: count native texture pointers, none null. */
ZVResult ZVSwapchainSetColorBuffers(uint64_t rendering_handle, uint64_t swapchain_handle, int32_t layer_id,
                                    void* const* buffers, int32_t count);
/* ZV_UNSUPPORTED for a layer without an external surface. */
ZVResult ZVSwapchainGetExternalSurface(uint64_t rendering_handle, uint64_t swapchain_handle, int32_t layer_id,
                                       void** surface);
ZVResult ZVSwapchainUpdateExternalSurface(uint64_t rendering_handle, uint64_t swapchain_handle, int32_t layer_id,
                                          const ZVMat4f* transform, int64_t present_time_nanos,
                                          int32_t transform_index);
ZVResult ZVSwapchainAcquireFrame(uint64_t rendering_handle, uint64_t swapchain_handle, uint64_t* frame_handle);
/* For each of the count layer ids the buffer it draws into in this frame: the next of its
   buffers in rotation (null for a layer without buffers). */
ZVResult ZVFrameAcquireColorBuffers(uint64_t rendering_handle, uint64_t frame_handle, const int32_t* layer_ids,
                                    int32_t count, void** buffers);
ZVResult ZVFrameSetBufferViewportList(uint64_t rendering_handle, uint64_t frame_handle, uint64_t list_handle);
/* Shows the frame's viewports in list order and ends the frame; ZV_FAILURE while rendering is not
   running. Call on the render thread. */
ZVResult ZVFrameSubmit(uint64_t rendering_handle, uint64_t frame_handle);

ZVResult ZVBufferViewportCreate(uint64_t rendering_handle, uint64_t* viewport_handle);
ZVResult ZVBufferViewportDestroy(uint64_t rendering_handle, uint64_t viewport_handle);
ZVResult ZVBufferViewportGetSourceUV(uint64_t rendering_handle, uint64_t viewport_handle, ZVRectf* uv);
ZVResult ZVBufferViewportSetSourceUV(uint64_t rendering_handle, uint64_t viewport_handle, const ZVRectf* uv);
/* The pose of a flat layer's unit quad in the eye camera's view space (looking down -z). */
ZVResult ZVBufferViewportGetTransform(uint64_t rendering_handle, uint64_t viewport_handle, ZVMat4f* transform);
ZVResult ZVBufferViewportSetTransform(uint64_t rendering_handle, uint64_t viewport_handle, const ZVMat4f* transform);
ZVResult ZVBufferViewportGetTargetEye(uint64_t rendering_handle, uint64_t viewport_handle, int32_t* eye);
ZVResult ZVBufferViewportSetTargetEye(uint64_t rendering_handle, uint64_t viewport_handle, int32_t eye);
ZVResult ZVBufferViewportGetSourceLayer(uint64_t rendering_handle, uint64_t viewport_handle, int32_t* layer_id);
ZVResult ZVBufferViewportSetSourceLayer(uint64_t rendering_handle, uint64_t viewport_handle, int32_t layer_id);
ZVResult ZVBufferViewportGetReprojection(uint64_t rendering_handle, uint64_t viewport_handle, int32_t* reprojection);
ZVResult ZVBufferViewportSetReprojection(uint64_t rendering_handle, uint64_t viewport_handle, int32_t reprojection);
ZVResult ZVBufferViewportGetMultiviewLayer(uint64_t rendering_handle, uint64_t viewport_handle, int32_t* layer_index);
ZVResult ZVBufferViewportSetMultiviewLayer(uint64_t rendering_handle, uint64_t viewport_handle, int32_t layer_index);
/* A viewport with a source field of view is a full eye image (a 3D layer). */
ZVResult ZVBufferViewportGetSourceFov(uint64_t rendering_handle, uint64_t viewport_handle, ZVFov4f* fov);
ZVResult ZVBufferViewportSetSourceFov(uint64_t rendering_handle, uint64_t viewport_handle, const ZVFov4f* fov);

ZVResult ZVBufferViewportListCreate(uint64_t rendering_handle, uint64_t* list_handle);
ZVResult ZVBufferViewportListDestroy(uint64_t rendering_handle, uint64_t list_handle);
ZVResult ZVBufferViewportListGetCount(uint64_t rendering_handle, uint64_t list_handle, int32_t* count);
ZVResult ZVBufferViewportListGetBufferviewport(uint64_t rendering_handle, uint64_t list_handle, int32_t index,
                                               uint64_t* viewport_handle);
/* index from 0 up to the count (which appends). A frame takes the list's viewports as they are
   when the list is set on it. */
ZVResult ZVBufferViewportListSetBufferviewport(uint64_t rendering_handle, uint64_t list_handle, int32_t index,
                                               uint64_t viewport_handle);

/* The eyes' poses from the head (the model's) as native matrices; the matrices passed in are
   replaced. */
ZVResult ZVHeadTrackingGetEyePose(uint64_t tracking_handle, uint64_t head_tracking_handle, ZVMat4f* left_eye,
                                  ZVMat4f* right_eye);
/* The eye's (0 left, 1 right) projection from the model's field of view, OpenGL clip convention,
   near 0.1 m, far 1000 m. */
ZVResult ZVInternalGetProjectionMatrix(int32_t eye, ZVMat4f* projection);
/* ---- Trackables: planes and images the tracking found, image databases, the configuration ----
   Every call takes the tracking handle first. A tracking finds the planes and images of the
   simulated world that a configuration created on it asks for: planes whose orientation the
   plane finding mode names, and the images of the loaded database set on it (the database index
   of an image is the low 16 bits of its identifier). A trackable's handle stays the same for the
   tracking's life; one the world no longer holds reads as stopped. */
enum { ZV_TRACKABLE_BASE = 0, ZV_TRACKABLE_PLANE = 1, ZV_TRACKABLE_IMAGE = 2 };
enum { ZV_TRACKING_STATE_TRACKING = 0, ZV_TRACKING_STATE_PAUSED = 1, ZV_TRACKING_STATE_STOPPED = 2 };
enum { ZV_PLANE_HORIZONTAL = 0, ZV_PLANE_VERTICAL = 1, ZV_PLANE_INVALID = 2 };
/* Plane finding modes: ZV_PLANE_FINDING_DISABLE 0, HORIZONTAL 1, VERTICAL 2, BOTH 3. */
enum { ZV_PLANE_FINDING_DISABLE = 0, ZV_PLANE_FINDING_HORIZONTAL = 1, ZV_PLANE_FINDING_VERTICAL = 2,
       ZV_PLANE_FINDING_BOTH = 3 };

ZVResult ZVTrackableListCreate(uint64_t tracking_handle, uint64_t* list_handle);
/* Fills the list with the trackables of a type found so far (ZV_TRACKABLE_BASE: of every type). */
ZVResult ZVTrackingUpdateTrackables(uint64_t tracking_handle, int32_t trackable_type, uint64_t list_handle);
ZVResult ZVTrackableListGetSize(uint64_t tracking_handle, uint64_t list_handle, int32_t* size);
ZVResult ZVTrackableListAcquireItem(uint64_t tracking_handle, uint64_t list_handle, int32_t index,
                                    uint64_t* trackable_handle);
ZVResult ZVTrackableListDestroy(uint64_t tracking_handle, uint64_t list_handle);
ZVResult ZVTrackableGetIdentifier(uint64_t tracking_handle, uint64_t trackable_handle, uint32_t* identifier);
ZVResult ZVTrackableGetType(uint64_t tracking_handle, uint64_t trackable_handle, int32_t* trackable_type);
ZVResult ZVTrackableGetTrackingState(uint64_t tracking_handle, uint64_t trackable_handle, int32_t* tracking_state);
ZVResult ZVTrackablePlaneGetType(uint64_t tracking_handle, uint64_t plane_handle, int32_t* plane_type);
ZVResult ZVTrackablePlaneGetCenterPose(uint64_t tracking_handle, uint64_t plane_handle, ZVMat4f* pose);
/* Metres along the plane's own x and z axes. */
ZVResult ZVTrackablePlaneGetExtentX(uint64_t tracking_handle, uint64_t plane_handle, float* extent);
ZVResult ZVTrackablePlaneGetExtentZ(uint64_t tracking_handle, uint64_t plane_handle, float* extent);
/* The number of floats of the boundary polygon: pairs (x, z) in the plane's own frame. */
ZVResult ZVTrackablePlaneGetPolygonSize(uint64_t tracking_handle, uint64_t plane_handle, int32_t* size);
/* Writes as many floats as ZVTrackablePlaneGetPolygonSize reports: the buffer must hold them. */
ZVResult ZVTrackablePlaneGetPolygon(uint64_t tracking_handle, uint64_t plane_handle, float* polygon);
ZVResult ZVTrackableImageDatabaseCreate(uint64_t tracking_handle, uint64_t* database_handle);
ZVResult ZVTrackableImageDatabaseDestroy(uint64_t tracking_handle, uint64_t database_handle);
/* Loads a database folder: its "images.json" lists the images, {"images": [{"name": ...,
   "width": mm, "height": mm}, ...]}; ZV_FAILURE for a missing or malformed folder. */
ZVResult ZVTrackableImageDatabaseLoadDirectory(uint64_t tracking_handle, uint64_t database_handle,
                                               const char* path);
ZVResult ZVTrackableImageGetCenterPose(uint64_t tracking_handle, uint64_t image_handle, ZVMat4f* pose);
/* Millimetres: the image's width and height. */
ZVResult ZVTrackableImageGetExtentX(uint64_t tracking_handle, uint64_t image_handle, float* extent);
ZVResult ZVTrackableImageGetExtentZ(uint64_t tracking_handle, uint64_t image_handle, float* extent);
ZVResult ZVConfigCreate(uint64_t tracking_handle, uint64_t* config_handle);
ZVResult ZVConfigDestroy(uint64_t tracking_handle, uint64_t config_handle);
ZVResult ZVConfigGetTrackablePlaneFindingMode(uint64_t tracking_handle, uint64_t config_handle, int32_t* mode);
ZVResult ZVConfigSetTrackablePlaneFindingMode(uint64_t tracking_handle, uint64_t config_handle, int32_t mode);
/* 0: no database. */
ZVResult ZVConfigGetTrackableImageDatabase(uint64_t tracking_handle, uint64_t config_handle,
                                           uint64_t* database_handle);
ZVResult ZVConfigSetTrackableImageDatabase(uint64_t tracking_handle, uint64_t config_handle,
                                           uint64_t database_handle);
/* ---- World map: anchors the tracking keeps, saved and loaded with the map ----
   Every call takes the tracking handle first. An anchor is a pose in the room with an id (from
   1, never reused within a map) that a map file keeps: after a load the tracking holds the file's
   anchors with their ids. Poses go in and out as native matrices in the tracking's frame. An
   anchor tracks (ZV_TRACKING_STATE_TRACKING) while its tracking runs and is not lost, is paused
   meanwhile, and reads as stopped once a mapping reset or a load took it from the map. Map files
   are the simulator's own format, written through a temporary file. */
ZVResult ZVWorldMapDatabaseCreate(uint64_t tracking_handle, uint64_t* database_handle);
ZVResult ZVWorldMapDatabaseDestroy(uint64_t tracking_handle, uint64_t database_handle);
/* ZV_FAILURE for a missing or malformed file; the anchors are then left as they were. */
ZVResult ZVWorldMapDatabaseLoadFile(uint64_t tracking_handle, uint64_t database_handle, const char* path);
/* ZV_FAILURE when the file cannot be written (its folder must exist). */
ZVResult ZVWorldMapDatabaseSaveFile(uint64_t tracking_handle, uint64_t database_handle, const char* path);
/* The tracking's map forgets every anchor. */
ZVResult ZVMappingReset(uint64_t tracking_handle);
ZVResult ZVTrackingAcquireNewAnchor(uint64_t tracking_handle, const ZVMat4f* pose, uint64_t* anchor_handle);
ZVResult ZVAnchorListCreate(uint64_t tracking_handle, uint64_t* list_handle);
/* Fills the list with the map's anchors, by id. */
ZVResult ZVTrackingUpdateAnchors(uint64_t tracking_handle, uint64_t list_handle);
ZVResult ZVAnchorListGetSize(uint64_t tracking_handle, uint64_t list_handle, int32_t* size);
ZVResult ZVAnchorListAcquireItem(uint64_t tracking_handle, uint64_t list_handle, int32_t index,
                                 uint64_t* anchor_handle);
ZVResult ZVAnchorListDestroy(uint64_t tracking_handle, uint64_t list_handle);
ZVResult ZVAnchorGetTrackingState(uint64_t tracking_handle, uint64_t anchor_handle, int32_t* tracking_state);
ZVResult ZVAnchorGetID(uint64_t tracking_handle, uint64_t anchor_handle, int32_t* anchor_id);
ZVResult ZVAnchorGetPose(uint64_t tracking_handle, uint64_t anchor_handle, ZVMat4f* pose);
/* Takes the anchor from the map; its handle is invalid from then on. */
ZVResult ZVAnchorDestroy(uint64_t tracking_handle, uint64_t anchor_handle);
/* ---- IMU calibration (on a tracking's handle) ---- */
enum { ZV_CALIBRATION_RESULT_FAILED = -1, ZV_CALIBRATION_RESULT_SUCCESS = 0 };
/* Starts a run (a new run replaces one in progress): a phase completes once the head's pitch has
   stayed within delta_degree of the phase's target for last_time seconds. */
ZVResult ZVImuCalibrationStart(uint64_t tracking_handle, float delta_degree, float last_time);
/* A phase at a target pitch in degrees (up is positive); ZV_FAILURE without a run. */
ZVResult ZVImuCalibrationPhaseStart(uint64_t tracking_handle, float base_degree);
/* The running phase's progress in percent (0 without a phase): the share of last_time the pitch has
   been held so far; it reaches 100 when the phase completes and stays there. ZV_FAILURE without a run. */
ZVResult ZVImuCalibrationPhaseQueryRate(uint64_t tracking_handle, int32_t* rate);
/* The head's pitch in degrees, up positive. ZV_FAILURE without a run. */
ZVResult ZVImuCalibrationQueryPitch(uint64_t tracking_handle, float* pitch_degree);
/* Ends the run with ZV_CALIBRATION_RESULT_*; ZV_FAILURE without a run. */
ZVResult ZVImuCalibrationStop(uint64_t tracking_handle, int32_t calibration_result);

/* ---- Sensor streams: gray cameras, RGB camera, IMU, magnetometer ----
   Once started, a stream calls its capture callback on the library's sensor thread, once per capture
   or sample, with a data handle that stays valid until the caller destroys it; the caller destroys
   every one. Stop and destroy return once no callback of that stream runs any more (at once when
   called from a callback). */
typedef void (*ZVSensorCaptureCallback)(uint64_t sensor_handle, uint64_t data_handle, uint64_t user_data);
typedef ZVSensorCaptureCallback ZVGrayscaleCameraCaptureCallback;
typedef ZVSensorCaptureCallback ZVImuCaptureCallback;
typedef ZVSensorCaptureCallback ZVGlassesMagneticCaptureCallback;

/* Gray cameras: one image handle per capture holds the left and right image (eye
   ZV_DEVICE_LEFT_GRAYSCALE_CAMERA or ZV_DEVICE_RIGHT_GRAYSCALE_CAMERA), 8-bit, rows top to bottom.
   Create answers ZV_UNSUPPORTED on glasses without gray cameras. */
ZVResult ZVGrayscaleCameraCreate(uint64_t* camera_handle);
ZVResult ZVGrayscaleCameraSetCaptureCallback(uint64_t camera_handle, ZVGrayscaleCameraCaptureCallback callback,
                                             uint64_t user_data);
ZVResult ZVGrayscaleCameraStartCapture(uint64_t camera_handle);
ZVResult ZVGrayscaleCameraStopCapture(uint64_t camera_handle);
/* The pixels stay valid until the image is destroyed. */
ZVResult ZVGrayscaleCameraImageGetData(uint64_t camera_handle, uint64_t image_handle, int32_t eye, const void** data,
                                       uint32_t* width, uint32_t* height);
ZVResult ZVGrayscaleCameraImageGetTime(uint64_t camera_handle, uint64_t image_handle, int32_t eye,
                                       uint64_t* time_nanos);
/* Microseconds. */
ZVResult ZVGrayscaleCameraImageGetExposureTime(uint64_t camera_handle, uint64_t image_handle, int32_t eye,
                                               uint32_t* exposure_time);
ZVResult ZVGrayscaleCameraImageGetGain(uint64_t camera_handle, uint64_t image_handle, int32_t eye, uint32_t* gain);
ZVResult ZVGrayscaleCameraImageDestroy(uint64_t camera_handle, uint64_t image_handle);
ZVResult ZVGrayscaleCameraDestroy(uint64_t camera_handle);

/* The RGB camera: one image handle per capture holds one image (eye ZV_DEVICE_RGB_CAMERA) at the
   camera's resolution, rows top to bottom, in the camera's format: RGB_888 (3 bytes a pixel, the
   format at creation) or YUV_420_888 (planar: the Y plane, then U and V at half width and height,
   1.5 bytes a pixel). Create answers ZV_UNSUPPORTED on glasses without the RGB-camera feature; start
   answers ZV_RGB_CAMERA_DEVICE_NOT_FIND while the camera's sensor is switched off, and no captures
   come while it is off. */
enum { ZV_RGB_CAMERA_FORMAT_YUV_420_888 = 1, ZV_RGB_CAMERA_FORMAT_RGB_888 = 2 };
typedef ZVSensorCaptureCallback ZVRGBCameraCaptureCallback;
ZVResult ZVRGBCameraCreate(uint64_t* camera_handle);
ZVResult ZVRGBCameraSetCaptureCallback(uint64_t camera_handle, ZVRGBCameraCaptureCallback callback,
                                       uint64_t user_data);
/* ZV_INVALID_ARGUMENT for a format that is not a ZV_RGB_CAMERA_FORMAT_*; later captures use it. */
ZVResult ZVRGBCameraSetImageFormat(uint64_t camera_handle, int32_t format);
ZVResult ZVRGBCameraStartCapture(uint64_t camera_handle);
ZVResult ZVRGBCameraStopCapture(uint64_t camera_handle);
/* The image's bytes and their count; they stay valid until the image is destroyed. */
ZVResult ZVRGBCameraImageGetRawData(uint64_t camera_handle, uint64_t image_handle, int32_t eye, const void** data,
                                    int32_t* size);
/* The capture's time on the glasses' clock. */
ZVResult ZVRGBCameraImageGetHMDTimeNanos(uint64_t camera_handle, uint64_t image_handle, int32_t eye,
                                         uint64_t* time_nanos);
ZVResult ZVRGBCameraImageDestroy(uint64_t camera_handle, uint64_t image_handle);
ZVResult ZVRGBCameraDestroy(uint64_t camera_handle);

/* IMU: gyroscope in radians a second and accelerometer in m/s^2 (at rest: gravity's reaction, up),
   both about the glasses' own axes in the native frame. */
ZVResult ZVImuCreate(uint64_t* imu_handle);
ZVResult ZVImuSetCaptureCallback(uint64_t imu_handle, ZVImuCaptureCallback callback, uint64_t user_data);
ZVResult ZVImuStartCapture(uint64_t imu_handle);
ZVResult ZVImuStopCapture(uint64_t imu_handle);
ZVResult ZVImuDataGetHMDTimeNanos(uint64_t imu_handle, uint64_t imu_data_handle, uint64_t* time_nanos);
ZVResult ZVImuDataGetGyroscope(uint64_t imu_handle, uint64_t imu_data_handle, ZVVector3f* gyroscope);
ZVResult ZVImuDataGetAccelerometer(uint64_t imu_handle, uint64_t imu_data_handle, ZVVector3f* accelerometer);
ZVResult ZVImuDataDestroy(uint64_t imu_handle, uint64_t imu_data_handle);
ZVResult ZVImuDestroy(uint64_t imu_handle);

/* Magnetometer: the field in microtesla about the glasses' own axes in the native frame. */
ZVResult ZVGlassesMagneticCreate(uint64_t* magnetic_handle);
ZVResult ZVGlassesMagneticSetCaptureCallback(uint64_t magnetic_handle, ZVGlassesMagneticCaptureCallback callback,
                                             uint64_t user_data);
ZVResult ZVGlassesMagneticStartCapture(uint64_t magnetic_handle);
ZVResult ZVGlassesMagneticStopCapture(uint64_t magnetic_handle);
ZVResult ZVGlassesMagneticDataGetData(uint64_t magnetic_handle, uint64_t magnetic_data_handle, ZVVector3f* magnetic);
ZVResult ZVGlassesMagneticDataGetHMDTimeNanos(uint64_t magnetic_handle, uint64_t magnetic_data_handle,
                                              uint64_t* time_nanos);
ZVResult ZVGlassesMagneticDataDestroy(uint64_t magnetic_handle, uint64_t magnetic_data_handle);
ZVResult ZVGlassesMagneticDestroy(uint64_t magnetic_handle);
/* ---- Hand tracking ---- */
/* Hands, gestures, joints and what the module can do. */
typedef int32_t ZVHandType;
enum { ZV_HAND_TYPE_UNKNOWN = -1, ZV_HAND_TYPE_LEFT = 0, ZV_HAND_TYPE_RIGHT = 1 };
/* No gesture has the value 2. */
typedef int32_t ZVGestureType;
enum {
    ZV_GESTURE_TYPE_UNKNOWN = -1,
    ZV_GESTURE_TYPE_OPEN_HAND = 0,
    ZV_GESTURE_TYPE_GRAB = 1,
    ZV_GESTURE_TYPE_POINT = 3,
    ZV_GESTURE_TYPE_VICTORY = 4
};
#define ZV_GESTURE_TYPE_MASK_OPEN_HAND 1ull
#define ZV_GESTURE_TYPE_MASK_GRAB 2ull
#define ZV_GESTURE_TYPE_MASK_POINT 8ull
#define ZV_GESTURE_TYPE_MASK_ALL 9223372036854775807ull
typedef int32_t ZVHandTrackingSupportFunction;
enum {
    ZV_HANDTRACKING_SUPPORT_TIMESTAMP = 0,
    ZV_HANDTRACKING_SUPPORT_HAND_JOINT_POSITION = 1,
    ZV_HANDTRACKING_SUPPORT_HAND_JOINT_ROTATION = 2
};
#define ZV_HANDTRACKING_SUPPORT_MASK_TIMESTAMP 1ull
#define ZV_HANDTRACKING_SUPPORT_MASK_HAND_JOINT_POSITION 2ull
#define ZV_HANDTRACKING_SUPPORT_MASK_HAND_JOINT_ROTATION 4ull
/* Joint types; the mask bit of type n is 1 << n (ZV_HAND_JOINT_TYPE_MASK_ALL is 2^63 - 1). */
typedef int32_t ZVHandJointType;
enum {
    ZV_HAND_JOINT_TYPE_INVALID = -1,
    ZV_HAND_JOINT_TYPE_THUMB_0 = 0,
    ZV_HAND_JOINT_TYPE_THUMB_1 = 1,
    ZV_HAND_JOINT_TYPE_THUMB_2 = 2,
    ZV_HAND_JOINT_TYPE_THUMB_3 = 3,
    ZV_HAND_JOINT_TYPE_INDEX_1 = 4,
    ZV_HAND_JOINT_TYPE_INDEX_2 = 5,
    ZV_HAND_JOINT_TYPE_INDEX_3 = 6,
    ZV_HAND_JOINT_TYPE_INDEX_4 = 7,
    ZV_HAND_JOINT_TYPE_MIDDLE_1 = 8,
    ZV_HAND_JOINT_TYPE_MIDDLE_2 = 9,
    ZV_HAND_JOINT_TYPE_MIDDLE_3 = 10,
    ZV_HAND_JOINT_TYPE_MIDDLE_4 = 11,
    ZV_HAND_JOINT_TYPE_RING_1 = 12,
    ZV_HAND_JOINT_TYPE_RING_2 = 13,
    ZV_HAND_JOINT_TYPE_RING_3 = 14,
    ZV_HAND_JOINT_TYPE_RING_4 = 15,
    ZV_HAND_JOINT_TYPE_PINKY_0 = 16,
    ZV_HAND_JOINT_TYPE_PINKY_1 = 17,
    ZV_HAND_JOINT_TYPE_PINKY_2 = 18,
    ZV_HAND_JOINT_TYPE_PINKY_3 = 19,
    ZV_HAND_JOINT_TYPE_PINKY_4 = 20,
    ZV_HAND_JOINT_TYPE_PALM_CENTER = 21,
    ZV_HAND_JOINT_TYPE_WRIST_BEGIN = 22,
    ZV_HAND_JOINT_TYPE_WRIST_END = 23,
    ZV_HAND_JOINT_TYPE_WRIST_CENTER = 24
};
#define ZV_HAND_JOINT_TYPE_MASK_ALL 9223372036854775807ull

/* The module. Start is ZV_UNSUPPORTED on glasses without ZV_FEATURE_HANDTRACKING. */
ZVResult ZVHandTrackingCreate(uint64_t* hand_tracking_handle);
ZVResult ZVHandTrackingStart(uint64_t hand_tracking_handle);
ZVResult ZVHandTrackingPause(uint64_t hand_tracking_handle);
ZVResult ZVHandTrackingResume(uint64_t hand_tracking_handle);
ZVResult ZVHandTrackingStop(uint64_t hand_tracking_handle);
ZVResult ZVHandTrackingDestroy(uint64_t hand_tracking_handle);
ZVResult ZVHandTrackingGetAvailableHandJoint(uint64_t hand_tracking_handle, uint64_t* joint_mask);
ZVResult ZVHandTrackingGetAvailableGestureType(uint64_t hand_tracking_handle, uint64_t* gesture_mask);
ZVResult ZVHandTrackingGetSupportedFunctions(uint64_t hand_tracking_handle, uint64_t* function_mask);
/* Takes the hands seen now; ZV_TRACKING_NOT_RUNNING while the module is not started or paused. */
ZVResult ZVHandTrackingUpdate(uint64_t hand_tracking_handle);

/* Snapshots: the data of the last update, a hand of the data, a joint of a hand. Each is a copy
   that lives until its own destroy call, whatever happens to the object it was taken from. */
ZVResult ZVHandTrackingDataCreate(uint64_t hand_tracking_handle, uint64_t* data_handle);
ZVResult ZVHandTrackingDataDestroy(uint64_t data_handle);
ZVResult ZVHandTrackingDataGetHMDTimeNanos(uint64_t data_handle, uint64_t* time_nanos);
ZVResult ZVHandTrackingDataGetHandsCount(uint64_t data_handle, uint32_t* count);
/* hand_index below the data's count. */
ZVResult ZVHandStateCreate(uint64_t data_handle, uint32_t hand_index, uint64_t* hand_state_handle);
ZVResult ZVHandStateDestroy(uint64_t hand_state_handle);
ZVResult ZVHandStateGetHandType(uint64_t hand_state_handle, ZVHandType* hand_type);
ZVResult ZVHandStateGetGestureType(uint64_t hand_state_handle, ZVGestureType* gesture_type);
/* 1 while the hand is seen. */
ZVResult ZVHandStateIsTracked(uint64_t hand_state_handle, int32_t* is_tracked);
ZVResult ZVHandStateGetHandJointCount(uint64_t hand_state_handle, uint32_t* count);
/* joint_index below the hand's joint count. */
ZVResult ZVHandJointStateCreate(uint64_t hand_state_handle, uint32_t joint_index, uint64_t* joint_state_handle);
ZVResult ZVHandJointStateDestroy(uint64_t joint_state_handle);
ZVResult ZVHandJointGetHandJointType(uint64_t joint_state_handle, ZVHandJointType* joint_type);
/* The joint's pose in the tracking world (native frame). */
ZVResult ZVHandJointGetHandJointPose(uint64_t joint_state_handle, ZVMat4f* pose);

#ifdef __cplusplus
}
#endif

#endif
