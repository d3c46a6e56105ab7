#include "sdk/core/ZVDeviceSubsystem.h"

#include <algorithm>
#include <array>

#include "foundation/text/ExceptionText.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/device/ZVDeviceSubsystemDescriptor.h"
#include "sdk/core/errors/ZVInternalError.h"
#include "sdk/core/math/ApiRecords.h"
#include "sdk/core/threading/AsyncTaskExecuter.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "zvapi/zv_api.h"

namespace dirudu {

ZVEvent<GlassesEventType> ZVDeviceSubsystem::OnGlassesStateChanged;
ZVEvent<GlassesDisconnectReason> ZVDeviceSubsystem::OnGlassesDisconnect;
ZVEvent<ZVBrightnessKEYEvent> ZVDeviceSubsystem::OnBrightnessKeyCallback;
ZVEvent<int> ZVDeviceSubsystem::OnBrightnessValueCallback;
ZVEvent<ZVKeyEventInfo> ZVDeviceSubsystem::OnKeyEventCallback;

std::atomic<bool> ZVDeviceSubsystem::m_IsGlassesPlugOut{false};
std::atomic<bool> ZVDeviceSubsystem::m_ResetStateOnNextResume{false};

namespace {

constexpr const char* kNotAvailable = "Device is not available.";
constexpr std::size_t kIdentityLength = 64;

}  // namespace

ZVDeviceSubsystem::ZVDeviceSubsystem(ZVDeviceSubsystemDescriptor* descriptor)
    : IntegratedSubsystem<ZVDeviceSubsystemDescriptor>(descriptor) {}

// ------------------------------------------------------------------ lifecycle

void ZVDeviceSubsystem::Start() {
    // Paused is not stopped: the native objects of the last start still exist.
    if (running() || m_NativeMade.load()) return;
    IntegratedSubsystem::Start();
    m_NativeMade.store(true);
    // A fresh start answers for itself (the device keeps no failure of a start before its stop).
    m_StartFailed.store(false);
    try {
        m_NativeGlassesController.Create();
        m_NativeGlassesController.RegisGlassesWearCallBack(&ZVDeviceSubsystem::OnGlassesWear, 1);
        m_NativeGlassesController.RegistGlassesEventCallBack(&ZVDeviceSubsystem::OnGlassesDisconnectEvent);
        m_NativeGlassesController.Start();
        m_NativeHMD.Create();
    } catch (...) {
        m_StartFailed.store(true);
        throw;
    }
}

void ZVDeviceSubsystem::Pause() {
    if (!running()) return;
    IntegratedSubsystem::Pause();
    m_NativeGlassesController.Pause();
    m_NativeHMD.Pause();
}

void ZVDeviceSubsystem::Resume() {
    if (running()) return;
    IntegratedSubsystem::Resume();
    if (m_ResetStateOnNextResume.exchange(false)) m_IsGlassesPlugOut.store(false);
    m_NativeGlassesController.Resume();
    m_NativeHMD.Resume();
}

void ZVDeviceSubsystem::Stop() {
    // A session is paused before it is destroyed: a paused device is stopped too.
    if (!m_NativeMade.exchange(false)) return;
    IntegratedSubsystem::Stop();
    m_NativeGlassesController.Stop();
    m_NativeGlassesController.Destroy();
    m_NativeHMD.Destroy();
}

// ------------------------------------------------------------------ queries

bool ZVDeviceSubsystem::IsAvailable() const {
    return !m_IsGlassesPlugOut.load() && running() && !m_StartFailed.load();
}

void ZVDeviceSubsystem::CheckAvailable() const {
    if (!IsAvailable()) throw ZVGlassesNotAvailbleError(kNotAvailable);
}

GlassesTemperatureLevel ZVDeviceSubsystem::TemperatureLevel() const {
    CheckAvailable();
    return m_NativeGlassesController.GetTempratureLevel();
}

ZVDeviceType ZVDeviceSubsystem::GetDeviceType() const {
    CheckAvailable();
    return ReadDeviceType();
}

ZVDeviceType ZVDeviceSubsystem::ReadDeviceType() const { return m_NativeHMD.GetDeviceType(); }

bool ZVDeviceSubsystem::IsFeatureSupported(ZVSupportedFeature feature) const {
    CheckAvailable();
    return m_NativeHMD.IsFeatureSupported(feature);
}

NativeResolution ZVDeviceSubsystem::GetDeviceResolution(NativeDevice device) const {
    CheckAvailable();
    return m_NativeHMD.GetEyeResolution(static_cast<int>(device));
}

void ZVDeviceSubsystem::GetEyeFov(NativeDevice device, NativeFov4f& fov) const {
    CheckAvailable();
    if (device != NativeDevice::LEFT_DISPLAY && device != NativeDevice::RIGHT_DISPLAY)
        throw ZVGlassesNotAvailbleError(kNotAvailable);
    fov = m_NativeHMD.GetEyeFovInCoord(device);
}

ZVDistortionParams ZVDeviceSubsystem::GetDeviceDistortion(NativeDevice device) const {
    CheckAvailable();
    ZVDistortionParams params;
    m_NativeHMD.GetCameraDistortion(static_cast<int>(device), params);
    return params;
}

NativeMat3f ZVDeviceSubsystem::GetDeviceIntrinsicMatrix(NativeDevice device) const {
    CheckAvailable();
    NativeMat3f matrix;
    m_NativeHMD.GetCameraIntrinsicMatrix(static_cast<int>(device), matrix);
    return matrix;
}

EyeProjectMatrixData ZVDeviceSubsystem::GetEyeProjectMatrix(bool& result, float znear, float zfar) const {
    CheckAvailable();
    EyeProjectMatrixData data;
    result = m_NativeHMD.GetProjectionMatrix(data, znear, zfar);
    return data;
}

engine::Pose ZVDeviceSubsystem::GetDevicePoseFromHead(NativeDevice device) const {
    CheckAvailable();
    return m_NativeHMD.GetDevicePoseFromHead(device);
}

// ------------------------------------------------------------------ brightness, readings

int ZVDeviceSubsystem::GetBrightness() const {
    if (!IsAvailable()) return -1;
    std::int32_t brightness = -1;
    if (::ZVGlassesControlGetBrightness(NativeGlassesHandler(), &brightness) != ZV_SUCCESS) return -1;
    return brightness;
}

void ZVDeviceSubsystem::SetBrightness(int brightness) {
    if (!IsAvailable()) return;
    AsyncTaskExecuter::Instance().RunAction([handle = NativeGlassesHandler(), brightness] {
        ::ZVGlassesControlSetBrightness(handle, brightness);
    });
}

int ZVDeviceSubsystem::ReadTemperature(NativeGlassesTemperaturePosition position) const {
    std::int32_t temperature = -1;
    if (::ZVGlassesControlGetTemperatureData(NativeGlassesHandler(), static_cast<std::int32_t>(position),
                                             &temperature) != ZV_SUCCESS)
        return -1;
    return temperature;
}

std::string ZVDeviceSubsystem::ReadText(bool serial) const {
    std::array<char, kIdentityLength> buffer{};
    const auto read = serial ? &::ZVGlassesControlGetGlassesSN : &::ZVGlassesControlGetGlassesID;
    // The library zero-fills the buffer after the text; the whole buffer is the answer.
    read(NativeGlassesHandler(), buffer.data(), static_cast<std::int32_t>(buffer.size()));
    return std::string(buffer.data(), buffer.size());
}

std::string ZVDeviceSubsystem::ReadGlassesID() const { return ReadText(false); }

std::string ZVDeviceSubsystem::ReadGlassesSN() const { return ReadText(true); }

// ------------------------------------------------------------------ listeners

void ZVDeviceSubsystem::AddEventListener(const ZVEvent<ZVBrightnessKEYEvent>::Handler& callback) {
    OnBrightnessKeyCallback += callback;
}

void ZVDeviceSubsystem::AddEventListener(const ZVEvent<int>::Handler& callback) { OnBrightnessValueCallback += callback; }

void ZVDeviceSubsystem::RemoveEventListener(const ZVEvent<ZVBrightnessKEYEvent>::Handler& callback) {
    OnBrightnessKeyCallback -= callback;
}

void ZVDeviceSubsystem::RemoveEventListener(const ZVEvent<int>::Handler& callback) {
    OnBrightnessValueCallback -= callback;
}

void ZVDeviceSubsystem::AddKeyEventListener(const ZVEvent<ZVKeyEventInfo>::Handler& callback) {
    OnKeyEventCallback += callback;
}

void ZVDeviceSubsystem::RemoveKeyEventListener(const ZVEvent<ZVKeyEventInfo>::Handler& callback) {
    OnKeyEventCallback -= callback;
}

void ZVDeviceSubsystem::RegestEvents(const ZVEvent<GlassesEventType>::Handler& onGlassesWear,
                                     const ZVEvent<GlassesDisconnectReason>::Handler& onGlassesDisconnectEvent) {
    OnGlassesStateChanged += onGlassesWear;
    OnGlassesDisconnect += onGlassesDisconnectEvent;
}

void ZVDeviceSubsystem::RegisGlassesControllerExtraCallbacks() {
    if (!IsAvailable()) {
        ZVDebugger::Warning("[ZVDevice] Can not regist event when glasses disconnect...");
        return;
    }
    const std::uint64_t handle = NativeGlassesHandler();
    ::ZVGlassesControlSetBrightnessKeyCallback(handle, &ZVDeviceSubsystem::OnBrightnessKeyCallbackInternal, 0);
    ::ZVGlassesControlSetBrightnessValueCallback(handle, &ZVDeviceSubsystem::OnBrightnessValueCallbackInternal, 0);
    ::ZVGlassesControlSetKeyEventCallback(handle, &ZVDeviceSubsystem::OnKeyEventCallbackInternal, 0);
}

void ZVDeviceSubsystem::ResetStateOnNextResume() { m_ResetStateOnNextResume.store(true); }

void ZVDeviceSubsystem::ClearPlugOutState() {
    m_IsGlassesPlugOut.store(false);
    m_ResetStateOnNextResume.store(false);
}

// ------------------------------------------------------------------ native callbacks

void ZVDeviceSubsystem::OnGlassesWear(std::uint64_t, std::int32_t wearing_status, std::uint64_t) {
    const GlassesEventType type = wearing_status == 1 ? GlassesEventType::PutOn : GlassesEventType::PutOff;
    MainThreadDispather::QueueOnMainThread([type] { OnGlassesStateChanged.Invoke(type); });
}

void ZVDeviceSubsystem::OnGlassesDisconnectEvent(std::uint64_t, void*, std::int32_t reason) {
    // Tested and set in one step: notices on two threads start one handling.
    if (m_IsGlassesPlugOut.exchange(true)) return;
    // Nothing a listener throws may reach the library's thread or keep the device's handling from starting.
    OnGlassesDisconnect.InvokeGuarded(&ZVDeviceSubsystem::LogDisconnectListenerError,
                                      static_cast<GlassesDisconnectReason>(reason));
}

void ZVDeviceSubsystem::LogDisconnectListenerError(const std::exception_ptr& error) {
    ZVDebugger::Info("[ZVDevice] Operate OnGlassesDisconnect event error:" + ExceptionText(error));
}

void ZVDeviceSubsystem::OnBrightnessKeyCallbackInternal(std::uint64_t, std::int32_t key_event, std::uint64_t) {
    OnBrightnessKeyCallback.Invoke(static_cast<ZVBrightnessKEYEvent>(key_event));
}

void ZVDeviceSubsystem::OnBrightnessValueCallbackInternal(std::uint64_t, std::int32_t value, std::uint64_t) {
    OnBrightnessValueCallback.Invoke(value);
}

void ZVDeviceSubsystem::OnKeyEventCallbackInternal(std::uint64_t glasses_control_handle,
                                                   std::uint64_t key_event_handle, std::uint64_t) {
    // A failed read leaves that field and every later one at 0.
    std::int32_t type = 0, function = 0, param = 0;
    if (::ZVGlassesControlKeyEventGetType(glasses_control_handle, key_event_handle, &type) != ZV_SUCCESS) {
        type = 0;
    } else if (::ZVGlassesControlKeyEventGetFunction(glasses_control_handle, key_event_handle, &function) !=
               ZV_SUCCESS) {
        function = 0;
    } else if (::ZVGlassesControlKeyEventGetParam(glasses_control_handle, key_event_handle, &param) != ZV_SUCCESS) {
        param = 0;
    }
    OnKeyEventCallback.Invoke({static_cast<ZVKeyType>(type), static_cast<ZVKeyFunction>(function), param});
}

}  // namespace dirudu
