/*
 * Runs the scene side of the home icon pages. Awake creates the editing mediator, and a set-up
 * that runs once subscribes to the events, finds the pages and builds the status bar and recycle
 * area. Stored records, single icons that find no room and insert requests all bring groups in
 * through one insertion function, which lists the entity and raises a bus event for the groups
 * model. Leaving edit mode ends in a save request on the same bus. Since the static events and the
 * bus outlive the view, its destruction undoes each subscription.
 */
#include "home/icons/IconPageView.h"

#include <algorithm>
#include <exception>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/templates/Templates.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/groups/AppInfoGroup.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/CacheTransform.h"
#include "home/icons/AppIcon.h"
#include "home/icons/BusListeners.h"
#include "home/icons/FrameModuleLink.h"
#include "home/icons/GroupEntityRequest.h"
#include "home/icons/IconEditorModeToggle.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupPanel.h"
#include "home/icons/links/RecommendLinksGroupEntity.h"
#include "home/icons/links/RecommendLinksTemplates.h"
#include "home/icons/model/AppGroupProxy.h"
#include "home/icons/pages/ScrolleViewController.h"
#include "home/icons/storage/StorageTemplates.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

constexpr const char* CATALOGUE_MODULE = "RURirModule";
constexpr const char* LIVE_MODULE = "LiveModule";

// Without an event bus the event is dropped silently.
void Raise(const char* name, const std::any& sender, const std::any& param) {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(name, sender, param);
}

}  // namespace

IconPageView::IconPageView() = default;
IconPageView::~IconPageView() = default;

void IconPageView::Awake() {
    if (engine::Ref<CacheTransform> cache = CacheTransform::Instance()) cache->IconPageView = engine::Ref<engine::Behaviour>(this);
    m_GroupMediator = std::make_unique<IconGroupMediator>();
    engine::Ref<IconPageView> self(this);
    // An icon without application data is ignored. The true makes a group that has to be created
    // for the icon go to the tail.
    m_GroupMediator->addToLastGroup = [self](const engine::Ref<AppIcon>& icon) {
        if (self && icon && icon->GetAppInfo()) self->AddIconToLastGroup(icon->GetAppInfo(), true);
    };
    // The first view to wake keeps the shared pointer; a later one leaves it as it is.
    if (!IconGroupMediator::Instance()) IconGroupMediator::SetInstance(m_GroupMediator.get());
}

void IconPageView::Update() {
    // The home panel's anchor may not be there yet during set-up, so this is tried each frame
    // until it succeeds.
    if (m_Inited && !m_PagesOnHomePanel) HangPagesOnHomePanel();
    if (m_GroupMediator) m_GroupMediator->Update();
}

// Returns without setting the flag while the pages or the anchor are missing, which is what lets
// the frame step try again.
void IconPageView::HangPagesOnHomePanel() {
    if (!m_Pages) return;
    const engine::Ref<engine::Transform> anchor = FrameModuleLink::Get().HomePanelAnchor();
    if (!anchor) return;
    m_Pages->transform()->SetParent(anchor, false);
    m_Pages->transform()->SetLocalPositionAndRotation(PAGES_ON_HOME_PANEL, engine::Quaternion::identity);
    m_Pages->transform()->SetLocalScale(engine::Vector3::one);
    m_PagesOnHomePanel = true;
}

void IconPageView::Start() { Init(); }

// Start, the module, UpdatePackages and LoadRecommendLinksGroup all come here, and whichever is
// first does the work. The flag goes up before the work, so a call made from within it returns at
// once.
void IconPageView::Init() {
    if (m_Inited) return;
    m_Inited = true;
    ListenBus(true);
    engine::Ref<IconPageView> self(this);
    m_EditorModeToken = IconGroupMediator::OnEditorModeChanged().Subscribe([self](bool isEditing) {
        if (self) self->OnIconEditorModeChanged(isEditing);
    });
    m_InsertToken = IconGroupMediator::OnGroupInsert().Subscribe(
        [self](const engine::Ref<IconGroupEntity>& entity, int index, const engine::Vector3& startPos, bool toEnd, int forward) {
            if (self) self->OnInsertGroupEntity(entity, index, startPos, toEnd, forward);
        });
    m_DeleteToken = IconGroupMediator::OnGroupDelete().Subscribe([self](const engine::Ref<IconGroupEntity>& entity) {
        if (self) self->OnDeleteEmptyGroup(entity);
    });
    // Searched before the pages are hung on the home panel, after which they no longer stand below
    // this view.
    engine::Ref<ScrolleViewController> controller = sceneObject()->GetComponentInChildren<ScrolleViewController>();
    if (m_GroupMediator) {
        m_GroupMediator->m_ScrolleViewController = controller;
        m_GroupMediator->appInfoProxy = GetAppInfoProxy();
        m_GroupMediator->Start();
    }
    // The pages' root: the view's child that holds the controller.
    if (controller) {
        // Climbs from the controller to the ancestor directly below the view. For view > A > B >
        // controller it goes from the controller to B and stops at A, whose parent is the view. A
        // climb that ends at the scene root instead leaves m_Pages empty.
        engine::Ref<engine::Transform> pages = controller->transform();
        while (pages->parent() && pages->parent() != transform()) pages = pages->parent();
        if (pages->parent() == transform()) m_Pages = pages->sceneObject();
    }
    HangPagesOnHomePanel();

    const engine::Ref<engine::Transform> anchor = m_StatusBarAnchor ? m_StatusBarAnchor : transform();
    m_StatusBar = engine::Templates::Instantiate(AppSettings::UseCommonDesign() ? STATUS_BAR_COMMON : STATUS_BAR_V3, anchor);
    // The edit-mode toggles stand beside the bar, so that they stay while the bar hides.
    if (m_StatusBar)
        if (engine::Ref<engine::Transform> toggles = m_StatusBar->transform()->Find(IconEditorModeToggle::HOLDER_NAME)) {
            toggles->SetParent(anchor, true);
            m_EditModeToggles = toggles->sceneObject();
        }
    // Outside the common design the bar is hidden during edit mode, and edit mode may already be
    // on when the bar is made.
    if (m_StatusBar && !AppSettings::UseCommonDesign()) m_StatusBar->SetActive(!IconGroupMediator::IsIconEditorMode());
    // A window may have asked for a hidden bar before there was one. That request was remembered
    // and wins over the mode.
    if (m_StatusBar && m_StatusBarHidden) m_StatusBar->SetActive(false);

    if (AppSettings::SupportDrawer()) {
        const char* path = AppSettings::UseCommonDesign() ? StorageTemplates::RECYCLE_AREA_COMMON : StorageTemplates::RECYCLE_AREA;
        if (engine::Templates::Exists(path)) {
            const engine::Ref<engine::Transform> parent = iconsRecycleAreaViewAnchor ? iconsRecycleAreaViewAnchor : transform();
            m_RecycleArea = engine::Templates::Instantiate(path, parent);
            if (m_RecycleArea) {
                // The area sits exactly on its anchor at full scale, whatever pose the copy came
                // with.
                m_RecycleArea->transform()->SetLocalPosition(engine::Vector3::zero);
                m_RecycleArea->transform()->SetLocalScale(engine::Vector3::one);
            }
        }
    }
}

void IconPageView::OnDestroy() {
    ListenBus(false);
    // Hung on the home panel, the pages are no longer the view's to take along.
    if (m_PagesOnHomePanel && m_Pages) engine::Object::Destroy(m_Pages);
    // The toggles were moved out of the bar to stand beside it, so they are destroyed on their
    // own.
    if (m_EditModeToggles) engine::Object::Destroy(m_EditModeToggles);
    // A token of 0 means that set-up never subscribed, as for a view destroyed before Init.
    if (m_EditorModeToken != 0) IconGroupMediator::OnEditorModeChanged().Unsubscribe(m_EditorModeToken);
    if (m_InsertToken != 0) IconGroupMediator::OnGroupInsert().Unsubscribe(m_InsertToken);
    if (m_DeleteToken != 0) IconGroupMediator::OnGroupDelete().Unsubscribe(m_DeleteToken);
    // Cleared before the mediator is destroyed, so that Instance() never returns a dangling
    // pointer, and only when it is this view's own.
    if (IconGroupMediator::Instance() == m_GroupMediator.get()) IconGroupMediator::SetInstance(nullptr);
    // Its input and bus listeners end with the view.
    m_GroupMediator.reset();
}

// One table serves both directions, so what is added is also what is removed.
void IconPageView::ListenBus(bool on) {
    if (on == m_Listening) return;
    const bool listened = SetBusListeners(
        {
            {AppIcon::EVENT_PICKUP_ICON, EventCenter::Handler(this, &IconPageView::OnPickUpIcon)},
            {AppIcon::EVENT_DROP_ICON, EventCenter::Handler(this, &IconPageView::OnDropIcon)},
            {AppInfoProxy::EVENT_DELETE_APP_ICON, EventCenter::Handler(this, &IconPageView::OnDeleteAppIconEvent)},
            {AppIcon::EVENT_LONG_PRESS_ICON, EventCenter::Handler(this, &IconPageView::OnLongPressIcon)},
            {Constant::Event_IconModule_CreateGroupEntity_Req, EventCenter::Handler(this, &IconPageView::OnCreateGroupEntityReq)},
        },
        on);
    // The flag follows only a reported success, so a failed attempt can be made again.
    if (listened) m_Listening = on;
}

// While one icon is carried the others do not react; dropping it turns them all back on.
void IconPageView::OnPickUpIcon(const std::any&, const EventCenter::Args&) { SetAllIconsInteractable(false); }

void IconPageView::OnDropIcon(const std::any&, const EventCenter::Args&) { SetAllIconsInteractable(true); }

void IconPageView::OnLongPressIcon(const std::any&, const EventCenter::Args& args) {
    if (!m_GroupMediator) return;
    if (const auto* icon = std::any_cast<engine::Ref<AppIcon>>(&args.param)) m_GroupMediator->OnLongPressIcon(*icon);
}

void IconPageView::OnDeleteAppIconEvent(const std::any&, const EventCenter::Args& args) {
    if (const auto* appInfo = std::any_cast<std::shared_ptr<AppInfo>>(&args.param)) DeleteAppIcon(*appInfo);
}

// The entity is the asker's: it stands on none of the view's pages. Its icons are made afresh.
void IconPageView::OnCreateGroupEntityReq(const std::any&, const EventCenter::Args& args) {
    const auto* request = std::any_cast<CreateGroupEntityRequest>(&args.param);
    if (!request) return;
    // The request is read-only, so a copy takes the app list that the group needs.
    AppInfoGroup group = request->group;
    group.SetAppInfoProxy(GetAppInfoProxy());
    CreateGroupEntityResponse response;
    response.token = request->token;
    try {
        if (m_GroupMediator) response.groupEntity = m_GroupMediator->CreateGroupEntity(group, true);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[IconPageView] OnCreateGroupEntityReq: ") + error.what());
    }
    // The answer goes out even when creation failed, then with an empty entity. The token lets the
    // asker match it to the request.
    Raise(Constant::Event_IconModule_CreateGroupEntity_Rsp, {}, response);
}

void IconPageView::UpdatePackages(const std::vector<AppInfoGroup>& groupList) {
    // Leaves before the loading flag is raised; otherwise the links would wait for a load that
    // never runs.
    if (groupList.empty()) return;
    Init();
    // Set before the coroutine starts, so that links asked for right after this call are held
    // back.
    m_LoadingGroups = true;
    StartCoroutine(LoadIconGroupsAsync(groupList));
}

// Takes the list by value, because the coroutine goes on reading it between waits, after the
// caller's list may be gone.
engine::Routine IconPageView::LoadIconGroupsAsync(std::vector<AppInfoGroup> groupList) {
    const engine::Vector3 farPosition = transform()->position() + engine::Vector3::up * FAR_HEIGHT;
    for (const AppInfoGroup& record : groupList) {
        // A record may name more applications than a group has cells (the stored rule allows
        // twelve): the icons left over go on in a group of the same name right after it, so that
        // none is hidden and the next save keeps them all.
        AppInfoGroup group = record;
        // With 12 names and a panel of, say, 9 cells, the first pass shows nine and keeps three in
        // rest. The second pass makes a group of the same name for those three; its panel is not
        // full, so rest stays empty and the loop ends.
        for (bool first = true; !group.appPackageNameList.empty(); first = false) {
            engine::Ref<IconGroupEntity> entity;
            // An exception is logged and treated like a failed group, so one bad record does not
            // stop the ones after it.
            try {
                if (m_GroupMediator) entity = m_GroupMediator->CreateGroupEntity(group, false);
            } catch (const std::exception& error) {
                engine::Debug::LogError(std::string("[IconPageView] LoadIconGroupsAsync: ") + error.what());
                entity = nullptr;
            }
            if (!entity) {
                // Only a failure of the record's first group is reported; leftovers that yield no
                // group just end the record.
                if (first) engine::Debug::Log("[IconPageView] Create Group Failed: group name = " + group.groupName);
                break;
            }
            engine::Debug::Log("[IconPageView] Create Group Successed: group name = " + group.groupName);
            InsertGroupEntityToEnd(entity, farPosition, true);
            std::vector<std::string> rest;
            // Only a full panel can have kept names out for lack of cells. With room left, the
            // names not shown are given up and not tried again.
            if (entity->iconGroupPanel && entity->iconGroupPanel->IsFull()) {
                const std::unique_ptr<AppInfoGroup> shown = entity->iconGroupPanel->GetPackedAppInfoGroup();
                for (const std::string& name : group.appPackageNameList)
                    if (!shown || !shown->HasPackageName(name)) rest.push_back(name);
            }
            group.appPackageNameList = std::move(rest);
            co_await engine::WaitForSeconds{GROUP_LOAD_INTERVAL};
        }
    }
    // The flag goes down before the held links are inserted, and they follow the last stored
    // group. The two modules are loaded only after that.
    m_LoadingGroups = false;
    if (m_RecommendLinksPending) InsertRecommendLinksGroup();
    ModuleRegistry::Load(CATALOGUE_MODULE);
    ModuleRegistry::Load(LIVE_MODULE);
    engine::Debug::Log("[IconPageView] LoadIconGroupsAsync: Finished");
}

engine::Ref<RecommendLinksGroupEntity> IconPageView::GetOrCreateRecommendLinksGroupEntity() {
    // The module asks for this entity early and the link loading asks again; both get the same
    // one. A failed attempt is not remembered, so the next call tries again.
    if (m_RecommendLinksGroupEntity) return m_RecommendLinksGroupEntity;
    if (!engine::Templates::Exists(RecommendLinksTemplates::GROUP_ENTITY_COMMON)) return nullptr;
    engine::Ref<engine::SceneObject> copy = engine::Templates::Instantiate(RecommendLinksTemplates::GROUP_ENTITY_COMMON, transform());
    m_RecommendLinksGroupEntity = copy ? copy->GetComponent<RecommendLinksGroupEntity>() : nullptr;
    return m_RecommendLinksGroupEntity;
}

void IconPageView::LoadRecommendLinksGroup() {
    Init();
    if (!GetOrCreateRecommendLinksGroupEntity()) return;
    if (m_LoadingGroups)
        m_RecommendLinksPending = true;
    else
        InsertRecommendLinksGroup();
}

void IconPageView::InsertRecommendLinksGroup() {
    m_RecommendLinksPending = false;
    if (!m_RecommendLinksGroupEntity) return;
    // std::any gives a value back only under its exact stored type, so the pointer is cast to
    // GroupBase*, the type the other groups' insert events carry.
    Raise(AppGroupProxy::EVENT_INSERT_TO_TAIL, {}, static_cast<GroupBase*>(m_RecommendLinksGroupEntity.Get()));
    engine::Debug::Log("[IconPageView] LoadRecommendLinksGroup");
}

void IconPageView::InsertGroupEntityToEnd(const engine::Ref<IconGroupEntity>& groupEntity, const engine::Vector3& startPos,
                                          bool isForceToInsert) {
    // The flag picks the event: true sends the group to the tail, where index and direction are
    // not passed on, and false sends index -1 with forward 1.
    OnInsertGroupEntity(groupEntity, -1, startPos, isForceToInsert, 1);
}

void IconPageView::OnInsertGroupEntity(const engine::Ref<IconGroupEntity>& groupEntity, int index,
                                       const engine::Vector3& startPos, bool insertToEnd, int forward) {
    if (!groupEntity) return;
    // The group was not listed when the mode last changed, so it is told the current mode here.
    if (groupEntity->iconGroupPanel) groupEntity->iconGroupPanel->OnEditorModeChanged(IconGroupMediator::IsIconEditorMode());
    groupEntity->transform()->SetPosition(startPos);
    // The list keeps the order of arrival, whatever index the group is given.
    m_GroupEntityList.push_back(groupEntity);
    GroupBase* group = groupEntity.Get();
    // A tail insert carries the group alone. The other event carries three values in a fixed
    // order: group, index, forward.
    if (insertToEnd)
        Raise(AppGroupProxy::EVENT_INSERT_TO_TAIL, {}, group);
    else
        Raise(AppGroupProxy::EVENT_INSERT, {}, std::vector<std::any>{group, index, forward});
}

void IconPageView::OnDeleteEmptyGroup(const engine::Ref<IconGroupEntity>& groupEntity) {
    if (!groupEntity) return;
    std::erase(m_GroupEntityList, groupEntity);
    // The event carries the group's index and not the entity.
    Raise(AppGroupProxy::EVENT_DELETE, {}, groupEntity->Index);
}

void IconPageView::AddAppIcon(const std::shared_ptr<AppInfo>& appInfo, bool addToLastGroup) {
    if (!appInfo || appInfo->packageName.empty()) return;
    // While an icon is being carried, a group made for the new application is not forced to the
    // tail but goes through the ordinary insert.
    if (addToLastGroup)
        AddIconToLastGroup(appInfo, !(m_GroupMediator && m_GroupMediator->IsCarryingIcon()));
    else
        Raise(EVENT_ADD_RAW_ICON, engine::Ref<IconPageView>(this), appInfo);
}

void IconPageView::AddIconToLastGroup(const std::shared_ptr<AppInfo>& appInfo, bool forceInsert) {
    AppInfoProxy* proxy = GetAppInfoProxy();
    if (!proxy) return;
    // An icon the app list already has is used again; a new one is made only when there is none.
    engine::Ref<AppIcon> icon = proxy->GetAppIconByPackageName(appInfo->packageName).As<AppIcon>();
    if (!icon) icon = proxy->AddIcon(appInfo).As<AppIcon>();
    if (!icon) return;
    // Entries whose entity is gone are dropped first, so that back() below is a live group.
    std::erase_if(m_GroupEntityList, [](const engine::Ref<IconGroupEntity>& entity) { return !entity; });
    icon->sceneObject()->SetActive(true);
    const engine::Ref<IconGroupEntity> last = m_GroupEntityList.empty() ? nullptr : m_GroupEntityList.back();
    // A group that has been given a name is left alone even with free cells: if the last group has
    // three icons and its own title, the new icon starts another group.
    if (last && last->iconGroupPanel && !last->iconGroupPanel->IsFull() && last->iconGroupPanel->UseDefaultGroupName()) {
        last->iconGroupPanel->PlaceMotionAnchorToLast(icon->GetOrCreateMotionAnchor());
        icon->GetOrCreateMotionAnchor()->MoveImmediately();
        icon->SetInteractable(true);
        return;
    }
    AppInfoGroup group;
    group.Add(appInfo->packageName);
    group.SetAppInfoProxy(proxy);
    // Without regenerate the icon found above is used and not replaced, so it is the one placed
    // and made interactable below.
    engine::Ref<IconGroupEntity> entity = m_GroupMediator ? m_GroupMediator->CreateGroupEntity(group, false) : nullptr;
    if (!entity) return;
    // Without a group to start from, a new one starts far above the view like the loaded ones.
    const engine::Vector3 startPos =
        last ? last->transform()->position() : transform()->position() + engine::Vector3::up * FAR_HEIGHT;
    OnInsertGroupEntity(entity, -1, startPos, forceInsert, 1);
    // Puts the icon on its cell at once; in edit mode it would otherwise glide there from its old
    // place.
    if (icon->motionAnchor) icon->motionAnchor->MoveImmediately();
    icon->SetInteractable(true);
}

void IconPageView::DeleteAppIcon(const std::shared_ptr<AppInfo>& appInfo) {
    if (!appInfo) return;
    // Goes through all groups without stopping at the first match, so an application shown in more
    // than one loses each of its icons.
    for (const engine::Ref<IconGroupEntity>& entity : m_GroupEntityList)
        if (entity && entity->iconGroupPanel)
            if (engine::Ref<AppIcon> icon = entity->iconGroupPanel->GetAppIcon(appInfo)) entity->iconGroupPanel->DeleteAppIcon(icon);
    // Raised even when no group held the icon, since the application may stand only among the raw
    // icons.
    Raise(EVENT_DELETE_RAW_ICON, engine::Ref<IconPageView>(this), appInfo);
}

void IconPageView::SetAllIconsInteractable(bool isInteractable) {
    for (const engine::Ref<IconGroupEntity>& entity : m_GroupEntityList)
        if (entity && entity->iconGroupPanel) entity->iconGroupPanel->SetAllIconsInteractable(isInteractable);
}

void IconPageView::SetStatusBarShown(bool shown) {
    // Remembered even while there is no bar, so that set-up and later mode changes can respect it.
    m_StatusBarHidden = !shown;
    // What stands beside the bar on its anchor (the edit-mode toggles, the message bell, the save
    // group of the open windows) goes with it, or it would stay over or behind the window alone.
    if (m_StatusBarAnchor) m_StatusBarAnchor->sceneObject()->SetActive(shown);
    if (!m_StatusBar) return;
    // Giving the bar back does not always show it: outside the common design, shown during edit
    // mode still leaves it hidden until the mode ends.
    m_StatusBar->SetActive(shown && (AppSettings::UseCommonDesign() || !IconGroupMediator::IsIconEditorMode()));
}

void IconPageView::OnIconEditorModeChanged(bool isEditorMode) {
    // A window that hides the bar holds only the bar: the groups still change mode and an ended
    // edit is still saved. The bar takes the mode when the window gives it back.
    if (m_StatusBar && !AppSettings::UseCommonDesign() && !m_StatusBarHidden) m_StatusBar->SetActive(!isEditorMode);
    // A group left empty deletes itself from the list as it leaves edit mode: walk a copy, or
    // the group after it is skipped.
    const std::vector<engine::Ref<IconGroupEntity>> entities = m_GroupEntityList;
    for (const engine::Ref<IconGroupEntity>& entity : entities)
        if (entity && entity->iconGroupPanel) entity->iconGroupPanel->OnEditorModeChanged(isEditorMode);
    // Asked for after the panels have left edit mode, so that groups which deleted themselves on
    // the way are not in the save.
    if (!isEditorMode) Raise(AppGroupProxy::EVENT_SAVE_GROUPS_DATA, {}, {});
}

void IconPageView::ClearGroupData() {
    if (AppInfoProxy* proxy = GetAppInfoProxy()) proxy->ClearGroupsData();
}

// Null until the frame's facade has the proxy, so callers test the result. The shared pointer ends
// with this call, so the returned pointer is valid only while something else, such as the facade,
// holds the proxy.
AppInfoProxy* IconPageView::GetAppInfoProxy() const {
    std::shared_ptr<AppInfoProxy> proxy = FacadeRefer::FrameFacade()->RetrieveProxy<AppInfoProxy>(AppInfoProxy::NAME);
    return proxy.get();
}

}  // namespace dirudu
