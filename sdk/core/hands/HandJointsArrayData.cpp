/*
 * Moves joint poses between the map used in code, the stored list and its JSON form. The optional
 * keeps "no list" apart from "empty list": writing the first to a map leaves it alone, writing the
 * second clears it. Reading JSON does not look for repeated joints; they are refused when the list
 * is turned into a map.
 */
#include "sdk/core/hands/HandJointsArrayData.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace dirudu {

namespace {

// The map refuses a second entry of a joint, as a dictionary does.
void AddAll(const std::vector<SingleHandJointInfo>& list, HandJointPoses& poses) {
    // emplace keeps the existing entry and returns false in second for a repeat. The joints before
    // it are already in the map by then, so callers must discard a partly filled one.
    for (const SingleHandJointInfo& info : list)
        if (!poses.emplace(info.jointID, info.jointPose).second)
            throw std::invalid_argument(std::string("An item with the same key has already been added. Key: ") +
                                        ToString(info.jointID));
}

}  // namespace

// std::in_place starts with an empty vector rather than no list, so reserve has something to act
// on and an empty map still yields a list.
HandJointsArrayData::HandJointsArrayData(const HandJointPoses& poses) : jointInfoArray(std::in_place) {
    jointInfoArray->reserve(poses.size());
    for (const auto& [joint, pose] : poses) jointInfoArray->push_back({joint, pose});
}

std::optional<HandJointPoses> HandJointsArrayData::ToDictionary() const {
    if (!jointInfoArray) return std::nullopt;
    HandJointPoses poses;
    AddAll(*jointInfoArray, poses);
    return poses;
}

void HandJointsArrayData::WriteDictionary(HandJointPoses& poses) const {
    if (!jointInfoArray) return;
    poses.clear();
    try {
        AddAll(*jointInfoArray, poses);
    } catch (...) {
        // Drops the joints added before the repeat, so the caller is never left with half a hand.
        poses.clear();
        throw;
    }
}

void to_json(nlohmann::json& json, const HandJointsArrayData& data) {
    nlohmann::json list = nlohmann::json::array();
    // Without a list, the array stays empty and is still written, so reading that document back
    // gives an empty list, not a missing one.
    if (data.jointInfoArray) {
        for (const SingleHandJointInfo& info : *data.jointInfoArray) {
            const engine::Vector3& p = info.jointPose.position;
            const engine::Quaternion& r = info.jointPose.rotation;
            // The nested braces become JSON objects because every inner pair starts with a string
            // key.
            list.push_back({{"jointID", static_cast<int>(info.jointID)},
                            {"jointPose",
                             {{"position", {{"x", p.x}, {"y", p.y}, {"z", p.z}}},
                              {"rotation", {{"x", r.x}, {"y", r.y}, {"z", r.z}, {"w", r.w}}}}}});
        }
    }
    json = {{"jointInfoArray", std::move(list)}};
}

void from_json(const nlohmann::json& json, HandJointsArrayData& data) {
    // Cleared first, so that an early return or an exception below leaves no list from earlier
    // use.
    data.jointInfoArray.reset();
    const auto found = json.find("jointInfoArray");
    // find also returns end() when the document is not an object, so a bare array or number reads
    // as having no list.
    if (found == json.end() || found->is_null()) return;
    std::vector<SingleHandJointInfo> list;
    // get_ref throws when the value is not an array; looping over the JSON value directly would
    // also accept an object and walk its members.
    for (const nlohmann::json& entry : found->get_ref<const nlohmann::json::array_t&>()) {
        const nlohmann::json& pose = entry.at("jointPose");
        const nlohmann::json& p = pose.at("position");
        const nlohmann::json& r = pose.at("rotation");
        list.push_back({static_cast<HandJointID>(entry.at("jointID").get<int>()),
                        engine::Pose({p.at("x").get<float>(), p.at("y").get<float>(), p.at("z").get<float>()},
                                     {r.at("x").get<float>(), r.at("y").get<float>(), r.at("z").get<float>(),
                                      r.at("w").get<float>()})});
    }
    // Assigned only once every entry has been read, so a malformed entry cannot leave a partial
    // list.
    data.jointInfoArray = std::move(list);
}

}  // namespace dirudu
