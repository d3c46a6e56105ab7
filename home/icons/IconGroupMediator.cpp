/*
 * Runs the carrying of an icon in edit mode, from pick-up to drop, and creates groups for the icon
 * pages. OnPickUpIcon records the icon, its grid and its distance from the laser; Update then
 * calls DragStep, which moves the icon's anchor along the beam and decides by what the beam hits.
 * A drop goes through DropIcon, which resets the shared carry state, so whatever needs the old
 * grid or the raw-icon flag must run first. Pick-ups and drops are announced over the event bus,
 * new and deleted groups through the insert and delete events.
 */
#include "home/icons/IconGroupMediator.h"

#include <algorithm>
#include <any>

#include "engine/core/SceneObject.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/events/EventCenter.h"
#include "engine/templates/Templates.h"
#include "framework/settings/AppSettings.h"
#include "engine/core/Transform.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/groups/AppInfoGroup.h"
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
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Time.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "home/icons/groups/EmptyPageArea.h"
#include "home/icons/groups/IconGrid.h"
#include "home/icons/groups/IconGroupSideArea.h"
#include "home/icons/pages/PageSideAreaHover.h"
#include "home/icons/storage/AppIconRecycleButton.h"
#include "mvc/Facade.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu {
namespace {

// Without an icon or its entry the event is still sent, with an empty package name.
void LogAppEvent(const char* name, const engine::Ref<AppIcon>& icon) {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics) return;
    const std::shared_ptr<AppInfo>& appInfo = icon ? icon->GetAppInfo() : nullptr;
    analytics->LogEvent(name, "package_name", appInfo ? appInfo->packageName : std::string());
}

}  // namespace

// Start sets the flag only in the common design, so in the classic one there are no listeners to
// take off. The instance pointer is cleared only if it still points here, so a newer mediator is
// not lost.
IconGroupMediator::~IconGroupMediator() {
    if (s_Instance == this) s_Instance = nullptr;
    if (!m_ListeningCommonDesign) return;
    for (ControllerHandEnum hand : {ControllerHandEnum::Left, ControllerHandEnum::Right}) {
        ZVInput::RemoveDownListener(hand, ControllerButton::TRIGGER, m_PressDownAction);
        ZVInput::RemoveClickListener(hand, ControllerButton::TRIGGER, m_ClickAction);
    }
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(Constant::Event_MainMenu_Toggle, EventCenter::Handler(this, &IconGroupMediator::OnMainMenuToggle));
}

void IconGroupMediator::Start() {
    if (m_ListeningCommonDesign || !AppSettings::UseCommonDesign()) return;
    m_ListeningCommonDesign = true;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->AddEventListener(Constant::Event_MainMenu_Toggle, EventCenter::Handler(this, &IconGroupMediator::OnMainMenuToggle));
    m_PressDownAction = ControllerState::ButtonAction(this, &IconGroupMediator::OnPressDownTrigger);
    m_ClickAction = ControllerState::ButtonAction(this, &IconGroupMediator::OnClickTrigger);
    for (ControllerHandEnum hand : {ControllerHandEnum::Left, ControllerHandEnum::Right}) {
        ZVInput::AddDownListener(hand, ControllerButton::TRIGGER, m_PressDownAction);
        ZVInput::AddClickListener(hand, ControllerButton::TRIGGER, m_ClickAction);
    }
}

void IconGroupMediator::OnMainMenuToggle(const std::any&, const EventCenter::Args&) {
    if (IsIconEditorMode()) ForceEndEditorMode();
}

// The touch point at the press is kept for OnClickTrigger, which measures how far the finger moved
// until the click.
void IconGroupMediator::OnPressDownTrigger() { m_PressDownPos = ZVInput::GetTouch(); }

void IconGroupMediator::OnClickTrigger() {
    // A click that swiped the touch pad, or that landed on something pointable, is not one into
    // empty space.
    if (!IsIconEditorMode() || IsCarryingIcon() || ZVEventCenter::GetCurrentRaycastTarget()) return;
    if (engine::Vector2::Distance(ZVInput::GetTouch(), m_PressDownPos) <= JUDGE_TOUCH_MOVED_DISTANCE) ForceEndEditorMode();
}

void IconGroupMediator::OnPickUpIcon(const engine::Ref<AppIcon>& icon) {
    if (!icon || IsCarryingIcon()) return;
    const std::shared_ptr<AppInfo>& appInfo = icon->GetAppInfo();
    // A SaveBundle icon gets no last grid, so PutBack sends it to addToLastGroup instead of a
    // former place.
    const bool saveBundle = appInfo && appInfo->appType() == APPType::SaveBundle;
    m_LastGrid = !saveBundle && icon->motionAnchor ? icon->motionAnchor->TargetGrid() : nullptr;
    m_LastGridIndex = -1;
    if (m_LastGrid && m_LastGrid->iconGroupPanel) {
        int total = 0;
        m_LastGridIndex = m_LastGrid->iconGroupPanel->GetIconCurrentIndex(icon, total);
        // A group made during this drag keeps the name of the group about to empty.
        if (total == 1) CachedGroupName = m_LastGrid->iconGroupPanel->GetCurrentGroupName();
    }
    m_CarriedIcon = icon->sceneObject();
    // The distance at pick-up is how far along the beam the icon hangs during the drag, so it
    // doesn't jump towards or away from the hand. A distance of 0 would put it inside the
    // controller, so the former value is kept.
    if (engine::Ref<engine::Transform> laser = LaserAnchor()) {
        const float distance = engine::Vector3::Distance(icon->transform()->position(), laser->position());
        if (distance > 0.0f) m_PickUpDistance = distance;
    }
    icon->OnPickedUp();
    if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->Play(PICKUP_SOUND);
    // Cleared for each pick-up; OnPickUpRawIcon sets it to true only after this method returns.
    m_IsPickedUpFromRawIcon = false;
    m_PickUpIconTime = engine::Time::unscaledTime();
    // Nothing else the laser points at reacts while an icon is carried.
    SetLaserPointing(false);
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(AppIcon::EVENT_PICKUP_ICON, std::any(this), icon);
}

void IconGroupMediator::OnLongPressIcon(const engine::Ref<AppIcon>& icon) {
    if (!icon) return;
    if (!IsIconEditorMode()) {
        if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(EDIT_MODE_EVENT, "trigger", "long_press");
        // The mode must be on before the pick-up, because Update ends a carry it finds outside
        // edit mode.
        SetIconEditorMode(true);
    }
    if (IsCarryingIcon()) return;
    ZVInput::TriggerHapticVibration(LONG_PRESS_VIBRATION_SECONDS, LONG_PRESS_VIBRATION_FREQUENCY, LONG_PRESS_VIBRATION_AMPLITUDE);
    OnPickUpIcon(icon);
}

bool IconGroupMediator::ReadyToDropIcon() const {
    // Unscaled time keeps the wait the same when game time is slowed or paused. The comparison is
    // strict, so a release exactly at the interval doesn't count yet.
    return engine::Time::unscaledTime() - m_PickUpIconTime > CHANGE_ICON_STATE_MIN_INTERVAL;
}

engine::Ref<engine::Transform> IconGroupMediator::LaserAnchor() const {
    engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper();
    if (!anchors) return nullptr;
    return anchors->GetAnchor(ZVInput::DomainHand() == ControllerHandEnum::Left ? ControllerAnchorEnum::LeftLaserAnchor
                                                                                : ControllerAnchorEnum::RightLaserAnchor);
}

void IconGroupMediator::SetLaserPointing(bool enabled) {
    if (engine::Ref<engine::Transform> laser = LaserAnchor())
        if (engine::Ref<ZVPointerRaycaster> raycaster = laser->GetComponentInChildren<ZVPointerRaycaster>())
            raycaster->SetEnabled(enabled);
}

void IconGroupMediator::Update() {
    if (!IsCarryingIcon()) return;
    engine::Ref<AppIcon> icon = m_CarriedIcon->GetComponent<AppIcon>();
    // A carry goes on only in edit mode and with an anchor to move; otherwise it is ended in the
    // same frame.
    if (IsIconEditorMode() && icon && icon->motionAnchor)
        DragStep(icon);
    else
        ForceEndEditorMode();
}

void IconGroupMediator::TakeOutOfAllPanels(const engine::Ref<IconMotionAnchor>& anchor) {
    // The loop walks a copy, so a panel that registers or unregisters during ClearMotionAnchor
    // can't invalidate it.
    for (const engine::Ref<IconGroupPanel>& panel : std::vector<engine::Ref<IconGroupPanel>>(m_AllGroupPanels))
        if (panel && panel->ContainsMotionAnchor(anchor)) panel->ClearMotionAnchor(anchor);
}

void IconGroupMediator::DragStep(const engine::Ref<AppIcon>& icon) {
    engine::Ref<engine::Transform> laser = LaserAnchor();
    if (!laser) return;
    ZVInput::SetReticleVisualActive(false);
    engine::Ref<IconMotionAnchor> anchor = icon->motionAnchor;
    engine::Ref<engine::Transform> carried = anchor->transform();
    if (!carried->parent() && carried->localScale() != engine::Vector3::one) carried->SetLocalScale(engine::Vector3::one);
    // The anchor is set on the beam at the pick-up distance: with 2 units and a laser at the
    // origin pointing along (0, 0, 1), at (0, 0, 2). LookAt turns its front to the laser, and the
    // half turn about the up axis then makes it look away, along the beam.
    carried->SetPosition(laser->position() + laser->forward() * m_PickUpDistance);
    carried->LookAt(laser->position());
    carried->Rotate(engine::Vector3::up, 180.0f);

    // A release counts only after the minimum interval since the pick-up, so letting go of the
    // trigger right after a long press doesn't drop the icon.
    const bool release = ZVInput::GetButtonUp(ControllerButton::TRIGGER) && ReadyToDropIcon();
    engine::Ref<AppIconRecycleButton> recycleButton;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(laser->position(), laser->forward(), hit, RAYCAST_DISTANCE) && hit.collider) {
        engine::Ref<engine::SceneObject> target = hit.collider->sceneObject();
        HoverPageSideArea(target);
        engine::Ref<IconGrid> grid = target->GetComponent<IconGrid>();
        engine::Ref<IconGroupSideArea> sideArea = target->GetComponent<IconGroupSideArea>();
        // A surface nearer than the scaled pick-up distance takes the icon onto it; a farther one
        // leaves it on the beam.
        if (hit.distance < SNAP_FACTOR * m_PickUpDistance) carried->SetPosition(hit.point);
        if (grid) {
            carried->SetRotation(grid->transform()->rotation());
            // The drop needs the anchor to be in this grid's panel already. Otherwise the grid
            // just gets OnHovering and the icon stays carried.
            if (release && grid->iconGroupPanel && grid->iconGroupPanel->ContainsMotionAnchor(anchor)) {
                // Both events are logged before DropIcon, which clears the m_LastGrid and the
                // raw-icon flag that they depend on. A drop on the grid the icon came from is no
                // drag event.
                if (m_LastGrid && anchor->TargetGrid() && m_LastGrid != anchor->TargetGrid()) LogAppEvent(APP_DRAG_EVENT, icon);
                if (m_IsPickedUpFromRawIcon) LogAppEvent(DRAWER_ADD_EVENT, icon);
                DropIcon(icon);
                return;
            }
            grid->OnHovering(anchor);
        } else {
            TakeOutOfAllPanels(anchor);
            if (sideArea) {
                sideArea->OnHovering(anchor);
                carried->SetRotation(sideArea->transform()->rotation());
            }
        }
        recycleButton = target->GetComponent<AppIconRecycleButton>();
        if (recycleButton) {
            recycleButton->SetIsHoveringByAppIcon(true);
            if (release) {
                const std::shared_ptr<AppInfo>& appInfo = icon->GetAppInfo();
                // An icon without an entry is treated as a native app and so goes to the drawer.
                const APPType type = appInfo ? appInfo->appType() : APPType::Native;
                using Button = AppIconRecycleButton::ButtonType;
                // Bundles and web entries have buttons of their own; an app goes to the drawer by any.
                if (type != APPType::WebView && type != APPType::Bundle) {
                    // The hover is ended by hand before each drop here, because
                    // m_LastRecycleButton is updated at the end of the step and may not be this
                    // button yet.
                    recycleButton->SetIsHoveringByAppIcon(false);
                    if (!m_IsPickedUpFromRawIcon) LogAppEvent(DRAWER_HIDE_EVENT, icon);
                    DropToRawIcon(icon);
                    return;
                }
                if (type == APPType::WebView && recycleButton->buttonType == Button::DeleteWebView) {
                    recycleButton->SetIsHoveringByAppIcon(false);
                    DropIcon(icon);
                    icon->sceneObject()->SetActive(false);
                    if (appInfo)
                        FacadeRefer::WebViewFacade()->SendNotification(REMOVE_BOOKMARK_NOTIFICATION, appInfo);
                    if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->Play(DELETE_SOUND);
                    return;
                }
                if (type == APPType::Bundle && recycleButton->buttonType == Button::DeleteBundle) {
                    recycleButton->SetIsHoveringByAppIcon(false);
                    DropIcon(icon);
                    icon->sceneObject()->SetActive(false);
                    if (appInfo && appInfoProxy) appInfoProxy->OnDeleteAppBundle(appInfo);
                    if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->Play(DELETE_SOUND);
                    return;
                }
                if (type == APPType::Bundle && recycleButton->buttonType == Button::RenameBundle) {
                    recycleButton->SetIsHoveringByAppIcon(false);
                    // PutBack comes first, as DropIcon clears the last grid. The bundle is put
                    // back before the rename event goes out.
                    PutBack(icon);
                    DropIcon(icon);
                    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
                        bus->DispatchEvent(RENAME_BUNDLE_EVENT, std::any(), icon);
                    return;
                }
            }
        }
        if (release && target->GetComponent<EmptyPageArea>()) {
            // The new group takes the icon before it is dropped and inserted, so the insert event
            // carries a group that already has its icon.
            engine::Ref<IconGroupEntity> group = CreateNewGroup(AppInfoGroup::GROUP_RAW_NAME);
            if (group && group->iconGroupPanel) {
                group->iconGroupPanel->PlaceMotionAnchorToLast(anchor);
                group->iconGroupPanel->OnEditorModeChanged(IsIconEditorMode());
                DropIcon(icon);
                InsertGroup(group, 0, engine::Vector3::up * 10000.0f, true, 1);
                return;
            }
        }
    } else {
        TakeOutOfAllPanels(anchor);
    }
    // Moving from button A to B ends A's hover and remembers B; moving on to no button ends B's
    // and leaves null.
    if (m_LastRecycleButton && m_LastRecycleButton != recycleButton) m_LastRecycleButton->SetIsHoveringByAppIcon(false);
    m_LastRecycleButton = recycleButton;
}

// Ends the carry. The carried icon is cleared before the event goes out, so listeners find nothing
// carried; a null icon is accepted, and the event is then sent with it.
void IconGroupMediator::DropIcon(const engine::Ref<AppIcon>& icon) {
    m_LastGrid = nullptr;
    CachedGroupName.clear();
    if (icon) icon->OnDrop();
    m_CarriedIcon = nullptr;
    m_IsPickedUpFromRawIcon = false;
    SetLaserPointing(true);
    ZVInput::SetReticleVisualActive(true);
    if (m_LastRecycleButton) m_LastRecycleButton->SetIsHoveringByAppIcon(false);
    m_LastRecycleButton = nullptr;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(AppIcon::EVENT_DROP_ICON, std::any(this), icon);
    if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->Play(DROP_SOUND);
}

// Listeners hear two events in order, the plain drop and then the drop to the raw icons. A null
// icon changes nothing, the carry included.
void IconGroupMediator::DropToRawIcon(const engine::Ref<AppIcon>& icon) {
    if (!icon) return;
    DropIcon(icon);
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(AppIcon::EVENT_DROP_TO_RAW_ICON, std::any(this), icon);
}

// The last grid and index from the pick-up decide the place: an index below 0 puts the icon at the
// end of that panel, and without a grid addToLastGroup takes it if set.
void IconGroupMediator::PutBack(const engine::Ref<AppIcon>& icon) {
    if (!icon) return;
    engine::Ref<IconMotionAnchor> anchor = icon->GetOrCreateMotionAnchor();
    if (m_LastGrid && m_LastGrid->iconGroupPanel) {
        if (m_LastGridIndex < 0)
            m_LastGrid->iconGroupPanel->PlaceMotionAnchorToLast(anchor);
        else
            m_LastGrid->iconGroupPanel->PlaceMotionAnchor(anchor, m_LastGridIndex);
    } else if (addToLastGroup) {
        addToLastGroup(icon);
    }
}

void IconGroupMediator::ForceEndEditorMode() {
    if (IsCarryingIcon()) {
        engine::Ref<AppIcon> icon = m_CarriedIcon->GetComponent<AppIcon>();
        if (m_IsPickedUpFromRawIcon) {
            DropToRawIcon(icon);
        } else {
            // This comes before the mode is switched off: PutBack needs the grid that DropIcon
            // clears, and drop listeners may ask for the mode, as the common toggle does.
            PutBack(icon);
            DropIcon(icon);
        }
        // DropToRawIcon returns early on a null icon, so the carried icon is cleared here in any
        // case.
        m_CarriedIcon = nullptr;
    }
    SetIconEditorMode(false);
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
    // Without a target grid OnPickUpIcon records no last grid, so no drag event is logged for an
    // icon from the drawer.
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

// Gives null when the design's template or its entity component is absent. The group is only built
// and titled here; InsertGroup announces it separately.
engine::Ref<IconGroupEntity> IconGroupMediator::CreateNewGroup(const std::string& groupName) {
    const char* path = AppSettings::UseCommonDesign() ? IconGroupTemplates::ENTITY_COMMON : IconGroupTemplates::ENTITY;
    if (!engine::Templates::Exists(path)) return nullptr;
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(path);
    engine::Ref<IconGroupEntity> entity = object ? object->GetComponent<IconGroupEntity>() : nullptr;
    if (entity && entity->iconGroupPanel) entity->iconGroupPanel->SetGroupTitle(groupName);
    return entity;
}

engine::Ref<IconGroupEntity> IconGroupMediator::CreateGroupEntity(const AppInfoGroup& group, bool regenerate) {
    AppInfoProxy* proxy = group.GetAppInfoProxy() ? group.GetAppInfoProxy() : appInfoProxy;
    engine::Ref<IconGroupEntity> entity = CreateNewGroup(group.groupName);
    if (!entity || !entity->iconGroupPanel || !proxy) {
        if (entity) engine::Object::Destroy(entity->sceneObject());
        return nullptr;
    }
    bool placed = false;
    for (std::size_t i = 0; i < group.appPackageNameList.size(); ++i) {
        const std::string& packageName = group.appPackageNameList[i];
        std::shared_ptr<AppInfo> appInfo = proxy->GetAppInfo(packageName, false);
        if (!appInfo) continue;
        // The old icon is removed first so that the lookup below doesn't find it and AddIcon makes
        // a fresh one.
        if (regenerate) proxy->RemoveAppIconByPackageName(packageName, true);
        engine::Ref<AppIcon> icon = proxy->GetAppIconByPackageName(packageName).As<AppIcon>();
        if (!icon) icon = proxy->AddIcon(appInfo).As<AppIcon>();
        if (!icon) continue;
        icon->sceneObject()->SetActive(true);
        // The index in the list is the place asked for, so skipped packages leave their number
        // unused: of a, b, c with b unknown, a asks for 0 and c for 2.
        entity->iconGroupPanel->PlaceMotionAnchor(icon->GetOrCreateMotionAnchor(), static_cast<int>(i));
        icon->SetInteractable(true);
        placed = true;
    }
    // With no icon placed the entity is destroyed too, so no empty group is left in the scene.
    if (!placed) {
        engine::Object::Destroy(entity->sceneObject());
        return nullptr;
    }
    entity->iconGroupPanel->OnEditorModeChanged(IsIconEditorMode());
    return entity;
}

void IconGroupMediator::InsertGroup(const engine::Ref<IconGroupEntity>& groupEntity, int index,
                                    const engine::Vector3& startPos, bool insertToEnd, int forward) {
    // The mediator only announces the group; a null one is not announced, so listeners needn't
    // test for it.
    if (groupEntity) OnGroupInsert().Invoke(groupEntity, index, startPos, insertToEnd, forward);
}

void IconGroupMediator::DeleteGroup(const engine::Ref<IconGroupEntity>& groupEntity) {
    if (groupEntity) OnGroupDelete().Invoke(groupEntity);
}

bool IconGroupMediator::IsCurrentPageFull() const {
    // Without a view controller no page counts as full.
    return m_ScrolleViewController && m_ScrolleViewController->IsCurrentPageFull(IconGroupTemplates::GROUP_WIDTH);
}

void IconGroupMediator::MoveToNextPage() {
    if (m_ScrolleViewController) m_ScrolleViewController->MoveToNext();
}

void IconGroupMediator::MoveToLastPage() {
    if (m_ScrolleViewController) m_ScrolleViewController->MoveToLast();
}

}  // namespace dirudu
