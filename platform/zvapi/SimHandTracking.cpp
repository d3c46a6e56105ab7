/*
 * Turns a list of scripted hands into the handle-based answers of a hand-tracking module. A
 * started module's Update freezes the hands into its last snapshot; CreateData copies that
 * snapshot under a handle, CreateHandState copies one hand out of the data, and CreateJointState
 * one joint out of the hand. Because each step copies, a later update or the destruction of the
 * parent leaves the children readable. One non-recursive mutex guards the hands and the four
 * handle tables, so a method that holds it must not call another that takes it.
 */
#include "zvapi/SimHandTracking.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "intake/RegularFile.h"
#include "intake/JsonDepth.h"
#include "zvapi/NativePose.h"
#include "zvapi/script/ScriptValues.h"
#include <DiruduSourceDir.h>

namespace zvsim {

namespace {

using nlohmann::json;

// The recorded sets number their joints by the system's joint ids: wrist 0, palm 1, then the
// finger joints 2..22 in the module's own order from the thumb's first.
int NativeJointType(int recordedId) {
    if (recordedId == 0) return ZV_HAND_JOINT_TYPE_WRIST_CENTER;
    if (recordedId == 1) return ZV_HAND_JOINT_TYPE_PALM_CENTER;
    // Recorded id 2 becomes native type 0, and id 22 becomes 20.
    if (recordedId >= 2 && recordedId <= 22) return recordedId - 2;
    // RecordedJoints turns this result into an error for the whole set.
    return ZV_HAND_JOINT_TYPE_INVALID;
}

// A right hand's pose seen in a mirror across x = 0: a left hand's.
engine::Pose Mirrored(const engine::Pose& pose) {
    // The mirror negates the position's x and the rotation's y and z parts: a turn about x keeps
    // its sense, while turns about y and z reverse. A joint at (0.1, 0, 0.4) lands at (-0.1, 0,
    // 0.4).
    return {{-pose.position.x, pose.position.y, pose.position.z},
            {pose.rotation.x, -pose.rotation.y, -pose.rotation.z, pose.rotation.w}};
}

// Used when a script line may not name a gesture. Any other set name, and no set at all, counts as
// an open hand.
int DefaultGesture(const std::string& set) {
    if (set == "Grab") return ZV_GESTURE_TYPE_GRAB;
    if (set == "Point") return ZV_GESTURE_TYPE_POINT;
    if (set == "Victory") return ZV_GESTURE_TYPE_VICTORY;
    return ZV_GESTURE_TYPE_OPEN_HAND;
}

// A value read from an object of a table under the lock: `read(object)` into `out`.
template <class T, class Out, class Read>
ZVResult ReadOf(std::mutex& mutex, HandleTable<T>& table, std::uint64_t handle, Out* out, Read read) {
    // The lock covers the read as well as the lookup, so the object cannot be removed between the
    // two.
    std::lock_guard lock(mutex);
    const T* object = table.Find(handle);
    // An unknown handle and a null output give the same result, and nothing is written.
    if (!object || !out) return ZV_INVALID_ARGUMENT;
    *out = read(*object);
    return ZV_SUCCESS;
}

// A new object made from the index-th of the `parts(object)` of an object of a table.
template <class T, class Parts, class Make>
ZVResult AddPartOf(std::mutex& mutex, HandleTable<T>& table, std::uint64_t handle, std::uint32_t index,
                   std::uint64_t* out, Parts parts, Make make) {
    // `make` runs under this lock and must not take it again. It adds to a different table from
    // the one being read, so the part it is given stays in place meanwhile.
    std::lock_guard lock(mutex);
    const T* object = table.Find(handle);
    // An index equal to the count is already out of range: with two parts only 0 and 1 pass.
    if (!object || !out || index >= parts(*object).size()) return ZV_INVALID_ARGUMENT;
    *out = make(parts(*object)[index]);
    return ZV_SUCCESS;
}

// Shared by the destroy calls of data, hand states and joint states. Only the named object goes;
// objects made from it stay in their own tables.
template <class T>
ZVResult RemoveOf(std::mutex& mutex, HandleTable<T>& table, std::uint64_t handle) {
    std::lock_guard lock(mutex);
    return table.Remove(handle) ? ZV_SUCCESS : ZV_INVALID_ARGUMENT;
}

}  // namespace

// ------------------------------------------------------------------ control

void SimHandTracking::SetHands(std::vector<SimulatedHand> hands) {
    // Replaces the whole list at once, so an Update on another thread sees either the old hands or
    // the new ones, never a mixture.
    std::lock_guard lock(m_Mutex);
    m_Hands = std::move(hands);
}

void SimHandTracking::SetHand(std::size_t slot, SimulatedHand hand) {
    std::lock_guard lock(m_Mutex);
    // Only ever grows the list. Slot 2 of an empty list gives three entries: 0 and 1 stay unseen,
    // and 2 is overwritten below.
    if (m_Hands.size() <= slot) {
        SimulatedHand unseen;
        unseen.type = ZV_HAND_TYPE_UNKNOWN;
        unseen.tracked = false;
        unseen.gesture = ZV_GESTURE_TYPE_UNKNOWN;
        m_Hands.resize(slot + 1, unseen);
    }
    m_Hands[slot] = std::move(hand);
}

void SimHandTracking::ClearHands() {
    std::lock_guard lock(m_Mutex);
    m_Hands.clear();
}

// A copy, so the caller can go through it without the lock while scripts change the list.
std::vector<SimulatedHand> SimHandTracking::Hands() const {
    std::lock_guard lock(m_Mutex);
    return m_Hands;
}

// Modules are left out of the count; they are not snapshots.
std::size_t SimHandTracking::LiveSnapshotHandles() const {
    std::lock_guard lock(m_Mutex);
    return m_Data.size() + m_HandStates.size() + m_JointStates.size();
}

void SimHandTracking::Reset() {
    std::lock_guard lock(m_Mutex);
    m_Hands.clear();
    m_Modules.Clear();
    m_Data.Clear();
    m_HandStates.Clear();
    m_JointStates.Clear();
}

std::filesystem::path SimHandTracking::RecordedFolder() {
    return std::filesystem::path(DIRUDU_SOURCE_DIR) / "data" / "hands";
}

// Works on files and local values alone, so it needs no lock. A failed read, a missing key, a
// wrong type or an unknown joint id all end in the catch below, which gives back no joints rather
// than some of them.
std::optional<SimulatedHand::Joints> SimHandTracking::RecordedJoints(const std::string& set, int handType,
                                                                     std::string* error) {
    // Recordings are looked up as right hands whatever handType says: "Grab" reads
    // Right_Grab.json. The left hand comes from mirroring.
    const std::filesystem::path file = RecordedFolder() / ("Right_" + set + ".json");
    try {
        const intake::FileText text = intake::ReadRegularFile(file);
        if (!text) throw std::runtime_error("no such set: " + file.string());
        SimulatedHand::Joints joints;
        std::optional<engine::Pose> wrist;
        const json document = intake::ParseJson(text.text);
        for (const json& entry : document.at("jointInfoArray")) {
            const json& pose = entry.at("jointPose");
            const json& p = pose.at("position");
            const json& r = pose.at("rotation");
            engine::Pose joint({p.at("x").get<float>(), p.at("y").get<float>(), p.at("z").get<float>()},
                               {r.at("x").get<float>(), r.at("y").get<float>(), r.at("z").get<float>(),
                                r.at("w").get<float>()});
            // Mirroring comes before the wrist is remembered, so the two wrist ends computed from
            // it below are already on the correct side.
            if (handType == ZV_HAND_TYPE_LEFT) joint = Mirrored(joint);
            const int type = NativeJointType(entry.at("jointID").get<int>());
            if (type == ZV_HAND_JOINT_TYPE_INVALID) throw std::runtime_error("a joint id out of range");
            if (type == ZV_HAND_JOINT_TYPE_WRIST_CENTER) wrist = joint;
            joints.emplace_back(type, joint);
        }
        // A set without a wrist entry is accepted and simply lacks the two ends.
        if (wrist) {
            // The wrist's two ends, 2 cm towards the arm and 1 cm towards the hand.
            const engine::Vector3 along = wrist->rotation * engine::Vector3::up;
            // The offsets run along the wrist's own up axis, so they turn with the hand. For an
            // unrotated wrist at height 0 the beginning lies at -0.02 and the end at 0.01.
            joints.emplace_back(ZV_HAND_JOINT_TYPE_WRIST_BEGIN, engine::Pose(wrist->position - along * 0.02f, wrist->rotation));
            joints.emplace_back(ZV_HAND_JOINT_TYPE_WRIST_END, engine::Pose(wrist->position + along * 0.01f, wrist->rotation));
        }
        // The order set here is the order of the indexes CreateJointState takes. The wrist,
        // recorded as id 0, moves behind the finger joints because its native type is higher.
        // Entries of equal type keep the order of the file.
        std::stable_sort(joints.begin(), joints.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return joints;
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

// The line is read into a local hand, and only SetHand at the end touches the shared list. A line
// that throws on the way therefore leaves the hands as they were.
void SimHandTracking::ApplyScript(const std::string& command, const json& line) {
    if (command == "no_hands") {
        ClearHands();
        return;
    }
    if (command != "hand") throw std::runtime_error("unknown hand command '" + command + "'");
    SimulatedHand hand;
    hand.type = line.contains("hand")
                    ? ScriptNamedValue(line.at("hand"), "hand", {{"right", ZV_HAND_TYPE_RIGHT}, {"left", ZV_HAND_TYPE_LEFT}, {"unknown", ZV_HAND_TYPE_UNKNOWN}})
                    : ZV_HAND_TYPE_RIGHT;
    hand.tracked = line.value("tracked", true);
    const std::string set = line.value("set", std::string());
    // A first choice from the set's name, which an explicit "gesture" then overrides: the set
    // "Grab" with the gesture "point" shows a grabbing shape reported as pointing.
    hand.gesture = DefaultGesture(set);
    if (line.contains("gesture"))
        hand.gesture = ScriptNamedValue(line.at("gesture"), "gesture", {{"unknown", ZV_GESTURE_TYPE_UNKNOWN},
                                                       {"open_hand", ZV_GESTURE_TYPE_OPEN_HAND},
                                                       {"grab", ZV_GESTURE_TYPE_GRAB},
                                                       {"point", ZV_GESTURE_TYPE_POINT},
                                                       {"victory", ZV_GESTURE_TYPE_VICTORY}});
    // A named set wins over "joints", which is then not looked at. Recorded joints follow the
    // head, while joints listed in the line keep headRelative false and are taken as world poses.
    if (!set.empty()) {
        std::string error;
        std::optional<SimulatedHand::Joints> joints = RecordedJoints(set, hand.type, &error);
        if (!joints) throw std::runtime_error(error);
        hand.joints = std::move(*joints);
        hand.headRelative = true;
    } else if (line.contains("joints")) {
        if (!line.at("joints").is_array()) throw std::runtime_error("\"joints\" is a list");
        for (const json& joint : line.at("joints")) {
            if (!joint.is_object()) throw std::runtime_error("\"joints\" holds an entry that is not an object");
            const int type = ScriptInt(joint.at("type"), "type", ZV_HAND_JOINT_TYPE_INVALID, ZV_HAND_JOINT_TYPE_WRIST_CENTER);
            // A joint without a position sits at the origin. The rotation helper is given the
            // whole joint object and not one of its fields.
            hand.joints.emplace_back(type, engine::Pose(joint.contains("position")
                                                            ? ScriptVector3(joint.at("position"), "position")
                                                            : engine::Vector3::zero,
                                                        ScriptRotation(joint)));
        }
    }
    // Without a slot a left hand goes to 1 and any other side to 0, so one line per hand is enough
    // for a pair. A left hand alone still makes a list of two, with slot 0 unseen. The upper bound
    // of 7 keeps a script from growing the list past eight hands.
    const int slot = line.contains("slot") ? ScriptInt(line.at("slot"), "slot", 0, 7) : hand.type == ZV_HAND_TYPE_LEFT ? 1 : 0;
    SetHand(static_cast<std::size_t>(slot), std::move(hand));
}

// ------------------------------------------------------------------ the module

ZVResult SimHandTracking::Create(bool attached, std::uint64_t* handle) {
    // Both refusals depend on the arguments alone, so they come before the lock, and the null
    // handle is reported first.
    if (!handle) return ZV_INVALID_ARGUMENT;
    if (!attached) return ZV_GLASSES_DISCONNECT;
    std::lock_guard lock(m_Mutex);
    *handle = m_Modules.Add({});
    return ZV_SUCCESS;
}

// Works from every state, so a stopped module can be started again. The handle is judged first,
// then the connection, then the support, and a refusal leaves the state unchanged.
ZVResult SimHandTracking::Start(std::uint64_t handle, bool attached, bool supported) {
    std::lock_guard lock(m_Mutex);
    Module* module = m_Modules.Find(handle);
    if (!module) return ZV_INVALID_ARGUMENT;
    if (!attached) return ZV_GLASSES_DISCONNECT;
    if (!supported) return ZV_UNSUPPORTED;
    module->state = State::Running;
    return ZV_SUCCESS;
}

ZVResult SimHandTracking::Pause(std::uint64_t handle) {
    std::lock_guard lock(m_Mutex);
    Module* module = m_Modules.Find(handle);
    if (!module) return ZV_INVALID_ARGUMENT;
    // Pausing twice succeeds, but a module that was never started, or was stopped, has nothing to
    // pause.
    if (module->state != State::Running && module->state != State::Paused) return ZV_FAILURE;
    module->state = State::Paused;
    return ZV_SUCCESS;
}

ZVResult SimHandTracking::Resume(std::uint64_t handle, bool attached) {
    std::lock_guard lock(m_Mutex);
    Module* module = m_Modules.Find(handle);
    if (!module) return ZV_INVALID_ARGUMENT;
    // The state is judged before the connection: a stopped module on detached glasses reports a
    // failure, not a disconnect.
    if (module->state != State::Running && module->state != State::Paused) return ZV_FAILURE;
    if (!attached) return ZV_GLASSES_DISCONNECT;
    module->state = State::Running;
    return ZV_SUCCESS;
}

// Accepted from every state. The last snapshot is kept, so CreateData still works after a stop.
ZVResult SimHandTracking::Stop(std::uint64_t handle) {
    std::lock_guard lock(m_Mutex);
    Module* module = m_Modules.Find(handle);
    if (!module) return ZV_INVALID_ARGUMENT;
    module->state = State::Stopped;
    return ZV_SUCCESS;
}

// Takes the module and its last snapshot. Data, hand states and joint states made from it live on
// and still need their own destroy calls.
ZVResult SimHandTracking::Destroy(std::uint64_t handle) {
    std::lock_guard lock(m_Mutex);
    return m_Modules.Remove(handle) ? ZV_SUCCESS : ZV_INVALID_ARGUMENT;
}

ZVResult SimHandTracking::GetMasks(std::uint64_t handle, std::uint64_t* joints, std::uint64_t* gestures,
                                   std::uint64_t* functions) {
    std::lock_guard lock(m_Mutex);
    // The handle is checked before anything is written. Each of the three outputs may be null and
    // is then skipped.
    if (!m_Modules.Find(handle)) return ZV_INVALID_ARGUMENT;
    // Every joint type, the three gestures with a mask bit, and every function.
    if (joints) *joints = (1ull << (ZV_HAND_JOINT_TYPE_WRIST_CENTER + 1)) - 1;
    if (gestures) *gestures = ZV_GESTURE_TYPE_MASK_OPEN_HAND | ZV_GESTURE_TYPE_MASK_GRAB | ZV_GESTURE_TYPE_MASK_POINT;
    if (functions)
        *functions = ZV_HANDTRACKING_SUPPORT_MASK_TIMESTAMP | ZV_HANDTRACKING_SUPPORT_MASK_HAND_JOINT_POSITION |
                     ZV_HANDTRACKING_SUPPORT_MASK_HAND_JOINT_ROTATION;
    return ZV_SUCCESS;
}

// The new snapshot is built on the side and replaces the module's last one only when complete.
// Data created earlier holds its own copy and does not change.
ZVResult SimHandTracking::Update(std::uint64_t handle, std::uint64_t now, const engine::Pose& head) {
    std::lock_guard lock(m_Mutex);
    Module* module = m_Modules.Find(handle);
    if (!module) return ZV_INVALID_ARGUMENT;
    // A paused or stopped module keeps its last snapshot, so CreateData goes on giving the old
    // one.
    if (module->state != State::Running) return ZV_TRACKING_NOT_RUNNING;
    Snapshot snapshot;
    snapshot.time = now;
    for (const SimulatedHand& hand : m_Hands) {
        // Side and gesture are copied even for an unseen hand, which still counts among the
        // snapshot's hands.
        SeenHand seen{hand.type, hand.tracked, hand.gesture, {}};
        // An unseen hand has no joints to report.
        if (hand.tracked) {
            seen.joints = hand.joints;
            // Only the copy is moved into the world; the scripted hand stays relative, so the next
            // update starts from it with the new head pose. With an unturned head at (0, 1.6, 0),
            // a joint at (0, -0.2, 0.4) ends up at (0, 1.4, 0.4).
            if (hand.headRelative)
                for (auto& [type, pose] : seen.joints)
                    pose = engine::Pose(head.position + head.rotation * pose.position, head.rotation * pose.rotation);
        }
        snapshot.hands.push_back(std::move(seen));
    }
    module->last = std::move(snapshot);
    return ZV_SUCCESS;
}

ZVResult SimHandTracking::CreateData(std::uint64_t handle, std::uint64_t* data) {
    if (!data) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Mutex);
    Module* module = m_Modules.Find(handle);
    if (!module) return ZV_INVALID_ARGUMENT;
    // Before the first successful Update there is nothing to copy.
    if (!module->last) return ZV_FAILURE;
    *data = m_Data.Add(*module->last);
    return ZV_SUCCESS;
}

ZVResult SimHandTracking::DestroyData(std::uint64_t data) { return RemoveOf(m_Mutex, m_Data, data); }

ZVResult SimHandTracking::DataTime(std::uint64_t data, std::uint64_t* time) {
    return ReadOf(m_Mutex, m_Data, data, time, [](const Snapshot& snapshot) { return snapshot.time; });
}

ZVResult SimHandTracking::DataHandCount(std::uint64_t data, std::uint32_t* count) {
    return ReadOf(m_Mutex, m_Data, data, count, [](const Snapshot& snapshot) { return static_cast<std::uint32_t>(snapshot.hands.size()); });
}

ZVResult SimHandTracking::CreateHandState(std::uint64_t data, std::uint32_t index, std::uint64_t* state) {
    // The first lambda returns a reference, so the list of hands is not copied just to check the
    // index and pick one. Every call adds a new object, even for an index used before.
    return AddPartOf(
        m_Mutex, m_Data, data, index, state, [](const Snapshot& snapshot) -> const auto& { return snapshot.hands; },
        [&](const SeenHand& hand) { return m_HandStates.Add(hand); });
}

ZVResult SimHandTracking::DestroyHandState(std::uint64_t state) { return RemoveOf(m_Mutex, m_HandStates, state); }

ZVResult SimHandTracking::HandType(std::uint64_t state, std::int32_t* type) {
    return ReadOf(m_Mutex, m_HandStates, state, type, [](const SeenHand& hand) { return hand.type; });
}

ZVResult SimHandTracking::HandGesture(std::uint64_t state, std::int32_t* gesture) {
    return ReadOf(m_Mutex, m_HandStates, state, gesture, [](const SeenHand& hand) { return hand.gesture; });
}

ZVResult SimHandTracking::HandTracked(std::uint64_t state, std::int32_t* tracked) {
    return ReadOf(m_Mutex, m_HandStates, state, tracked, [](const SeenHand& hand) { return hand.tracked ? 1 : 0; });
}

ZVResult SimHandTracking::HandJointCount(std::uint64_t state, std::uint32_t* count) {
    // Zero for an unseen hand, because Update copied no joints for it.
    return ReadOf(m_Mutex, m_HandStates, state, count, [](const SeenHand& hand) { return static_cast<std::uint32_t>(hand.joints.size()); });
}

ZVResult SimHandTracking::CreateJointState(std::uint64_t state, std::uint32_t index, std::uint64_t* joint) {
    // The (type, pose) pair becomes a Joint by position, so the order of that struct's fields
    // matters here.
    return AddPartOf(
        m_Mutex, m_HandStates, state, index, joint, [](const SeenHand& hand) -> const auto& { return hand.joints; },
        [&](const auto& part) { return m_JointStates.Add({part.first, part.second}); });
}

ZVResult SimHandTracking::DestroyJointState(std::uint64_t joint) { return RemoveOf(m_Mutex, m_JointStates, joint); }

ZVResult SimHandTracking::JointType(std::uint64_t joint, std::int32_t* type) {
    return ReadOf(m_Mutex, m_JointStates, joint, type, [](const Joint& found) { return found.type; });
}

ZVResult SimHandTracking::JointPose(std::uint64_t joint, ZVMat4f* pose) {
    // Poses are stored in the engine's frame and converted only on this read.
    return ReadOf(m_Mutex, m_JointStates, joint, pose, [](const Joint& found) { return ToNativeMatrix(found.pose); });
}

}  // namespace zvsim
