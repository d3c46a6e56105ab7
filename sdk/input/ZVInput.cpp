/*
 * Keeps the controller states of the whole process in one static record, filled by the provider in
 * use. Queries read it through GetStateIndex(), which maps a hand to a slot, while settings live
 * in the registered component. Start() installs the provider and the input source; UpdateStep(),
 * hooked to the updater's OnPostUpdate, then updates the provider and raises the events in a fixed
 * order. Start() and the later lifecycle methods do nothing on a component marked isDirty, so it
 * cannot disturb the shared record.
 */
#include "sdk/input/ZVInput.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/NativeConstants.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/device/ZVSupportedFeature.h"
#include "sdk/core/session/ZVSessionBehaviour.h"
#include "sdk/input/hands/HandsManager.h"
#include "sdk/input/hands/ZVHandControllerProvider.h"
#include "sdk/input/providers/ControllerProviderBase.h"
#include "sdk/input/providers/ControllerProviderFactory.h"
#include "sdk/input/providers/EditorControllerProvider.h"
#include "sdk/input/providers/ZVControllerProvider.h"
#include "sdk/input/state/ControllerStateParseUtility.h"
#include "sdk/input/visuals/ControllerVisualManager.h"

namespace dirudu {

// These events are static and outlive the component; neither Destroy() nor Reset() drops their
// handlers, so subscribers have to remove themselves.
ZVEvent<ControllerHandEnum> ZVInput::OnDomainHandChanged;
ZVEvent<> ZVInput::OnControllerConnected;
ZVEvent<> ZVInput::OnControllerDisconnected;
ZVEvent<> ZVInput::OnBeforeControllerRecenter;
ZVEvent<> ZVInput::OnControllerRecentering;
ZVEvent<> ZVInput::OnControllerRecentered;
ZVEvent<> ZVInput::OnControllerStatesUpdated;

namespace {

// What the input system keeps for the whole process.
struct InputStatics {
    // Slots are not fixed to hands: GetStateIndex() decides which one belongs to a hand at the
    // moment.
    ControllerStates m_States;
    // Null until SwitchControllerProvider() installs one, and again after Destroy().
    std::shared_ptr<ControllerProviderBase> m_ControllerProvider;
    ControllerHandEnum m_DomainHand = ControllerHandEnum::Right;
    // Set for the recentring that follows an application pause and cleared by CheckRecenter() once
    // that recentring has been seen.
    bool m_IgnoreRecenterCallback = false;
    HandsManager Hands;
};

// Built on the first call, so the record exists whichever static caller comes first.
InputStatics& Statics() {
    static InputStatics s_Statics;
    return s_Statics;
}

// Whether the glasses can track hands; not when they cannot answer.
bool GlassesTrackHands() {
    std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    if (!device || !device->IsAvailable()) return false;
    try {
        return device->IsFeatureSupported(ZVSupportedFeature::ZV_FEATURE_HANDTRACKING);
    } catch (const std::exception&) {
        return false;  // gone meanwhile
    }
}

}  // namespace

const char* ToString(ControllerHandEnum hand) { return hand == ControllerHandEnum::Left ? "Left" : "Right"; }

const char* ToString(InputSourceEnum source) {
    switch (source) {
        case InputSourceEnum::Hands: return "Hands";
        case InputSourceEnum::Controller: return "Controller";
    }
    return "Unknown";
}

ZVInput::ZVInput() { engine::ExecutionOrder::Set<ZVInput>(NativeConstants::ZVINPUT_ORDER); }

// A dirty instance counts as none, which lets the static calls below fall back to their defaults.
engine::Ref<ZVInput> ZVInput::Registered() {
    engine::Ref<ZVInput> input = Instance();
    return input && !input->isDirty ? input : engine::Ref<ZVInput>();
}

// ------------------------------------------------------------------ settings

// Without a registered component a setting reads as a new component's and a write is dropped.
#define DIRUDU_ZVINPUT_SETTING(Type, Name, Field, Default)                                   \
    Type ZVInput::Name() {                                                                    \
        engine::Ref<ZVInput> input = Registered();                                            \
        return input ? input->Field : Default;                                                \
    }                                                                                         \
    void ZVInput::Set##Name(Type value) {                                                     \
        if (engine::Ref<ZVInput> input = Registered()) input->Field = value;                  \
    }

// Each line yields a getter and a setter, for instance ClickInterval() and SetClickInterval(). The
// last argument is written separately from the field's own initial value, so the two have to be
// changed together.
DIRUDU_ZVINPUT_SETTING(bool, ReticleVisualActive, m_ReticleVisualActive, true)
DIRUDU_ZVINPUT_SETTING(bool, LaserVisualActive, m_LaserVisualActive, true)
DIRUDU_ZVINPUT_SETTING(bool, ControllerVisualActive, m_ControllerVisualActive, true)
DIRUDU_ZVINPUT_SETTING(bool, HapticVibrationEnabled, m_HapticVibrationEnabled, true)
DIRUDU_ZVINPUT_SETTING(bool, RaycastersActive, m_RaycastersActive, true)
DIRUDU_ZVINPUT_SETTING(RaycastModeEnum, RaycastMode, m_RaycastMode, RaycastModeEnum::Laser)
DIRUDU_ZVINPUT_SETTING(float, ClickInterval, m_ClickInterval, 0.3f)
DIRUDU_ZVINPUT_SETTING(float, DragThreshold, m_DragThreshold, 0.02f)
#undef DIRUDU_ZVINPUT_SETTING

bool ZVInput::EmulateVirtualDisplayInEditor() {
    engine::Ref<ZVInput> input = Registered();
    return input && input->m_EmulateVirtualDisplayInEditor;
}

engine::Ref<ControllerAnchorsHelper> ZVInput::AnchorsHelper() {
    engine::Ref<ZVInput> input = Registered();
    return input ? input->m_AnchorHelper : engine::Ref<ControllerAnchorsHelper>();
}

ControllerHandEnum ZVInput::DomainHand() { return Statics().m_DomainHand; }

InputSourceEnum ZVInput::CurrentInputSourceType() {
    engine::Ref<ZVInput> input = Registered();
    return input ? input->m_InputSourceType : InputSourceEnum::Controller;
}

engine::Ref<engine::Transform> ZVInput::CameraCenter() {
    engine::Ref<ZVInput> input = Registered();
    if (!input) return {};
    ZVSessionManager& session = ZVSessionManager::Instance();
    // Without an override the session is asked on each call, so a changed anchor is followed.
    if (!input->m_OverrideCameraCenter) {
        input->m_HasCheckedCameraCenter = true;
        return session.CenterCameraAnchor();
    }
    if (!input->m_HasCheckedCameraCenter) {
        // An override placed right under the session's object stands for the session's own head.
        input->m_HasCheckedCameraCenter = true;
        // The outcome is written into the override itself, so later calls return the session's
        // anchor without comparing parents again.
        engine::Ref<ZVSessionBehaviour> behaviour = session.SessionBehaviour();
        if (behaviour && input->m_OverrideCameraCenter->parent() == behaviour->transform())
            input->m_OverrideCameraCenter = session.CenterCameraAnchor();
    }
    return input->m_OverrideCameraCenter;
}

// ------------------------------------------------------------------ states and queries

ControllerStates& ZVInput::States() { return Statics().m_States; }

HandsManager& ZVInput::Hands() { return Statics().Hands; }

const std::shared_ptr<ControllerProviderBase>& ZVInput::ControllerProvider() { return Statics().m_ControllerProvider; }

int ZVInput::GetAvailableControllersCount() {
    const std::shared_ptr<ControllerProviderBase>& provider = Statics().m_ControllerProvider;
    return provider ? provider->ControllerCount() : 0;
}

// With two controllers each hand has its own slot. With fewer, the domain hand reads slot 0 and
// the other hand slot 1: for a single controller and a left domain hand, Left gives 0 and Right
// gives 1. Changing the domain hand therefore moves the single controller's data to the other
// hand.
int ZVInput::GetStateIndex(ControllerHandEnum hand) {
    if (GetAvailableControllersCount() >= 2) return static_cast<int>(hand);
    return hand == Statics().m_DomainHand ? 0 : 1;
}

ControllerType ZVInput::GetControllerType() { return States()[GetStateIndex(DomainHand())].controllerType; }

ControllerConnectionState ZVInput::GetControllerConnectionState() {
    return States()[GetStateIndex(DomainHand())].connectionState;
}

bool ZVInput::CheckControllerAvailable(ControllerHandEnum hand) {
    // A hand is a controller while it can point.
    if (dynamic_cast<ZVHandControllerProvider*>(Statics().m_ControllerProvider.get())) {
        // Hand tracking ignores the controller count and the domain hand; a missing hand state
        // counts as unavailable.
        const HandState* state =
            Hands().GetHandState(hand == ControllerHandEnum::Right ? HandEnum::RightHand : HandEnum::LeftHand);
        return state && state->pointerPoseValid;
    }
    const int count = GetAvailableControllersCount();
    // A single controller belongs to the domain hand alone: with Right as domain hand, Right is
    // available and Left is not.
    return count >= 2 || (count == 1 && hand == DomainHand());
}

bool ZVInput::GetControllerAvailableFeature(ControllerAvailableFeature feature) {
    // Without a controller the slot may still hold older data, so it is not consulted.
    if (GetAvailableControllersCount() == 0) return false;
    return States()[GetStateIndex(DomainHand())].IsFeatureAvailable(feature);
}

std::string ZVInput::GetVersion(int index) const {
    // The cast also gives null when there is no provider, so that case ends in the placeholder
    // version too.
    if (auto* provider = dynamic_cast<ZVControllerProvider*>(Statics().m_ControllerProvider.get()))
        return provider->GetVersion(index);
    return "0.0.0";
}

// Expression is evaluated with the hand's state in scope under the name state, so the uses below
// must refer to it by that name. The overload without a hand reads the domain hand.
#define DIRUDU_ZVINPUT_HAND_READ(Type, Name, Expression)                                      \
    Type ZVInput::Name(ControllerHandEnum hand) {                                             \
        const ControllerState& state = States()[GetStateIndex(hand)];                         \
        return Expression;                                                                    \
    }                                                                                         \
    Type ZVInput::Name() { return Name(DomainHand()); }

// Name serves both as the method here and as the one called on ControllerState, so the two must be
// spelled alike.
#define DIRUDU_ZVINPUT_BUTTON_READ(Name)                                                      \
    bool ZVInput::Name(ControllerHandEnum hand, ControllerButton button) {                    \
        return States()[GetStateIndex(hand)].Name(button);                                    \
    }                                                                                         \
    bool ZVInput::Name(ControllerButton button) { return Name(DomainHand(), button); }

DIRUDU_ZVINPUT_BUTTON_READ(GetButton)
DIRUDU_ZVINPUT_BUTTON_READ(GetButtonDown)
DIRUDU_ZVINPUT_BUTTON_READ(GetButtonUp)
DIRUDU_ZVINPUT_HAND_READ(bool, IsTouching, state.isTouching)
DIRUDU_ZVINPUT_HAND_READ(engine::Vector2, GetTouch, state.touchPos)
DIRUDU_ZVINPUT_HAND_READ(engine::Vector2, GetDeltaTouch, state.deltaTouch)
DIRUDU_ZVINPUT_HAND_READ(engine::Vector3, GetPosition, state.position)
DIRUDU_ZVINPUT_HAND_READ(engine::Quaternion, GetRotation, state.rotation)
DIRUDU_ZVINPUT_HAND_READ(engine::Vector3, GetGyro, state.gyro)
DIRUDU_ZVINPUT_HAND_READ(engine::Vector3, GetAccel, state.accel)
DIRUDU_ZVINPUT_HAND_READ(engine::Vector3, GetMag, state.mag)
DIRUDU_ZVINPUT_HAND_READ(int, GetControllerBattery, state.batteryLevel)
#undef DIRUDU_ZVINPUT_HAND_READ
#undef DIRUDU_ZVINPUT_BUTTON_READ

// ------------------------------------------------------------------ actions

void ZVInput::TriggerHapticVibration(ControllerHandEnum hand, float durationSeconds, float frequency, float amplitude) {
    // The count is 0 without a provider, so this test also guards the pointer used below.
    if (!HapticVibrationEnabled() || GetAvailableControllersCount() < 1) return;
    Statics().m_ControllerProvider->TriggerHapticVibration(GetStateIndex(hand), durationSeconds, frequency, amplitude);
}

void ZVInput::TriggerHapticVibration(float durationSeconds, float frequency, float amplitude) {
    TriggerHapticVibration(DomainHand(), durationSeconds, frequency, amplitude);
}

void ZVInput::RecenterController() {
    if (GetAvailableControllersCount() < 1) return;
    // A recentring asked for here is reported in full, even if the silent one after a pause is
    // still pending.
    Statics().m_IgnoreRecenterCallback = false;
    Statics().m_ControllerProvider->Recenter();
}

void ZVInput::SetDomainHandMode(ControllerHandEnum hand) {
    if (hand == Statics().m_DomainHand) return;
    // Stored before the event, so handlers that call DomainHand() or read a state already get the
    // new hand. Setting the same hand again raises nothing.
    Statics().m_DomainHand = hand;
    OnDomainHandChanged.Invoke(hand);
}

bool ZVInput::SetInputSource(InputSourceEnum source) {
    ZVDebugger::Info(std::string("[ZVInput] Set Input Source: ") + ToString(source));
    engine::Ref<ZVInput> input = Registered();
    if (!input) return false;
    bool succeeded = true;
    if (source == InputSourceEnum::Hands)
        succeeded = Hands().StartHandTracking();
    else if (source == InputSourceEnum::Controller)
        succeeded = Hands().StopHandTracking();
    // After a failure the previous source stays recorded, and the line logged next names the
    // source really in use. False is also returned when no component is registered.
    if (succeeded) input->m_InputSourceType = source;
    ZVDebugger::Info(std::string("[ZVInput] Input Source Set. Current Input Source = ") +
                     ToString(input->m_InputSourceType));
    return succeeded;
}

void ZVInput::SetInputSourceSafely(InputSourceEnum source) {
    // Hands are replaced before anything is started when the glasses cannot track them or cannot
    // answer.
    const InputSourceEnum adapted =
        source == InputSourceEnum::Hands && !GlassesTrackHands() ? InputSourceEnum::Controller : source;
    if (adapted != source) ZVDebugger::Warning("[ZVInput] AutoAdaptInputSource : {0} => {1}", ToString(source), ToString(adapted));
    // Tracking can still fail to start on glasses that support it; the controller is then the
    // fallback. The result of that last attempt is not passed on.
    if (!SetInputSource(adapted)) {
        ZVDebugger::Info("[ZVInput] Set Input Source To {0} Failed. Now Set Input Source To Fallback: {1}",
                         ToString(adapted), ToString(InputSourceEnum::Controller));
        SetInputSource(InputSourceEnum::Controller);
    }
}

void ZVInput::SwitchControllerProvider(const ControllerProviderType& providerType) {
    std::shared_ptr<ControllerProviderBase>& current = Statics().m_ControllerProvider;
    // Compares the dynamic type of the running provider, so asking for the type in use causes no
    // pause and resume.
    if (current && providerType && std::type_index(typeid(*current)) == providerType.type) return;
    std::shared_ptr<ControllerProviderBase> next =
        ControllerProviderFactory::GetOrCreateControllerProvider(providerType, States());
    // If the factory yields nothing, the running provider stays in place and is not paused.
    if (!next) return;
    // The old provider is paused before the new one resumes, so both are not left running on the
    // same states. It is only paused here, not destroyed.
    if (current) current->OnPause();
    current = std::move(next);
    current->OnResume();
}

// The slot is worked out at each call. A listener must therefore be removed while the hand still
// maps to the slot it was added to, that is, before the domain hand or the number of controllers
// changes that mapping.
#define DIRUDU_ZVINPUT_LISTENER(Name, Type)                                                                      \
    void ZVInput::Add##Name##Listener(ControllerHandEnum hand, ControllerButton button,                          \
                                      const ControllerState::ButtonAction& action) {                             \
        States()[GetStateIndex(hand)].AddButtonListener(ButtonEventType::Type, button, action);                  \
    }                                                                                                            \
    void ZVInput::Remove##Name##Listener(ControllerHandEnum hand, ControllerButton button,                       \
                                         const ControllerState::ButtonAction& action) {                          \
        States()[GetStateIndex(hand)].RemoveButtonListener(ButtonEventType::Type, button, action);               \
    }

DIRUDU_ZVINPUT_LISTENER(Down, Down)
DIRUDU_ZVINPUT_LISTENER(Pressing, Pressing)
DIRUDU_ZVINPUT_LISTENER(Up, Up)
DIRUDU_ZVINPUT_LISTENER(Click, Click)
#undef DIRUDU_ZVINPUT_LISTENER

void ZVInput::Destroy() {
    std::shared_ptr<ControllerProviderBase>& provider = Statics().m_ControllerProvider;
    // Makes repeated calls harmless, as when Reset() follows the component's OnDestroy().
    if (!provider) return;
    provider->OnDestroy();
    provider = nullptr;
}

void ZVInput::Reset() {
    // The provider is shut down first, while the hands and states it worked with are still as it
    // left them.
    Destroy();
    InputStatics& statics = Statics();
    statics.Hands.Reset();
    // States are cleared in place rather than replaced, because the visual manager holds a pointer
    // to the array.
    for (ControllerState& state : statics.m_States) state.Clear();
    statics.m_DomainHand = ControllerHandEnum::Right;
    statics.m_IgnoreRecenterCallback = false;
    ControllerProviderFactory::Reset();
    ControllerStateParseUtility::Reset();
    EditorControllerProvider::ResetInputs();
}

// ------------------------------------------------------------------ lifecycle

void ZVInput::Awake() { AwakeSingleton(); }

void ZVInput::Start() {
    if (isDirty) return;
    ZVDebugger::Info("[ZVInput] Init");
    ZVDevice::Init();
    m_VisualManager = sceneObject()->AddComponent<ControllerVisualManager>();
    // The array belongs to the static record, so the pointer outlives this component.
    m_VisualManager->Init(&States());
    // The provider is installed before the input source is chosen. The configured source may then
    // be replaced: Hands becomes Controller on glasses without hand tracking.
    SwitchControllerProvider(ControllerProviderFactory::controllerProviderType());
    SetInputSourceSafely(m_InputSourceType);
}

void ZVInput::OnEnable() {
    if (isDirty) return;
    DIRoraveUpdater::OnPostUpdate += ZVEvent<>::Handler(this, &ZVInput::UpdateStep);
    // Before Start() there may be no provider yet; SwitchControllerProvider() resumes it when it
    // installs it.
    if (const auto& provider = Statics().m_ControllerProvider) provider->OnResume();
}

void ZVInput::OnDisable() {
    if (isDirty) return;
    // Must name the same object and method as in OnEnable() for the handler to be found.
    DIRoraveUpdater::OnPostUpdate -= ZVEvent<>::Handler(this, &ZVInput::UpdateStep);
    if (const auto& provider = Statics().m_ControllerProvider) provider->OnPause();
}

void ZVInput::OnApplicationPause(bool paused) {
    if (isDirty) return;
    const std::shared_ptr<ControllerProviderBase>& provider = Statics().m_ControllerProvider;
    // A provider that has not started has nothing to pause or recentre; UpdateStep() goes on
    // trying to start it.
    if (!provider || !provider->Inited()) return;
    if (paused) {
        provider->OnPause();
        return;
    }
    // The controller's heading is set again after a pause, without telling the home space.
    provider->OnResume();
    // Set before the request, so the flag is in place whenever the provider reports the
    // recentring.
    Statics().m_IgnoreRecenterCallback = true;
    provider->Recenter();
}

void ZVInput::OnDestroy() {
    if (isDirty) return;
    DestroySingleton();
    Destroy();
}

void ZVInput::UpdateStep() {
    InputStatics& statics = Statics();
    // Held by value: a handler of the events below may switch or destroy the provider, and this
    // copy keeps the object alive until the step ends.
    const std::shared_ptr<ControllerProviderBase> provider = statics.m_ControllerProvider;
    if (!provider) return;
    if (!provider->Inited()) {
        // The native provider starts in its first update; until then only the handedness counts.
        provider->Update();
        if (auto* native = dynamic_cast<ZVControllerProvider*>(provider.get())) {
            // Written directly, without OnDomainHandChanged, and again in each step until the
            // provider has started.
            statics.m_DomainHand = native->GetHandednessType();
            LogDefaultDomainHand(statics.m_DomainHand);
        }
        return;
    }
    // Once the provider runs, a later return to the waiting state is logged at once again.
    m_LoggingDefaultHand = false;
    provider->Update();
    // Comes right after the provider's update, so handlers such as the event centre's scroll
    // detection read this frame's states.
    OnControllerStatesUpdated.Invoke();
    const int count = GetAvailableControllersCount();
    // Only the direction of the change counts: going from 0 to 2 raises one connected event, and
    // going from 2 to 1 raises one disconnected event.
    if (count > m_LastControllerCount)
        OnControllerConnected.Invoke();
    else if (count < m_LastControllerCount)
        OnControllerDisconnected.Invoke();
    m_LastControllerCount = count;
    CheckRecenter();
    // The provider's count is capped so that the loop stays within the state array.
    const int states = std::min(count, MAX_CONTROLLER_STATE_COUNT);
    for (int index = 0; index < states; ++index) statics.m_States[index].CheckButtonEvents();
}

void ZVInput::CheckRecenter() {
    InputStatics& statics = Statics();
    // Only the slot of the domain hand is looked at; a recentring reported in the other slot
    // raises nothing here.
    if (!statics.m_States[GetStateIndex(statics.m_DomainHand)].recentered) return;
    if (!statics.m_IgnoreRecenterCallback) OnBeforeControllerRecenter.Invoke();
    // Raised even for the silent recentring after a pause, while the events before and after it
    // are held back.
    OnControllerRecentering.Invoke();
    if (!statics.m_IgnoreRecenterCallback) OnControllerRecentered.Invoke();
    // The flag covers one recentring; the next one raises all three events unless another pause
    // sets it again.
    statics.m_IgnoreRecenterCallback = false;
}

void ZVInput::LogDefaultDomainHand(ControllerHandEnum hand) {
    // A provider that cannot start stays in this state for the rest of the run: the line goes out
    // as it begins (or the hand changes), then at most once a second with the frames it repeated.
    const float now = engine::Time::unscaledTime();
    const auto line = [hand] { return std::string("[ZVInput] Set default domain hand:") + ToString(hand); };
    // The first line and a change of hand skip the one-second limit and restart the count.
    if (!m_LoggingDefaultHand || hand != m_LoggedHand) {
        ZVDebugger::Info(line());
        m_LoggingDefaultHand = true;
        m_LoggedHand = hand;
        m_LoggedAt = now;
        m_LogRepeats = 0;
        return;
    }
    // The current call is counted before the time is checked. If the first line goes out at 10.0 s
    // and calls follow every 0.25 s, those at 10.25, 10.5 and 10.75 stay silent and the one at
    // 11.0 logs "repeated 4 times".
    ++m_LogRepeats;
    if (now - m_LoggedAt < 1.0f) return;
    ZVDebugger::Info(line() + " (repeated " + std::to_string(m_LogRepeats) + " times)");
    m_LoggedAt = now;
    m_LogRepeats = 0;
}

}  // namespace dirudu
