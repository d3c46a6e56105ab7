#include "home/icons/IconPageView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "framework/settings/AppSettings.h"
#include "framework/utilities/CacheTransform.h"
#include "home/icons/IconEditorModeToggle.h"
#include "home/icons/IconGroupMediator.h"

namespace dirudu {

void IconPageView::Awake() {
    if (engine::Ref<CacheTransform> cache = CacheTransform::Instance()) cache->IconPageView = engine::Ref<engine::Behaviour>(this);
}

void IconPageView::Start() {
    const engine::Ref<engine::Transform> anchor = m_StatusBarAnchor ? m_StatusBarAnchor : transform();
    m_StatusBar = engine::Templates::Instantiate(AppSettings::UseCommonDesign() ? STATUS_BAR_COMMON : STATUS_BAR_V3, anchor);
    // The edit-mode toggles stand beside the bar, so that they stay while the bar hides.
    if (m_StatusBar)
        if (engine::Ref<engine::Transform> toggles = m_StatusBar->transform()->Find(IconEditorModeToggle::HOLDER_NAME)) {
            toggles->SetParent(anchor, true);
            m_EditModeToggles = toggles->sceneObject();
        }
    if (AppSettings::UseCommonDesign()) return;
    if (m_StatusBar) m_StatusBar->SetActive(!IconGroupMediator::IsIconEditorMode());
    engine::Ref<IconPageView> self(this);
    m_EditorModeToken = IconGroupMediator::OnEditorModeChanged().Subscribe([self](bool isEditing) {
        if (self) self->OnEditorModeChanged(isEditing);
    });
}

void IconPageView::OnDestroy() {
    if (m_EditModeToggles) engine::Object::Destroy(m_EditModeToggles);
    if (m_EditorModeToken != 0) IconGroupMediator::OnEditorModeChanged().Unsubscribe(m_EditorModeToken);
}

void IconPageView::OnEditorModeChanged(bool isEditing) {
    if (m_StatusBar) m_StatusBar->SetActive(!isEditing);
}

}  // namespace dirudu
