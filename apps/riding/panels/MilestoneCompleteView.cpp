/*
 * Shows the badge of a reached milestone and lets a badge drift off. ShowUI checks its input,
 * writes the text, opens the badge and then places it; a rejected value leaves the badge
 * untouched. Drift runs as a coroutine started whenever its object is enabled, apart from the
 * widgets' own open and close.
 */
#include "apps/riding/panels/MilestoneCompleteView.h"

#include <string>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/panels/MilestoneView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace dirudu {

void MilestoneCompleteView::OnEnable() { StartCoroutine(Drift()); }

engine::Routine MilestoneCompleteView::Drift() {
    co_await engine::WaitForSeconds{m_StayDuration};
    engine::Ref<engine::SceneObject>& root = BicycleCommon::Parent();
    // Read once after the wait, so a later turn of the window does not bend the path.
    const engine::Vector3 direction = root ? root->transform()->forward() : engine::Vector3::forward;
    // The step is added after each move, so the last frame may carry past the duration: at 0.25 s
    // a frame, 0.8 s takes four moves and covers 1 m.
    for (float moved = 0.0f; moved < m_Duration; moved += engine::Time::deltaTime()) {
        transform()->SetPosition(transform()->position() + direction * engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
}

void MilestoneCompleteWidget::Awake() {
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->RegisterWidget(*this);
}

void MilestoneCompleteWidget::OnDestroy() {
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->UnRegisterWidget(*this);
}

engine::Ref<engine::Transform> MilestoneCompleteWidget::SelfTransform() { return transform(); }

void MilestoneCompleteWidget::Open() {
    _isOpen = true;
    if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    engine::Vector3 euler = transform()->eulerAngles();
    // Only the pitch is cleared; the other two angles stay. After ShowUI this does not last, as
    // Place then resets the local rotation.
    euler.x = 0.0f;
    transform()->SetEulerAngles(euler);
}

void MilestoneCompleteWidget::Close() {
    _isOpen = false;
    if (sceneObject()->activeSelf()) sceneObject()->SetActive(false);
}

void MilestoneCompleteWidget::Place(const engine::Vector3& position) {
    transform()->SetPosition(position);
    // The position is in world space but the rotation is local, so the badge takes on its parent's
    // orientation.
    transform()->SetLocalRotation(engine::Quaternion::identity);
}

void TimeMilestoneCompleteWidget::ShowUI(float timeSecond, const engine::Vector3& position, const engine::Quaternion& rotation) {
    (void)rotation;
    // Zero passes. Testing the text here as well keeps a badge without its number from opening.
    if (timeSecond < 0.0f || !m_TimeText) return;
    m_TimeText->SetText(std::to_string(MilestoneMinutes(timeSecond)));
    Open();
    Place(position);
}

void CaloriesMilestoneCompleteWidget::ShowUI(int caloriesValue, const engine::Vector3& position, const engine::Quaternion& rotation) {
    (void)rotation;
    if (caloriesValue < 0 || !m_CaloriesText) return;
    m_CaloriesText->SetText(std::to_string(caloriesValue));
    Open();
    Place(position);
}

}  // namespace dirudu
