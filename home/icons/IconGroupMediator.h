#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/events/EventCenter.h"
#include "sdk/input/state/ControllerState.h"

namespace dirudu {

class AppIcon;
class AppIconRecycleButton;
class IconGrid;
class IconMotionAnchor;
class AppInfoGroup;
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
    // A group titled with the record's name holding the record's applications in its order, from
    // the icons the app list has or makes for them (with regenerate, existing icons are made
    // afresh); null when not one icon could be placed.
    engine::Ref<IconGroupEntity> CreateGroupEntity(const AppInfoGroup& group, bool regenerate);
    // Raise OnGroupInsert or OnGroupDelete for an existing entity.
    void InsertGroup(const engine::Ref<IconGroupEntity>& groupEntity, int index, const engine::Vector3& startPos,
                     bool insertToEnd, int forward);
    void DeleteGroup(const engine::Ref<IconGroupEntity>& groupEntity);
    // Whether one more group as wide as the template's no longer fits on the current page.
    bool IsCurrentPageFull() const;

    static constexpr float PICK_UP_DISTANCE = 1.85f;
    static constexpr float RAYCAST_DISTANCE = 50.0f;
    static constexpr float CHANGE_ICON_STATE_MIN_INTERVAL = 0.2f;
    static constexpr float SNAP_FACTOR = 1.4f;
    static constexpr const char* DROP_SOUND = "APP_Hide&Place.wav";
    static constexpr const char* DELETE_SOUND = "APP_bundle_delete.wav";
    static constexpr const char* RENAME_BUNDLE_EVENT = "Event_IconModule_RenameBundle";
    static constexpr const char* REMOVE_BOOKMARK_NOTIFICATION = "Event_WebViewModule_RemoveBookmark";
    static constexpr const char* APP_DRAG_EVENT = "vezaruvuzer_home_app_drag";
    static constexpr const char* DRAWER_ADD_EVENT = "vezaruvuzer_app_drawer_add";
    static constexpr const char* DRAWER_HIDE_EVENT = "vezaruvuzer_app_drawer_hide";
    static constexpr const char* EDIT_MODE_EVENT = "vezaruvuzer_edit_mode";

    IconGroupMediator() = default;
    IconGroupMediator(const IconGroupMediator&) = delete;
    IconGroupMediator& operator=(const IconGroupMediator&) = delete;
    ~IconGroupMediator();
    // In the common design, from now on the main-menu toggle and a trigger click into empty
    // space end edit mode. Once.
    void Start();

    static constexpr float JUDGE_TOUCH_MOVED_DISTANCE = 0.1f;
    static constexpr float LONG_PRESS_VIBRATION_SECONDS = 0.09f;
    static constexpr float LONG_PRESS_VIBRATION_FREQUENCY = 200.0f;
    static constexpr float LONG_PRESS_VIBRATION_AMPLITUDE = 0.8f;

    // A long press: edit mode on, then, when nothing is carried, a pulse and the icon picked up.
    void OnLongPressIcon(const engine::Ref<AppIcon>& icon);
    // The per-frame step: the drag while edit mode is on, else the carried icon put back.
    void Update();
    // A carried icon goes back where it came from, then edit mode ends.
    void ForceEndEditorMode();
    // More than the least interval has passed since the pick-up.
    bool ReadyToDropIcon() const;
    // Where a carried icon goes when its own cell is gone: the pages' last group.
    std::function<void(const engine::Ref<AppIcon>&)> addToLastGroup;

    // Animated turns of the page controller.
    void MoveToNextPage();
    void MoveToLastPage();

private:
    void OnMainMenuToggle(const std::any& sender, const EventCenter::Args& args);
    void OnPressDownTrigger();
    void OnClickTrigger();
    void DragStep(const engine::Ref<AppIcon>& icon);
    void DropIcon(const engine::Ref<AppIcon>& icon);
    void DropToRawIcon(const engine::Ref<AppIcon>& icon);
    void PutBack(const engine::Ref<AppIcon>& icon);
    void TakeOutOfAllPanels(const engine::Ref<IconMotionAnchor>& anchor);
    engine::Ref<engine::Transform> LaserAnchor() const;
    // The laser anchor's pointer raycaster on or off.
    void SetLaserPointing(bool enabled);

    static inline IconGroupMediator* s_Instance = nullptr;
    engine::Ref<IconGrid> m_LastGrid;
    int m_LastGridIndex = -1;
    float m_PickUpDistance = PICK_UP_DISTANCE;
    float m_PickUpIconTime = 0.0f;
    engine::Ref<AppIconRecycleButton> m_LastRecycleButton;
    std::vector<engine::Ref<IconGroupPanel>> m_AllGroupPanels;
    bool m_IsPickedUpFromRawIcon = false;
    engine::Vector2 m_PressDownPos;
    ControllerState::ButtonAction m_PressDownAction;
    ControllerState::ButtonAction m_ClickAction;
    bool m_ListeningCommonDesign = false;
};

}  // namespace dirudu
