#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "apps/riding/BicycleItemData.h"
#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/Singleton.h"
#include "ui/views/state/StateMachine.h"

namespace dirudu {

// The riding application's screens, as state ids.
enum class ProgressState : std::uint32_t { None = 0, HomePage = 1, Ready = 2, Cycling = 3, RideComplete = 4 };

// How a ride ended: its video reached the end, or the rider (or the share's owner) stopped it.
enum class MediaPlayerStopType { Auto = 0, Active = 1 };

// The ride's state machine: one state per screen, each opening and closing its panels on entry and
// exit. The current state's id is mirrored for every riding part to read; it reads HomePage before
// the first switch although no state is current then. Main thread.
class BicycleCommon : public Singleton<BicycleCommon> {
public:
    // The scene object the riding views attach to (the riding window while it exists).
    static engine::Ref<engine::SceneObject>& Parent();

    // (from, to), raised before every switch request, refused ones included.
    engine::Event<ProgressState, ProgressState> ChangeProgressEvent;

    // Refused for the current state or an unknown id.
    void SwitchState(std::uint32_t to, const std::any& param1 = {}, const std::any& param2 = {});
    // Also re-enters the current state (without leaving it; it is its own previous state).
    void ForceSwitchState(std::uint32_t to, const std::any& param1 = {}, const std::any& param2 = {});
    // Leaves the current state; the mirrored id stays.
    void StopState();

    ProgressState CurrentProgressState() const { return m_CurrentProgressState; }
    // The state the machine is in, none before the first switch and after a stop.
    IState* CurrentState() const { return mStateMachine.CurrentState(); }
    // "480P", "720P", "1080P"; empty for other values.
    static std::string ResolutionToString(ResolutionType type);

protected:
    void Awake() override;
    void Update() override;

private:
    void Mirror();
    static void LogState(std::uint32_t state);
    static void OnEntering(IState* from, IState* to, const std::any& param1, const std::any& param2);

    ProgressState m_CurrentProgressState = ProgressState::HomePage;
    StateMachine mStateMachine;
    bool m_Made = false;
};

}  // namespace dirudu
