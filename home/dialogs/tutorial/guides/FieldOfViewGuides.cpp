/*
 * Keeps a four-cornered frame ahead of the camera, marks a row of dots and picks a tip text by
 * device type. SetPos measures the frame's distance and LateUpdate reuses it, so the frame has to
 * be placed before it is followed. Until then originDistance is 0 and the frame drifts to the
 * camera's own position.
 */
#include "home/dialogs/tutorial/guides/FieldOfViewGuides.h"

#include <algorithm>
#include <memory>

#include "engine/app/Debug.h"
#include "engine/time/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/ZVDeviceType.h"
#include "sdk/core/ZVSessionManager.h"
#include "ui/localization/Localization.h"

namespace dirudu {

engine::Ref<engine::Transform> FOVWithCamera::CenterCamera() {
    // The camera is looked up again once the remembered reference tests false. With neither an
    // anchor nor a main camera the result is null, so callers have to check it.
    if (m_CenterCamera) return m_CenterCamera;
    m_CenterCamera = ZVSessionManager::Instance().CenterCameraAnchor();
    if (!m_CenterCamera)
        if (engine::Ref<engine::Camera> main = engine::Camera::main()) m_CenterCamera = main->transform();
    return m_CenterCamera;
}

void FOVWithCamera::SetPos() {
    if (!m_CornersTrans) return;
    engine::Ref<engine::Transform> camera = CenterCamera();
    const engine::Vector3 from = camera ? camera->position() : engine::Vector3::zero;
    // A frame at (0, 0, 3) with the camera at the origin keeps a distance of 3. Without a camera
    // the distance is measured from the world origin and the frame is not moved.
    originDistance = useRelative ? engine::Vector3::Distance(m_CornersTrans->position(), from) : 0.0f;
    if (!camera) return;
    m_CornersTrans->SetPositionAndRotation(camera->position() + camera->forward() * originDistance, camera->rotation());
}

void FOVWithCamera::LateUpdate() {
    engine::Ref<engine::Transform> camera = CenterCamera();
    if (!camera || !m_CornersTrans) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 target = camera->position() + camera->forward() * originDistance;
    // The step is the frame time itself: at 0.02 s a frame, 2% of the remaining gap closes each
    // time, about 64% within a second. The cap stops a frame longer than 1 s from aiming past the
    // target.
    m_CornersTrans->SetPosition(engine::Vector3::Lerp(m_CornersTrans->position(), target, std::min(1.0f, dt)));
    m_CornersTrans->SetRotation(engine::Quaternion::Slerp(m_CornersTrans->rotation(), camera->rotation(), dt));
}

void FovGuideDotView::OnEnable() {
    const int items = TutorialTriggerManager::Instance().GetTutorialNodeCount();
    // With 5 nodes, 4 dots are requested and index 3 is current, so dots 1 and 2 are marked as
    // selected.
    CreateDotViews(items - 1);
    SetIndexState(items - 2);
}

void FovGuideDotView::SetIndexState(int index) {
    const auto& dots = Dots();
    const int count = static_cast<int>(dots.size());
    // Element 0 is never marked, so a row of fewer than two has nothing to do.
    if (count < 2) return;
    for (int i = 1; i < count; ++i) {
        const engine::Ref<IndexDotView>& dot = dots[static_cast<std::size_t>(i)];
        if (!dot) continue;
        dot->SetSelectedState(i < index);
        dot->SetSelectingState(i == index);
    }
}

void FovGuideTip::OnEnable() {
    // This default also stands when there is no device subsystem, which leads to the nose-pad tip.
    ZVDeviceType type = ZVDeviceType::ZelvoKestrel;
    if (const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem()) type = device->GetDeviceType();
    engine::Debug::Log(std::string("[FovGuideTip] FovGuideTip DeviceType = ") + ToString(type));
    const char* key = type == ZVDeviceType::ZelvoPlover ? "tutorial_public_tip_fourcorners" : "tutorial_public_tip_adjustnosepad";
    if (m_Content) m_Content->SetText(Localization::GetText(GetRealKey(key)));
}

std::string FovGuideTip::GetRealKey(const std::string& key) {
    // The split is at the first bar: "a|b|c" gives "a" or "b|c". The two keys above have no bar
    // and come back unchanged.
    const std::size_t bar = key.find('|');
    if (bar == std::string::npos) return key;
    return PersistenceDataProxy::isFirstStartUp ? key.substr(0, bar) : key.substr(bar + 1);
}

}  // namespace dirudu
