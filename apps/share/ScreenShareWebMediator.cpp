#include "apps/share/ScreenShareWebMediator.h"

#include "apps/share/engine/AgoraLocalization.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "apps/share/ui/ShareInputUI.h"
#include "apps/share/ui/ShareParent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetComponentAdapter.h"
#include "mvc/Facade.h"

namespace dirudu {

void ScreenShareWebMediator::SetMoveableWidget(const engine::Ref<MovableWidget>& widget) {
    if (m_MovableWidget && m_MovableWidget.Get() != widget.Get()) OpenMovableWidgetCollider();
    m_MovableWidget = widget;
}

void ScreenShareWebMediator::PlaceShareParent() {
    const engine::Ref<engine::Transform> window = m_MovableWidget ? m_MovableWidget->transform() : nullptr;
    if (!ShareParent::s_Instance) {
        // Under a window not shown yet the holder has not woken: it is made the holder here.
        const engine::Ref<engine::SceneObject> holder = engine::Templates::Instantiate(ShareUIParentTemplate, window);
        if (const engine::Ref<ShareParent> parent = holder ? holder->GetComponent<ShareParent>() : nullptr) parent->MakeCurrent();
    } else if (window && ShareParent::s_Instance->transform()->parent().Get() != window.Get()) {
        ShareParent::s_Instance->transform()->SetParent(window, false);
    }
}

void ScreenShareWebMediator::OpenWebShareInputPanel(ShareType shareType) {
    if (!shareEntry) {
        PlaceShareParent();
        if (!ShareParent::s_Instance) return;
        shareEntry = engine::Templates::Instantiate(ShareInputUI::TemplateName, ShareParent::s_Instance->canvas);
        if (!shareEntry) return;
        shareEntry->SetName(ShareInputUI::TemplateName);
    } else {
        PlaceShareParent();
        shareEntry->SetActive(true);
    }
    const engine::Ref<ShareInputUI> panel = shareEntry->GetComponent<ShareInputUI>();
    if (panel) panel->m_ShareType = shareType;
    if (mvc::Facade::HasCore("ScreenShareModule") && mvc::Facade::GetInstance("ScreenShareModule")->HasProxy(ScreenShareProxy::NAME)) {
        const auto contacts = AgoraLocalization::GetRecentContacts();
        if (!contacts) ZVLogger::Info("[share] recentContactsList==null!");
        if (panel) panel->AddRecentContacts(contacts ? &*contacts : nullptr);
    }
    if (m_MovableWidget) CloseMovableWidgetCollider();
}

void ScreenShareWebMediator::CloseWebInputPanel() {
    if (!shareEntry || !shareEntry->activeSelf()) return;
    shareEntry->SetActive(false);
    OpenMovableWidgetCollider();
}

void ScreenShareWebMediator::CloseMovableWidgetCollider() {
    if (!m_MovableWidget) return;
    if (const engine::Ref<engine::BoxCollider> collider = m_MovableWidget->boxCollider()) collider->SetEnabled(false);
    std::vector<engine::Ref<engine::SceneObject>> parts;
    for (const auto part : {MovableWidget::ComponentEnum::BarUI, MovableWidget::ComponentEnum::BottomUI})
        if (const engine::Ref<WidgetComponentAdapter> adapter = m_MovableWidget->GetWidgetComponent(part))
            parts.push_back(adapter->sceneObject());
    if (shareBottomObj) parts.push_back(shareBottomObj);
    for (const engine::Ref<engine::SceneObject>& part : parts) {
        if (!part) continue;
        bool remembered = false;
        for (const auto& [object, active] : m_ChildObjStateDic) remembered = remembered || object.Get() == part.Get();
        // Hidden twice, the first state stays the one to restore.
        if (!remembered) m_ChildObjStateDic.emplace_back(part, part->activeSelf());
        part->SetActive(false);
    }
}

void ScreenShareWebMediator::OpenMovableWidgetCollider() {
    if (!m_MovableWidget) return;
    if (const engine::Ref<engine::BoxCollider> collider = m_MovableWidget->boxCollider()) collider->SetEnabled(true);
    for (const auto& [object, active] : m_ChildObjStateDic)
        if (object) object->SetActive(active);
    m_ChildObjStateDic.clear();
}

}  // namespace dirudu
