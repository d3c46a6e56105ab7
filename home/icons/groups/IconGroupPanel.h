#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class AppIcon;
class AppInfo;
class AppInfoGroup;
class GroupBase;
class IconGroupName;
class IconGroupSideArea;
class IconGroupVerticalLayout;
class IconMotionAnchor;

// The icons of one icon group: an ordered list of motion anchors, anchor i targeting cell i, in a
// grid that grows and shrinks by whole columns, a background fitted to the icons, the title and
// two side areas. It measures in canvas units (a thousandth of a metre). In edit mode it checks
// whether it has emptied and then asks once to be deleted. Main thread.
class IconGroupPanel : public engine::Behaviour {
public:
    static constexpr float CHECK_GROUP_EMPTY_DELAY_TIME = 1.2f;
    static constexpr float CHECK_GROUP_EMPTY_INTERVAL = 0.5f;
    static constexpr const char* DEFAULT_NAME_KEY = "icon_group_default_name";
    // Share of a cell's height the background reaches past the icons.
    static constexpr float BACKGROUND_EXTRA = 0.28f;

    // Raised when the grid's width changed.
    engine::Event<> OnGroupPanelSizeChanged;

    // Template settings.
    engine::Ref<GroupBase> m_GroupEntity;
    engine::Ref<IconGroupVerticalLayout> m_IconGroupVerticalLayout;
    engine::Ref<IconGroupSideArea> m_IconGroupSideArea_Right;
    engine::Ref<IconGroupSideArea> m_IconGroupSideArea_Left;
    engine::Ref<IconGroupName> m_GroupTitleInputField;
    engine::Ref<engine::Image> m_BgImage;

    // Once: binds the side areas and cells, reads the cell height, starts with one column.
    void Init();

    // Anchors.
    void PlaceMotionAnchor(const engine::Ref<IconMotionAnchor>& motionAnchor, int index);
    void PlaceMotionAnchorToLast(const engine::Ref<IconMotionAnchor>& motionAnchor);
    bool TryAddIconMotionAnchor(const engine::Ref<IconMotionAnchor>& motionAnchor, int index);
    void ClearMotionAnchor(const engine::Ref<IconMotionAnchor>& motionAnchor);
    // Held anchor i targets cell i.
    void RearrangeGrids();
    void InsertMotionAnchor(int indexFrom, int indexTo);
    bool ContainsMotionAnchor(const engine::Ref<IconMotionAnchor>& motionAnchor) const;
    const std::vector<engine::Ref<IconMotionAnchor>>& IconMotionAnchors() const { return m_IconMotionAnchors; }

    // Icons.
    std::vector<engine::Ref<AppIcon>> GetCurrentAllIcons() const;
    int GetIconCurrentIndex(const engine::Ref<AppIcon>& icon, int& totalCount) const;
    engine::Ref<AppIcon> GetAppIcon(const std::shared_ptr<AppInfo>& appInfo) const;
    static std::string GetPackageNameFromMotionAnchor(const engine::Ref<IconMotionAnchor>& motionAnchor);
    void DeleteAppIcon(const engine::Ref<AppIcon>& icon);
    void SetAllIconsInteractable(bool interactable);

    // Title.
    std::string GetCurrentGroupName() const;
    void SetGroupTitle(const std::string& titleStr);
    void OnGroupNameChanged(const std::string& newGroupName);
    void OnGroupTitleEndEdit(const std::string& newGroupName);
    bool UseDefaultGroupName() const { return m_UseDefaultGroupName; }
    void SetUseDefaultGroupName(bool value) { m_UseDefaultGroupName = value; }

    // Edit mode and emptiness.
    void OnEditorModeChanged(bool isEditorMode);
    void CheckGroupEmpty();
    // Asks once to be deleted.
    void DestroySelf();
    bool IsDestroyRequested() const { return m_Destroyed; }

    // The stored form: the package names in order and the raw name "---" for the default name;
    // none when no icon has a package.
    std::unique_ptr<AppInfoGroup> GetPackedAppInfoGroup() const;

    bool IsFull() const;
    bool IsEmpty() const { return m_IconMotionAnchors.empty(); }
    // The last seen grid width plus the right side area's width, and the panel's height.
    float Width() const;
    float Height() const;
    float GridHeight() const { return m_GridHeight; }
    void UpdateBgImageSize();
    void CheckSizeChanged();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> Rect() const;
    void StopEmptyChecks();

    std::vector<engine::Ref<IconMotionAnchor>> m_IconMotionAnchors;
    float m_LastWidth = 0.0f;
    float m_GridHeight = 0.0f;
    bool m_Inited = false;
    bool m_UseDefaultGroupName = false;
    bool m_Destroyed = false;
};

}  // namespace dirudu
