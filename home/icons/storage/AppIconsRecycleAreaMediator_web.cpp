/*
 * Listens for icon pick-ups and drops while enabled, and switches one lazily built view to match.
 * A pick-up fetches the view through GetView and activates it for a WebView icon, or deactivates
 * it for another type; a drop deactivates it. The instance stays in m_LazyView and serves later
 * pick-ups.
 */
#include "home/icons/storage/AppIconsRecycleAreaMediator_web.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/templates/Templates.h"
#include "framework/applist/AppInfo.h"
#include "home/icons/AppIcon.h"

namespace dirudu {

void AppIconsRecycleAreaMediator_web::OnEnable() {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(AppIcon::EVENT_PICKUP_ICON, EventCenter::Handler(this, &AppIconsRecycleAreaMediator_web::OnPickIcon));
        bus->AddEventListener(AppIcon::EVENT_DROP_ICON, EventCenter::Handler(this, &AppIconsRecycleAreaMediator_web::OnDropIcon));
    }
}

void AppIconsRecycleAreaMediator_web::OnDisable() {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        // Name, object and method must match the registration in OnEnable for each listener.
        bus->RemoveEventListener(AppIcon::EVENT_PICKUP_ICON,
                                 EventCenter::Handler(this, &AppIconsRecycleAreaMediator_web::OnPickIcon));
        bus->RemoveEventListener(AppIcon::EVENT_DROP_ICON,
                                 EventCenter::Handler(this, &AppIconsRecycleAreaMediator_web::OnDropIcon));
    }
}

engine::Ref<engine::SceneObject> AppIconsRecycleAreaMediator_web::GetView() {
    // If the template doesn't exist, null is returned and nothing is remembered, so the next
    // pick-up checks again.
    if (m_LazyView || !engine::Templates::Exists(VIEW_PATH)) return m_LazyView;
    m_LazyView = engine::Templates::Instantiate(VIEW_PATH, iconsRecycleAreaViewAnchor ? iconsRecycleAreaViewAnchor : transform());
    if (m_LazyView) {
        m_LazyView->transform()->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
        m_LazyView->transform()->SetLocalScale(engine::Vector3::one);
    }
    return m_LazyView;
}

void AppIconsRecycleAreaMediator_web::OnPickIcon(const std::any&, const EventCenter::Args& args) {
    const auto* icon = std::any_cast<engine::Ref<AppIcon>>(&args.param);
    if (!icon || !*icon) return;
    const bool web = (*icon)->GetAppInfo() && (*icon)->GetAppInfo()->appType() == APPType::WebView;
    // GetView runs whatever the icon's type, so picking up a native icon first also creates the
    // view, which is then set inactive.
    if (engine::Ref<engine::SceneObject> view = GetView()) view->SetActive(web);
}

void AppIconsRecycleAreaMediator_web::OnDropIcon(const std::any&, const EventCenter::Args& args) {
    const auto* icon = std::any_cast<engine::Ref<AppIcon>>(&args.param);
    if (!icon || !*icon) return;
    // Reads the field instead of calling GetView, so a drop never builds a view just to hide it.
    if (m_LazyView) m_LazyView->SetActive(false);
}

}  // namespace dirudu
