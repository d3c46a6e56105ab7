#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "home/shell/features/photo/AlbumInfo.h"
#include "tween/Tween.h"

namespace dirudu {
class ARInteractiveItem;
class ScrollViewFocusReceiver;
}  // namespace dirudu

namespace dirudu::photo {

class IndexDotItem;
class PhotoAlbumListCellView;

// The album strip of the photo window: pages of ten album cells side by side in a horizontal
// scroll area, one dot per page, left and right buttons, and the trigger's drag turning at most one
// page. The pages follow the window registry's page map of the kind shown. Main thread.
class PhotoAlbumView : public engine::Behaviour {
public:
    using ActionClick = std::function<void(const engine::Ref<engine::Transform>&, const AlbumInfo&)>;

    static constexpr float TOUCH_SCROLL_UNIT = 2000.0f;
    static constexpr float PAGE_WIDTH = 800.0f;

    engine::Ref<engine::RectTransform> m_Content;
    // Templates of a cell, a page and a dot.
    std::string m_PhotoAlbumItem;
    std::string m_PhotoAlbumItemRoot;
    std::string m_IndexDotItemObj;
    engine::Ref<ARInteractiveItem> m_LeftBtn;
    engine::Ref<ARInteractiveItem> m_RightBtn;
    engine::Ref<ARInteractiveItem> m_ARInterItem;
    engine::Ref<engine::Transform> m_IndexDotRootObj;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<ScrollViewFocusReceiver> m_ScrollReceiver;
    float m_Smooting = 3.0f;
    float m_Sensitivity = 1.0f;
    float m_ScrollSpace = 20.0f;
    int m_CellMaxCount = 10;

    engine::Event<const engine::Ref<PhotoAlbumListCellView>&> onCellClick;

    void UpdateAlbumInfos(ActionClick onActionClick, const std::vector<AlbumInfo>& infos);
    // Folder albums are read again from the album model; the strip jumps to its page.
    void RefreshAlbumViewByRemovePhoto();
    void RefreshPos();
    void InitIndex() { m_AlbumIndex = 0; }
    void SetScrollReceiver(bool isEnable);
    void OnSelected() { SetScrollReceiver(false); }
    void OnDeselected() { SetScrollReceiver(true); }
    void OnHover();
    void OnOut() { m_IsHover = false; }
    // The main view's hover: the buttons and the dots grow in, and shrink back.
    void SetObjState(bool isShow);
    void SetClickState(bool isDown) { m_IsClickBtn = isDown; }
    // Back and forward by one page, clamped to the pages.
    void SetLeftPreview();
    void SetRightPreview();
    // A swipe: towards the left pages forward, towards the right back.
    void CalMoveState(engine::Vector2 upPos);
    void DisPlayAlbumByIndex(int index);
    void RecycleCell(const engine::Ref<PhotoAlbumListCellView>& cell);
    void OnCellClick(const engine::Ref<PhotoAlbumListCellView>& cell) { onCellClick.Invoke(cell); }
    void OnClick(int) {}
    // The strip's trigger: a press starts a drag, a release ends it.
    void OnBeginDrag();
    void OnEndDrag();

    static float SafeDivide(float a, float b);
    engine::Vector2 GetVec2(int index) const;

    // The albums shown, in their order.
    const std::vector<AlbumInfo>& AlbumInfos() const { return m_AlbumInfos; }
    int AlbumIndex() const { return m_AlbumIndex; }
    int PageCount() const { return static_cast<int>(m_PosList.size()); }
    PhotoGalleryType GalleryType() const { return m_PhotoGalleryType; }
    const std::vector<float>& PosList() const { return m_PosList; }
    float TargetHorizontal() const { return m_TargetThorizental; }
    const std::vector<engine::Ref<PhotoAlbumListCellView>>& Cells() const { return m_Cells; }
    std::vector<engine::Ref<PhotoAlbumListCellView>> PageCells(int page) const;
    const std::vector<engine::Ref<IndexDotItem>>& Dots() const { return m_IndexDotItemList; }
    engine::Ref<engine::Transform> Page(int page) const;
    bool IsHover() const { return m_IsHover; }
    bool IsDrag() const { return m_IsDrag; }
    bool IsStopMove() const { return m_IsStopMove; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float HorizontalPosition() const;
    void SetHorizontalPosition(float value);
    void CreateAlbumItems(int pageCount);
    void SetContentSize(int pageCount);
    void InitPos();
    void CreateIndexDots(int pageCount);
    void CreateCellView(const AlbumInfo& info);
    void SetIndexDotState(int index);
    void SetRoot(int index);
    void UpdateBtnState();
    void MoveTo(int page);

    std::vector<engine::Ref<PhotoAlbumListCellView>> m_Cells;
    std::deque<engine::Ref<PhotoAlbumListCellView>> m_CellPool;
    int m_AlbumIndex = 0;
    std::vector<AlbumInfo> m_AlbumInfos;
    std::map<int, std::vector<AlbumInfo>> m_AlbumInfoByIndexDic;
    std::map<int, std::vector<engine::Ref<PhotoAlbumListCellView>>> m_AlbumCellViewsDic;
    bool m_IsHover = false;
    ActionClick m_OnActionClick;
    std::map<int, engine::Ref<engine::Transform>> m_AlbumParentDic;
    std::vector<engine::Ref<engine::RectTransform>> m_AlbumRectTransList;
    PhotoGalleryType m_PhotoGalleryType = PhotoGalleryType::PGT_Album;
    std::vector<engine::Ref<IndexDotItem>> m_IndexDotItemList;
    float m_TargetThorizental = 0.0f;
    bool m_IsDrag = false;
    bool m_IsStopMove = false;
    bool m_IsClickBtn = false;
    bool m_IsRightMove = false;
    std::vector<float> m_PosList;
    float m_StartTime = 0.0f;
    float m_StartDragHorizontal = 0.0f;
    float m_ContentWidth = 0.0f;
    tween::Tween m_HoverInTween;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0, m_LeftToken = 0, m_RightToken = 0;
};

}  // namespace dirudu::photo
