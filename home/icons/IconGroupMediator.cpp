#include "home/icons/IconGroupMediator.h"

#include <any>

#include "engine/core/SceneObject.h"
#include "framework/events/EventCenter.h"
#include "home/icons/AppIcon.h"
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

void IconGroupMediator::MoveToNextPage() {
    if (m_ScrolleViewController) m_ScrolleViewController->MoveToNext();
}

void IconGroupMediator::MoveToLastPage() {
    if (m_ScrolleViewController) m_ScrolleViewController->MoveToLast();
}

}  // namespace dirudu
