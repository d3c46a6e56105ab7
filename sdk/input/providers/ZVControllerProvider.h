#pragma once

#include <array>
#include <memory>
#include <string>

#include "sdk/input/ControllerHandEnum.h"
#include "sdk/input/providers/ControllerProviderBase.h"

namespace dirudu {

class NativeController;

// The default provider: the glasses' own controller or the phone acting as one, through the
// native controller module. It starts the module in its first update (once: a failure is not
// tried again) and then, once a frame, copies each controller into its state, lets the state's
// parser rewrite it and recentres a controller whose HOME is held longer than 1.1 s. Haptics of
// the phone vibrate the phone itself. Main thread.
class ZVControllerProvider : public ControllerProviderBase {
public:
    static constexpr float HOME_LONG_PRESS_TIME = 1.1f;

    explicit ZVControllerProvider(ControllerStates& states);
    ~ZVControllerProvider() override;

    int ControllerCount() const override;
    void OnPause() override;
    void OnResume() override;
    void Update() override;
    // Destroys the native module; a later update starts a new one.
    void OnDestroy() override;
    void TriggerHapticVibration(int controllerIndex, float durationSeconds, float frequency, float amplitude) override;
    // Carried out in the next state update: this frame's when the provider asks, the next
    // frame's when ZVInput does.
    void Recenter() override;

    // The native version, or "" without a native controller.
    std::string GetVersion(int index) const;
    ControllerHandEnum GetHandednessType() const;

private:
    void Initialise();
    void UpdateState(int index);
    void CheckHomeLongPress(int index);

    std::unique_ptr<NativeController> m_NativeController;
    int m_ProcessedFrame = -1;
    bool m_NeedInit = true;
    bool m_NeedRecenter = false;
    // Seconds HOME has been held, per controller index.
    std::array<float, 2> homePressingTimerArr{};
};

}  // namespace dirudu
