/*
 * Lays albums out on pages inside a horizontal scroll area and turns the strip from page to page.
 * UpdateAlbumInfos rebuilds everything, pages first, since the positions and the cells are
 * attached to them. Buttons, swipes and the end of a drag do not move the strip themselves: they
 * set m_AlbumIndex and m_TargetThorizental and zero m_StartTime, and Update then eases the scroll
 * position to the target. m_PosList holds one normalized scroll position per page, and its size is
 * the page count. While m_IsDrag or m_IsStopMove is set, Update leaves the position alone.
 */
#include "apps/photos/photo/PhotoAlbumView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "apps/photos/PhotoViewDataManager.h"
#include "apps/photos/photo/IndexDotItem.h"
#include "apps/photos/photo/PhotoAlbumListCellView.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "apps/photos/photo/PhotoInfoProxy.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "foundation/logging/ZVLogger.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

namespace dirudu::photo {

namespace {

// A fraction of the whole scroll range, not a length. Closer to the target than this, Update no
// longer switches a neighbour page on.
constexpr float kArrivedDistance = 0.01f;
constexpr float kButtonHoverScale = 1.2f;
constexpr float kButtonHoverDuration = 0.2f;
constexpr float kDotsHoverDuration = 0.1f;
// Times the default m_Smooting of 3 this gives 2.7, past the 1.0 at which Update lands, so the
// next step jumps to the target instead of easing.
constexpr float kStartTimeAtRest = 0.9f;

}  // namespace

void PhotoAlbumView::Awake() {
    engine::Ref<PhotoAlbumView> self(this);
    if (m_ARInterItem) {
        m_HoverToken = m_ARInterItem->OnHover.Subscribe([self] {
            if (self) self->OnHover();
        });
        m_OutToken = m_ARInterItem->OnOut.Subscribe([self] {
            if (self) self->OnOut();
        });
    }
    if (m_LeftBtn)
        m_LeftToken = m_LeftBtn->OnClick.Subscribe([self] {
            if (self) self->SetLeftPreview();
        });
    if (m_RightBtn)
        m_RightToken = m_RightBtn->OnClick.Subscribe([self] {
            if (self) self->SetRightPreview();
        });
    if (m_ScrollReceiver) m_ScrollReceiver->TouchScrollUnit = TOUCH_SCROLL_UNIT;
}

void PhotoAlbumView::Start() { PhotoViewDataManager::SetAlbumView(engine::Ref<PhotoAlbumView>(this)); }

void PhotoAlbumView::OnDestroy() {
    // SetObjState builds this sequence with auto-kill off so that it can be replayed; its life
    // ends here with the view.
    m_HoverInTween.Kill();
    if (m_ARInterItem) {
        m_ARInterItem->OnHover.Unsubscribe(m_HoverToken);
        m_ARInterItem->OnOut.Unsubscribe(m_OutToken);
    }
    if (m_LeftBtn) m_LeftBtn->OnClick.Unsubscribe(m_LeftToken);
    if (m_RightBtn) m_RightBtn->OnClick.Unsubscribe(m_RightToken);
}

// Without a scroll area the target stands in for the position, so Update finds no distance left
// and a drag measures no movement.
float PhotoAlbumView::HorizontalPosition() const {
    return m_ScrollRect ? m_ScrollRect->horizontalNormalizedPosition() : m_TargetThorizental;
}

void PhotoAlbumView::SetHorizontalPosition(float value) {
    if (m_ScrollRect) m_ScrollRect->SetHorizontalNormalizedPosition(value);
}

// An empty list returns at once and leaves the old strip and callback as they were. The page count
// comes from the registry's page map, not from infos, so the registry must already hold the pages
// of this kind.
void PhotoAlbumView::UpdateAlbumInfos(ActionClick onActionClick, const std::vector<AlbumInfo>& infos) {
    if (infos.empty()) return;
    m_PhotoGalleryType = infos.front().type;
    // The cells leave the old pages before those go.
    for (const engine::Ref<PhotoAlbumListCellView>& cell : m_Cells) RecycleCell(cell);
    m_Cells.clear();
    m_AlbumCellViewsDic.clear();
    const int pageCount = static_cast<int>(PhotoViewDataManager::AlbumPages(m_PhotoGalleryType).size());
    CreateAlbumItems(pageCount);
    SetContentSize(pageCount);
    m_OnActionClick = std::move(onActionClick);
    m_AlbumInfos = infos;
    m_AlbumInfoByIndexDic.clear();
    // Groups by place in the list: with ten per page, the album at index 23 goes to key 2.
    // DisPlayAlbumByIndex reads this grouping; the page a cell really hangs on is looked up in the
    // registry by CreateCellView.
    for (std::size_t i = 0; i < infos.size(); ++i)
        m_AlbumInfoByIndexDic[static_cast<int>(i) / m_CellMaxCount].push_back(infos[i]);
    for (const auto& [page, albums] : m_AlbumInfoByIndexDic)
        for (const AlbumInfo& album : albums) CreateCellView(album);
    // A shorter list keeps the strip on its last page rather than on one that is gone.
    m_AlbumIndex = std::clamp(m_AlbumIndex, 0, std::max(0, pageCount - 1));
    UpdateBtnState();
    // InitPos has set the dots already, but before any cell existed. This call also settles which
    // cells take the ray, so it has to follow the loop that creates them.
    SetIndexDotState(m_AlbumIndex);
}

void PhotoAlbumView::CreateAlbumItems(int pageCount) {
    for (const auto& [index, page] : m_AlbumParentDic)
        if (page) engine::Object::Destroy(page->sceneObject());
    m_AlbumParentDic.clear();
    m_AlbumRectTransList.clear();
    if (!m_Content) return;
    for (int n = 0; n < pageCount; ++n) {
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(m_PhotoAlbumItemRoot, m_Content);
        if (!object) continue;
        engine::Ref<engine::RectTransform> rect = object->GetComponent<engine::RectTransform>();
        if (rect) {
            rect->SetAnchorMin({0.0f, 0.5f});
            rect->SetAnchorMax({0.0f, 0.5f});
            rect->SetPivot({0.0f, 0.5f});
            // A first placement only; SetContentSize sets the position again, and the size with
            // it.
            rect->SetAnchoredPosition(GetVec2(n));
            m_AlbumRectTransList.push_back(rect);
        }
        object->SetActive(n == m_AlbumIndex);
        m_AlbumParentDic[n] = object->transform();
    }
}

// The content is one viewport wider than m_ContentWidth, so the scroll range equals
// m_ContentWidth. Three pages 800 wide with a space of 20 give a step of 820 and an m_ContentWidth
// of 2460: the positions are 0, 0.5 and 1, the pages start at 0, 1230 and 2460, and the content is
// 3260 wide. Scrolling to 0.5 moves it by 1230, which brings page 1 to the viewport's left edge.
void PhotoAlbumView::SetContentSize(int pageCount) {
    const engine::Ref<engine::RectTransform> viewport =
        m_ScrollRect ? m_ScrollRect->sceneObject()->GetComponent<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
    const float width = viewport ? viewport->rect().width : PAGE_WIDTH;
    const float height = viewport ? viewport->rect().height : 0.0f;
    const float step = width + m_ScrollSpace;
    m_ContentWidth = step * static_cast<float>(pageCount);
    m_PosList.clear();
    for (int i = 0; i < pageCount; ++i) {
        // With a single page the divisor is 820 - 820 = 0, and SafeDivide turns that into position
        // 0.
        const float position = SafeDivide(step * static_cast<float>(i), m_ContentWidth - step);
        m_PosList.push_back(position);
        if (static_cast<std::size_t>(i) < m_AlbumRectTransList.size()) {
            m_AlbumRectTransList[static_cast<std::size_t>(i)]->SetAnchoredPosition({position * m_ContentWidth, 0.0f});
            m_AlbumRectTransList[static_cast<std::size_t>(i)]->SetSizeDelta({width, height});
        }
    }
    if (m_Content) m_Content->SetSizeDelta({width + m_ContentWidth, 0.0f});
    CreateIndexDots(pageCount);
    InitPos();
}

void PhotoAlbumView::InitPos() {
    m_TargetThorizental = m_PosList.empty() ? 0.0f : m_PosList.front();
    m_IsDrag = false;
    m_IsStopMove = false;
    m_StartTime = kStartTimeAtRest;
    SetIndexDotState(0);
}

void PhotoAlbumView::CreateIndexDots(int pageCount) {
    for (const engine::Ref<IndexDotItem>& dot : m_IndexDotItemList)
        if (dot) dot->CloseUI();
    m_IndexDotItemList.clear();
    if (!m_IndexDotRootObj) return;
    for (int i = 0; i < pageCount; ++i) {
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(m_IndexDotItemObj, m_IndexDotRootObj);
        if (!object) continue;
        object->SetActive(true);
        if (engine::Ref<IndexDotItem> dot = object->GetComponent<IndexDotItem>()) m_IndexDotItemList.push_back(dot);
    }
}

void PhotoAlbumView::CreateCellView(const AlbumInfo& info) {
    // The album's page in the registry's page map; an album it does not hold gets no cell.
    const std::map<int, std::vector<AlbumInfo>>& pages = PhotoViewDataManager::AlbumPages(m_PhotoGalleryType);
    // No page has the key -1, so an album that is not found ends at the parent check below.
    int pageIndex = -1;
    // City albums are told apart by their city key; they share bucket id 0.
    const auto same = [&](const AlbumInfo& a) {
        return info.type == PhotoGalleryType::PGT_Location ? a.cityId == info.cityId : a.bucketId == info.bucketId;
    };
    for (const auto& [page, albums] : pages)
        if (std::any_of(albums.begin(), albums.end(), same)) {
            pageIndex = page;
            break;
        }
    const auto parent = m_AlbumParentDic.find(pageIndex);
    if (parent == m_AlbumParentDic.end() || !parent->second) return;
    engine::Ref<PhotoAlbumListCellView> cell;
    // Empty references in the pool are dropped on the way to the first usable cell.
    while (!cell && !m_CellPool.empty()) {
        cell = m_CellPool.front();
        m_CellPool.pop_front();
    }
    if (cell) {
        cell->transform()->SetParent(parent->second, false);
        // The page's grid places its children in sibling order, so a reused cell goes last to keep
        // the albums in the order they are created.
        cell->transform()->SetAsLastSibling();
        cell->sceneObject()->SetActive(true);
    } else {
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(m_PhotoAlbumItem, parent->second);
        if (!object) return;
        object->SetActive(true);
        cell = object->GetComponent<PhotoAlbumListCellView>();
        if (!cell) return;
        if (!cell->m_StandardTrans && m_ScrollRect) cell->m_StandardTrans = m_ScrollRect->transform();
        engine::Ref<PhotoAlbumView> self(this);
        // Done only for a newly built cell: subscribing a reused one again would report one click
        // twice. The handler reads m_OnActionClick at the time of the click, so a callback set
        // later also reaches older cells.
        cell->onIdClick.Subscribe([self](const engine::Ref<engine::Transform>& trans, const AlbumInfo& album) {
            if (self && self->m_OnActionClick) self->m_OnActionClick(trans, album);
        });
    }
    cell->UpdateContent(info);
    m_AlbumCellViewsDic[pageIndex].push_back(cell);
    m_Cells.push_back(cell);
}

// Adds cells for the albums grouped under this page and keeps those already there. An unknown page
// does nothing.
void PhotoAlbumView::DisPlayAlbumByIndex(int index) {
    const auto found = m_AlbumInfoByIndexDic.find(index);
    if (found == m_AlbumInfoByIndexDic.end()) return;
    for (const AlbumInfo& album : found->second) CreateCellView(album);
}

// The cell moves under the view itself, so destroying its old page does not take it along. Its
// entries in m_Cells and m_AlbumCellViewsDic stay; UpdateAlbumInfos clears both after its loop.
void PhotoAlbumView::RecycleCell(const engine::Ref<PhotoAlbumListCellView>& cell) {
    if (!cell) return;
    cell->CloseUI();
    cell->transform()->SetParent(transform(), false);
    m_CellPool.push_back(cell);
}

void PhotoAlbumView::RefreshAlbumViewByRemovePhoto() {
    if (m_PhotoGalleryType == PhotoGalleryType::PGT_Album) {
        std::shared_ptr<PhotoFacade> facade = PhotoFacade::GetInstance();
        std::shared_ptr<PhotoInfoProxy> model =
            facade ? facade->RetrieveProxy<PhotoInfoProxy>(PhotoInfoProxy::NAME) : nullptr;
        if (model) UpdateAlbumInfos(m_OnActionClick, model->GetDefaultAlbumList(nullptr));
    }
    // UpdateAlbumInfos aims at the first page through InitPos, so the jump to m_AlbumIndex has to
    // come after it.
    RefreshPos();
}

// Places the strip without easing and sets m_IsStopMove, so Update does not move it again. An
// index outside m_PosList, as when there are no pages, throws before any state has changed and
// ends as a log entry in the handler below.
void PhotoAlbumView::RefreshPos() {
    try {
        if (m_AlbumIndex < 0 || m_AlbumIndex >= PageCount())
            throw std::out_of_range("page " + std::to_string(m_AlbumIndex) + " has no position");
        m_TargetThorizental = m_PosList[static_cast<std::size_t>(m_AlbumIndex)];
        SetHorizontalPosition(m_TargetThorizental);
        m_StartTime = kStartTimeAtRest;
        m_IsDrag = false;
        m_IsStopMove = true;
        SetIndexDotState(m_AlbumIndex);
        SetRoot(m_AlbumIndex);
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[Photo] PhotoAlbumView RefreshPos ") + error.what());
    }
}

void PhotoAlbumView::SetScrollReceiver(bool isEnable) {
    if (m_ScrollReceiver) m_ScrollReceiver->SetEnabled(isEnable);
}

void PhotoAlbumView::OnHover() {
    m_IsHover = true;
    SetScrollReceiver(true);
}

void PhotoAlbumView::SetObjState(bool isShow) {
    // Built on first use and then kept: the same sequence runs forward to show and backward to
    // hide. The parts are joined, so they start together; the dots are done after 0.1 s and the
    // buttons after 0.2 s.
    if (!m_HoverInTween.IsActive()) {
        tween::Sequence sequence = tween::Sequence::Create();
        if (m_LeftBtn) sequence.Join(tween::Scale(m_LeftBtn->transform(), kButtonHoverScale, kButtonHoverDuration));
        if (m_RightBtn) sequence.Join(tween::Scale(m_RightBtn->transform(), kButtonHoverScale, kButtonHoverDuration));
        if (m_IndexDotRootObj) sequence.Join(tween::Scale(m_IndexDotRootObj, 1.0f, kDotsHoverDuration));
        sequence.SetAutoKill(false).SetLink(sceneObject()).Pause();
        m_HoverInTween = sequence;
    }
    if (isShow)
        m_HoverInTween.PlayForward();
    else
        m_HoverInTween.PlayBackwards();
}

// At either end the clamp gives the current page again and the strip eases back onto it.
// m_IsClickBtn makes Update ignore the trigger until the strip lands, and a drag already begun is
// dropped, so its release turns no page.
void PhotoAlbumView::MoveTo(int page) {
    // Also keeps std::clamp valid: with no pages its upper bound would be -1, below the lower one.
    if (m_PosList.empty()) return;
    m_AlbumIndex = std::clamp(page, 0, PageCount() - 1);
    m_TargetThorizental = m_PosList[static_cast<std::size_t>(m_AlbumIndex)];
    m_IsDrag = false;
    m_IsStopMove = false;
    m_StartTime = 0.0f;
    m_IsClickBtn = true;
    UpdateBtnState();
}

void PhotoAlbumView::SetLeftPreview() {
    // True means going back a page, since the strip itself then slides to the right; OnEndDrag
    // follows the same rule.
    m_IsRightMove = true;
    MoveTo(m_AlbumIndex - 1);
}

void PhotoAlbumView::SetRightPreview() {
    m_IsRightMove = false;
    MoveTo(m_AlbumIndex + 1);
}

// A zero vector pages forward, just as a swipe to the left does. A purely vertical one, such as
// (0, 1), turns no page.
void PhotoAlbumView::CalMoveState(engine::Vector2 upPos) {
    // Under 90 degrees from a direction: a positive dot product with it.
    const bool zero = upPos.x == 0.0f && upPos.y == 0.0f;
    if (zero || upPos.x < 0.0f)
        SetRightPreview();
    else if (upPos.x > 0.0f)
        SetLeftPreview();
}

void PhotoAlbumView::OnBeginDrag() {
    m_IsDrag = true;
    m_StartDragHorizontal = HorizontalPosition();
}

void PhotoAlbumView::OnEndDrag() {
    if (!m_IsDrag) return;
    m_IsDrag = false;
    if (m_PosList.empty()) return;
    const float x = HorizontalPosition();
    // Carries the drag on by its own length times m_Sensitivity before a page is chosen. With
    // pages at 0, 0.5 and 1, a drag from 0.5 to 0.65 counts as 0.8 and picks page 2, although 0.65
    // itself is nearer to page 1.
    const float released = std::clamp(x + (x - m_StartDragHorizontal) * m_Sensitivity, 0.0f, 1.0f);
    // The comparison is strict, so on a tie the lower page wins.
    int nearest = 0;
    for (int i = 1; i < PageCount(); ++i)
        if (std::fabs(m_PosList[static_cast<std::size_t>(i)] - released) <
            std::fabs(m_PosList[static_cast<std::size_t>(nearest)] - released))
            nearest = i;
    m_IsRightMove = nearest < m_AlbumIndex;
    // One page at most per drag.
    nearest = std::clamp(nearest, m_AlbumIndex - 1, m_AlbumIndex + 1);
    // Still a valid page, as it lies between the nearest page and the old index: from page 0, a
    // drag that reaches page 3 gives page 1.
    m_AlbumIndex = nearest;
    m_TargetThorizental = m_PosList[static_cast<std::size_t>(nearest)];
    m_StartTime = 0.0f;
    m_IsStopMove = false;
}

void PhotoAlbumView::Update() {
    const float x = HorizontalPosition();
    // Keeps the page beside the current one visible while the strip is between them. Dragging
    // forward off page 1 puts x above the target and shows page 2; easing from page 1 to page 2
    // puts x below the new target and keeps page 1 showing.
    if (std::fabs(x - m_TargetThorizental) > kArrivedDistance) {
        if (m_TargetThorizental > x) {
            if (m_AlbumIndex > 0) SetRoot(m_AlbumIndex - 1);
        } else if (m_AlbumIndex + 1 < PageCount()) {
            SetRoot(m_AlbumIndex + 1);
        }
    }
    if (!m_IsClickBtn) {
        if (ZVInput::GetButtonDown(ControllerButton::TRIGGER))
            OnBeginDrag();
        else if (ZVInput::GetButtonUp(ControllerButton::TRIGGER))
            OnEndDrag();
    }
    if (m_IsDrag || m_IsStopMove) return;
    UpdateBtnState();
    m_StartTime += engine::Time::deltaTime();
    // The share of the remaining distance covered in this step grows with time: at 60 frames a
    // second and an m_Smooting of 3 it is 0.05, then 0.1, and reaches 1 after a third of a second.
    // The cap at 1 makes the strip land exactly, without overshoot.
    const float factor = m_StartTime * m_Smooting;
    SetHorizontalPosition(x + (m_TargetThorizental - x) * std::min(factor, 1.0f));
    if (factor >= 1.0f) {
        m_IsClickBtn = false;
        m_IsStopMove = true;
        // Dots and cells switch on arrival, not when the move starts, and SetRoot then hides the
        // neighbour shown on the way.
        SetIndexDotState(m_AlbumIndex);
        SetRoot(m_AlbumIndex);
    }
}

// The current page stays active whatever index is passed, so at most two pages show at once.
void PhotoAlbumView::SetRoot(int index) {
    for (const auto& [page, root] : m_AlbumParentDic)
        if (root) root->sceneObject()->SetActive(page == index || page == m_AlbumIndex);
}

// With one page or none both buttons are hidden, because the index is then neither above 0 nor
// below the last page.
void PhotoAlbumView::UpdateBtnState() {
    if (m_LeftBtn) m_LeftBtn->sceneObject()->SetActive(m_AlbumIndex > 0);
    if (m_RightBtn) m_RightBtn->sceneObject()->SetActive(m_AlbumIndex < PageCount() - 1);
}

void PhotoAlbumView::SetIndexDotState(int index) {
    for (std::size_t i = 0; i < m_IndexDotItemList.size(); ++i)
        if (m_IndexDotItemList[i]) m_IndexDotItemList[i]->SetSelectedState(static_cast<int>(i) == index);
    // Cells of the other pages have the ray switched off, which matters when a neighbour page is
    // active during a move.
    for (const auto& [page, cells] : m_AlbumCellViewsDic)
        for (const engine::Ref<PhotoAlbumListCellView>& cell : cells)
            if (cell) cell->SetObjRayCast(page == index);
}

// A divisor smaller than the smallest normal float counts as zero and gives 0 instead of infinity
// or NaN.
float PhotoAlbumView::SafeDivide(float a, float b) {
    return std::fabs(b) < std::numeric_limits<float>::min() ? 0.0f : a / b;
}

engine::Vector2 PhotoAlbumView::GetVec2(int index) const {
    return {(m_ScrollSpace + PAGE_WIDTH) * static_cast<float>(index), 0.0f};
}

// Returns a copy of the list, so a later rebuild does not change what the caller holds. An unknown
// page gives an empty list and adds no entry to the map.
std::vector<engine::Ref<PhotoAlbumListCellView>> PhotoAlbumView::PageCells(int page) const {
    const auto found = m_AlbumCellViewsDic.find(page);
    return found == m_AlbumCellViewsDic.end() ? std::vector<engine::Ref<PhotoAlbumListCellView>>() : found->second;
}

engine::Ref<engine::Transform> PhotoAlbumView::Page(int page) const {
    const auto found = m_AlbumParentDic.find(page);
    return found == m_AlbumParentDic.end() ? engine::Ref<engine::Transform>() : found->second;
}

}  // namespace dirudu::photo
