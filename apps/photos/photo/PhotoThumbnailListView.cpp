/*
 * Runs an album window in one of two modes chosen by m_IsJustified. In the justified mode
 * UpdateContent hands an adapter to the layout group, which calls back as rows come into view;
 * their cells come from m_CellPool through CreateItem and return through RecycleItem. In the
 * fixed-row mode a LoopScrollView asks for rows from m_RowPool and fills them through ReloadItem.
 * GetDatas splits the photos into rows in the shared model and keeps each full row's stretch in
 * m_ScaleDic, so OnClose clears both. The scroll bar and the layout drive each other, with guards
 * that stop an echo.
 */
#include "apps/photos/photo/PhotoThumbnailListView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "apps/photos/PhotoViewDataManager.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "apps/photos/photo/PhotoInfoProxy.h"
#include "apps/photos/photo/PhotoThumbnailListCellView.h"
#include "apps/photos/photo/UnLimitItem.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "foundation/text/StringUtility.h"
#include "framework/time/TimeUtility.h"
#include "home/shell/features/photo/PhotoSingleViewWidgetBarUI.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "tween/TransformTweens.h"

namespace dirudu::photo {

// Static, so all windows share it: it holds the transform last passed to Create or SetPos, even an
// empty one.
engine::Ref<engine::Transform> PhotoThumbnailListView::m_ParentTrans;

namespace {

// Null without a facade; the callers test for it.
std::shared_ptr<PhotoInfoProxy> AlbumModel() {
    std::shared_ptr<PhotoFacade> facade = PhotoFacade::GetInstance();
    return facade ? facade->RetrieveProxy<PhotoInfoProxy>(PhotoInfoProxy::NAME) : nullptr;
}

void PlaceInFront(const engine::Ref<engine::Transform>& window, const engine::Ref<engine::Transform>& trans) {
    // Same facing, moved against the forward axis: a source at z 2 looking along +z puts the
    // window at z 2 minus CREATE_DISTANCE.
    window->SetPositionAndRotation(trans->position() - trans->forward() * PhotoThumbnailListView::CREATE_DISTANCE,
                                   trans->rotation());
}

}  // namespace

// The adapter.

void PhotoThumbnailListView::JustifiedLayoutAdapter::SetBuckedId(int buckedId) {
    m_BuckedId = buckedId;
    // Rebuilding the items ends the pointers GetItemInfo gave out, so callers lay the group out
    // again with Init. The photos are read from the window, so its list has to be set first.
    m_Items.clear();
    if (!m_ScrollView) return;
    for (const std::shared_ptr<PhotoInfo>& info : m_ScrollView->GetImageInfos())
        if (info) m_Items.emplace_back(info);
}

const JustifiedLayoutGroup::IItemInfo* PhotoThumbnailListView::JustifiedLayoutAdapter::GetItemInfo(int i) const {
    return i >= 0 && i < Size() ? &m_Items[static_cast<std::size_t>(i)] : nullptr;
}

void PhotoThumbnailListView::JustifiedLayoutAdapter::OnRowBecomeVisible(JustifiedLayoutGroup::Row& row,
                                                                         JustifiedLayoutGroup::PlaceEnum) {
    // A row that still has views is left alone, or its cells would be made twice.
    if (!row.IsEmpty() || !m_ScrollView || !m_ScrollView->m_LayoutGroup) return;
    for (const JustifiedLayoutGroup::IItemInfo* item : row.m_Items)
        if (engine::Ref<PhotoThumbnailListCellView> cell =
                m_ScrollView->CreateItem(m_BuckedId, m_ScrollView->m_LayoutGroup->transform(), item))
            row.m_Views.push_back(cell.Get());
}

void PhotoThumbnailListView::JustifiedLayoutAdapter::OnRowBecomeInvisible(JustifiedLayoutGroup::Row& row,
                                                                           JustifiedLayoutGroup::PlaceEnum) {
    if (m_ScrollView)
        for (JustifiedLayoutGroup::IItemView* view : row.m_Views) m_ScrollView->RecycleItem(view);
    // Cleared even without a window, so the row counts as empty and is filled when it next shows.
    row.m_Views.clear();
}

void PhotoThumbnailListView::JustifiedLayoutAdapter::OnValueChanged(float progress) {
    m_ScrollBarValue = progress;
    // While the handle is held the bar leads, and writing back to it would fight the drag.
    if (!m_ScrollView || m_ScrollView->m_IsScrollbarDown || !m_ScrollView->m_ScrollBar) return;
    m_ScrollView->UpdateScrollBarSize();
    // Without notification, or the bar's listener would call OnChangeScrollBar and set the layout
    // again from its own scroll.
    m_ScrollView->m_ScrollBar->SetValueWithoutNotify(progress);
}

// The window.

engine::Ref<PhotoThumbnailListView> PhotoThumbnailListView::Create(const engine::Ref<engine::Transform>& trans,
                                                                   const engine::Ref<engine::Transform>& parent) {
    m_ParentTrans = trans;
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TEMPLATE, parent);
    if (!object) return {};
    if (trans) {
        PlaceInFront(object->transform(), trans);
        object->transform()->SetLocalScale(trans->localScale() * CREATE_SCALE);
    }
    object->SetActive(true);
    return object->GetComponent<PhotoThumbnailListView>();
}

void PhotoThumbnailListView::SetPos(const engine::Ref<engine::Transform>& trans, const engine::Vector3& pos) {
    m_ParentTrans = trans;
    if (trans) {
        PlaceInFront(transform(), trans);
    } else {
        transform()->SetPosition(pos);
    }
}

void PhotoThumbnailListView::Awake() {
    if (!m_IsJustified) {
        // The row template gives the rows' size and gap.
        if (engine::Ref<engine::SceneObject> row = engine::Templates::Instantiate(m_CellBase)) {
            if (engine::Ref<engine::RectTransform> rect = row->GetComponent<engine::RectTransform>()) {
                m_WidthRow = rect->sizeDelta().x;
                m_HightRow = rect->sizeDelta().y;
            }
            if (engine::Ref<engine::HorizontalLayoutGroup> layout = row->GetComponent<engine::HorizontalLayoutGroup>())
                m_Space = layout->spacing();
            engine::Object::DestroyImmediate(row);
        }
        engine::Ref<PhotoThumbnailListView> self(this);
        // A row made here joins m_UnLimitItems at once, so CreateItem finds it listed and does not
        // add it twice. An empty result, when the window is gone or the template fails, is skipped
        // there.
        m_RowPool = std::make_unique<Pool<std::shared_ptr<UnLimitItem>>>(
            [self]() -> std::shared_ptr<UnLimitItem> {
                if (!self) return nullptr;
                engine::Ref<engine::SceneObject> row = engine::Templates::Instantiate(self->m_CellBase, self->transform());
                if (!row) return nullptr;
                auto item = std::make_shared<UnLimitItem>(row, self->m_CellBaseChild);
                self->m_UnLimitItems.push_back(item);
                return item;
            },
            nullptr, m_PoolCount, 0);
    }
    if (m_ScrollViewGo) {
        m_ScrollRect = m_ScrollViewGo->GetComponent<engine::ScrollRect>();
        m_ScrollReceiver = m_ScrollViewGo->GetComponent<ScrollViewFocusReceiver>();
    }
    engine::Ref<PhotoThumbnailListView> self(this);
    if (m_ScrollBar) {
        // Earlier listeners are dropped so the window's handler is the single one, and a value is
        // not handled twice.
        m_ScrollBar->onValueChanged().RemoveAllListeners();
        m_ScrollBar->onValueChanged().AddListener([self](float value) {
            if (self) self->OnChangeScrollBar(value);
        });
    }
    if (m_ScrollRect) {
        m_ScrollRect->onValueChanged().RemoveAllListeners();
        m_ScrollRect->onValueChanged().AddListener([self](engine::Vector2 value) {
            if (self) self->OnScroll(value);
        });
    }
    if (m_ARInteractiveItem) {
        m_HoverToken = m_ARInteractiveItem->OnHover.Subscribe([self] {
            if (self) self->OnHover();
        });
        m_OutToken = m_ARInteractiveItem->OnOut.Subscribe([self] {
            if (self) self->OnOut();
        });
        m_SelectedToken = m_ARInteractiveItem->OnSelected.Subscribe([self] {
            if (self) self->OnSeletected();
        });
        m_DeselectedToken = m_ARInteractiveItem->OnDeselected.Subscribe([self] {
            if (self) self->OnDeselected();
        });
    }
    if (m_ScrollBarInteractive) {
        // OnValueChanged reads this flag and leaves the bar alone between press and release.
        m_BarDownToken = m_ScrollBarInteractive->OnDown.Subscribe([self] {
            if (self) self->m_IsScrollbarDown = true;
        });
        m_BarUpToken = m_ScrollBarInteractive->OnUp.Subscribe([self] {
            if (self) self->m_IsScrollbarDown = false;
        });
    }
    if (m_ScrollReceiver)
        m_FocusToken = m_ScrollReceiver->onValueChanged.Subscribe([self](float) {
            if (self && self->m_LayoutGroup) self->m_LayoutGroup->OnScroll();
        });
}

void PhotoThumbnailListView::Start() {}

void PhotoThumbnailListView::OnDestroy() {
    m_CloseTween.Kill();
    if (m_ARInteractiveItem) {
        m_ARInteractiveItem->OnHover.Unsubscribe(m_HoverToken);
        m_ARInteractiveItem->OnOut.Unsubscribe(m_OutToken);
        m_ARInteractiveItem->OnSelected.Unsubscribe(m_SelectedToken);
        m_ARInteractiveItem->OnDeselected.Unsubscribe(m_DeselectedToken);
    }
    if (m_ScrollBarInteractive) {
        m_ScrollBarInteractive->OnDown.Unsubscribe(m_BarDownToken);
        m_ScrollBarInteractive->OnUp.Unsubscribe(m_BarUpToken);
    }
    if (m_ScrollReceiver) m_ScrollReceiver->onValueChanged.Unsubscribe(m_FocusToken);
}

void PhotoThumbnailListView::Update() {
    // Runs once. SetTimeText reads a live cell, so the label stays as it is if no row has been
    // laid out by then.
    if (m_FirstFrame) {
        m_FirstFrame = false;
        OnTriggerAutoSelect();
        SetTimeText(0.0f);
    }
    m_Collect.Follow(*transform(), engine::Time::deltaTime());
}

void PhotoThumbnailListView::UpdateContent(const AlbumInfo& info) {
    m_AlbumInfo = info;
    m_IsAllPhotos = info.isAllPhotos;
    // Another gallery type gets an empty title and keeps the m_BucketId it had.
    if (info.type == PhotoGalleryType::PGT_Location) {
        m_BucketId = info.cityId;
        m_Title = StringUtility::Format("Photos-{0}", info.city);
    } else if (info.type == PhotoGalleryType::PGT_Album) {
        m_BucketId = info.bucketId;
        m_Title = StringUtility::Format("Photos-{0}", info.bucketDisplayName);
    } else {
        m_Title.clear();
    }
    if (m_TitleText) m_TitleText->SetText(m_Title);
    if (!m_IsJustified) {
        m_PhotoInfoList = info.photoInfos;
        ShowFixedRows();
        return;
    }
    // The old adapter's rows give their cells back before a new one takes over.
    RecycleAllRows();
    m_Adapter = std::make_shared<JustifiedLayoutAdapter>(engine::Ref<PhotoThumbnailListView>(this));
    // The photos must be in place before SetBuckedId copies them, and the adapter filled before
    // Init lays the rows out.
    m_PhotoInfoList = info.photoInfos;
    GetDatas(m_PhotoInfoList);
    m_Adapter->SetBuckedId(m_BucketId);
    if (!m_LayoutGroup) return;
    m_LayoutGroup->SetAdapter(m_Adapter);
    m_LayoutGroup->Init(0.0f);
    m_ScrollBarValue = 0.0f;
}

void PhotoThumbnailListView::RemovePhotoInThumbnailView() {
    std::shared_ptr<PhotoInfoProxy> model = AlbumModel();
    const AlbumInfo* album = model ? model->GetDefaultAlbumInfo(m_BucketId) : nullptr;
    // The adapter exists once UpdateContent has run in the justified mode; without it nothing is
    // laid out here.
    if (!album || !m_Adapter) return;
    m_PhotoInfoList = album->photoInfos;
    m_Adapter->SetBuckedId(m_BucketId);
    if (!m_LayoutGroup) return;
    // Laid out at the last bar value rather than from the start, so the view stays near where it
    // was.
    m_LayoutGroup->Init(m_ScrollBarValue);
    UpdateScrollBarSize();
}

// Fills rows in order: a photo scaled to the row height adds its width and one gap, and the photo
// that reaches m_WidthRow closes the row. It is not moved on to the next row; the factor shrinks
// the row instead. With a row 910 by 150 and a gap of 5, three 600 x 300 photos have Rate 0.5 and
// add 305 each; 915 closes the row and the factor is (910 - 15) / (915 - 15), about 0.994.
int PhotoThumbnailListView::GetDatas(const std::vector<std::shared_ptr<PhotoInfo>>& datas) {
    std::shared_ptr<PhotoInfoProxy> model = AlbumModel();
    if (!model) return 0;
    PhotoInfoProxy::Rows& rows = model->GetImageInfosInThumViewDic(m_BucketId);
    int row = 0;
    float width = 0.0f;
    for (const std::shared_ptr<PhotoInfo>& info : datas) {
        if (!info) continue;
        info->Rate = m_HightRow / static_cast<float>(info->Height());
        std::vector<std::shared_ptr<PhotoInfo>>& items = rows[row];
        // The model's rows outlive a call, so a photo already in its row is not added again.
        if (std::find(items.begin(), items.end(), info) == items.end()) items.push_back(info);
        width += m_Space + info->Rate * static_cast<float>(info->Width());
        if (width >= m_WidthRow) {
            const float gaps = m_Space * static_cast<float>(items.size());
            m_ScaleDic.try_emplace(row, (m_WidthRow - gaps) / (width - gaps));
            ++row;
            width = 0.0f;
        }
    }
    return static_cast<int>(rows.size());
}

void PhotoThumbnailListView::SetViewState(bool isShow) {
    // A hidden window keeps no cells, so it pins no thumbnails.
    if (!isShow) RecycleAllRows();
    sceneObject()->SetActive(isShow);
    // Rows were handed back on hiding, so they are laid out anew at the last bar value. Rows still
    // there, or an empty album, need no Init.
    if (isShow && m_LayoutGroup && m_Adapter && m_LayoutGroup->Rows().empty() && m_Adapter->Size() > 0)
        m_LayoutGroup->Init(m_ScrollBarValue);
}

void PhotoThumbnailListView::RecycleAllRows() {
    if (!m_LayoutGroup) return;
    // Laid out again over no items, the layout hands every row's cells back through the adapter.
    m_LayoutGroup->SetAdapter(std::make_shared<JustifiedLayoutAdapter>(engine::Ref<PhotoThumbnailListView>(this)));
    // This adapter was never given items, so Init leaves no rows; the empty Rows() later tells
    // SetViewState to lay out again.
    m_LayoutGroup->Init(0.0f);
    // The real adapter is put back without Init, so cells are not made again here.
    if (m_Adapter) m_LayoutGroup->SetAdapter(m_Adapter);
}

void PhotoThumbnailListView::OnTriggerAutoSelect() {
    PhotoViewDataManager::SetAlbumViewScrollReceiver(false);
    if (m_ARInteractiveItem) m_ARInteractiveItem->TriggerAutoSelect();
}

void PhotoThumbnailListView::SetCollectPos(const engine::Vector3& pos) { CollectMotion::PlaceAt(*transform(), pos); }

void PhotoThumbnailListView::SetCollectPosAndRotation(const engine::Ref<engine::Transform>& parent, float rate) {
    m_Collect.FlyTo(*transform(), parent, rate);
}

void PhotoThumbnailListView::SetCollectPosAndRotation(const engine::Ref<engine::Transform>& mainViewParent,
                                                      const engine::Ref<engine::Transform>& parent, float rate) {
    m_Collect.RideWith(*transform(), mainViewParent, parent, rate);
}

void PhotoThumbnailListView::SetDisCollect(const engine::Ref<engine::Transform>& parent) {
    m_Collect.LetGo(*transform(), parent);
}

void PhotoThumbnailListView::OnCloseUI() {
    // Unlike OnClose, this leaves the model's rows, m_ScaleDic and m_Action untouched.
    CloseFixedRows();
    ShrinkAway(m_CloseTween, transform(), CLOSE_DURATION);
}

void PhotoThumbnailListView::OnClose() {
    CloseFixedRows();
    SetViewState(false);
    if (std::shared_ptr<PhotoInfoProxy> model = AlbumModel()) model->ClearImageInfoDicByBucketId(m_BucketId);
    // Goes with the model's rows, since GetDatas would not replace a factor left from before.
    m_ScaleDic.clear();
    // Last, so the callback finds the window hidden and its data cleared.
    if (m_Action) m_Action();
}

void PhotoThumbnailListView::OnClickClose() {
    SetViewState(false);
    // Empties the model's whole dictionary, where OnClose clears one bucket; m_Action is not
    // called.
    if (std::shared_ptr<PhotoInfoProxy> model = AlbumModel()) model->ImageInfoDic.clear();
    m_ScaleDic.clear();
}

engine::Ref<PhotoThumbnailListCellView> PhotoThumbnailListView::CreateItem(int, const engine::Ref<engine::Transform>& parent,
                                                                           const JustifiedLayoutGroup::IItemInfo* imageInfo) {
    // An item that is not the adapter's own type gives an empty cell, which the adapter leaves out
    // of the row.
    const auto* item = dynamic_cast<const JustifiedLayoutAdapter::Item*>(imageInfo);
    if (!item) return {};
    engine::Ref<PhotoThumbnailListCellView> cell;
    // Takes the cell that has waited longest and passes over references that have become empty.
    while (!cell && !m_CellPool.empty()) {
        cell = m_CellPool.front();
        m_CellPool.pop_front();
    }
    if (!cell) {
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(m_JustifiedItemBase, parent);
        if (!object) return {};
        object->SetName("Item_" + std::to_string(++_ID));
        cell = object->GetComponent<PhotoThumbnailListCellView>();
        if (!cell) return {};
    }
    cell->SetView(engine::Ref<PhotoThumbnailListView>(this));
    // Active first: InitImageInfo starts no load on an inactive cell.
    cell->sceneObject()->SetActive(true);
    cell->InitImageInfo(m_BucketId, transform(), item->info);
    return cell;
}

void PhotoThumbnailListView::RecycleItem(JustifiedLayoutGroup::IItemView* item) {
    auto* cell = dynamic_cast<PhotoThumbnailListCellView*>(item);
    if (!cell) return;
    // Reset before it is pooled, so a waiting cell holds no pin and runs no load.
    cell->OnBecomeInvisible();
    cell->sceneObject()->SetActive(false);
    m_CellPool.emplace_back(cell);
}

void PhotoThumbnailListView::SortImageInfo(std::vector<std::shared_ptr<PhotoInfo>>& datas) {
    // Newest first: dates 100, 300, 200 become 300, 200, 100. Null entries must be gone before, as
    // the comparison reads both.
    std::sort(datas.begin(), datas.end(), [](const std::shared_ptr<PhotoInfo>& a, const std::shared_ptr<PhotoInfo>& b) {
        return a->DateAdded > b->DateAdded;
    });
}

void PhotoThumbnailListView::OnScroll(engine::Vector2 value) {
    if (!m_IsJustified) {
        if (m_LoopScrollView) m_LoopScrollView->OnDragHandle(value);
        // The bar handler runs here as well, so the date label follows a drag of the rows.
        if (m_ScrollBar) OnChangeScrollBar(m_ScrollBar->value());
        return;
    }
    if (m_LayoutGroup) m_LayoutGroup->OnScroll();
    if (m_ScrollBar) m_ScrollBarValue = m_ScrollBar->value();
}

void PhotoThumbnailListView::OnChangeScrollBar(float value) {
    if (!m_IsJustified) {
        std::shared_ptr<PhotoInfoProxy> model = AlbumModel();
        // Bar value to row index: with 20 rows, 0.75 gives 5 and 1 gives 0. An index that has no
        // row leaves the label as it was.
        const int k = static_cast<int>((1.0f - value) * static_cast<float>(m_RowCount));
        if (model && m_TimeText) {
            PhotoInfoProxy::Rows& rows = model->GetImageInfosInThumViewDic(m_BucketId);
            if (auto row = rows.find(k); row != rows.end() && !row->second.empty() && row->second.front())
                m_TimeText->SetText(DateText(row->second.front()->DateAdded));
        }
        if (value >= 0.0f && value < 0.99f && m_LoopScrollView) m_LoopScrollView->OnChangeBar();
        m_ScrollBarValue = value;
        return;
    }
    // The layout moves before the label is set, because SetTimeText reads the date from a live
    // cell.
    if (m_LayoutGroup) m_LayoutGroup->SetValue(value);
    SetTimeText(value);
    m_ScrollBarValue = value;
}

std::string PhotoThumbnailListView::DateText(std::int64_t unixSeconds) {
    return StringUtility::Format("{0}", TimeUtility::ConvertUnixTimeToDateTime(unixSeconds).ToString("d"));
}

void PhotoThumbnailListView::SetTimeText(float value) {
    if (!m_LayoutGroup || !m_TimeText) return;
    const JustifiedLayoutGroup::Row* row = m_LayoutGroup->GetRowByValue(value);
    if (!row || row->IsEmpty()) return;
    // The date is taken from the row's first live cell, so a row without views leaves the label
    // unchanged.
    const auto* cell = dynamic_cast<const PhotoThumbnailListCellView*>(row->m_Views.front());
    if (!cell || !cell->GetImageInfo()) return;
    m_TimeText->SetText(DateText(cell->GetImageInfo()->DateAdded));
}

void PhotoThumbnailListView::UpdateScrollBarSize() {
    if (!m_ScrollBar || !m_LayoutGroup || !m_LayoutGroup->exteriorViewport) return;
    const float total = m_LayoutGroup->LayoutTotalHeight();
    // Share of the content in view: 960 of 3840 gives 0.25. Content with no height counts as fully
    // visible.
    const float ratio = total > 0.0f ? m_LayoutGroup->exteriorViewport->rect().height / total : 1.0f;
    m_ScrollBar->sceneObject()->SetActive(ratio < SCROLLBAR_SHOWN_BELOW);
    // The floor keeps the handle big enough to grab in a long album.
    m_ScrollBar->SetSize(std::max(ratio, MIN_HANDLE_SIZE));
}

void PhotoThumbnailListView::OnHover() {
    PhotoViewDataManager::SetAlbumViewScrollReceiver(false);
    if (m_BagImageObj) m_BagImageObj->SetActive(true);
    // Enabled after SetAlbumViewScrollReceiver, so this receiver ends up on whatever that call
    // switched.
    if (m_ScrollReceiver) m_ScrollReceiver->SetEnabled(true);
}

void PhotoThumbnailListView::OnOut() {
    if (m_BagImageObj) m_BagImageObj->SetActive(true);
    // Pairs with OnHover, so the pad does not scroll a window the pointer has left.
    if (m_ScrollReceiver) m_ScrollReceiver->SetEnabled(false);
}

void PhotoThumbnailListView::OnSeletected() {
    if (m_ScrollReceiver) m_ScrollReceiver->SetEnabled(false);
    if (m_SelectBoxUIRoot) m_SelectBoxUIRoot->SetActive(true);
}

void PhotoThumbnailListView::OnDeselected() {
    if (m_SelectBoxUIRoot) m_SelectBoxUIRoot->SetActive(false);
    if (m_BagImageObj) m_BagImageObj->SetActive(true);
}

// Counts the cells now in rows, not the album's photos; 0 in the fixed-row mode, where there is no
// layout group.
int PhotoThumbnailListView::ThumbnailCount() const {
    int count = 0;
    if (m_LayoutGroup)
        for (const auto& row : m_LayoutGroup->Rows())
            if (row) count += static_cast<int>(row->m_Views.size());
    return count;
}

std::vector<engine::Ref<PhotoThumbnailListCellView>> PhotoThumbnailListView::VisibleCells() const {
    std::vector<engine::Ref<PhotoThumbnailListCellView>> cells;
    if (m_LayoutGroup)
        for (const auto& row : m_LayoutGroup->Rows())
            if (row)
                for (JustifiedLayoutGroup::IItemView* view : row->m_Views)
                    if (auto* cell = dynamic_cast<PhotoThumbnailListCellView*>(view)) cells.emplace_back(cell);
    return cells;
}

// The fixed-row mode.

void PhotoThumbnailListView::ShowFixedRows() {
    if (!m_ScrollViewGo) return;
    if (!m_LoopScrollView) m_LoopScrollView = std::make_unique<LoopScrollView>(m_ScrollViewGo);
    // The loop takes the scroll view's changes from here on; the bar's date label follows the bar.
    m_RowCount = GetDatas(m_PhotoInfoList);
    // Passes this window as the source of rows; CreateItem, ReloadItem and CleanItem answer the
    // loop, so m_RowCount and the model's rows are ready first.
    m_LoopScrollView->InitContentSize(m_RowCount, this, false);
    m_LoopScrollView->MoveToIndex(0);
}

void PhotoThumbnailListView::CloseFixedRows() {
    if (!m_LoopScrollView) return;
    for (const std::shared_ptr<UnLimitItem>& row : m_UnLimitItems) {
        if (!row) continue;
        row->ResetItem();
        if (m_RowPool) m_RowPool->PutObject(row);
    }
    // The list is emptied before CleanContent: CleanItem skips rows that are not listed, so no row
    // enters the pool twice.
    m_UnLimitItems.clear();
    m_LoopScrollView->CleanContent();
}

void PhotoThumbnailListView::ReloadItem(LoopScrollView&, LoopScrollItem& item, int index) {
    auto* row = dynamic_cast<UnLimitItem*>(&item);
    std::shared_ptr<PhotoInfoProxy> model = AlbumModel();
    if (!row || !model) return;
    const auto scale = m_ScaleDic.find(index);
    // Emptied before the lookup, so an index without photos leaves a blank row rather than the
    // former one's pictures.
    row->ResetItem();
    PhotoInfoProxy::Rows& rows = model->GetImageInfosInThumViewDic(m_BucketId);
    const auto found = rows.find(index);
    if (found == rows.end()) return;
    // A last row that GetDatas could not fill has no factor and keeps its natural width at 1.
    row->Cal(*this, m_BucketId, transform(), found->second, scale == m_ScaleDic.end() ? 1.0f : scale->second);
}

void PhotoThumbnailListView::CreateItem(LoopScrollView&, const engine::Ref<engine::Transform>& parent, int count,
                                        LoopScrollItems& ownerList) {
    if (!m_RowPool) return;
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<UnLimitItem> row = m_RowPool->GetObject();
        if (!row) continue;
        if (row->transform()) row->transform()->SetParent(parent, false);
        // A reused row was taken off the list when it went back to the pool, so it is listed again
        // here.
        if (std::find(m_UnLimitItems.begin(), m_UnLimitItems.end(), row) == m_UnLimitItems.end()) m_UnLimitItems.push_back(row);
        ownerList.push_back(row);
    }
}

void PhotoThumbnailListView::CleanItem(LoopScrollView&, LoopScrollItems& itemList) {
    // A row goes back once: one the window's close already returned is no longer listed.
    for (const std::shared_ptr<LoopScrollItem>& item : itemList) {
        auto row = std::dynamic_pointer_cast<UnLimitItem>(item);
        const auto listed = std::find(m_UnLimitItems.begin(), m_UnLimitItems.end(), row);
        if (!row || listed == m_UnLimitItems.end()) continue;
        m_UnLimitItems.erase(listed);
        row->ResetItem();
        if (m_RowPool) m_RowPool->PutObject(row);
    }
}

}  // namespace dirudu::photo
