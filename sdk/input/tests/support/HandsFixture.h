#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "sdk/core/hands/HandJointPoseDataUtility.h"
#include "sdk/input/hands/HandsManager.h"
#include "sdk/input/hands/IHandStatesService.h"
#include "sdk/input/tests/support/InputFixture.h"

namespace dirudu::testing {

// A source of hand states that writes what the test says: Right and Left are copied into the
// manager's states on every update while it runs.
class ScriptedHandStatesService : public IHandStatesService {
public:
    bool IsRunning() const override { return Running; }
    bool RunService() override {
        if (StartSucceeds) Running = true;
        return StartSucceeds;
    }
    bool StopService() override {
        Running = false;
        return true;
    }
    // What a source writes: seen, gesture and joints; the pointer and pinch are the manager's.
    void UpdateStates(HandStates& handStates) override {
        ++Updates;
        for (const auto& [state, source] : {std::pair{&handStates[0], &Right}, std::pair{&handStates[1], &Left}}) {
            state->isTracked = source->isTracked;
            state->currentGesture = source->currentGesture;
            state->jointsPoseDict = source->jointsPoseDict;
        }
    }
    void PauseService() override { Running = false; }
    void ResumeService() override { Running = true; }
    void DestroyService() override { Running = false; }

    bool StartSucceeds = true;
    bool Running = false;
    int Updates = 0;
    HandState Right{HandEnum::RightHand};
    HandState Left{HandEnum::LeftHand};
};

// The input with a head (the main camera) at the origin looking along +z, and a scripted source
// of hand states given to the hands manager.
class HandsFixture : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        Head = MakeHead();
        auto service = std::make_unique<ScriptedHandStatesService>();
        Service = service.get();
        ZVInput::Hands().Init(std::move(service));
    }

    // A right or left hand before the head: palm at `palm` turned by `palmRotation` (identity
    // faces along +z, where the head looks), index and thumb tips `tipGap` apart beside it.
    static void Pose(HandState& state, const engine::Vector3& palm, const engine::Quaternion& palmRotation,
                     float tipGap, HandGesture gesture = HandGesture::OpenHand) {
        state.isTracked = true;
        state.currentGesture = gesture;
        state.jointsPoseDict[HandJointID::Palm] = engine::Pose(palm, palmRotation);
        state.jointsPoseDict[HandJointID::IndexTip] = engine::Pose(palm + engine::Vector3(0, 0.08f, 0), engine::Quaternion::identity);
        state.jointsPoseDict[HandJointID::ThumbTip] =
            engine::Pose(palm + engine::Vector3(tipGap, 0.08f, 0), engine::Quaternion::identity);
    }

    // A recorded right hand as seen from a head at the origin looking along +z.
    static void Recorded(HandState& state, const char* json, HandGesture gesture) {
        state.isTracked = true;
        state.currentGesture = gesture;
        HandJointPoseDataUtility::JsonToDict(json, &state.jointsPoseDict);
    }

    engine::Ref<engine::Transform> Head;
    ScriptedHandStatesService* Service = nullptr;
};

}  // namespace dirudu::testing
