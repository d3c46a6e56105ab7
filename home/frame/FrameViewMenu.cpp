#include "home/frame/FrameViewMenu.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/settings/Constant.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"

namespace dirudu {

void FrameViewMenu::Awake() {
    m_Panel = engine::SceneObject::Create("Panel", transform())->transform();
    m_Panel->SetLocalScale(engine::Vector3::zero);
    m_Panel->sceneObject()->SetActive(false);
}

engine::Ref<engine::Transform> FrameViewMenu::Panel() { return m_Panel; }

void FrameViewMenu::OnEnable() {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->AddEventListener(Constant::Event_MainMenu_Toggle, EventCenter::Handler(this, &FrameViewMenu::OnToggle));
}

void FrameViewMenu::OnDisable() {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(Constant::Event_MainMenu_Toggle, EventCenter::Handler(this, &FrameViewMenu::OnToggle));
}

void FrameViewMenu::Show(bool animated) {
    if (!m_Panel) return;
    m_IsShown = true;
    tween::TweenManager::Kill(m_Panel);
    m_Panel->sceneObject()->SetActive(true);
    if (animated)
        tween::Scale(m_Panel, 1.0f, AnimationSeconds);
    else
        m_Panel->SetLocalScale(engine::Vector3::one);
}

void FrameViewMenu::Hide(bool animated) {
    if (!m_Panel) return;
    m_IsShown = false;
    tween::TweenManager::Kill(m_Panel);
    if (!animated) {
        m_Panel->SetLocalScale(engine::Vector3::zero);
        m_Panel->sceneObject()->SetActive(false);
        return;
    }
    engine::Ref<engine::Transform> panel = m_Panel;
    tween::Scale(m_Panel, 0.0f, AnimationSeconds).OnComplete([panel] {
        if (panel) panel->sceneObject()->SetActive(false);
    });
}

void FrameViewMenu::Refresh() {
    ++m_RefreshCount;
    engine::Debug::Log("[FrameViewMenu] Refresh");
}

void FrameViewMenu::OnToggle(const std::any&, const EventCenter::Args&) {
    if (IgnoreMenuCommand) return;
    if (m_IsShown)
        Hide(true);
    else
        Show(true);
}

}  // namespace dirudu
