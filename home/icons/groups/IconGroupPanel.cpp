/*
 * Keeps a group's ordered list of motion anchors and brings cells, columns, background and title
 * in line with it. Placing and clearing change the list first and then call RearrangeGrids, which
 * hands out cells by list position; the icons and the packed form are read from the same list.
 * Init has to come first, as it ties the cells and side areas to this panel and reads the cell
 * height the background needs. Update follows the grid's width and the group's place in its page.
 * An empty panel does not remove itself but asks the mediator to delete the group.
 */
#include "home/icons/groups/IconGroupPanel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/groups/AppInfoGroup.h"
#include "home/icons/AppIcon.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/groups/IconGrid.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupName.h"
#include "home/icons/groups/IconGroupSideArea.h"
#include "home/icons/groups/IconGroupVerticalLayout.h"
#include "ui/localization/Localization.h"

namespace dirudu {

namespace {

constexpr const char* kEmptyCheck = "CheckGroupEmpty";

}  // namespace

engine::Ref<engine::RectTransform> IconGroupPanel::Rect() const { return transform().As<engine::RectTransform>(); }

void IconGroupPanel::Awake() { Init(); }

void IconGroupPanel::Init() {
    // Init is public and Awake calls it too; a second run would subscribe to the title's event
    // again.
    if (m_Inited) return;
    m_Inited = true;
    engine::Ref<IconGroupPanel> self(this);
    if (m_IconGroupSideArea_Right) m_IconGroupSideArea_Right->BindIconGroupPanel(self);
    if (m_IconGroupSideArea_Left) m_IconGroupSideArea_Left->BindIconGroupPanel(self);
    if (m_IconGroupVerticalLayout) {
        if (m_IconGroupVerticalLayout->m_GridLayoutGroup)
            m_GridHeight = m_IconGroupVerticalLayout->m_GridLayoutGroup->cellSize().y;
        m_IconGroupVerticalLayout->Init();
        // Taken after the layout's own Init, so that CheckSizeChanged later compares with the
        // width the grid starts with.
        m_LastWidth = m_IconGroupVerticalLayout->RectTransform()->rect().width;
        if (engine::Ref<engine::RectTransform> rect = Rect())
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, m_LastWidth);
        const auto& grids = m_IconGroupVerticalLayout->IconGrids();
        for (std::size_t i = 0; i < grids.size(); ++i) {
            if (!grids[i]) continue;
            // PlaceMotionAnchor compares this index and the panel reference to tell whether an
            // anchor already sits in the wanted cell.
            grids[i]->gridIndex = static_cast<int>(i);
            grids[i]->iconGroupPanel = self;
        }
    }
    UpdateBgImageSize();
    if (m_GroupTitleInputField)
        m_GroupTitleInputField->onEndEdit.Subscribe([self](const std::string& name) {
            if (self) self->OnGroupTitleEndEdit(name);
        });
}

void IconGroupPanel::OnEnable() {
    if (IconGroupMediator* mediator = IconGroupMediator::Instance()) mediator->RegistGroupPanel(engine::Ref<IconGroupPanel>(this));
}

void IconGroupPanel::OnDisable() {
    if (IconGroupMediator* mediator = IconGroupMediator::Instance())
        mediator->UnRegistGroupPanel(engine::Ref<IconGroupPanel>(this));
}

void IconGroupPanel::Update() {
    // The width is polled, so the panel, the background and the listeners follow an added or
    // removed column from here and not from the call that changed it.
    CheckSizeChanged();
    // The first group of a page has its left area, the last its wide right area.
    if (m_GroupEntity) {
        if (m_IconGroupSideArea_Left) m_IconGroupSideArea_Left->sceneObject()->SetActive(m_GroupEntity->IsFirstInPage);
        if (m_IconGroupSideArea_Right) m_IconGroupSideArea_Right->SetAreaExpand(m_GroupEntity->IsLastInPage);
    }
}

// Anchors.

void IconGroupPanel::PlaceMotionAnchor(const engine::Ref<IconMotionAnchor>& motionAnchor, int index) {
    if (!motionAnchor) return;
    engine::Ref<IconGroupPanel> self(this);
    // An anchor sitting in another group's cell leaves that group first, so that two panels do not
    // hold it at once. Clearing also closes the gap there and may drop a column.
    if (const engine::Ref<IconGrid>& target = motionAnchor->TargetGrid())
        if (target->iconGroupPanel && target->iconGroupPanel != self) target->iconGroupPanel->ClearMotionAnchor(motionAnchor);
    if (!ContainsMotionAnchor(motionAnchor)) {
        motionAnchor->SetTargetGrid(nullptr);
        if (!TryAddIconMotionAnchor(motionAnchor, index)) return;
    }
    // The anchor is in the list by now, either from before or just added, so the search finds it.
    const auto at = std::find(m_IconMotionAnchors.begin(), m_IconMotionAnchors.end(), motionAnchor);
    const int from = static_cast<int>(at - m_IconMotionAnchors.begin());
    const int count = static_cast<int>(m_IconMotionAnchors.size());
    // An index past the held anchors means the end: with 3 held, index 5 becomes 2. An anchor
    // already on the wanted cell is not moved.
    if (index < count) {
        const engine::Ref<IconGrid>& target = motionAnchor->TargetGrid();
        if (!(target && target->gridIndex == index && target->iconGroupPanel == self)) InsertMotionAnchor(from, index);
    } else {
        InsertMotionAnchor(from, count - 1);
    }
    RearrangeGrids();
}

void IconGroupPanel::PlaceMotionAnchorToLast(const engine::Ref<IconMotionAnchor>& motionAnchor) {
    const int cells = m_IconGroupVerticalLayout ? static_cast<int>(m_IconGroupVerticalLayout->IconGrids().size()) : 0;
    // This names the last cell, not the last free one, and relies on PlaceMotionAnchor to trim it.
    // With 9 cells and 4 anchors held after adding, index 8 becomes 3.
    PlaceMotionAnchor(motionAnchor, cells - 1);
}

bool IconGroupPanel::TryAddIconMotionAnchor(const engine::Ref<IconMotionAnchor>& motionAnchor, int index) {
    if (!motionAnchor || ContainsMotionAnchor(motionAnchor) || IsFull()) return false;
    // When the enabled cells are all taken, a column is opened before the anchor goes in: with 3
    // rows and 3 held, the fourth anchor needs the second column.
    if (m_IconGroupVerticalLayout &&
        static_cast<int>(m_IconMotionAnchors.size()) >= m_IconGroupVerticalLayout->CurrentEnabledGridCount())
        m_IconGroupVerticalLayout->AddOneColumn();
    if (m_IconMotionAnchors.empty()) {
        m_IconMotionAnchors.push_back(motionAnchor);
    } else {
        // Clamped to the last held position, so this insert does not append. Adding D at index 3
        // to A B C gives A B D C, and PlaceMotionAnchor then moves it on to A B C D.
        const int at = std::clamp(index, 0, static_cast<int>(m_IconMotionAnchors.size()) - 1);
        m_IconMotionAnchors.insert(m_IconMotionAnchors.begin() + at, motionAnchor);
    }
    UpdateBgImageSize();
    return true;
}

void IconGroupPanel::ClearMotionAnchor(const engine::Ref<IconMotionAnchor>& motionAnchor) {
    if (!motionAnchor || !ContainsMotionAnchor(motionAnchor)) return;
    motionAnchor->SetTargetGrid(nullptr);
    std::erase(m_IconMotionAnchors, motionAnchor);
    UpdateBgImageSize();
    RearrangeGrids();
    // A column goes when a whole column of cells is free: with 3 rows, 6 cells enabled and 3
    // anchors left, 6 - 3 >= 3 holds. RearrangeGrids has to run before this, as it moves the
    // anchors out of the last column.
    if (m_IconGroupVerticalLayout &&
        m_IconGroupVerticalLayout->CurrentEnabledGridCount() - static_cast<int>(m_IconMotionAnchors.size()) >=
            m_IconGroupVerticalLayout->FixedRowCount())
        m_IconGroupVerticalLayout->RemoveOneColumn();
}

void IconGroupPanel::RearrangeGrids() {
    if (!m_IconGroupVerticalLayout) return;
    const auto& grids = m_IconGroupVerticalLayout->IconGrids();
    // Anchors already on their cell are skipped, so only those whose place changed get a new
    // target.
    for (std::size_t i = 0; i < m_IconMotionAnchors.size() && i < grids.size(); ++i)
        if (m_IconMotionAnchors[i] && m_IconMotionAnchors[i]->TargetGrid() != grids[i])
            m_IconMotionAnchors[i]->SetTargetGrid(grids[i]);
}

void IconGroupPanel::InsertMotionAnchor(int indexFrom, int indexTo) {
    const int count = static_cast<int>(m_IconMotionAnchors.size());
    // Moving an anchor onto its own place does nothing, which lets PlaceMotionAnchor pass count -
    // 1 for one that is already last.
    if (indexFrom < 0 || indexFrom >= count || indexTo < 0 || indexTo >= count || indexFrom == indexTo) return;
    // Held by its own reference, since erase shifts the elements. The target index counts in the
    // list after the removal: moving 0 to 2 in A B C leaves B C and then gives B C A.
    engine::Ref<IconMotionAnchor> moving = m_IconMotionAnchors[static_cast<std::size_t>(indexFrom)];
    m_IconMotionAnchors.erase(m_IconMotionAnchors.begin() + indexFrom);
    m_IconMotionAnchors.insert(m_IconMotionAnchors.begin() + indexTo, moving);
}

bool IconGroupPanel::ContainsMotionAnchor(const engine::Ref<IconMotionAnchor>& motionAnchor) const {
    return motionAnchor && std::find(m_IconMotionAnchors.begin(), m_IconMotionAnchors.end(), motionAnchor) !=
                               m_IconMotionAnchors.end();
}

// Icons.

std::vector<engine::Ref<AppIcon>> IconGroupPanel::GetCurrentAllIcons() const {
    std::vector<engine::Ref<AppIcon>> icons;
    // Anchors without an icon are left out, so a position in the result can be lower than the
    // anchor's cell index.
    for (const engine::Ref<IconMotionAnchor>& anchor : m_IconMotionAnchors)
        if (anchor && anchor->relatedAppIcon) icons.push_back(anchor->relatedAppIcon);
    return icons;
}

int IconGroupPanel::GetIconCurrentIndex(const engine::Ref<AppIcon>& icon, int& totalCount) const {
    const std::vector<engine::Ref<AppIcon>> icons = GetCurrentAllIcons();
    // Set in any case, also when the icon is not found and the result is -1.
    totalCount = static_cast<int>(icons.size());
    const auto at = std::find(icons.begin(), icons.end(), icon);
    return icon && at != icons.end() ? static_cast<int>(at - icons.begin()) : -1;
}

engine::Ref<AppIcon> IconGroupPanel::GetAppIcon(const std::shared_ptr<AppInfo>& appInfo) const {
    // Compares the pointers, so a separate AppInfo for the same package does not match.
    for (const engine::Ref<AppIcon>& icon : GetCurrentAllIcons())
        if (appInfo && icon->GetAppInfo() == appInfo) return icon;
    return nullptr;
}

std::string IconGroupPanel::GetPackageNameFromMotionAnchor(const engine::Ref<IconMotionAnchor>& motionAnchor) {
    if (!motionAnchor || !motionAnchor->relatedAppIcon || !motionAnchor->relatedAppIcon->GetAppInfo()) return {};
    return motionAnchor->relatedAppIcon->GetAppInfo()->packageName;
}

void IconGroupPanel::DeleteAppIcon(const engine::Ref<AppIcon>& icon) {
    if (!icon || !icon->motionAnchor) return;
    ClearMotionAnchor(icon->motionAnchor);
    // Checked at once, so that removing the last icon also deletes the group outside edit mode.
    CheckGroupEmpty();
}

void IconGroupPanel::SetAllIconsInteractable(bool interactable) {
    for (const engine::Ref<AppIcon>& icon : GetCurrentAllIcons()) icon->SetInteractable(interactable);
}

// Title.

std::string IconGroupPanel::GetCurrentGroupName() const {
    return m_GroupTitleInputField ? m_GroupTitleInputField->text() : std::string();
}

void IconGroupPanel::SetGroupTitle(const std::string& titleStr) {
    // An empty title and the raw name both mean the default name, which is shown in the current
    // language.
    std::string title = titleStr.empty() ? AppInfoGroup::GROUP_RAW_NAME : titleStr;
    if (title == AppInfoGroup::GROUP_RAW_NAME) title = Localization::GetText(DEFAULT_NAME_KEY);
    if (m_GroupTitleInputField) m_GroupTitleInputField->SetText(title);
    // SetText raises no onEndEdit, so the default-name flag has to be updated from here.
    OnGroupNameChanged(title);
}

void IconGroupPanel::OnGroupNameChanged(const std::string& newGroupName) {
    // Decided by the text alone: a typed name equal to the current language's default counts as
    // the default and follows the language from then on.
    m_UseDefaultGroupName = newGroupName == Localization::GetText(DEFAULT_NAME_KEY);
    if (m_GroupTitleInputField) m_GroupTitleInputField->ChangeLocalizationLanguageKey(m_UseDefaultGroupName);
}

void IconGroupPanel::OnGroupTitleEndEdit(const std::string& newGroupName) { OnGroupNameChanged(newGroupName); }

// Edit mode and emptiness.

void IconGroupPanel::OnEditorModeChanged(bool isEditorMode) {
    for (const engine::Ref<AppIcon>& icon : GetCurrentAllIcons()) {
        if (isEditorMode)
            icon->OnEnterEditorMode();
        else
            icon->OnExitEditorMode();
    }
    if (m_GroupTitleInputField) m_GroupTitleInputField->SetInteractable(isEditorMode);
    // Cancelled in both directions, so entering edit mode twice does not leave two repeating
    // checks behind.
    StopEmptyChecks();
    if (isEditorMode) {
        engine::Ref<IconGroupPanel> self(this);
        // The first check waits 1.2 s and the next ones follow 0.5 s apart, so a group that is
        // empty when edit mode begins has that time to receive an icon.
        InvokeRepeating(
            kEmptyCheck,
            [self] {
                if (self) self->CheckGroupEmpty();
            },
            CHECK_GROUP_EMPTY_DELAY_TIME, CHECK_GROUP_EMPTY_INTERVAL);
    } else {
        // No repeating check runs outside edit mode, so a group left empty is caught on the way
        // out.
        CheckGroupEmpty();
    }
}

void IconGroupPanel::StopEmptyChecks() { CancelInvoke(kEmptyCheck); }

void IconGroupPanel::CheckGroupEmpty() {
    if (IsEmpty()) DestroySelf();
}

void IconGroupPanel::DestroySelf() {
    // The repeating check can find the group empty again while it is still there. Setting the flag
    // before the mediator is called also stops a nested request.
    if (m_Destroyed) return;
    m_Destroyed = true;
    if (IconGroupMediator* mediator = IconGroupMediator::Instance())
        mediator->DeleteGroup(m_GroupEntity.As<IconGroupEntity>());
}

std::unique_ptr<AppInfoGroup> IconGroupPanel::GetPackedAppInfoGroup() const {
    std::vector<std::string> packages;
    for (const engine::Ref<IconMotionAnchor>& anchor : m_IconMotionAnchors) {
        std::string package = GetPackageNameFromMotionAnchor(anchor);
        if (!package.empty()) packages.push_back(std::move(package));
    }
    if (packages.empty()) return nullptr;
    auto group = std::make_unique<AppInfoGroup>();
    // The raw name keeps the stored group free of the language in use; SetGroupTitle turns it back
    // into the localized text.
    group->groupName = m_UseDefaultGroupName ? std::string(AppInfoGroup::GROUP_RAW_NAME) : GetCurrentGroupName();
    group->appPackageNameList = std::move(packages);
    return group;
}

bool IconGroupPanel::IsFull() const {
    // Counts all cells, enabled or not. Without a layout there are 0, so the group counts as full
    // and TryAddIconMotionAnchor refuses the anchor.
    const int cells = m_IconGroupVerticalLayout ? static_cast<int>(m_IconGroupVerticalLayout->IconGrids().size()) : 0;
    return static_cast<int>(m_IconMotionAnchors.size()) >= cells;
}

float IconGroupPanel::Width() const {
    float grid = m_LastWidth;
    // Until a width has been read, one cell's width stands in for the grid.
    if (grid <= 0.0f && m_IconGroupVerticalLayout && m_IconGroupVerticalLayout->m_GridLayoutGroup)
        grid = m_IconGroupVerticalLayout->m_GridLayoutGroup->cellSize().x;
    return grid + (m_IconGroupSideArea_Right ? m_IconGroupSideArea_Right->AreaWidth() : 0.0f);
}

float IconGroupPanel::Height() const {
    engine::Ref<engine::RectTransform> rect = Rect();
    return rect ? rect->rect().height : 0.0f;
}

void IconGroupPanel::UpdateBgImageSize() {
    if (!m_BgImage) return;
    engine::Ref<engine::RectTransform> background = m_BgImage->transform().As<engine::RectTransform>();
    if (!background) return;
    const int rows = m_IconGroupVerticalLayout ? m_IconGroupVerticalLayout->FixedRowCount() : 1;
    const int held = static_cast<int>(m_IconMotionAnchors.size());
    float height = Height() + BACKGROUND_EXTRA * m_GridHeight;
    // Only a first column that is not full shortens the background. With 3 rows, a cell height of
    // 100 and a panel height of 340, three or more icons give 340 + 28 = 368, and one icon gives
    // 368 - 200 = 168.
    if (held < rows) height -= m_GridHeight * static_cast<float>(rows - held);
    background->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void IconGroupPanel::CheckSizeChanged() {
    if (!m_IconGroupVerticalLayout) return;
    const float width = m_IconGroupVerticalLayout->RectTransform()->rect().width;
    // An exact comparison is enough, since m_LastWidth is a copy of an earlier reading and not a
    // computed value.
    if (width == m_LastWidth) return;
    // Stored before the event below, so a listener that calls Width() gets the new value.
    m_LastWidth = width;
    if (engine::Ref<engine::RectTransform> rect = Rect())
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    if (m_BgImage)
        if (engine::Ref<engine::RectTransform> background = m_BgImage->transform().As<engine::RectTransform>())
            background->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    OnGroupPanelSizeChanged.Invoke();
}

}  // namespace dirudu
