#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "zvapi/zv_api.h"

namespace zvsim {

// The simulated glasses' enterprise extras: the version and 7211 status texts, the display mode,
// the log trigger, the light-intensity reports, the duty value, the RGB camera's sensor switch
// and the eye IPD. Reached through Simulator::enterprise(); fresh values at every Reset.
// Thread-safe under its own lock, which is taken after the simulator's when both are held.
class SimEnterprise {
public:
    struct LightListener {
        ZVGlassesControlLightIntensityCallback callback = nullptr;
        void* user = nullptr;
    };

    void Reset();

    // The control API.
    void SetVersion(std::string text);
    void SetGlassesStatus(std::string text);
    void SetRgbCameraEnabled(bool enabled);
    // A new light reading: every registered glasses control hears it on the library's thread
    // while the reports are switched on.
    void SetLightIntensity(int value);
    int LogTriggers() const;
    int EyeIpd() const;
    int Mode() const;
    int Duty() const;

    // For the library's functions (api/EnterpriseApi.cpp).
    std::string Version() const;
    std::string GlassesStatus() const;
    bool RgbCameraEnabled() const;
    void SetMode(int mode);
    void TriggerLog();
    void SetListener(std::uint64_t glassesControl, LightListener listener);
    void SetLightIntensityState(int state);
    int LightIntensityState() const;
    void SetDuty(int duty);
    void SetEyeIpd(int ipd);

private:
    mutable std::mutex m_Mutex;
    std::string m_Version;
    std::string m_GlassesStatus;
    bool m_RgbCameraEnabled = true;
    int m_Mode = ZV_GLASSES_MODE_3D_1080;
    int m_LogTriggers = 0;
    int m_LightIntensityState = 0;
    int m_LightIntensity = 0;
    int m_Duty = 50;
    int m_EyeIpd = 63;
    std::map<std::uint64_t, LightListener> m_Listeners;
};

}  // namespace zvsim
