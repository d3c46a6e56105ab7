/*
 * Keeps placed icons on one panel and passes edit mode changes on to them. The panel tells what
 * the group contains now, while the list remembers what was placed and loses no entries here.
 * Listening lasts from enable to disable, so a hidden group misses changes and must be given the
 * current mode before it is shown.
 */
#include "home/icons/bundles/IconBundleSaveGroup.h"

#include "home/icons/AppIcon.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/groups/IconGroupPanel.h"

namespace dirudu {

void IconBundleSaveGroup::PlaceIcon(const engine::Ref<AppIcon>& icon) {
    if (!icon || !m_IconGroupPanel) return;
    m_IconGroupPanel->PlaceMotionAnchor(icon->GetOrCreateMotionAnchor(), 0);
    icon->SetInteractable(true);
    m_IconList.push_back(icon);
}

bool IconBundleSaveGroup::ContainsIcon(const std::shared_ptr<AppInfo>& appInfo) const {
    // Asks the panel and not the list, because an icon dragged elsewhere stays in the list.
    return appInfo && m_IconGroupPanel && m_IconGroupPanel->GetAppIcon(appInfo);
}

bool IconBundleSaveGroup::IsEmpty() const { return !m_IconGroupPanel || m_IconGroupPanel->IsEmpty(); }

void IconBundleSaveGroup::SetIsEditorMode(bool isEditorMode) {
    for (const engine::Ref<AppIcon>& icon : m_IconList) {
        if (!icon) continue;
        if (isEditorMode)
            icon->OnEnterEditorMode();
        else
            icon->OnExitEditorMode();
    }
}

void IconBundleSaveGroup::OnEnable() {
    engine::Ref<IconBundleSaveGroup> self(this);
    m_EditorModeToken = IconGroupMediator::OnEditorModeChanged().Subscribe([self](bool isEditing) {
        if (self) self->SetIsEditorMode(isEditing);
    });
}

void IconBundleSaveGroup::OnDisable() {
    if (m_EditorModeToken != 0) IconGroupMediator::OnEditorModeChanged().Unsubscribe(m_EditorModeToken);
    m_EditorModeToken = 0;
}

}  // namespace dirudu
