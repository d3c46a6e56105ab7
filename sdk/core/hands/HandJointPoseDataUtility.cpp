/*
 * Converts joint maps to JSON text and back by way of HandJointsArrayData, whose to_json and
 * from_json handle the fields.
 */
#include "sdk/core/hands/HandJointPoseDataUtility.h"

#include <nlohmann/json.hpp>

#include "intake/JsonDepth.h"
#include "sdk/core/hands/HandJointsArrayData.h"

namespace dirudu {

namespace {

// The text's data; nothing for an empty text, or for JSON null, which holds no data either.
std::optional<HandJointsArrayData> Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const nlohmann::json json = intake::ParseJson(text);
    if (json.is_null()) return std::nullopt;
    return json.get<HandJointsArrayData>();
}

}  // namespace

std::optional<std::string> HandJointPoseDataUtility::DictToJson(const HandJointPoses* poses) {
    if (!poses) return std::nullopt;
    // The argument 4 is the indent width. An empty map still gives a document, with an empty list.
    return nlohmann::json(HandJointsArrayData(*poses)).dump(4);
}

std::optional<HandJointPoses> HandJointPoseDataUtility::JsonToDict(std::string_view text) {
    const std::optional<HandJointsArrayData> data = Parse(text);
    return data ? data->ToDictionary() : std::nullopt;
}

void HandJointPoseDataUtility::JsonToDict(std::string_view text, HandJointPoses* poses) {
    if (!poses || text.empty()) return;
    const std::optional<HandJointsArrayData> data = Parse(text);
    // Parsing is over before the map is touched, so malformed text leaves it unchanged. A joint
    // listed twice is noticed only inside WriteDictionary, which leaves the map empty and throws.
    if (data && data->jointInfoArray) data->WriteDictionary(*poses);
}

}  // namespace dirudu
