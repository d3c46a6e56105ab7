#include "home/icons/IconGroupMediator.h"

#include <algorithm>
#include <any>

#include "engine/core/SceneObject.h"
#include "framework/events/EventCenter.h"
#include "engine/templates/Templates.h"
#include "framework/settings/AppSettings.h"
#include "engine/core/Transform.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "home/icons/AppIcon.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/storage/RawAppIcon.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupPanel.h"
#include "home/icons/groups/IconGroupTemplates.h"
#include "ui/audio/SEManager.h"
#include "home/icons/pages/ScrolleViewController.h"

namespace dirudu {

void IconGroupMediator::OnPickUpIcon(const engine::Ref<AppIcon>& icon) {
    if (!icon || IsCarryingIcon()) return;
    m_CarriedIcon = icon->sceneObject();
    icon->OnPickedUp();
    if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->Play(PICKUP_SOUND);
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(AppIcon::EVENT_PICKUP_ICON, std::any(this), icon);
}

void IconGroupMediator::OnPickUpRawIcon(const engine::Ref<RawAppIcon>& rawIcon) {
    if (!rawIcon || !rawIcon->appInfo || !appInfoProxy) return;
    engine::Ref<AppIcon> icon = appInfoProxy->GetAppIconByPackageName(rawIcon->appInfo->packageName).As<AppIcon>();
    if (!icon) {
        icon = appInfoProxy->AddIcon(rawIcon->appInfo).As<AppIcon>();
        if (icon) icon->OnEnterEditorMode();
    }
    if (!icon) return;
    icon->sceneObject()->SetActive(true);
    engine::Ref<IconMotionAnchor> anchor = icon->GetOrCreateMotionAnchor();
    anchor->SetTargetGrid(nullptr);
    anchor->transform()->SetPosition(rawIcon->transform()->position());
    anchor->transform()->SetLocalScale(engine::Vector3::one);
    OnPickUpIcon(icon);
    if (AppSettings::UseCommonDesign()) {
        icon->transform()->SetLocalScale(engine::Vector3::zero);
        tween::Scale(icon->transform(), engine::Vector3::one, RAW_ICON_GROW_SECONDS).SetEase(tween::Ease::OutBack);
    }
    m_IsPickedUpFromRawIcon = true;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(AppIcon::EVENT_PICKUP_RAW_ICON, std::any(this), rawIcon);
}

void IconGroupMediator::RegistGroupPanel(const engine::Ref<IconGroupPanel>& panel) {
    if (panel && std::find(m_AllGroupPanels.begin(), m_AllGroupPanels.end(), panel) == m_AllGroupPanels.end())
        m_AllGroupPanels.push_back(panel);
}

void IconGroupMediator::UnRegistGroupPanel(const engine::Ref<IconGroupPanel>& panel) { std::erase(m_AllGroupPanels, panel); }

engine::Ref<IconGroupEntity> IconGroupMediator::CreateNewGroup(const std::string& groupName) {
    const char* path = AppSettings::UseCommonDesign() ? IconGroupTemplates::ENTITY_COMMON : IconGroupTemplates::ENTITY;
    if (!engine::Templates::Exists(path)) return nullptr;
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(path);
    engine::Ref<IconGroupEntity> entity = object ? object->GetComponent<IconGroupEntity>() : nullptr;
    if (entity && entity->iconGroupPanel) entity->iconGroupPanel->SetGroupTitle(groupName);
    return entity;
}

void IconGroupMediator::InsertGroup(const engine::Ref<IconGroupEntity>& groupEntity, int index,
                                    const engine::Vector3& startPos, bool insertToEnd, int forward) {
    if (groupEntity) OnGroupInsert().Invoke(groupEntity, index, startPos, insertToEnd, forward);
}

void IconGroupMediator::DeleteGroup(const engine::Ref<IconGroupEntity>& groupEntity) {
    if (groupEntity) OnGroupDelete().Invoke(groupEntity);
}

bool IconGroupMediator::IsCurrentPageFull() const {
    return m_ScrolleViewController && m_ScrolleViewController->IsCurrentPageFull(IconGroupTemplates::GROUP_WIDTH);
}

void IconGroupMediator::MoveToNextPage() {
    if (m_ScrolleViewController) m_ScrolleViewController->MoveToNext();
}

void IconGroupMediator::MoveToLastPage() {
    if (m_ScrolleViewController) m_ScrolleViewController->MoveToLast();
}

}  // namespace dirudu
