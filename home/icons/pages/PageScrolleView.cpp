/*
 * Spreads groups over a list of pages set around the view's axis and keeps one page current.
 * Inserting pushes surplus groups on to later pages, and deleting pulls groups back from them.
 * Changes mark the view dirty, and the next Update runs RerangePage, which drops empty pages,
 * places those near the current one and shows just that one. Pages report overflow and their right
 * edge back through events.
 */
#include "home/icons/pages/PageScrolleView.h"

#include <algorithm>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/templates/Templates.h"
#include "framework/utilities/CacheTransform.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/pages/GroupBase.h"
#include "home/icons/pages/PageItem.h"
#include "tween/TransformTweens.h"
#include "ui/views/paging/MXPageViewBar.h"

namespace dirudu {
namespace {

constexpr float kMovingScaleDuration = 0.05f;
const engine::Vector3 kParkedPage(10000.0f, 10000.0f, 10000.0f);

engine::Quaternion AboutUp(float degrees) { return engine::Quaternion::AngleAxis(degrees, engine::Vector3::up); }

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const engine::Ref<engine::Transform>& transform, bool shown) {
    if (transform) transform->sceneObject()->SetActive(shown);
}

}  // namespace

void PageScrolleView::Awake() {
    if (engine::Ref<CacheTransform> cache = CacheTransform::Instance()) cache->PageScrolleView = engine::Ref<engine::Behaviour>(this);
    Initialize();
}

void PageScrolleView::Initialize() {
    // Awake, FillData, RerangePage and others call this; a second run would empty the page list.
    if (mIsInitialized) return;
    mIsInitialized = true;
    pageList.clear();
    InitPoseSlots();
}

void PageScrolleView::InitPoseSlots() {
    // An odd count gives the current page a slot right in the middle; with an even one the
    // previous slots stay.
    if (cachePageCount % 2 == 0) {
        engine::Debug::LogError("[PageScrolleView] Cache PageCount can not be even numbers.");
        return;
    }
    m_AnglePercent = angleSpace + 2.0f * PageItem::HalfAngle(pageWidth, radius);
    m_PoseInViewList.assign(static_cast<std::size_t>(std::max(cachePageCount, 0)), engine::Pose());
    const float middle = static_cast<float>(cachePageCount - 1) / 2.0f;
    for (int i = 0; i < cachePageCount; ++i) {
        // With a half angle of 20 and a spacing of 5 the step is 45 degrees, so three slots stand
        // at -45, 0 and 45.
        const engine::Vector3 out = AboutUp((static_cast<float>(i) - middle) * m_AnglePercent) * engine::Vector3(0.0f, 0.0f, radius);
        m_PoseInViewList[i] = engine::Pose(out, engine::Quaternion::LookRotation(out, engine::Vector3::up));
    }
}

void PageScrolleView::OnEnable() {
    engine::Ref<PageScrolleView> self(this);
    m_EditorModeToken = IconGroupMediator::OnEditorModeChanged().Subscribe([self](bool on) {
        if (self) self->OnEditorModeChanged(on);
    });
}

void PageScrolleView::OnDisable() {
    if (m_EditorModeToken != 0) IconGroupMediator::OnEditorModeChanged().Unsubscribe(m_EditorModeToken);
    m_EditorModeToken = 0;
}

void PageScrolleView::OnDestroy() { pageList.clear(); }

// Runs on entering and on leaving edit mode: an empty last page that is current goes, and the page
// before it becomes current. DeletePage refuses if it is the only one.
void PageScrolleView::OnEditorModeChanged(bool) {
    PageItem* page = currentPage();
    if (page && m_CurrentPageIndex == PageCount() - 1 && page->isEmpty()) DeletePage(m_CurrentPageIndex);
}

void PageScrolleView::Update() {
    if (m_IsDirty) RerangePage();
    // Comes after the rearrangement, so a page made here is placed in the next Update.
    if (pageList.empty() && engine::Templates::Exists(PageItemPrefab)) CreateAPage(0);
    if (m_LeftCenterAnchor) {
        float yaw = transform()->localRotation().EulerAngles().y;
        if (yaw >= 360.0f) yaw -= 360.0f;
        // Decides the left anchor's visibility each frame over what other methods set: a yaw of
        // 0.5 shows it, 359 hides it.
        m_LeftCenterAnchor->sceneObject()->SetActive(yaw < 1.0f);
    }
}

void PageScrolleView::RerangePage() {
    Initialize();
    if (pageList.empty()) {
        ActiveMask(false);
        Show(m_LeftCenterAnchor, false);
        Show(m_RightCenterAnchor, false);
        Show(m_RightCornerAnchor, false);
        m_IsDirty = false;
        return;
    }
    // Empty pages go first, so the slots take the pages that remain in this same pass.
    for (int i = 0; i < PageCount();) {
        // DeletePage refuses the sole page, so without the count test the loop might not end. The
        // index stays put after a deletion, as the next page has moved into it.
        if (i != m_CurrentPageIndex && pageList[i]->isEmpty() && PageCount() > 1) {
            DeletePage(i);
            continue;
        }
        ++i;
    }
    InitPoseSlots();
    // The middle slot belongs to the current page: with three slots and page 4 current, pages 3, 4
    // and 5 are placed. Slots without a page are skipped.
    const int first = m_CurrentPageIndex - static_cast<int>(m_PoseInViewList.size() - 1) / 2;
    for (std::size_t i = 0; i < m_PoseInViewList.size(); ++i) {
        if (PageItem* page = GetPage(first + static_cast<int>(i)))
            page->transform()->SetLocalPositionAndRotation(m_PoseInViewList[i].position, m_PoseInViewList[i].rotation);
    }
    for (int i = 0; i < PageCount(); ++i) {
        pageList[i]->sceneObject()->SetActive(i == m_CurrentPageIndex);
        if (i == m_CurrentPageIndex) pageList[i]->Fade(1.0f);
    }
    // The current page is now in the middle slot, so any turn the view still has must go.
    ResetRotate();
    ActiveMask(false);
    if (PageItem* page = currentPage()) page->SetDirty();
    // Cleared this late because the deletions above set it again.
    m_IsDirty = false;
    if (PageViewBar) {
        PageViewBar->UpdatePageCount(PageCount());
        PageViewBar->OnCurrentPageChanged(m_CurrentPageIndex);
    }
}

void PageScrolleView::FillData(const std::vector<GroupBase*>& groups) {
    Initialize();
    if (groups.empty()) {
        engine::Debug::Log("Groups is null!!!");
        return;
    }
    // Goes backwards because each group lands at the front of page 0: for A, B, C the inserts run
    // C, B, A, and the surplus moves on to later pages.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) Insert(0, -1, *it);
    SetDirty();
}

// The number one past the last page is allowed and makes a new page. True means the page number
// was accepted, not that the group found a place.
bool PageScrolleView::Insert(int pageid, int index, GroupBase* group) {
    if (pageid < 0 || pageid > PageCount()) {
        engine::Debug::LogError("[PageScrolleView] Can not insert to pageid:" + std::to_string(pageid));
        return false;
    }
    InsertAndOverflow(pageid, index, group);
    return true;
}

void PageScrolleView::InsertAndOverflow(int pageid, int index, GroupBase* group) {
    if (pageid == PageCount()) CreateAPage(pageid);
    // Without a page template no page comes: the group stays unplaced.
    if (!IsIndexValid(pageid)) return;
    GroupBase* left = pageList[pageid]->Insert(group, index, true);
    // Each page puts the pushed-out group at its front and may push out its own tail in turn: with
    // equal widths, C into a full D, E, F gives C, D, E and sends F on.
    for (int next = pageid + 1; left; ++next) {
        if (!IsIndexValid(next) && !CreateAPageAtEnd()) break;
        left = pageList[next]->Insert(left, -1, true);
    }
    SetDirty();
}

void PageScrolleView::Insert(GroupBase* destiny, GroupBase* source) {
    // A destination that is on no page has page number -1, which the insertion then rejects with
    // an error.
    const int pageid = destiny ? destiny->pageIndex : m_CurrentPageIndex;
    const int index = destiny && IsIndexValid(pageid) ? pageList[pageid]->GetIndexInPage(destiny) : -1;
    Insert(pageid, index, source);
}

void PageScrolleView::InsertToTail(GroupBase* source) {
    if (!source) return;
    if (pageList.empty() && !CreateAPage(0)) return;
    PageItem* last = pageList.back();
    // Tested here because a full page refuses a group after its tail.
    if (last->isFull(source->Width())) last = CreateAPageAtEnd();
    if (last) last->InsertToTail(source);
    SetDirty();
}

void PageScrolleView::Delete(GroupBase* group) {
    if (!group) return;
    const int pageid = group->pageIndex;
    if (!IsIndexValid(pageid)) {
        engine::Debug::LogError("[PageScrolleView] Can not delete the group in pageid:" + std::to_string(pageid));
        return;
    }
    PageItem* page = pageList[pageid];
    page->Delete(group);
    if (page->isEmpty()) {
        engine::Debug::Log("[PageScrolleView] page:" + std::to_string(pageid) + " is empty.");
        // An empty current page stays, and its next layout shows the background in edit mode.
        if (pageid == m_CurrentPageIndex)
            page->SetDirty();
        else
            DeletePage(pageid);
        return;
    }
    if (IsIndexValid(pageid + 1) && !pageList[pageid + 1]->isEmpty()) MoveNodeFromNextToTarget(pageid);
}

// Each page takes the first group of the next if it fits, then the next page does the same with
// the one after it. One group moves per page, and a page emptied this way is deleted and ends the
// run.
void PageScrolleView::MoveNodeFromNextToTarget(int target) {
    while (IsIndexValid(target) && IsIndexValid(target + 1)) {
        PageItem* next = pageList[target + 1];
        GroupBase* first = next->GroupAt(0);
        if (!first || pageList[target]->isFull(first->Width())) break;
        next->RemoveFromCurrentPage(0);
        pageList[target]->InsertToTail(first);
        if (next->isEmpty()) {
            DeletePage(target + 1);
            break;
        }
        ++target;
    }
    SetDirty();
}

void PageScrolleView::MoveTailNodeToNextPage(PageItem* page) {
    GroupBase* tail = page->RemoveTailFromCurrentPage();
    if (tail) InsertAndOverflow(page->pageIndex + 1, -1, tail);
}

void PageScrolleView::OnPageOutOfSize(PageItem* page, bool isFull) {
    if (isFull)
        MoveTailNodeToNextPage(page);
    else
        MoveNodeFromNextToTarget(page->pageIndex);
}

// The page goes to the end of the list whatever number is given, so the number must be the present
// page count for the two to agree.
PageItem* PageScrolleView::CreateAPage(int pageindex) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(PageItemPrefab, transform());
    engine::Ref<PageItem> page = object ? object->GetComponent<PageItem>() : engine::Ref<PageItem>();
    if (!page) {
        engine::Debug::LogError("[PageScrolleView] No page template " + PageItemPrefab);
        if (object) engine::Object::Destroy(object);
        return nullptr;
    }
    object->SetActive(true);
    object->transform()->SetParent(transform(), false);
    object->transform()->SetLocalScale(engine::Vector3::one);
    object->transform()->SetLocalPosition(kParkedPage);
    page->Init(pageWidth, pageHeight, groupSpace, transform(), radius, pageindex);
    page->BindScrolleView(this);
    // The handlers hold a plain pointer to this view; DeletePage clears them before it destroys
    // the page.
    page->OnPageOutOfSize.Subscribe([this](PageItem* full, bool isFull) { OnPageOutOfSize(full, isFull); });
    if (m_RightCornerAnchor)
        page->OnRightAnchorUpdate.Subscribe([this](const engine::Pose& pose, int pageid) { OnRightAnchorUpdate(pose, pageid); });
    pageList.push_back(page.Get());
    RaisePageCountChanged();
    SetDirty();
    return page.Get();
}

void PageScrolleView::AddPage(const std::vector<GroupBase*>& groups) {
    if (PageItem* page = CreateAPage(pageCount)) page->FillData(groups);
    ++pageCount;
}

void PageScrolleView::DeletePage(int index) {
    if (index < 0 || index >= PageCount() || PageCount() == 1) {
        engine::Debug::LogWarning("[PageScrolleView] Can not delete the page:" + std::to_string(index));
        return;
    }
    const int last = PageCount() - 1;
    // Of three pages with the last current, deleting the last moves to index 1; with index 1
    // current, deleting 1 keeps the index, so the following page becomes current.
    if (index == m_CurrentPageIndex && index == last) m_CurrentPageIndex = last - 1;
    // A page before the current one goes: the same page stays current.
    if (index < m_CurrentPageIndex) --m_CurrentPageIndex;
    PageItem* page = pageList[index];
    page->OnPageOutOfSize.Clear();
    page->OnRightAnchorUpdate.Clear();
    engine::Object::Destroy(page->sceneObject());
    pageList.erase(pageList.begin() + index);
    --pageCount;
    // Delete and Insert find a group's page by these numbers, so pages and groups are renumbered
    // before listeners hear of the change.
    for (int i = 0; i < PageCount(); ++i) {
        pageList[i]->pageIndex = i;
        for (GroupBase* group : pageList[i]->Groups()) group->pageIndex = i;
    }
    m_CurrentPageIndex = std::clamp(m_CurrentPageIndex, 0, PageCount() - 1);
    RaisePageCountChanged();
    SetDirty();
}

void PageScrolleView::DeletePage(PageItem* page) {
    if (page) DeletePage(page->pageIndex);
}

void PageScrolleView::RaisePageCountChanged() { OnPageCountChanged.Invoke(PageCount(), m_CurrentPageIndex); }

// From the last page this makes a new one. An empty page left behind goes in the next RerangePage,
// as it is no longer current.
void PageScrolleView::MoveToNextPage() {
    if (m_CurrentPageIndex >= PageCount() - 1 && !CreateAPageAtEnd()) return;
    ++m_CurrentPageIndex;
    SetIsMoving(false);
    SetDirty();
}

void PageScrolleView::MoveToLastPage() {
    if (m_CurrentPageIndex == 0) {
        engine::Debug::Log("Can not move to last page:0");
        return;
    }
    --m_CurrentPageIndex;
    SetIsMoving(false);
    SetDirty();
}

bool PageScrolleView::IsPageFull(int pageid, float width) const {
    return IsIndexValid(pageid) && pageList[pageid]->isFull(width);
}

void PageScrolleView::SetIsMoving(bool moving) {
    if (m_isMoving == moving) return;
    m_isMoving = moving;
    if (m_RightCornerAnchor)
        tween::Scale(m_RightCornerAnchor, moving ? 0.0f : 1.0f, kMovingScaleDuration).SetEase(tween::Ease::InCubic);
}

void PageScrolleView::OnRightAnchorUpdate(const engine::Pose& pose, int pageid) {
    Initialize();
    PageItem* page = currentPage();
    if (!page) return;
    Show(m_RightCornerAnchor, true);
    // The pose arrives in page space, so the page's transform turns it into world space; other
    // pages' events do not move the corner anchor.
    if (pageid == m_CurrentPageIndex && m_RightCornerAnchor) {
        m_RightCornerAnchor->SetPosition(page->transform()->TransformPoint(pose.position));
        m_RightCornerAnchor->SetRotation(page->transform()->rotation() * pose.rotation);
    }
    UpdateCenterAnchors();
}

void PageScrolleView::UpdateCenterAnchors() {
    PageItem* page = currentPage();
    if (!page) return;
    const float h = PageItem::HalfAngle(page->Width, page->radius);
    // At least the page's half angle: with 20, a row of 34 gives max(20, 18) = 20, while an
    // overfull row of 44 gives 23.
    const float a = std::max(h, page->totalPageAngle() / 2.0f + 1.0f);
    const engine::Vector3 forward(0.0f, 0.0f, radius);
    if (m_RightCenterAnchor) {
        m_RightCenterAnchor->SetPosition(transform()->TransformPoint(AboutUp(a) * forward));
        m_RightCenterAnchor->SetLocalRotation(AboutUp(a) * transform()->localRotation());
        Show(m_RightCenterAnchor, true);
    }
    if (m_LeftCenterAnchor) {
        m_LeftCenterAnchor->SetPosition(transform()->TransformPoint(AboutUp(-a) * forward));
        m_LeftCenterAnchor->SetLocalRotation(AboutUp(-a) * transform()->localRotation());
        Show(m_LeftCenterAnchor, true);
    }
}

float PageScrolleView::GetPageCurrentWidth() const {
    if (!m_RightCenterAnchor || !m_LeftCenterAnchor) return 0.0f;
    // The straight line between the anchors, not the arc.
    return engine::Vector3::Distance(m_RightCenterAnchor->position(), m_LeftCenterAnchor->position());
}

void PageScrolleView::ActiveMask(bool flag) {
    Show(maskleft, flag);
    Show(maskright, flag);
}

void PageScrolleView::ActivePage(bool flag) {
    if (PageItem* previous = GetPage(m_CurrentPageIndex - 1)) previous->sceneObject()->SetActive(flag);
    if (PageItem* next = GetPage(m_CurrentPageIndex + 1)) next->sceneObject()->SetActive(flag);
    if (PageItem* page = currentPage()) page->sceneObject()->SetActive(true);
}

void PageScrolleView::FadePage(int pageid, float alpha) {
    if (PageItem* page = GetPage(pageid)) page->Fade(alpha);
}

void PageScrolleView::ResetRotate() { transform()->SetLocalRotation(engine::Quaternion::identity); }

void PageScrolleView::Rerange() {
    // The slots depend on the same sizes, so pages and slots are refreshed together at once, not
    // in the next Update.
    for (PageItem* page : pageList) page->RefreshParam(pageWidth, pageHeight, groupSpace, radius);
    RerangePage();
}

}  // namespace dirudu
