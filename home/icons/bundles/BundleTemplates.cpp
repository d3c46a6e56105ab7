/*
 * Registers a builder that makes the save group from the ordinary icon group of the current
 * design. It instantiates that group, strips the entity and the side areas that tie it to a page,
 * and hands the remaining panel to a new IconBundleSaveGroup. The result is null when the design's
 * group template is missing.
 */
#include "home/icons/bundles/BundleTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "framework/settings/AppSettings.h"
#include "home/icons/bundles/IconBundleSaveGroup.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupPanel.h"
#include "home/icons/groups/IconGroupSideArea.h"
#include "home/icons/groups/IconGroupTemplates.h"

namespace dirudu {
namespace {

engine::Ref<engine::SceneObject> BuildSaveGroup() {
    const char* group = AppSettings::UseCommonDesign() ? IconGroupTemplates::ENTITY_COMMON : IconGroupTemplates::ENTITY;
    if (!engine::Templates::Exists(group)) return nullptr;
    engine::Ref<engine::SceneObject> root = engine::Templates::Instantiate(group);
    if (!root) return nullptr;
    root->SetName(BundleTemplates::SAVE_GROUP);
    engine::Ref<IconGroupEntity> entity = root->GetComponent<IconGroupEntity>();
    // Read before the entity is destroyed, since the panel is reached through it.
    engine::Ref<IconGroupPanel> panel = entity ? entity->iconGroupPanel : nullptr;
    if (entity) engine::Object::DestroyImmediate(entity);
    if (panel) {
        panel->m_GroupEntity = nullptr;
        for (const engine::Ref<IconGroupSideArea>& side : {panel->m_IconGroupSideArea_Left, panel->m_IconGroupSideArea_Right})
            if (side) side->sceneObject()->SetActive(false);
        panel->m_IconGroupSideArea_Left = nullptr;
        panel->m_IconGroupSideArea_Right = nullptr;
    }
    // Without a panel the group still exists, but it takes no icons and reads as empty.
    root->AddComponent<IconBundleSaveGroup>()->m_IconGroupPanel = panel;
    return root;
}

}  // namespace

void BundleTemplates::Register() { engine::Templates::Register(SAVE_GROUP, [] { return BuildSaveGroup(); }); }

}  // namespace dirudu
