#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/math/Pose.h"
#include "sdk/core/ZVDeviceType.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/device/EyeProjectMatrixData.h"
#include "sdk/core/device/GlassesDisconnectReason.h"
#include "sdk/core/device/GlassesEventType.h"
#include "sdk/core/device/GlassesTemperatureLevel.h"
#include "sdk/core/device/NativeGlassesTemperaturePosition.h"
#include "sdk/core/device/NativeDevice.h"
#include "sdk/core/device/ZVBrightnessKEYEvent.h"
#include "sdk/core/device/ZVKeyEventInfo.h"
#include "sdk/core/device/ZVSupportedFeature.h"
#include "sdk/core/native/NativeGlassesController.h"
#include "sdk/core/native/NativeHMD.h"
#include "sdk/core/subsystems/IntegratedSubsystem.h"

namespace dirudu {

class ZVDeviceSubsystemDescriptor;

// The glasses device over two native objects: the HMD (model, features and geometry) and the
// glasses control (wear, disconnect and quit notices, brightness, keys, temperature). Start makes
// both, Stop destroys both; the object itself lives for the process and may start again.
//
// Available means running, started without an exception and not reported unplugged; every query
// checks it first and throws ZVGlassesNotAvailbleError "Device is not available." otherwise.
// The queries are synchronous native calls, safe from any thread; SetBrightness hands its call to
// the SDK worker, so levels are applied in the order set. The native callbacks arrive on the
// library's thread: the wear notice is moved to the main thread, the others are raised there.
// The queries the layers above use are virtual, so that their tests can stand in glasses of
// their own.
class ZVDeviceSubsystem : public IntegratedSubsystem<ZVDeviceSubsystemDescriptor> {
public:
    static constexpr int BRIGHTNESS_MIN = 0;
    static constexpr int BRIGHTNESS_MAX = 7;

    // Put on or taken off, on the main thread.
    static ZVEvent<GlassesEventType> OnGlassesStateChanged;
    // The first disconnect, quit or sleep notice of a connected period, on the library's thread.
    static ZVEvent<GlassesDisconnectReason> OnGlassesDisconnect;
    // After RegisGlassesControllerExtraCallbacks, on the library's thread.
    static ZVEvent<ZVBrightnessKEYEvent> OnBrightnessKeyCallback;
    static ZVEvent<int> OnBrightnessValueCallback;
    static ZVEvent<ZVKeyEventInfo> OnKeyEventCallback;

    explicit ZVDeviceSubsystem(ZVDeviceSubsystemDescriptor* descriptor = nullptr);

    // Start: glasses-control Create, its wear callback (user data 1) and quit callback, its Start,
    // then HMD Create; an exception is kept (the device is then never available) and rethrown.
    // Pause: glasses control, then HMD. Resume: clears the unplugged state when a reset is
    // armed, then glasses control, then HMD. Stop, running or paused: glasses-control Stop and
    // Destroy, HMD Destroy. Each does nothing when the device is already in that state.
    void Start() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;

    virtual bool IsAvailable() const;
    std::uint64_t NativeGlassesHandler() const { return m_NativeGlassesController.GlassesControllerHandle(); }
    std::uint64_t NativeHMDHandler() const { return m_NativeHMD.HmdHandle(); }
    const dirudu::NativeHMD& NativeHMD() const { return m_NativeHMD; }

    GlassesTemperatureLevel TemperatureLevel() const;
    ZVDeviceType GetDeviceType() const;
    bool IsFeatureSupported(ZVSupportedFeature feature) const;
    NativeResolution GetDeviceResolution(NativeDevice device) const;
    // LEFT_DISPLAY or RIGHT_DISPLAY only: the signed tangents in the head's frame.
    void GetEyeFov(NativeDevice device, NativeFov4f& fov) const;
    // Zeros when the native read fails.
    ZVDistortionParams GetDeviceDistortion(NativeDevice device) const;
    NativeMat3f GetDeviceIntrinsicMatrix(NativeDevice device) const;
    // `result`: whether all three projections were read.
    EyeProjectMatrixData GetEyeProjectMatrix(bool& result, float znear, float zfar) const;
    engine::Pose GetDevicePoseFromHead(NativeDevice device) const;

    // The level, or -1 while unavailable or when the read fails.
    virtual int GetBrightness() const;
    // Queues the level for the SDK worker and returns; nothing while unavailable. Unchecked:
    // callers stay within BRIGHTNESS_MIN..BRIGHTNESS_MAX.
    virtual void SetBrightness(int brightness);
    // The reading at a position; -1 when it fails.
    virtual int ReadTemperature(NativeGlassesTemperaturePosition position) const;
    // The identifier and serial number as the library's whole 64-byte buffer, NULs after the text
    // (64 NULs when the read fails).
    virtual std::string ReadGlassesID() const;
    virtual std::string ReadGlassesSN() const;

    // Handlers of the static events, from any thread.
    void AddEventListener(const ZVEvent<ZVBrightnessKEYEvent>::Handler& callback);
    void AddEventListener(const ZVEvent<int>::Handler& callback);
    void RemoveEventListener(const ZVEvent<ZVBrightnessKEYEvent>::Handler& callback);
    void RemoveEventListener(const ZVEvent<int>::Handler& callback);
    void AddKeyEventListener(const ZVEvent<ZVKeyEventInfo>::Handler& callback);
    void RemoveKeyEventListener(const ZVEvent<ZVKeyEventInfo>::Handler& callback);

    void RegestEvents(const ZVEvent<GlassesEventType>::Handler& onGlassesWear,
                      const ZVEvent<GlassesDisconnectReason>::Handler& onGlassesDisconnectEvent);
    // The brightness-key, brightness-value and key-event callbacks; only logs a warning while
    // the device is not available.
    void RegisGlassesControllerExtraCallbacks();
    // The next Resume makes unplugged glasses available again.
    static void ResetStateOnNextResume();
    // From the first disconnect notice on, until a reset resume.
    static bool IsGlassesPlugOut() { return m_IsGlassesPlugOut.load(); }
    // Connected again, with no reset armed, as at process start: for fixtures that run many
    // devices in one process.
    static void ClearPlugOutState();

    // The native callbacks.
    static void OnGlassesWear(std::uint64_t glasses_control_handle, std::int32_t wearing_status,
                              std::uint64_t user_data);
    static void OnGlassesDisconnectEvent(std::uint64_t glasses_control_handle, void* user_data, std::int32_t reason);
    // Logs what a disconnect listener threw; the other listeners are raised all the same.
    static void LogDisconnectListenerError(const std::exception_ptr& error);
    static void OnBrightnessKeyCallbackInternal(std::uint64_t glasses_control_handle, std::int32_t key_event,
                                                std::uint64_t user_data);
    static void OnBrightnessValueCallbackInternal(std::uint64_t glasses_control_handle, std::int32_t value,
                                                  std::uint64_t user_data);
    static void OnKeyEventCallbackInternal(std::uint64_t glasses_control_handle, std::uint64_t key_event_handle,
                                           std::uint64_t user_data);

protected:
    virtual ZVDeviceType ReadDeviceType() const;

private:
    // Throws "Device is not available." unless available.
    void CheckAvailable() const;
    std::string ReadText(bool serial) const;

    dirudu::NativeHMD m_NativeHMD;
    NativeGlassesController m_NativeGlassesController;
    // Set when Start threw: the device is then never available in this process.
    std::atomic<bool> m_StartFailed{false};
    // From Start to Stop, paused or not: the native objects exist.
    std::atomic<bool> m_NativeMade{false};

    static std::atomic<bool> m_IsGlassesPlugOut;
    static std::atomic<bool> m_ResetStateOnNextResume;
};

}  // namespace dirudu

// The descriptor's class, complete wherever the subsystem is: the base's descriptor accessor needs it.
#include "sdk/core/device/ZVDeviceSubsystemDescriptor.h"
