/*
 * Waits for the session to run, takes the two eye cameras from the head tracker and remembers
 * their midpoint and the direction between them. From then on the slider moves both cameras
 * symmetrically about that midpoint.
 */
#include "devtools/sdk_samples/display/PupilDistanceAdjustment.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/text/StringUtility.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {

void PupilDistanceAdjustment::Start() { StartCoroutine(SetUp()); }

engine::Routine PupilDistanceAdjustment::SetUp() {
    if (m_NativeToggle) m_NativeToggle->SetIsOn(false);
    ZVSessionManager& session = ZVSessionManager::Instance();
    while (session.sessionState() != SessionState::Running) co_await engine::EndOfFrame{};
    co_await engine::WaitForSeconds{0.2f};
    if (engine::Ref<ZVHMDPoseTracker> tracker = session.HMDPoseTracker()) {
        if (tracker->leftCamera) leftCamera = tracker->leftCamera->transform();
        if (tracker->rightCamera) rightCamera = tracker->rightCamera->transform();
    }
    // Without both cameras the slider stays unconnected and m_Ready is not set.
    if (!leftCamera || !rightCamera) co_return;
    const engine::Vector3 left = leftCamera->localPosition();
    const engine::Vector3 right = rightCamera->localPosition();
    const float distance = engine::Vector3::Distance(left, right);
    centerPose = (left + right) * 0.5f;
    // The unit vector from the left eye to the right, along which OnValueChange spreads them.
    forward = (right - left).Normalized();
    if (m_Value) m_Value->SetText(StringUtility::Format("Value:{0}", distance));
    if (m_DistanceAdjSlider) {
        m_DistanceAdjSlider->SetMaxValue(MaxDistance);
        m_DistanceAdjSlider->SetMinValue(MinDistance);
        // Set before the listener is added, so showing the measured distance does not move the
        // cameras.
        m_DistanceAdjSlider->SetValue(distance);
        m_DistanceAdjSlider->onValueChanged().AddListener([this](float val) { OnValueChange(val); });
    }
    m_Ready = true;
}

void PupilDistanceAdjustment::OnValueChange(float val) {
    if (!leftCamera || !rightCamera) return;
    // Each eye goes half the value from the middle: 0.064 puts them 0.032 to either side. Starting
    // from the stored midpoint keeps repeated changes from adding up.
    leftCamera->SetLocalPosition(centerPose - forward * 0.5f * val);
    rightCamera->SetLocalPosition(centerPose + forward * 0.5f * val);
    if (m_Value) m_Value->SetText(StringUtility::Format("{0}", val));
}

}  // namespace dirudu
