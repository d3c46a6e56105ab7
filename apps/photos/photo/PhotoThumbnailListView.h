#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/photos/photo/CollectMotion.h"
#include "apps/photos/photo/JustifiedLayoutGroup.h"
#include "apps/photos/photo/LoopScrollView.h"
#include "engine/Forward.h"
#include "ui/views/state/Pool.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "home/shell/features/photo/PhotoViewParts.h"
#include "tween/Tween.h"

namespace dirudu {
class ARInteractiveItem;
class PhotoThumbnailWidgetBarUI;
class ScrollViewFocusReceiver;
}  // namespace dirudu

namespace dirudu::photo {

class PhotoThumbnailListCellView;
class UnLimitItem;

// One album's window (template "Photo/PhotoThumbnailListViews"): its items in justified rows that
// are built as far as the list is scrolled, cells only for rows in sight and pooled otherwise, a
// scroll bar kept in step with the rows, a label with the date at the scroll position, and the
// gather movement onto the gallery's slots. Main thread.
class PhotoThumbnailListView : public PhotoThumbnailListViewBase, public LoopScrollViewDelegate {
public:
    static constexpr const char* TEMPLATE = "Photo/PhotoThumbnailListViews";
    static constexpr const char* CELL_TEMPLATE = "Photo/PhotoThumbnailListCell";
    // The fixed-row mode's row of cells.
    static constexpr const char* ROW_TEMPLATE = "Photo/PhotoThumbnailListRow";
    // The class-wide switch between the justified rows (on) and the fixed rows of a loop scroll view.
    static inline bool m_IsJustified = true;
    static constexpr float CREATE_DISTANCE = 0.2f;
    static constexpr float CREATE_SCALE = 1.3f;
    static constexpr float CLOSE_DURATION = 0.2f;
    // The bar shows while the viewport holds less than this share of the rows.
    static constexpr float SCROLLBAR_SHOWN_BELOW = 0.95f;
    static constexpr float MIN_HANDLE_SIZE = 0.05f;

    // Feeds the layout the album's items and relays rows coming into and leaving sight to the
    // window's cells.
    class JustifiedLayoutAdapter : public JustifiedLayoutGroup::IAdapter {
    public:
        explicit JustifiedLayoutAdapter(engine::Ref<PhotoThumbnailListView> scrollView)
            : m_ScrollView(std::move(scrollView)) {}

        // Takes the window's current item list.
        void SetBuckedId(int buckedId);
        int Size() const override { return static_cast<int>(m_Items.size()); }
        const JustifiedLayoutGroup::IItemInfo* GetItemInfo(int i) const override;
        void OnRowBecomeVisible(JustifiedLayoutGroup::Row& row, JustifiedLayoutGroup::PlaceEnum place) override;
        void OnRowBecomeInvisible(JustifiedLayoutGroup::Row& row, JustifiedLayoutGroup::PlaceEnum place) override;
        void OnValueChanged(float progress) override;

        float ScrollBarValue() const { return m_ScrollBarValue; }

        // An item as the layout sees it.
        struct Item : JustifiedLayoutGroup::IItemInfo {
            explicit Item(std::shared_ptr<PhotoInfo> photo) : info(std::move(photo)) {}
            std::shared_ptr<PhotoInfo> info;
            int Width() const override { return info->Width(); }
            int Height() const override { return info->Height(); }
        };

    private:
        engine::Ref<PhotoThumbnailListView> m_ScrollView;
        int m_BuckedId = 0;
        std::vector<Item> m_Items;
        float m_ScrollBarValue = 0.0f;
    };

    engine::Ref<engine::SceneObject> m_ScrollViewGo;
    engine::Ref<ARInteractiveItem> m_ARInteractiveItem;
    engine::Ref<engine::Text> m_TimeText;
    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::SceneObject> m_BagImageObj;
    engine::Ref<PhotoThumbnailWidgetBarUI> m_ThumbnailBarUI;
    engine::Ref<engine::SceneObject> m_SelectBoxUIRoot;
    engine::Ref<engine::Scrollbar> m_ScrollBar;
    engine::Ref<JustifiedLayoutGroup> m_LayoutGroup;
    std::string m_JustifiedItemBase = CELL_TEMPLATE;
    engine::Ref<ARInteractiveItem> m_ScrollBarInteractive;
    // The album model's row map: row width, row height and gap.
    float m_WidthRow = 910.0f;
    float m_HightRow = 150.0f;
    float m_Space = 5.0f;
    // The scale of each full row of the row map.
    std::map<int, float> m_ScaleDic;
    // The fixed-row mode: row and cell templates and the row pool's capacity.
    std::string m_CellBase = ROW_TEMPLATE;
    std::string m_CellBaseChild = CELL_TEMPLATE;
    int m_PoolCount = 12;

    // A new window under parent, 0.2 m in front of trans at 1.3 times its scale.
    static engine::Ref<PhotoThumbnailListView> Create(const engine::Ref<engine::Transform>& trans,
                                                      const engine::Ref<engine::Transform>& parent);
    void SetPos(const engine::Ref<engine::Transform>& trans, const engine::Vector3& pos) override;
    void SetOnCloseAction(std::function<void()> action) { m_Action = std::move(action); }
    void SetCloseAction(std::function<void()> action) override { SetOnCloseAction(std::move(action)); }
    void UpdateContent(const AlbumInfo& info) override;
    // The album again after a change, at the same relative scroll position; nothing when the album
    // model no longer has it.
    void RemovePhotoInThumbnailView();
    void RefreshThumbnailView() { RemovePhotoInThumbnailView(); }
    // Fills the album model's row map for the album; the number of rows.
    int GetDatas(const std::vector<std::shared_ptr<PhotoInfo>>& datas);
    bool IsIdenticalBucketId(int id) const { return id == m_BucketId; }
    int GetBucketId() const { return m_BucketId; }
    int BucketId() const override { return m_BucketId; }
    bool IsAllPhotos() const { return m_IsAllPhotos; }
    const AlbumInfo& GetAlbumInfo() const { return m_AlbumInfo; }
    const std::vector<std::shared_ptr<PhotoInfo>>& GetImageInfos() const { return m_PhotoInfoList; }
    void SetViewState(bool isShow) override;
    void OnTriggerAutoSelect() override;

    void SetCollectPos(const engine::Vector3& pos);
    void SetCollectPosAndRotation(const engine::Ref<engine::Transform>& parent, float rate);
    void SetCollectPosAndRotation(const engine::Ref<engine::Transform>& mainViewParent,
                                  const engine::Ref<engine::Transform>& parent, float rate);
    void SetDisCollect(const engine::Ref<engine::Transform>& parent);

    // Shrinks to nothing in 0.2 s, then goes.
    void OnCloseUI();
    // Hides, forgets the album's row map and tells the close action.
    void OnClose();
    void OnClickClose();

    // The cell factory of the adapter.
    engine::Ref<PhotoThumbnailListCellView> CreateItem(int bucketId, const engine::Ref<engine::Transform>& parent,
                                                       const JustifiedLayoutGroup::IItemInfo* imageInfo);
    void RecycleItem(JustifiedLayoutGroup::IItemView* item);
    // Newest first.
    static void SortImageInfo(std::vector<std::shared_ptr<PhotoInfo>>& datas);

    void OnScroll(engine::Vector2 value);
    void OnChangeScrollBar(float value);
    void SetTimeText(float value);
    // The day of a Unix time in the local time zone, as a short date.
    static std::string DateText(std::int64_t unixSeconds);

    void OnHover();
    void OnOut();
    void OnSeletected();
    void OnDeselected();

    bool IsScrollbarDown() const { return m_IsScrollbarDown; }
    void SetScrollbarDown(bool isDown) { m_IsScrollbarDown = isDown; }
    float ScrollBarValue() const { return m_ScrollBarValue; }
    const engine::Ref<engine::ScrollRect>& ScrollRect() const { return m_ScrollRect; }
    const std::shared_ptr<JustifiedLayoutAdapter>& Adapter() const { return m_Adapter; }
    // Cells in rows in sight.
    int ThumbnailCount() const;
    std::vector<engine::Ref<PhotoThumbnailListCellView>> VisibleCells() const;
    std::size_t PooledCellCount() const { return m_CellPool.size(); }
    const std::string& Title() const { return m_Title; }
    bool IsCollect() const { return m_Collect.Flying(); }

    // The fixed-row mode as the loop scroll view's delegate.
    void ReloadItem(LoopScrollView& scrollView, LoopScrollItem& item, int index) override;
    void CreateItem(LoopScrollView& scrollView, const engine::Ref<engine::Transform>& parent, int count,
                    LoopScrollItems& ownerList) override;
    void CleanItem(LoopScrollView& scrollView, LoopScrollItems& itemList) override;
    LoopScrollView* GetLoopScrollView() const { return m_LoopScrollView.get(); }
    const std::vector<std::shared_ptr<UnLimitItem>>& UnLimitItems() const { return m_UnLimitItems; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Every row's cells back to the pool.
    void RecycleAllRows();
    void ShowFixedRows();
    void CloseFixedRows();
    void UpdateScrollBarSize();

    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<ScrollViewFocusReceiver> m_ScrollReceiver;
    std::function<void()> m_Action;
    int m_BucketId = 0;
    bool m_IsAllPhotos = false;
    std::string m_Title;
    CollectMotion m_Collect;
    float m_ScrollBarValue = 0.0f;
    AlbumInfo m_AlbumInfo;
    bool m_IsScrollbarDown = false;
    std::vector<std::shared_ptr<PhotoInfo>> m_PhotoInfoList;
    std::deque<engine::Ref<PhotoThumbnailListCellView>> m_CellPool;
    std::shared_ptr<JustifiedLayoutAdapter> m_Adapter;
    int _ID = 0;
    bool m_FirstFrame = true;
    tween::Tween m_CloseTween;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0, m_SelectedToken = 0, m_DeselectedToken = 0;
    engine::EventToken m_BarDownToken = 0, m_BarUpToken = 0, m_FocusToken = 0;

    std::unique_ptr<LoopScrollView> m_LoopScrollView;
    std::unique_ptr<Pool<std::shared_ptr<UnLimitItem>>> m_RowPool;
    std::vector<std::shared_ptr<UnLimitItem>> m_UnLimitItems;
    int m_RowCount = 0;

    static engine::Ref<engine::Transform> m_ParentTrans;
};

}  // namespace dirudu::photo
