#include "home/frame/FrameViewMenu.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Pose.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/utilities/CacheTransform.h"
#include "home/frame/FrameMediator.h"
#include "home/frame/layout/IFrameLayout.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "sdk/input/ZVInput.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"
#include "ui/audio/SEManager.h"
#include "ui/math/TransformUtil.h"

namespace dirudu {

namespace {

std::shared_ptr<FrameMediator> RegisteredMediator() {
    if (!mvc::Facade::HasCore("FrameModule")) return nullptr;
    return FacadeRefer::FrameFacade()->RetrieveMediator<FrameMediator>(FrameMediator::NAME);
}

bool InEditMode() {
    std::shared_ptr<FrameMediator> mediator = RegisteredMediator();
    return mediator && mediator->IsEditFrameLayout();
}

}  // namespace

engine::Ref<engine::Transform> FrameViewMenu::GetAnchor() {
    if (!m_Anchor) {
        m_Anchor = engine::SceneObject::Create(AnchorName, transform())->transform();
        m_Anchor->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
        m_Anchor->SetLocalScale(engine::Vector3::one);
    }
    return m_Anchor;
}

void FrameViewMenu::Start() {
    Show(true);
    m_HomeClick = ControllerState::ButtonAction(this, &FrameViewMenu::OnMenuBtnClick);
    ZVInput::AddClickListener(ControllerHandEnum::Right, ControllerButton::HOME, m_HomeClick);
    ZVInput::AddClickListener(ControllerHandEnum::Left, ControllerButton::HOME, m_HomeClick);
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_MainMenu_Toggle, EventCenter::Handler(this, &FrameViewMenu::OnToggleEvent));
        bus->AddEventListener(MovableWidget::WIDGET_OPENED, EventCenter::Handler(this, &FrameViewMenu::OnHideEvent));
        bus->AddEventListener(MovableWidget::OPENED_WIDGET_REOPEN, EventCenter::Handler(this, &FrameViewMenu::OnHideEvent));
        bus->AddEventListener(MovableWidget::WIDGET_ALL_CLOSED, EventCenter::Handler(this, &FrameViewMenu::OnShowEvent));
        bus->AddEventListener(MovableWidget::WIDGET_ALL_COLLECTED, EventCenter::Handler(this, &FrameViewMenu::OnHideEvent));
    }
    m_Listening = true;
}

void FrameViewMenu::OnDestroy() {
    if (m_ShowHideTween) m_ShowHideTween.Kill(false);
    if (!m_Listening) return;
    m_Listening = false;
    ZVInput::RemoveClickListener(ControllerHandEnum::Right, ControllerButton::HOME, m_HomeClick);
    ZVInput::RemoveClickListener(ControllerHandEnum::Left, ControllerButton::HOME, m_HomeClick);
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->RemoveEventListener(Constant::Event_MainMenu_Toggle, EventCenter::Handler(this, &FrameViewMenu::OnToggleEvent));
        bus->RemoveEventListener(MovableWidget::WIDGET_OPENED, EventCenter::Handler(this, &FrameViewMenu::OnHideEvent));
        bus->RemoveEventListener(MovableWidget::OPENED_WIDGET_REOPEN, EventCenter::Handler(this, &FrameViewMenu::OnHideEvent));
        bus->RemoveEventListener(MovableWidget::WIDGET_ALL_CLOSED, EventCenter::Handler(this, &FrameViewMenu::OnShowEvent));
        bus->RemoveEventListener(MovableWidget::WIDGET_ALL_COLLECTED, EventCenter::Handler(this, &FrameViewMenu::OnHideEvent));
    }
}

void FrameViewMenu::OnToggleEvent(const std::any&, const EventCenter::Args&) { OnMainMenuToggle(); }
void FrameViewMenu::OnHideEvent(const std::any&, const EventCenter::Args&) { Hide(true); }
void FrameViewMenu::OnShowEvent(const std::any&, const EventCenter::Args&) { Show(true); }

void FrameViewMenu::OnMenuBtnClick() {
    if (std::shared_ptr<FrameMediator> mediator = RegisteredMediator(); mediator && mediator->IsEditFrameLayout()) {
        mediator->StopEditorMode();
        return;
    }
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(Constant::Event_MainMenu_Toggle);
}

void FrameViewMenu::OnMainMenuToggle() {
    if (IgnoreMenuCommand || InEditMode()) return;
    if (IsMenuInSight() && m_IsShowing) {
        m_IsShowing = false;
        Hide(true);
        return;
    }
    // Hidden, or turned away from: the wall comes in front of the wearer.
    Show(true);
}

bool FrameViewMenu::IsMenuInSight() const {
    if (!m_FrameLayout) return false;
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!head) return false;
    return m_FrameLayout->CheckVisiable(engine::Ray(head->position(), head->forward()), JudgeMenuInSightAngle);
}

engine::Vector3 FrameViewMenu::GetMenuPanelUpDirection(const engine::Ref<engine::Transform>& head) {
    if (!head) return engine::Vector3::up;
    const engine::Vector3 forward = head->forward();
    const engine::Vector3 level = engine::Vector3::ProjectOnPlane(forward, engine::Vector3::up);
    const engine::Vector3 headUp = head->up();
    if (engine::Vector3::Angle(forward, level) < JudgeLookHorizontalAngle) {
        const engine::Vector3 side = engine::Vector3::Cross(forward, engine::Vector3::up);
        const engine::Vector3 up = engine::Vector3::ProjectOnPlane(headUp, side);
        if (engine::Vector3::Angle(up, headUp) < JudgeZAxisIgnoreAngle) return up;
    }
    return headUp;
}

void FrameViewMenu::Show(bool withAnim) {
    if (IgnoreMenuCommand || !m_FrameLayout) return;
    transform()->SetLocalPosition(engine::Vector3::zero);
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    engine::Pose pose = engine::Pose::identity;
    if (head) {
        const float offset = SharedSettings::FollowMode() == 2 ? 0.0f : DownOffsetDistance;
        const float pitch = head->rotation().EulerAngles().x;
        if ((pitch > 0.0f && pitch < 10.0f) || (pitch > 350.0f && pitch < 360.0f)) {
            pose = TransformUtil::GetPoseUsingGravity(head->position(), head->forward(), 0.0f);
            pose.position = pose.position - pose.Up() * offset;
        } else {
            pose = engine::Pose(head->position(),
                                engine::Quaternion::LookRotation(head->forward(), GetMenuPanelUpDirection(head)));
        }
    }
    const engine::Vector3 euler = pose.rotation.EulerAngles();
    const engine::Quaternion rotation = engine::Quaternion::Euler(euler.x, euler.y, 0.0f);
    m_FrameLayout->UpdateTransform(pose.position, rotation);
    m_FrameLayout->Recenter();

    m_IsShowing = true;
    if (m_ShowHideTween) m_ShowHideTween.Kill(false);
    engine::Ref<engine::Transform> anchor = GetAnchor();
    if (withAnim)
        m_ShowHideTween = tween::Scale(anchor, engine::Vector3::one, AnimationSeconds).SetEase(tween::Ease::InOutCubic);
    else
        anchor->SetLocalScale(engine::Vector3::one);

    WidgetManager::Instance().AvoidHitWidgets(pose.position + rotation * engine::Vector3::forward * ClearSightDistance);
    RaiseStateChanged(true);
    if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->Play(AppearSound);
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(ViewEvent);
}

void FrameViewMenu::Hide(bool withAnim) {
    if (IgnoreMenuCommand) return;
    if (!m_FrameLayout) {
        transform()->SetLocalPosition(ParkPosition);
        return;
    }
    m_IsShowing = false;
    if (m_ShowHideTween) m_ShowHideTween.Kill(false);
    std::weak_ptr<IFrameLayout> layout = m_FrameLayout;
    const auto park = [layout] {
        if (std::shared_ptr<IFrameLayout> wall = layout.lock())
            wall->UpdateTransform(ParkPosition, engine::Quaternion::identity);
    };
    if (withAnim)
        m_ShowHideTween = tween::Scale(GetAnchor(), engine::Vector3(1.0f, 0.01f, 1.0f), AnimationSeconds)
                              .SetEase(tween::Ease::InOutCubic)
                              .OnComplete(park);
    else
        park();
    WidgetManager::Instance().ShowAllOpenedWidget(false);
    RaiseStateChanged(false);
}

void FrameViewMenu::RaiseStateChanged(bool showing) {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(Constant::Event_MainMenu_OnActiveStateChanged, engine::Ref<FrameViewMenu>(this), showing);
}

}  // namespace dirudu
