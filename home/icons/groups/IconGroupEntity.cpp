/*
 * Passes size and edit mode between a page and the group's panel; without a panel the size is zero
 * and mode changes are ignored.
 */
#include "home/icons/groups/IconGroupEntity.h"

#include "home/icons/groups/IconGroupPanel.h"

namespace dirudu {

// A panel width of 250 reads as 0.25 here.
float IconGroupEntity::Width() const { return iconGroupPanel ? iconGroupPanel->Width() / 1000.0f : 0.0f; }

float IconGroupEntity::Height() const { return iconGroupPanel ? iconGroupPanel->Height() / 1000.0f : 0.0f; }

void IconGroupEntity::OnEditorModeChanged(bool isEditorMode) {
    if (iconGroupPanel) iconGroupPanel->OnEditorModeChanged(isEditorMode);
}

void IconGroupEntity::Start() {
    if (!iconGroupPanel) return;
    engine::Ref<IconGroupEntity> self(this);
    m_SizeToken = iconGroupPanel->OnGroupPanelSizeChanged.Subscribe([self] {
        if (self) self->OnGroupPanelSizeChanged();
    });
}

void IconGroupEntity::OnDestroy() {
    // A zero token means that Start made no subscription.
    if (iconGroupPanel && m_SizeToken != 0) iconGroupPanel->OnGroupPanelSizeChanged.Unsubscribe(m_SizeToken);
}

}  // namespace dirudu
