#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/controller/ControllerAvailableFeature.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/core/controller/ControllerConnectionState.h"
#include "sdk/core/controller/ControllerType.h"
#include "sdk/core/threading/SingletonBehaviour.h"
#include "sdk/input/ControllerHandEnum.h"
#include "sdk/input/InputSourceEnum.h"
#include "sdk/input/RaycastModeEnum.h"
#include "sdk/input/providers/ControllerProviderType.h"
#include "sdk/input/state/ControllerState.h"

namespace dirudu {

class ControllerAnchorsHelper;
class ControllerProviderBase;
class ControllerVisualManager;
class HandsManager;

// The SDK's one entry point for controller input. Behind its static operations sit the two
// controller states of the process, refreshed once a frame by the active provider in the updater's
// post-update (after the head pose of the frame), and the hands manager. A hand reads the state of
// its index: with two controllers the hand's own value, with fewer the domain hand reads index 0
// and the other hand index 1. The component is a scene singleton: only the registered one acts,
// and the states, provider, domain hand and events outlive it. Main thread.
class ZVInput : public SingletonBehaviour<ZVInput> {
public:
    static constexpr int MAX_CONTROLLER_STATE_COUNT = 2;

    // Settings of the component; set them before it starts.
    bool m_EmulateVirtualDisplayInEditor = false;
    engine::Ref<engine::Transform> m_OverrideCameraCenter;
    engine::Ref<ControllerAnchorsHelper> m_AnchorHelper;
    RaycastModeEnum m_RaycastMode = RaycastModeEnum::Laser;
    // Requested at start; afterwards the current source.
    InputSourceEnum m_InputSourceType = InputSourceEnum::Controller;
    float m_ClickInterval = 0.3f;
    float m_DragThreshold = 0.02f;
    bool m_ReticleVisualActive = true;
    bool m_LaserVisualActive = true;
    bool m_ControllerVisualActive = true;
    bool m_HapticVibrationEnabled = true;
    bool m_RaycastersActive = true;

    static ZVEvent<ControllerHandEnum> OnDomainHandChanged;
    static ZVEvent<> OnControllerConnected;
    static ZVEvent<> OnControllerDisconnected;
    static ZVEvent<> OnBeforeControllerRecenter;
    // Every recentre, also the silent one after a resume.
    static ZVEvent<> OnControllerRecentering;
    static ZVEvent<> OnControllerRecentered;
    // The states are fresh for this frame; raised before any button listener.
    static ZVEvent<> OnControllerStatesUpdated;

    ZVInput();

    // The settings of the registered component; without one the defaults, and writes are ignored.
    static bool ReticleVisualActive();
    static void SetReticleVisualActive(bool value);
    static bool LaserVisualActive();
    static void SetLaserVisualActive(bool value);
    static bool ControllerVisualActive();
    static void SetControllerVisualActive(bool value);
    static bool HapticVibrationEnabled();
    static void SetHapticVibrationEnabled(bool value);
    static bool RaycastersActive();
    static void SetRaycastersActive(bool value);
    static RaycastModeEnum RaycastMode();
    static void SetRaycastMode(RaycastModeEnum value);
    static float ClickInterval();
    static void SetClickInterval(float value);
    static float DragThreshold();
    static void SetDragThreshold(float value);
    static bool EmulateVirtualDisplayInEditor();
    static engine::Ref<ControllerAnchorsHelper> AnchorsHelper();
    static ControllerHandEnum DomainHand();
    static InputSourceEnum CurrentInputSourceType();
    // The transform that stands for the head: the override when one is set (unless it is a direct
    // child of the session component's object), else the session's centre camera anchor.
    static engine::Ref<engine::Transform> CameraCenter();

    // The shared states; the providers write them.
    static ControllerStates& States();
    static HandsManager& Hands();
    static const std::shared_ptr<ControllerProviderBase>& ControllerProvider();

    static int GetAvailableControllersCount();
    static ControllerType GetControllerType();
    static ControllerConnectionState GetControllerConnectionState();
    static bool CheckControllerAvailable(ControllerHandEnum hand);
    // False without a controller; else whether the domain hand's controller has the feature.
    static bool GetControllerAvailableFeature(ControllerAvailableFeature feature);
    // The controller's version from the native provider, else "0.0.0".
    std::string GetVersion(int index) const;

    // The state index a hand reads now.
    static int GetStateIndex(ControllerHandEnum hand);

    static bool GetButton(ControllerHandEnum hand, ControllerButton button);
    static bool GetButton(ControllerButton button);
    static bool GetButtonDown(ControllerHandEnum hand, ControllerButton button);
    static bool GetButtonDown(ControllerButton button);
    static bool GetButtonUp(ControllerHandEnum hand, ControllerButton button);
    static bool GetButtonUp(ControllerButton button);
    static bool IsTouching(ControllerHandEnum hand);
    static bool IsTouching();
    static engine::Vector2 GetTouch(ControllerHandEnum hand);
    static engine::Vector2 GetTouch();
    static engine::Vector2 GetDeltaTouch(ControllerHandEnum hand);
    static engine::Vector2 GetDeltaTouch();
    static engine::Vector3 GetPosition(ControllerHandEnum hand);
    static engine::Vector3 GetPosition();
    static engine::Quaternion GetRotation(ControllerHandEnum hand);
    static engine::Quaternion GetRotation();
    static engine::Vector3 GetGyro(ControllerHandEnum hand);
    static engine::Vector3 GetGyro();
    static engine::Vector3 GetAccel(ControllerHandEnum hand);
    static engine::Vector3 GetAccel();
    static engine::Vector3 GetMag(ControllerHandEnum hand);
    static engine::Vector3 GetMag();
    static int GetControllerBattery(ControllerHandEnum hand);
    static int GetControllerBattery();

    // A haptic pulse, when haptics are enabled and a controller is there.
    static void TriggerHapticVibration(ControllerHandEnum hand, float durationSeconds, float frequency, float amplitude);
    static void TriggerHapticVibration(float durationSeconds, float frequency, float amplitude);
    // A recentre reported in full, when a controller is there.
    static void RecenterController();
    // Raises OnDomainHandChanged when the hand changes.
    static void SetDomainHandMode(ControllerHandEnum hand);
    // Starts or stops hand tracking; false, with nothing changed, without a registered component
    // or when the start or stop fails.
    static bool SetInputSource(InputSourceEnum source);
    // Hands only where the glasses track hands, falling back to the controller when it fails.
    static void SetInputSourceSafely(InputSourceEnum source);
    // Makes the provider of the type current (kept per type); nothing for the current type.
    static void SwitchControllerProvider(const ControllerProviderType& providerType);

    // Listeners of the state the hand reads at the time of the call.
    static void AddDownListener(ControllerHandEnum hand, ControllerButton button, const ControllerState::ButtonAction& action);
    static void RemoveDownListener(ControllerHandEnum hand, ControllerButton button, const ControllerState::ButtonAction& action);
    static void AddPressingListener(ControllerHandEnum hand, ControllerButton button, const ControllerState::ButtonAction& action);
    static void RemovePressingListener(ControllerHandEnum hand, ControllerButton button, const ControllerState::ButtonAction& action);
    static void AddUpListener(ControllerHandEnum hand, ControllerButton button, const ControllerState::ButtonAction& action);
    static void RemoveUpListener(ControllerHandEnum hand, ControllerButton button, const ControllerState::ButtonAction& action);
    static void AddClickListener(ControllerHandEnum hand, ControllerButton button, const ControllerState::ButtonAction& action);
    static void RemoveClickListener(ControllerHandEnum hand, ControllerButton button, const ControllerState::ButtonAction& action);

    // Destroys the provider's native part and forgets the provider.
    static void Destroy();
    // Everything static as at process start (states, listeners, providers, parsers, domain hand):
    // for test fixtures that run many inputs in one process.
    static void Reset();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    static engine::Ref<ZVInput> Registered();
    void UpdateStep();
    void CheckRecenter();
    void LogDefaultDomainHand(ControllerHandEnum hand);

    engine::Ref<ControllerVisualManager> m_VisualManager;
    int m_LastControllerCount = 0;
    bool m_HasCheckedCameraCenter = false;
    // The default-hand line while the provider is not initialised: once as it begins, then at
    // most once a second.
    bool m_LoggingDefaultHand = false;
    ControllerHandEnum m_LoggedHand = ControllerHandEnum::Right;
    float m_LoggedAt = 0;
    int m_LogRepeats = 0;
};

}  // namespace dirudu
