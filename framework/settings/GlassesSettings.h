#pragma once

#include <atomic>
#include <memory>

#include "framework/settings/BaseSettingsOf.h"

namespace dirudu {

template <class T>
class AndroidRunnableInstruction;

// The glasses' brightness and temperatures through the SDK's device subsystem. Brightness writes
// run on the Android background executor, one after another, each writing the latest request.
class GlassesSettings : public BaseSettingsOf<GlassesSettings> {
public:
    GlassesSettings();
    ~GlassesSettings() override;

    // The glasses' current brightness (0 without a device).
    static int Brightness();
    // Stores the request and hands one write to the background executor, unless it repeats the
    // last request. The first request is always written.
    static void SetBrightness(int value);
    static int ForeheadTemperature();
    static int LeftLegTemperature();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Before any request: no brightness value, so that a first request for 0 is written too.
    static constexpr int kNoBrightnessRequest = -2147483647 - 1;
    static std::atomic<int> m_BrightnessWillWrite;
    static std::shared_ptr<AndroidRunnableInstruction<int>> m_SetBrightnessInst;
};

}  // namespace dirudu
