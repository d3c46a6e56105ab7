/*
 * Shows the row of look-forward arrows and places it. Open builds one TriangleMediator for each
 * image and sets the pose once, Update then advances the arrows and keeps their parent at the
 * head, and Close drops the mediators again. During a ride, Open and Close also switch the ride
 * window's hover off and on, so the two calls need to be paired.
 */
#include "apps/riding/panels/RemindForwardWidget.h"

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/panels/PlayerVideoWidget.h"
#include "apps/riding/panels/RidingWidget.h"
#include "apps/riding/panels/TriangleMediator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/utilities/CacheTransform.h"

namespace dirudu {

namespace {

// A missing BicycleCommon counts as not cycling, which gives the fixed pose in Open and leaves the
// hover alone.
bool Cycling() {
    engine::Ref<BicycleCommon> common = BicycleCommon::Instance();
    return common && common->CurrentProgressState() == ProgressState::Cycling;
}

// Gives null when the manager or the panel is missing, and also when the panel registered under
// the type is of another class.
template <class Panel>
engine::Ref<Panel> PanelOf(EActionType type) {
    engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
    engine::Ref<IWidgetUI> panel = manager ? manager->GetWidgetPanel(type) : engine::Ref<IWidgetUI>();
    return engine::Ref<Panel>(dynamic_cast<Panel*>(panel.Get()));
}

}  // namespace

engine::Ref<engine::Transform> RemindForwardWidget::SelfTransform() { return transform(); }

void RemindForwardWidget::Awake() {
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->RegisterWidget(*this);
}

void RemindForwardWidget::Start() {
    // The height has to be taken before Update first moves the parent, and the flag keeps a later
    // call from replacing it.
    if (m_TriangeParent && !m_LocalYTaken) {
        m_LocalY = m_TriangeParent->localPosition().y;
        m_LocalYTaken = true;
    }
}

void RemindForwardWidget::OnDestroy() {
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->UnRegisterWidget(*this);
}

void RemindForwardWidget::Update() {
    const float dt = engine::Time::deltaTime();
    for (const std::shared_ptr<TriangleMediator>& arrow : m_TriangleMediatorArray)
        if (arrow) arrow->MoveForward(dt);
    if (!m_TriangeParent) return;
    // Setting the world position changes the local height too. The lines below put the stored
    // height back, so the arrows follow the head sideways and in depth but do not bob with it.
    if (engine::Ref<engine::Transform> head = CacheTransform::headCenter()) m_TriangeParent->SetPosition(head->position());
    engine::Vector3 local = m_TriangeParent->localPosition();
    local.y = m_LocalY;
    m_TriangeParent->SetLocalPosition(local);
}

void RemindForwardWidget::StartTriangles() {
    m_TriangleMediatorArray.clear();
    const std::size_t count = m_TrianglesList.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto arrow = std::make_shared<TriangleMediator>(m_TrianglesList[i]);
        // m_MoveSpeed is used as the length of a period, not as a speed. With a value of 2 and
        // four images the arrows start at 0, 0.5, 1 and 1.5; with no images the loop, and so the
        // division by count, is never reached.
        arrow->SetLimitTime(m_MoveSpeed, m_NearPosition, m_FarPosition, m_NearColor, m_FarColor);
        // Spread evenly over one period from the first frame.
        arrow->Init(m_MoveSpeed / static_cast<float>(count) * static_cast<float>(i));
        m_TriangleMediatorArray.push_back(std::move(arrow));
    }
}

void RemindForwardWidget::Open() {
    _isOpen = true;
    sceneObject()->SetActive(true);
    StartTriangles();
    if (m_TriangeParent) m_TriangeParent->sceneObject()->SetActive(false);
    if (!Cycling()) {
        // Outside a ride there is no screen to aim at, so the row gets a fixed pose 0.2 below its
        // parent's origin.
        transform()->SetLocalRotation(engine::Quaternion::identity);
        transform()->SetLocalPosition(engine::Vector3(0, -0.2f, 0));
        return;
    }
    engine::Ref<PlayerVideoWidget> video = PanelOf<PlayerVideoWidget>(EActionType::PlayerVideoViewWidget);
    engine::Ref<engine::Transform> screen = video ? video->PlayerVideoTransform() : engine::Ref<engine::Transform>();
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!screen) {
        ZVLogger::Error("[bicycle] PlayerVideoWidget==null!");
    } else {
        // Without a head the direction is measured from the world origin.
        const engine::Vector3 from = head ? head->position() : engine::Vector3::zero;
        const engine::Vector3 towards = (screen->position() - from).Normalized();
        // If the head and the screen coincide there is no direction to look along, so the pose
        // stays as it was.
        if (towards.SqrMagnitude() > 0.0f) {
            transform()->SetRotation(engine::Quaternion::LookRotation(towards, engine::Vector3::up));
            // The direction has length 1, so this is one unit from the head however far off the
            // screen is.
            transform()->SetPosition(from + towards);
        }
    }
    if (engine::Ref<RidingWidget> ride = PanelOf<RidingWidget>(EActionType::RidingWidget)) ride->SwitchHoverState(false, false);
}

void RemindForwardWidget::Close() {
    _isOpen = false;
    sceneObject()->SetActive(false);
    m_TriangleMediatorArray.clear();
    // The images outlive their mediators and would keep their last size, so they are shrunk here
    // until new mediators drive them.
    for (const engine::Ref<engine::Image>& image : m_TrianglesList)
        if (image) image->transform()->SetLocalScale(engine::Vector3::zero);
    // The hover comes back only while the ride is still on; after it has ended the ride window is
    // left untouched.
    if (!Cycling()) return;
    if (engine::Ref<RidingWidget> ride = PanelOf<RidingWidget>(EActionType::RidingWidget)) ride->SwitchHoverState(true, false);
}

}  // namespace dirudu
