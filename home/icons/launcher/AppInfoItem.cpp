#include "home/icons/launcher/AppInfoItem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "home/icons/launcher/IconEntity.h"
#include "home/icons/launcher/Menu.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void AppInfoItem::SetPackageInfo(const PackageInfo& info) {
    m_Info = info;
    if (m_IconEntity) m_IconEntity->SetupPakage(info);
    if (m_Menu) m_Menu->SetupPakage(info);
}

void AppInfoItem::Start() {
    m_Interactive = GetComponent<ARInteractiveItem>();
    m_InteractiveCollider = GetComponent<engine::Collider>();
    if (m_Interactive) {
        m_Tokens.push_back(m_Interactive->OnHover.Subscribe([this] { ShowHover(); }));
        m_Tokens.push_back(m_Interactive->OnOut.Subscribe([this] { HideHover(); }));
        m_Tokens.push_back(m_Interactive->OnLongPress.Subscribe([this] { ShowMenu(); }));
        m_Tokens.push_back(m_Interactive->OnClick.Subscribe([this] { OnClick(); }));
    }
    if (engine::Ref<EventCenter> events = EventCenter::Instance()) {
        events->AddEventListener(Menu::HOVER, EventCenter::Handler(this, &AppInfoItem::OnHoverMenu));
        events->AddEventListener(Menu::OUT, EventCenter::Handler(this, &AppInfoItem::OnOutMenu));
        m_Subscribed = true;
    }
}

void AppInfoItem::OnDestroy() {
    if (m_Interactive && m_Tokens.size() == 4) {
        m_Interactive->OnHover.Unsubscribe(m_Tokens[0]);
        m_Interactive->OnOut.Unsubscribe(m_Tokens[1]);
        m_Interactive->OnLongPress.Unsubscribe(m_Tokens[2]);
        m_Interactive->OnClick.Unsubscribe(m_Tokens[3]);
    }
    m_Tokens.clear();
    if (!m_Subscribed) return;
    if (engine::Ref<EventCenter> events = EventCenter::Instance()) {
        events->RemoveEventListener(Menu::HOVER, EventCenter::Handler(this, &AppInfoItem::OnHoverMenu));
        events->RemoveEventListener(Menu::OUT, EventCenter::Handler(this, &AppInfoItem::OnOutMenu));
    }
}

void AppInfoItem::ShowHover() {
    if (m_HoverSound) m_HoverSound->Play();
    if (m_Hover) {
        m_Hover->SetActive(true);
        tween::Scale(m_Hover->transform(), engine::Vector3(1.1f, 1.1f, 0.0f), HOVER_SECONDS);
    }
    if (m_IconEntity) tween::Scale(m_IconEntity->transform(), engine::Vector3(0.8f, 0.8f, 0.0f), HOVER_SECONDS);
}

void AppInfoItem::HideHover() {
    if (m_Hover) {
        m_Hover->SetActive(false);
        tween::Scale(m_Hover->transform(), engine::Vector3::one, HOVER_SECONDS);
    }
    if (m_IconEntity) tween::Scale(m_IconEntity->transform(), engine::Vector3::one, HOVER_SECONDS);
}

void AppInfoItem::ShowMenu() {
    if (m_InteractiveCollider) m_InteractiveCollider->SetEnabled(false);
    if (m_Menu) m_Menu->sceneObject()->SetActive(true);
    if (m_IconEntity) m_IconEntity->sceneObject()->SetActive(false);
    CancelInvoke("HideMenu");
    Invoke("HideMenu", [this] { HideMenu(); }, MENU_SECONDS);
}

void AppInfoItem::HideMenu() {
    if (m_InteractiveCollider) m_InteractiveCollider->SetEnabled(true);
    if (m_Menu) m_Menu->sceneObject()->SetActive(false);
    if (m_IconEntity) m_IconEntity->sceneObject()->SetActive(true);
}

void AppInfoItem::OnClick() {
    if (m_ClickSound) m_ClickSound->Play();
    if (engine::Ref<EventCenter> events = EventCenter::Instance()) events->DispatchEvent(CLICK, this, m_Info);
}

bool AppInfoItem::IsOwnMenu(const std::any& sender) const {
    const Menu* const* menu = std::any_cast<Menu*>(&sender);
    return menu && m_Menu && *menu == m_Menu.Get();
}

void AppInfoItem::OnHoverMenu(const std::any& sender, const EventCenter::Args&) {
    if (IsOwnMenu(sender)) ShowHover();
}

void AppInfoItem::OnOutMenu(const std::any& sender, const EventCenter::Args&) {
    if (IsOwnMenu(sender)) HideHover();
}

}  // namespace dirudu
