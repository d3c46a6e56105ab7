/*
 * Holds the glasses' extra settings as plain values behind one mutex: the control side writes them
 * and the library side reads them back, or the other way round. Getters return copies, so a text
 * handed out does not change with a later set. A new light reading is the one change that goes out
 * by itself, as one posted callback for each registered control that still exists. That path needs
 * the simulator's lock as well and takes it first.
 */
#include "zvapi/SimEnterprise.h"

#include <vector>

#include "zvapi/CallbackThread.h"
#include "zvapi/DeviceState.h"
#include "zvapi/Simulator.h"

namespace zvsim {

namespace {
constexpr const char* kDefaultVersion = "ZV-GLASSES FW 2.4.0 build 20261201";
constexpr const char* kDefaultStatus = "7211 IC: ready\nDP link: 2 lanes, 1080p60\nPanel: on\n";
}  // namespace

// Listeners go too, so a control must be registered again after this to hear light readings.
void SimEnterprise::Reset() {
    std::lock_guard lock(m_Mutex);
    m_Version = kDefaultVersion;
    m_GlassesStatus = kDefaultStatus;
    m_RgbCameraEnabled = true;
    m_Mode = ZV_GLASSES_MODE_3D_1080;
    m_LogTriggers = 0;
    m_LightIntensityState = 0;
    m_LightIntensity = 0;
    m_Duty = 50;
    m_EyeIpd = 63;
    m_Listeners.clear();
}

void SimEnterprise::SetVersion(std::string text) {
    std::lock_guard lock(m_Mutex);
    m_Version = std::move(text);
}

void SimEnterprise::SetGlassesStatus(std::string text) {
    std::lock_guard lock(m_Mutex);
    m_GlassesStatus = std::move(text);
}

void SimEnterprise::SetRgbCameraEnabled(bool enabled) {
    std::lock_guard lock(m_Mutex);
    m_RgbCameraEnabled = enabled;
}

// Both locks are held while the listeners are walked, the simulator's first, because the control
// table belongs to the simulator. Taking them the other way round could deadlock with a caller
// that already holds the simulator's lock.
void SimEnterprise::SetLightIntensity(int value) {
    Simulator& sim = Simulator::Instance();
    auto simLock = sim.Lock();
    std::lock_guard lock(m_Mutex);
    m_LightIntensity = value;
    // Any state but 1 keeps the reading quiet. Switching to 1 later sends nothing until the next
    // reading.
    if (m_LightIntensityState != 1) return;
    for (const auto& [handle, listener] : m_Listeners) {
        // Destroyed controls hear nothing more.
        if (!listener.callback || !sim.state().glassesControls.Find(handle)) continue;
        // The callback is posted with copies of its values and not called here, where it would run
        // under both locks.
        sim.callbacks().Post([callback = listener.callback, handle, value, user = listener.user] {
            callback(handle, value, user);
        });
    }
}

int SimEnterprise::LogTriggers() const {
    std::lock_guard lock(m_Mutex);
    return m_LogTriggers;
}

int SimEnterprise::EyeIpd() const {
    std::lock_guard lock(m_Mutex);
    return m_EyeIpd;
}

int SimEnterprise::Mode() const {
    std::lock_guard lock(m_Mutex);
    return m_Mode;
}

int SimEnterprise::Duty() const {
    std::lock_guard lock(m_Mutex);
    return m_Duty;
}

std::string SimEnterprise::Version() const {
    std::lock_guard lock(m_Mutex);
    return m_Version;
}

std::string SimEnterprise::GlassesStatus() const {
    std::lock_guard lock(m_Mutex);
    return m_GlassesStatus;
}

bool SimEnterprise::RgbCameraEnabled() const {
    std::lock_guard lock(m_Mutex);
    return m_RgbCameraEnabled;
}

void SimEnterprise::SetMode(int mode) {
    std::lock_guard lock(m_Mutex);
    m_Mode = mode;
}

void SimEnterprise::TriggerLog() {
    std::lock_guard lock(m_Mutex);
    ++m_LogTriggers;
}

// One listener per control: a second one replaces the first, and one without a callback removes
// the entry.
void SimEnterprise::SetListener(std::uint64_t glassesControl, LightListener listener) {
    std::lock_guard lock(m_Mutex);
    if (listener.callback)
        m_Listeners[glassesControl] = listener;
    else
        m_Listeners.erase(glassesControl);
}

void SimEnterprise::SetLightIntensityState(int state) {
    std::lock_guard lock(m_Mutex);
    m_LightIntensityState = state;
}

int SimEnterprise::LightIntensityState() const {
    std::lock_guard lock(m_Mutex);
    return m_LightIntensityState;
}

void SimEnterprise::SetDuty(int duty) {
    std::lock_guard lock(m_Mutex);
    m_Duty = duty;
}

void SimEnterprise::SetEyeIpd(int ipd) {
    std::lock_guard lock(m_Mutex);
    m_EyeIpd = ipd;
}

}  // namespace zvsim
