/*
 * Keeps a row of album cells in step with the groups a data source delivers and turns it by
 * controller swipes. A refresh hands the groups to a coroutine that removes, adds and updates
 * cells, then brings the first one to the front. The front index changes only in
 * ShowGalleryCategoryListCell, which then starts the motion; that announces the change and sends
 * the cells to the nodes whose ids match their distance from the front. Start has to fill the node
 * map first, because a cell without a node is hidden.
 */
#include "apps/photos/gallery3d/PhotoCategoryListView.h"

#include <algorithm>
#include <cmath>

#include "apps/photos/gallery3d/GallleryMotionNode.h"
#include "apps/photos/gallery3d/PhotoCategoryListCellView.h"
#include "apps/photos/gallery3d/PhotoEntityManager.h"
#include "apps/photos/gallery3d/PhotoListCellView.h"
#include "apps/photos/gallery3d/PhotoListView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "framework/views/MaskArea.h"
#include "mvc/Facade.h"
#include "sdk/input/ZVInput.h"

namespace dirudu::gallery {

namespace {

constexpr const char* kFacade = "GalleryModule";

// Compares by photo path and ignores order, so an album that was only reordered counts as
// unchanged. The count test is what catches removed photos, since the loop looks only for the new
// ones.
bool SameContent(const PhotoCategoryListCellView& cell, const PhotoGroupInfo& album)
{
    if (cell.Count() != static_cast<int>(album.photos.size())) return false;
    for (const PhotoInfo& photo : album.photos) {
        bool found = false;
        if (cell.photoList)
            for (const engine::Ref<PhotoListCellView>& shown : cell.photoList->Cells())
                if (shown && shown->photoInfo.Data == photo.Data) found = true;
        if (!found) return false;
    }
    return true;
}

}  // namespace

void PhotoCategoryListView::Start()
{
    m_Content = transform()->Find("Content");
    if (photoEntityManager && m_MaskArea) photoEntityManager->MaskArea = m_MaskArea->GetMaskArea();
    InitMotionNodes();
}

void PhotoCategoryListView::InitMotionNodes()
{
    for (const engine::Ref<GallleryMotionNode>& node : m_MotionNodes) {
        if (!node) continue;
        if (m_NodesDict.count(node->nodeID)) {
            // A second anchor for one place is an authoring fault; the first one stays.
            GallleryMotionNode::RegisterNodeID(m_NodeIDList, node->nodeID);
            continue;
        }
        node->Init(m_NodeIDList);
        // The id is the key that the motion looks up as a distance from the front album: 0 for the
        // front, -1 for the one before, 1 for the one after.
        m_NodesDict[node->nodeID] = node;
    }
}

void PhotoCategoryListView::Refresh()
{
    if (!dataSourceDelegate) return;
    engine::Ref<PhotoCategoryListView> self(this);
    dataSourceDelegate([self](std::vector<PhotoGroupInfo>& groups) {
        // The coroutine takes the groups by value, as the vector behind this reference need not
        // outlive the callback while the coroutine waits between cells.
        if (self) self->StartCoroutine(self->LoadCategorys(groups));
    });
}

engine::Ref<PhotoCategoryListCellView> PhotoCategoryListView::FindCell(const std::string& bucketName) const
{
    for (const engine::Ref<PhotoCategoryListCellView>& cell : m_Cells)
        if (cell && cell->PhotoBucketName == bucketName) return cell;
    return nullptr;
}

engine::Routine PhotoCategoryListView::LoadCategorys(std::vector<PhotoGroupInfo> groups)
{
    // Albums the phone no longer has leave the carousel.
    std::erase_if(m_Cells, [&](const engine::Ref<PhotoCategoryListCellView>& cell) {
        if (!cell) return true;
        const bool present = std::any_of(groups.begin(), groups.end(),
                                         [&](const PhotoGroupInfo& group) { return group.bucketName == cell->PhotoBucketName; });
        if (!present) engine::Object::Destroy(cell->sceneObject());
        return !present;
    });
    std::vector<PhotoGroupInfo> toAddList;
    std::vector<PhotoGroupInfo> toUpdateList;
    for (const PhotoGroupInfo& group : groups) {
        engine::Ref<PhotoCategoryListCellView> cell = FindCell(group.bucketName);
        if (!cell)
            toAddList.push_back(group);
        else if (!SameContent(*cell, group))
            toUpdateList.push_back(group);
    }
    for (const PhotoGroupInfo& group : toAddList) {
        // A refresh that ran alongside may have made it meanwhile.
        if (FindCell(group.bucketName)) continue;
        AddCell(group, 0);
        // The pause spreads the work: five new albums take at least 0.5 s before the front is set.
        co_await engine::WaitForSeconds{CELL_INTERVAL};
    }
    for (const PhotoGroupInfo& group : toUpdateList) {
        // Looked up again by name, because another refresh can have removed the cell during the
        // waits.
        if (engine::Ref<PhotoCategoryListCellView> cell = FindCell(group.bucketName))
            cell->UpdateContent(engine::Ref<PhotoCategoryListView>(this), group);
        co_await engine::WaitForSeconds{CELL_INTERVAL};
    }
    // A finished refresh returns to the first album; with no cells left the index check turns this
    // into a no-op.
    ShowGalleryCategoryListCell(0);
}

engine::Ref<PhotoCategoryListCellView> PhotoCategoryListView::AddCell(const PhotoGroupInfo& group, int motionNodeIndex)
{
    (void)motionNodeIndex;
    engine::Ref<engine::SceneObject> object =
        engine::Templates::Instantiate(m_CellBase, m_Content ? m_Content : engine::Ref<engine::Transform>(transform()));
    if (!object) return nullptr;
    object->SetActive(true);
    engine::Ref<PhotoCategoryListCellView> cell = object->GetComponent<PhotoCategoryListCellView>();
    if (!cell) {
        // An object without the cell component could not be managed here, so it is removed and
        // does not stay under the content.
        engine::Object::Destroy(object);
        return nullptr;
    }
    cell->UpdateContent(engine::Ref<PhotoCategoryListView>(this), group);
    m_Cells.push_back(cell);
    return cell;
}

void PhotoCategoryListView::ShowGalleryCategoryListCell(int index)
{
    if (index < 0 || index >= static_cast<int>(m_Cells.size())) return;
    // Set before the coroutine starts, because the motion computes the distances from this index.
    m_CurrentIndex = index;
    m_IsChanging = true;
    // A change already running gives way, so its end does not clear the flag of this one.
    if (m_Motion) StopCoroutine(m_Motion);
    m_Motion = StartCoroutine(GalleryCategoryExcuteMotion());
}

engine::Routine PhotoCategoryListView::GalleryCategoryExcuteMotion()
{
    if (mvc::Facade::HasCore(kFacade))
        mvc::Facade::GetInstance(kFacade)->SendNotification(EVENT_ON_PHOTO_CATEGORY_CHANGED,
                                                            engine::Ref<PhotoCategoryListView>(this));
    for (int i = 0; i < static_cast<int>(m_Cells.size()); ++i) {
        // With five cells and index 2 the lookups are -2, -1, 0, 1 and 2; a distance without a
        // node passes an empty reference.
        const auto node = m_NodesDict.find(i - m_CurrentIndex);
        if (m_Cells[i]) m_Cells[i]->AdjustMotionNode(node == m_NodesDict.end() ? engine::Ref<GallleryMotionNode>() : node->second);
    }
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{GallleryMotionNode::MOTION_DURATION};
    // Swipes to another album are accepted again from here, one frame plus the length of the cell
    // motion after the start.
    m_IsChanging = false;
    m_Motion = {};
}

void PhotoCategoryListView::OnSwipe(SwipeDirection direction)
{
    if (direction == SwipeDirection::Left)
        ShowNextGalleryCategory();
    else if (direction == SwipeDirection::Right)
        ShowLastGalleryCategory();
}

void PhotoCategoryListView::ShowLastGalleryCategory()
{
    if (m_IsChanging) return;
    ShowGalleryCategoryListCell(std::max(0, m_CurrentIndex - 1));
}

void PhotoCategoryListView::ShowNextGalleryCategory()
{
    if (m_IsChanging) return;
    // On the last album the index stays and the motion runs again; with no cells the minimum is
    // -1, which the bounds check rejects.
    ShowGalleryCategoryListCell(std::min(static_cast<int>(m_Cells.size()) - 1, m_CurrentIndex + 1));
}

engine::Ref<PhotoCategoryListCellView> PhotoCategoryListView::GetCurrentCategory() const
{
    // The index can lie beyond the list while a refresh runs: with index 4 and three cells left
    // there is no current album until the reset to 0.
    if (m_CurrentIndex < 0 || m_CurrentIndex >= static_cast<int>(m_Cells.size())) return nullptr;
    return m_Cells[m_CurrentIndex];
}

void PhotoCategoryListView::Update()
{
    const ControllerHandEnum hand = ZVInput::DomainHand();
    if (ZVInput::GetButtonDown(hand, ControllerButton::TRIGGER)) {
        m_TouchDownTime = engine::Time::unscaledTime();
        m_TouchDownPos = ZVInput::GetTouch(hand);
        m_TouchPreviousPos = m_TouchDownPos;
    } else if (ZVInput::GetButton(hand, ControllerButton::TRIGGER)) {
        // Holds the last position read while the trigger was down; the release below is measured
        // from it and not from a fresh read.
        m_TouchPreviousPos = ZVInput::GetTouch(hand);
    }
    if (!ZVInput::GetButtonUp(hand, ControllerButton::TRIGGER)) return;
    if (engine::Time::unscaledTime() - m_TouchDownTime >= MIN_SWIPE_INTERVAL) return;
    const float dx = m_TouchPreviousPos.x - m_TouchDownPos.x;
    const float dy = m_TouchPreviousPos.y - m_TouchDownPos.y;
    // From (0.2, 0.5) to (0.5, 0.4) dx is 0.3 and dy is -0.1, so this is a swipe to the right and
    // the previous album comes. An exact diagonal matches neither branch.
    if (std::fabs(dx) > MIN_SWIPE_DISTANCE && std::fabs(dx) > std::fabs(dy))
        OnSwipe(dx > 0 ? SwipeDirection::Right : SwipeDirection::Left);
    else if (std::fabs(dy) > std::fabs(dx) && std::fabs(dy) > MIN_SWIPE_DISTANCE)
        OnSwipe(dy > 0 ? SwipeDirection::Up : SwipeDirection::Down);
}

}  // namespace dirudu::gallery
