/*
 * Runs a row of arrow images, giving each one its own TriangleMediator and stepping those
 * mediators once a frame. Open starts a routine that fills the mediator array slot by slot, and
 * Update moves whichever slots are filled so far. Close empties the array and shrinks the images
 * to nothing.
 */
#include "apps/riding/panels/TrianglesWidget.h"

#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/panels/TriangleMediator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace dirudu {

engine::Ref<engine::Transform> TrianglesWidget::SelfTransform() { return transform(); }

void TrianglesWidget::Awake() {
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->RegisterWidget(*this);
}

void TrianglesWidget::OnDestroy() {
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->UnRegisterWidget(*this);
}

void TrianglesWidget::Update() {
    const float dt = engine::Time::deltaTime();
    // Slots the start routine has not reached yet are null.
    for (const std::shared_ptr<TriangleMediator>& arrow : m_TriangleMediatorArray)
        if (arrow) arrow->MoveBack(dt);
}

engine::Routine TrianglesWidget::StartTriangles() {
    const std::size_t count = m_TrianglesList.size();
    // Sized with nulls up front, so Update can walk the array while it is still being filled.
    m_TriangleMediatorArray.assign(count, nullptr);
    for (std::size_t i = 0; i < count; ++i) {
        auto arrow = std::make_shared<TriangleMediator>(m_TrianglesList[i]);
        arrow->SetLimitTime(m_MoveSpeed, m_NearPosition, m_FarPosition, m_NearColor, m_FarColor);
        m_TriangleMediatorArray[i] = std::move(arrow);
        // Spreads the starts over one period: 4 images and a period of 2 s give one start every
        // 0.5 s.
        co_await engine::WaitForSeconds{m_MoveSpeed / static_cast<float>(count)};
    }
}

void TrianglesWidget::Open() {
    _isOpen = true;
    if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    // Two start routines at once would both write the same array.
    if (m_Starting.IsRunning()) StopCoroutine(m_Starting);
    m_Starting = StartCoroutine(StartTriangles());
}

void TrianglesWidget::Close() {
    _isOpen = false;
    sceneObject()->SetActive(false);
    m_TriangleMediatorArray.clear();
    // Zero scale keeps the images from showing at their old places when the row is opened again.
    for (const engine::Ref<engine::Image>& image : m_TrianglesList)
        if (image) image->transform()->SetLocalScale(engine::Vector3::zero);
}

}  // namespace dirudu
