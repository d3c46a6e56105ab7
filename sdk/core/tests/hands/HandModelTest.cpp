/*
 * Checks the hand model without any device: the state of one hand, and the joint sets that are
 * stored as JSON. The conversion to text takes a pointer to the map. The way back either returns
 * an optional map or fills one that the caller owns, and the tests hold both forms to the same
 * rules for absent, empty and contradictory joint lists. The recorded hands are read through the
 * same conversion.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "sdk/core/hands/HandJointPoseDataUtility.h"
#include "sdk/core/hands/HandJointsArrayData.h"
#include "sdk/core/hands/HandState.h"

namespace dirudu {
namespace {

TEST(HandStateTest, AJointNeverWrittenReadsAsTheIdentityAndResetKeepsTheHand) {
    HandState state(HandEnum::LeftHand);
    EXPECT_EQ(state.GetJointPose(HandJointID::IndexTip).position, engine::Vector3::zero);
    EXPECT_EQ(state.GetJointPose(HandJointID::IndexTip).rotation, engine::Quaternion::identity);

    // The values that Reset must clear are first moved away from their defaults, so a field that
    // it left out would show.
    state.isTracked = state.pointerPoseValid = state.isPinching = true;
    state.pinchStrength = 0.5f;
    state.currentGesture = HandGesture::Grab;
    state.pointerPose = engine::Pose({1, 2, 3}, engine::Quaternion::Euler(0, 90, 0));
    state.jointsPoseDict[HandJointID::Palm] = engine::Pose({0, 1, 0}, engine::Quaternion::identity);
    EXPECT_EQ(state.GetJointPose(HandJointID::Palm).position, engine::Vector3(0, 1, 0));
    state.Reset();
    // Which hand the state belongs to is its identity and not tracking data, so it outlives Reset.
    EXPECT_EQ(state.handEnum, HandEnum::LeftHand);
    EXPECT_FALSE(state.isTracked || state.pointerPoseValid || state.isPinching);
    EXPECT_EQ(state.pinchStrength, 0);
    EXPECT_EQ(state.currentGesture, HandGesture::None);
    EXPECT_EQ(state.pointerPose.position, engine::Vector3::zero);
    EXPECT_TRUE(state.jointsPoseDict.empty());
}

TEST(HandJointPoseDataTest, AJointSetGoesToJsonAndBack) {
    const HandJointPoses poses{
        {HandJointID::Wrist, engine::Pose({0.1f, -0.2f, 0.3f}, engine::Quaternion::Euler(10, 20, 30))},
        {HandJointID::PinkyTip, engine::Pose({-0.5f, 0.25f, 1}, engine::Quaternion::Euler(0, -45, 0))},
    };
    const std::optional<std::string> text = HandJointPoseDataUtility::DictToJson(&poses);
    ASSERT_TRUE(text);
    // The stored form: the ids as numbers under the keys of the format.
    const nlohmann::json json = nlohmann::json::parse(*text);
    // The joints are written in the order of the map, with Wrist at index 0 and PinkyTip at index
    // 1, and PinkyTip is stored as its number, 22.
    EXPECT_EQ(json.at("jointInfoArray").at(1).at("jointID"), 22);
    EXPECT_FLOAT_EQ(json.at("jointInfoArray").at(0).at("jointPose").at("position").at("y").get<float>(), -0.2f);
    EXPECT_TRUE(json.at("jointInfoArray").at(0).at("jointPose").at("rotation").contains("w"));

    const std::optional<HandJointPoses> back = HandJointPoseDataUtility::JsonToDict(*text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    for (const auto& [joint, pose] : poses) {
        EXPECT_EQ(back->at(joint).position, pose.position) << ToString(joint);
        EXPECT_EQ(back->at(joint).rotation, pose.rotation) << ToString(joint);
    }
    // A null map gives no text at all, which differs from the text of an empty list.
    EXPECT_FALSE(HandJointPoseDataUtility::DictToJson(nullptr));
}

TEST(HandJointPoseDataTest, TextWithoutJointsLeavesTheMapAsItWas) {
    HandJointPoses kept{{HandJointID::Palm, engine::Pose({1, 1, 1}, engine::Quaternion::identity)}};
    // Four ways of having no joint list: no text, a JSON null, an object without the key, and the
    // key set to null.
    for (const char* text : {"", "null", "{}", R"({"jointInfoArray": null})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(HandJointPoseDataUtility::JsonToDict(text));
        // The filling form returns early for these texts, before it clears the caller's map, so
        // the palm stays.
        HandJointPoseDataUtility::JsonToDict(text, &kept);
        EXPECT_EQ(kept.size(), 1u);
    }
    // An empty list is a set of no joints.
    HandJointPoseDataUtility::JsonToDict(R"({"jointInfoArray": []})", &kept);
    EXPECT_TRUE(kept.empty());
    // A null target is accepted even when the text holds a valid list.
    HandJointPoseDataUtility::JsonToDict(R"({"jointInfoArray": []})", nullptr);
}

TEST(HandJointPoseDataTest, MalformedTextAndATwiceNamedJointReachTheCaller) {
    // The first text breaks off inside the list, the second is valid JSON whose joint has no pose.
    // Neither counts as "no joints", so the caller gets an exception.
    EXPECT_ANY_THROW(HandJointPoseDataUtility::JsonToDict("{\"jointInfoArray\": ["));
    EXPECT_ANY_THROW(HandJointPoseDataUtility::JsonToDict(R"({"jointInfoArray": [{"jointID": 1}]})"));
    // Joint 3 appears twice, at x 0 and at x 1. Neither entry wins: the whole text is refused.
    const std::string twice =
        R"({"jointInfoArray": [{"jointID": 3, "jointPose": {"position": {"x": 0, "y": 0, "z": 0}, "rotation": {"x": 0, "y": 0, "z": 0, "w": 1}}},
                               {"jointID": 3, "jointPose": {"position": {"x": 1, "y": 0, "z": 0}, "rotation": {"x": 0, "y": 0, "z": 0, "w": 1}}}]})";
    EXPECT_THROW(HandJointPoseDataUtility::JsonToDict(twice), std::invalid_argument);
    HandJointPoses poses{{HandJointID::Palm, engine::Pose::identity}};
    EXPECT_THROW(HandJointPoseDataUtility::JsonToDict(twice, &poses), std::invalid_argument);
}

TEST(HandJointPoseDataTest, TheRecordedHandsHoldEveryJointOfARightHand) {
    struct Case {
        const char* name;
        const char* json;
        engine::Vector3 palm;
    };
    // The expected palm positions tell the recordings apart, except for OpenHand and Grab, which
    // share one.
    const Case cases[] = {
        {"OpenHand", HandJointsArrayData::HandJointsArrayData_Right_OpenHand_Json, {0.1145f, -0.1100f, 0.4294f}},
        {"Grab", HandJointsArrayData::HandJointsArrayData_Right_Grab_Json, {0.1145f, -0.1100f, 0.4294f}},
        {"Point", HandJointsArrayData::HandJointsArrayData_Right_Point_Json, {0.1325f, -0.1191f, 0.4312f}},
        {"Victory", HandJointsArrayData::HandJointsArrayData_Right_Victory_Json, {0.1290f, -0.1150f, 0.4300f}},
        {"SystemGesture", HandJointsArrayData::HandJointsArrayData_Right_SystemGesture_Json, {0.0793f, -0.1075f, 0.3830f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<HandJointPoses> poses = HandJointPoseDataUtility::JsonToDict(c.json);
        ASSERT_TRUE(poses);
        // The number of joints together with the first and last key shows that the set runs from
        // Wrist to PinkyTip.
        EXPECT_EQ(poses->size(), 23u);
        EXPECT_EQ(poses->begin()->first, HandJointID::Wrist);
        EXPECT_EQ(poses->rbegin()->first, HandJointID::PinkyTip);
        // The palms are listed with four decimals, so a distance of up to 0.0001 is accepted.
        EXPECT_NEAR(engine::Vector3::Distance(poses->at(HandJointID::Palm).position, c.palm), 0, 1e-4f);
    }
}

}  // namespace
}  // namespace dirudu
