#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace dirudu {

class AppIcon;
class AppInfoProxy;
class IconGroupEntity;
class RawAppIcon;
class IconGroupPanel;
class ScrolleViewController;

// The home menu's icon-group editing: whether its icons are in edit mode, with the notice of a
// change, and, while a view of icon pages holds one, the editing mediator with its page
// controller and the icon it carries.
class IconGroupMediator {
public:
    static constexpr const char* PICKUP_SOUND = "APP_pickup.wav";
    static constexpr float RAW_ICON_GROW_SECONDS = 0.3f;

    // True while the home menu's icons are in edit mode.
    static inline bool m_IsIconEditorMode = false;

    static bool IsIconEditorMode() { return m_IsIconEditorMode; }
    // Switches edit mode; a change raises OnEditorModeChanged with the new value.
    static void SetIconEditorMode(bool value) {
        if (m_IsIconEditorMode == value) return;
        m_IsIconEditorMode = value;
        OnEditorModeChanged().Invoke(value);
    }
    static engine::Event<bool>& OnEditorModeChanged() {
        static engine::Event<bool> changed;
        return changed;
    }

    // Requests to the groups model: insert a group (entity, index, start position, to the end,
    // forward 1 after the index or -1 at the page's front) and delete an empty one.
    static engine::Event<const engine::Ref<IconGroupEntity>&, int, const engine::Vector3&, bool, int>& OnGroupInsert() {
        static engine::Event<const engine::Ref<IconGroupEntity>&, int, const engine::Vector3&, bool, int> insert;
        return insert;
    }
    static engine::Event<const engine::Ref<IconGroupEntity>&>& OnGroupDelete() {
        static engine::Event<const engine::Ref<IconGroupEntity>&> remove;
        return remove;
    }

    // The mediator of the icon page view in the scene, or null.
    static IconGroupMediator* Instance() { return s_Instance; }
    static void SetInstance(IconGroupMediator* mediator) { s_Instance = mediator; }

    engine::Ref<ScrolleViewController> m_ScrolleViewController;
    // The icon the laser carries, or none.
    engine::Ref<engine::SceneObject> m_CarriedIcon;

    bool IsCarryingIcon() const { return static_cast<bool>(m_CarriedIcon); }
    // Starts carrying the icon (nothing for none or while another is carried): it stops taking the
    // laser, its anchor lets go of its cell, the pick-up sound plays and "EVENT_PICKUP_ICON"
    // tells the pages, with the mediator as sender.
    void OnPickUpIcon(const engine::Ref<AppIcon>& icon);
    // Takes a drawer entry's application out to be carried: its icon (made through the app list
    // when there is none yet, shaking) stands at the entry's place without a cell and is picked
    // up; "EVENT_PICKUP_RAW_ICON" follows with the entry. Nothing without entry, list or icon.
    void OnPickUpRawIcon(const engine::Ref<RawAppIcon>& rawIcon);
    bool IsPickedUpFromRawIcon() const { return m_IsPickedUpFromRawIcon; }
    // The app list the drawer's applications are found in.
    AppInfoProxy* appInfoProxy = nullptr;

    // The name a group made during this drag takes: the one of the group the carried icon left
    // empty.
    std::string CachedGroupName;

    // The enabled group panels, each once.
    void RegistGroupPanel(const engine::Ref<IconGroupPanel>& panel);
    void UnRegistGroupPanel(const engine::Ref<IconGroupPanel>& panel);
    const std::vector<engine::Ref<IconGroupPanel>>& AllGroupPanels() const { return m_AllGroupPanels; }
    // A new group from the design's template, titled with the name ("---" when empty).
    engine::Ref<IconGroupEntity> CreateNewGroup(const std::string& groupName);
    // Raise OnGroupInsert or OnGroupDelete for an existing entity.
    void InsertGroup(const engine::Ref<IconGroupEntity>& groupEntity, int index, const engine::Vector3& startPos,
                     bool insertToEnd, int forward);
    void DeleteGroup(const engine::Ref<IconGroupEntity>& groupEntity);
    // Whether one more group as wide as the template's no longer fits on the current page.
    bool IsCurrentPageFull() const;

    // Animated turns of the page controller.
    void MoveToNextPage();
    void MoveToLastPage();

private:
    static inline IconGroupMediator* s_Instance = nullptr;
    std::vector<engine::Ref<IconGroupPanel>> m_AllGroupPanels;
    bool m_IsPickedUpFromRawIcon = false;
};

}  // namespace dirudu
