#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class AppInfo;
class AppInfoGroup;
class AppInfoProxy;
class IconGroupEntity;
class IconGroupMediator;
class RecommendLinksGroupEntity;

// The home menu's icon pages: it places the design's status bar under its status-bar anchor with
// the edit-mode toggles beside it (outside the common design the bar hides in edit mode) and the
// drawer area under its own anchor, holds the icon-group editing, keeps the group entities on the
// pages, turns the editing's insert and delete requests into the groups model's events, loads the
// stored groups one by one, adds or removes single icons and builds groups asked for by another
// page. Main thread.
class IconPageView : public engine::Behaviour {
public:
    static constexpr const char* STATUS_BAR_COMMON = "HomeStatusBar/HomeStatusBar_common";
    static constexpr const char* STATUS_BAR_V3 = "HomeStatusBar/HomeStatusBarV3";
    static constexpr const char* ICON_FACADE = "IconModule";
    static constexpr const char* EVENT_ADD_RAW_ICON = "EVENT_ADD_RAW_ICON";
    static constexpr const char* EVENT_DELETE_RAW_ICON = "EVENT_DELETE_RAW_ICON";
    // Loaded groups start this far above the view and glide to their pages.
    static constexpr float FAR_HEIGHT = 1000.0f;
    static constexpr float GROUP_LOAD_INTERVAL = 0.12f;
    // On the home panel's anchor (the wall's centre, at the wearer): the pages' cylinder axis,
    // metres. The groups, and the links' child links under their carousel, stand over the wall's
    // upper row as the eyes see it, and over its frames two rows high that reach above that row,
    // whether the wall is lowered for a level look or not, rather than before its frames; looking
    // straight ahead the wearer sees the foot of the lowest icons and the page dots, and looks up
    // for the rest.
    static constexpr engine::Vector3 PAGES_ON_HOME_PANEL{0.0f, 0.73f, 0.0f};

    IconPageView();
    ~IconPageView() override;

    // Its own transform when not set.
    engine::Ref<engine::Transform> m_StatusBarAnchor;
    // The drawer area's parent; its own transform when not set.
    engine::Ref<engine::Transform> iconsRecycleAreaViewAnchor;

    const engine::Ref<engine::SceneObject>& StatusBar() const { return m_StatusBar; }
    // The status bar goes while a window stands in front of the home, and the anchor with all that
    // stands beside the bar goes with it; shown again, the bar keeps to the edit mode's rule.
    void SetStatusBarShown(bool shown);
    // The edit-mode toggles taken from the bar and stood beside it.
    const engine::Ref<engine::SceneObject>& EditModeToggles() const { return m_EditModeToggles; }
    const engine::Ref<engine::SceneObject>& RecycleArea() const { return m_RecycleArea; }
    IconGroupMediator* GroupMediator() const { return m_GroupMediator.get(); }
    // The pages' cylinder object, and whether it hangs on the home panel yet.
    const engine::Ref<engine::SceneObject>& Pages() const { return m_Pages; }
    bool PagesOnHomePanel() const { return m_PagesOnHomePanel; }
    const std::vector<engine::Ref<IconGroupEntity>>& GroupEntities() const { return m_GroupEntityList; }
    bool IsInited() const { return m_Inited; }

    // Once; later calls return at once.
    void Init();
    // Builds the records' groups one by one, 0.12 s apart, each put at the end from far above
    // (a record with more icons than a group's cells goes on in further groups), then loads the
    // catalogue and live modules. An empty list does nothing.
    void UpdatePackages(const std::vector<AppInfoGroup>& groupList);
    // Into the last group (or a new one after it) with addToLastGroup, else into the drawer.
    void AddAppIcon(const std::shared_ptr<AppInfo>& appInfo, bool addToLastGroup);
    void DeleteAppIcon(const std::shared_ptr<AppInfo>& appInfo);
    void InsertGroupEntityToEnd(const engine::Ref<IconGroupEntity>& groupEntity, const engine::Vector3& startPos,
                                bool isForceToInsert);
    void OnInsertGroupEntity(const engine::Ref<IconGroupEntity>& groupEntity, int index, const engine::Vector3& startPos,
                             bool insertToEnd, int forward);
    void OnDeleteEmptyGroup(const engine::Ref<IconGroupEntity>& groupEntity);
    void SetAllIconsInteractable(bool isInteractable);
    // Deletes the stored layout and the drawer's record.
    void ClearGroupData();
    // The recommended links' group under the view, made on first use.
    engine::Ref<RecommendLinksGroupEntity> GetOrCreateRecommendLinksGroupEntity();
    // Puts the links' group at the tail of the groups: after the stored groups when they are
    // still loading.
    void LoadRecommendLinksGroup();
    const engine::Ref<RecommendLinksGroupEntity>& RecommendLinksGroup() const { return m_RecommendLinksGroupEntity; }
    // The app-list model every icon member uses: the one the frame facade holds.
    AppInfoProxy* GetAppInfoProxy() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLongPressIcon(const std::any& sender, const EventCenter::Args& args);
    engine::Routine LoadIconGroupsAsync(std::vector<AppInfoGroup> groupList);
    void AddIconToLastGroup(const std::shared_ptr<AppInfo>& appInfo, bool forceInsert);
    void OnIconEditorModeChanged(bool isEditorMode);
    void OnPickUpIcon(const std::any& sender, const EventCenter::Args& args);
    void OnDropIcon(const std::any& sender, const EventCenter::Args& args);
    void OnDeleteAppIconEvent(const std::any& sender, const EventCenter::Args& args);
    void OnCreateGroupEntityReq(const std::any& sender, const EventCenter::Args& args);
    void ListenBus(bool on);
    // The pages stand in front of the home panel's wall: hung on its anchor they come and go with
    // it, so a window that opens (and hides the wall) is never behind them.
    void HangPagesOnHomePanel();
    void InsertRecommendLinksGroup();

    std::unique_ptr<IconGroupMediator> m_GroupMediator;
    engine::Ref<engine::SceneObject> m_StatusBar;
    bool m_StatusBarHidden = false;
    engine::Ref<engine::SceneObject> m_EditModeToggles;
    engine::Ref<engine::SceneObject> m_RecycleArea;
    engine::Ref<engine::SceneObject> m_Pages;
    bool m_PagesOnHomePanel = false;
    std::vector<engine::Ref<IconGroupEntity>> m_GroupEntityList;
    bool m_Inited = false;
    bool m_Listening = false;
    engine::Ref<RecommendLinksGroupEntity> m_RecommendLinksGroupEntity;
    bool m_LoadingGroups = false;
    bool m_RecommendLinksPending = false;
    engine::EventToken m_EditorModeToken = 0;
    engine::EventToken m_InsertToken = 0;
    engine::EventToken m_DeleteToken = 0;
};

}  // namespace dirudu
