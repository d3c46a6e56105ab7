#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Pose.h"
#include "zvapi/HandleTable.h"
#include "zvapi/zv_api.h"

namespace zvsim {

// A hand as the simulated glasses see it: its side, whether it is seen, its gesture and its
// joints (native joint types, engine-frame poses), in the world or, with headRelative, relative to
// the head, so that a recorded hand stays in front of the eyes as the head moves.
struct SimulatedHand {
    using Joints = std::vector<std::pair<int, engine::Pose>>;

    int type = ZV_HAND_TYPE_RIGHT;
    bool tracked = true;
    int gesture = ZV_GESTURE_TYPE_OPEN_HAND;
    Joints joints;
    bool headRelative = false;
};

// The hand-tracking module of the simulated glasses: the scripted hands, the modules and the
// snapshots taken from them (data, hand states, joint states). Every snapshot lives until its own
// destroy call, so a caller that forgets one shows up in LiveSnapshotHandles. Locked inside; the
// library's functions (api/HandTrackingApi.cpp) and the control API may run on any thread.
class SimHandTracking {
public:
    // The hands the module sees, in the order its snapshots list them.
    void SetHands(std::vector<SimulatedHand> hands);
    // Sets one slot of that list, filling the slots before it with unseen hands of no side.
    void SetHand(std::size_t slot, SimulatedHand hand);
    void ClearHands();
    std::vector<SimulatedHand> Hands() const;
    // Data, hand-state and joint-state handles created and not destroyed.
    std::size_t LiveSnapshotHandles() const;
    // Fresh glasses: no hands, no modules, no snapshots; earlier handles stay invalid.
    void Reset();

    // A recorded right hand of data/hands ("OpenHand", "Grab", "Point", "Victory",
    // "SystemGesture") as joints relative to the head, mirrored for a left hand; with the two wrist
    // ends the module also reports. Nothing, with the reason in error, when the set cannot be read.
    static std::optional<SimulatedHand::Joints> RecordedJoints(const std::string& set, int handType,
                                                               std::string* error = nullptr);
    static std::filesystem::path RecordedFolder();
    // A script line: {"glasses":"hand", ...} or {"glasses":"no_hands"}; std::runtime_error for a
    // malformed one (see SimulatorScript).
    void ApplyScript(const std::string& command, const nlohmann::json& line);

    // The library's side; results as zv_api.h gives them.
    ZVResult Create(bool attached, std::uint64_t* handle);
    ZVResult Start(std::uint64_t handle, bool attached, bool supported);
    ZVResult Pause(std::uint64_t handle);
    ZVResult Resume(std::uint64_t handle, bool attached);
    ZVResult Stop(std::uint64_t handle);
    ZVResult Destroy(std::uint64_t handle);
    ZVResult GetMasks(std::uint64_t handle, std::uint64_t* joints, std::uint64_t* gestures, std::uint64_t* functions);
    // head: the head pose now, for hands held relative to it.
    ZVResult Update(std::uint64_t handle, std::uint64_t now, const engine::Pose& head);
    ZVResult CreateData(std::uint64_t handle, std::uint64_t* data);
    ZVResult DestroyData(std::uint64_t data);
    ZVResult DataTime(std::uint64_t data, std::uint64_t* time);
    ZVResult DataHandCount(std::uint64_t data, std::uint32_t* count);
    ZVResult CreateHandState(std::uint64_t data, std::uint32_t index, std::uint64_t* state);
    ZVResult DestroyHandState(std::uint64_t state);
    ZVResult HandType(std::uint64_t state, std::int32_t* type);
    ZVResult HandGesture(std::uint64_t state, std::int32_t* gesture);
    ZVResult HandTracked(std::uint64_t state, std::int32_t* tracked);
    ZVResult HandJointCount(std::uint64_t state, std::uint32_t* count);
    ZVResult CreateJointState(std::uint64_t state, std::uint32_t index, std::uint64_t* joint);
    ZVResult DestroyJointState(std::uint64_t joint);
    ZVResult JointType(std::uint64_t joint, std::int32_t* type);
    ZVResult JointPose(std::uint64_t joint, ZVMat4f* pose);

private:
    enum class State { Created, Running, Paused, Stopped };
    // A hand as one update saw it: joints in the world.
    struct SeenHand {
        int type = ZV_HAND_TYPE_UNKNOWN;
        bool tracked = false;
        int gesture = ZV_GESTURE_TYPE_UNKNOWN;
        SimulatedHand::Joints joints;
    };
    struct Snapshot {
        std::uint64_t time = 0;
        std::vector<SeenHand> hands;
    };
    struct Module {
        State state = State::Created;
        std::optional<Snapshot> last;
    };
    struct Joint {
        int type = ZV_HAND_JOINT_TYPE_INVALID;
        engine::Pose pose;
    };

    // Kinds of their own, high above the device's, so that no other table's handle matches.
    static constexpr std::uint8_t kModuleKind = 0x48;
    static constexpr std::uint8_t kDataKind = 0x49;
    static constexpr std::uint8_t kHandKind = 0x4A;
    static constexpr std::uint8_t kJointKind = 0x4B;

    mutable std::mutex m_Mutex;
    std::vector<SimulatedHand> m_Hands;
    HandleTable<Module> m_Modules{kModuleKind};
    HandleTable<Snapshot> m_Data{kDataKind};
    HandleTable<SeenHand> m_HandStates{kHandKind};
    HandleTable<Joint> m_JointStates{kJointKind};
};

}  // namespace zvsim
