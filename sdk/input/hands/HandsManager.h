#pragma once

#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/input/hands/IHandStatesService.h"

namespace dirudu {

class ZVHand;

// The one owner of hand tracking, reached as ZVInput::Hands(). It holds the two hand states,
// starts and stops the hand-state service and, while it runs, refreshes the states on each
// ZVInput::OnControllerStatesUpdated: the service fills them, then each hand gets its pointing
// ray (from a shoulder point beside the head through the palm) and its pinch. Starting makes the
// hands the SDK's controllers (ZVHandControllerProvider), stopping gives the controllers back.
// Hand components (ZVHand) register here, one per hand. Main thread.
class HandsManager {
public:
    ZVEvent<> OnHandTrackingStarted;
    ZVEvent<> OnHandStatesUpdated;
    ZVEvent<> OnHandTrackingStopped;

    HandsManager();
    ~HandsManager();
    HandsManager(const HandsManager&) = delete;
    HandsManager& operator=(const HandsManager&) = delete;

    // Whether the service delivers; false without one.
    bool IsRunning() const;
    // Once: the given service, or the glasses' own without one, and the per-frame refresh.
    void Init(std::unique_ptr<IHandStatesService> handStatesService = nullptr);
    // True when running (already or now); a start the native service raises as an error
    // reaches the caller with nothing switched.
    bool StartHandTracking();
    // True when stopped (already or now); the states are reset.
    bool StopHandTracking();

    // Element 0 for the right hand, 1 for the left; none for any other value.
    HandState* GetHandState(HandEnum hand);
    engine::Ref<ZVHand> GetHand(HandEnum hand) const;
    // Stores the component under its hand, replacing an earlier one; none or HandEnum::None is ignored.
    void RegistHand(const engine::Ref<ZVHand>& hand);
    // Removes the component's entry only when it is the one stored there (also while the
    // component is being destroyed).
    void UnRegistHand(const ZVHand* hand);

    // The left hand's test, then the right's.
    bool IsPerformingSystemGesture();
    // False while not running and for a hand without a state.
    bool IsPerformingSystemGesture(HandEnum hand);
    bool IsPerformingSystemGesture(const HandState* handState) const;
    void ResetHandStates();

    // The per-frame steps.
    void UpdateHandTracking();
    void UpdateHandPointer();
    void CaculatePointerPose(HandState& state) const;
    static void CaculatePinchState(HandState& state);

    IHandStatesService* handStatesService() const { return m_HandStatesService.get(); }
    // A fresh manager as at process start (the service destroyed, the refresh unsubscribed): for
    // test fixtures that run many inputs in one process.
    void Reset();

private:
    // The component, and its address to know it by while it is being destroyed.
    struct RegisteredHand {
        engine::Ref<ZVHand> hand;
        const ZVHand* identity = nullptr;
    };
    std::map<HandEnum, RegisteredHand> m_HandsDict;
    HandStates m_HandStates;
    std::unique_ptr<IHandStatesService> m_HandStatesService;
    bool m_Inited = false;
};

}  // namespace dirudu
