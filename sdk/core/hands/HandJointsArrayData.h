#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "sdk/core/hands/HandState.h"

namespace dirudu {

// One joint of a stored joint set.
struct SingleHandJointInfo {
    HandJointID jointID = HandJointID::Invalid;
    engine::Pose jointPose = engine::Pose::identity;
};

// A set of joint poses as it is stored: {"jointInfoArray": [{"jointID": 9, "jointPose":
// {"position": {"x","y","z"}, "rotation": {"x","y","z","w"}}}, …]}. Also the five recorded right
// hands (all 23 joints of a right hand held in front of a camera at the origin that looks along +z).
class HandJointsArrayData {
public:
    // No list at all (a document without one) reads as nothing.
    std::optional<std::vector<SingleHandJointInfo>> jointInfoArray;

    HandJointsArrayData() = default;
    // One entry per joint, in joint order.
    explicit HandJointsArrayData(const HandJointPoses& poses);

    // Nothing without a list; std::invalid_argument when the list names a joint twice.
    std::optional<HandJointPoses> ToDictionary() const;
    // Empties the map and fills it from the list (nothing without one); std::invalid_argument,
    // with the map emptied, when the list names a joint twice.
    void WriteDictionary(HandJointPoses& poses) const;

    static const char* const HandJointsArrayData_Right_OpenHand_Json;
    static const char* const HandJointsArrayData_Right_Grab_Json;
    static const char* const HandJointsArrayData_Right_Point_Json;
    static const char* const HandJointsArrayData_Right_Victory_Json;
    static const char* const HandJointsArrayData_Right_SystemGesture_Json;
};

void to_json(nlohmann::json& json, const HandJointsArrayData& data);
// A missing or null "jointInfoArray" gives no list; a malformed entry throws the JSON library's error.
void from_json(const nlohmann::json& json, HandJointsArrayData& data);

}  // namespace dirudu
