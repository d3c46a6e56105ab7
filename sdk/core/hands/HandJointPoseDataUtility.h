#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/hands/HandState.h"

namespace dirudu {

// Joint-pose maps to and from their stored JSON form (HandJointsArrayData). Text that is not
// JSON, or a malformed entry, throws the JSON reader's error to the caller.
class HandJointPoseDataUtility {
public:
    // Nothing for no map; otherwise the map as indented JSON, joints in order.
    static std::optional<std::string> DictToJson(const HandJointPoses* poses);
    // Nothing for an empty text or one that holds no joint list.
    static std::optional<HandJointPoses> JsonToDict(std::string_view text);
    // Replaces the map's joints with the text's when there is a map and the text holds a joint
    // list; otherwise the map stays as it was.
    static void JsonToDict(std::string_view text, HandJointPoses* poses);
};

}  // namespace dirudu
