#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/photos/photo/CollectMotion.h"
#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "home/shell/features/photo/PhotoViewParts.h"
#include "tween/Tween.h"

namespace dirudu {
class ARInteractiveItem;
class LaserRaycastTarget;
class PhotoSingleListViewWidgetBarUI;
class ScrollViewFocusReceiver;
}  // namespace dirudu

namespace dirudu::photo {

class PhotoInfo;
class PhotoInfoProxy;
class PhotoSingleListView;
class VideoScreen;

// The action bar under the picture: favourite, delete and rotate.
class PhotoSingleInfoHandle {
public:
    engine::Ref<ARInteractiveItem> m_InfoCollect;
    engine::Ref<ARInteractiveItem> m_InfoDelete;
    engine::Ref<ARInteractiveItem> m_InfoRotate;
    engine::Ref<engine::SceneObject> m_CollectionIcon;
    engine::Ref<engine::SceneObject> m_Obj;
    engine::Ref<PhotoSingleListView> m_ThumbnailView;
    bool m_IsCollection = false;
    std::shared_ptr<PhotoInfo> m_ImageInfo;

    // Takes "InfoCollect", "InfoDelete", "InfoRotate" and "CollectionIcon" of the root's references.
    void Init(const engine::Ref<engine::SceneObject>& go, const engine::Ref<PhotoSingleListView>& view);
    void Refresh(const std::shared_ptr<PhotoInfo>& image);
    void OnInfoCollect();
    void OnDelete();
    void OnRotate();
};

// The detail panel: its labels stay empty.
class PhotoSingleImageInfoDetail {
public:
    engine::Ref<engine::Text> m_TimeText;
    engine::Ref<engine::Text> m_LocationText;
    engine::Ref<engine::SceneObject> m_Obj;

    void Init(const engine::Ref<engine::SceneObject>& go);
    void SetInfo(const std::shared_ptr<PhotoInfo>&) {}
};

// A single photo or video window (template "Photo/PhotoSingleListView"): one item of an album at a time,
// paged by its arrows or one page per trigger drag, in three slots that hold the current position and
// its neighbours (position p in slot p mod 3). Photos are fitted into 960 x 470 and pinned while shown;
// videos play on the slot's screen. The action bar marks favourites, deletes through the phone's media
// store and rotates the shown picture. Main thread.
class PhotoSingleListView : public PhotoSingleListViewBase {
public:
    static constexpr const char* TEMPLATE = "Photo/PhotoSingleListView";
    static constexpr float SLOT_WIDTH = 960.0f;
    static constexpr float SLOT_Y = 50.0f;
    static constexpr float CREATE_DISTANCE = 0.2f;
    static constexpr float CREATE_SCALE = 1.1f;
    static constexpr float CLOSE_DURATION = 0.2f;

    std::array<engine::Ref<engine::RawImage>, 3> m_RawImages;
    engine::Ref<ARInteractiveItem> m_ARInteract;
    engine::Ref<ARInteractiveItem> m_LeftBtn;
    engine::Ref<ARInteractiveItem> m_RightBtn;
    engine::Ref<engine::SceneObject> m_BackGround;
    engine::Ref<engine::SceneObject> m_ImageHandleRoot;
    engine::Ref<engine::SceneObject> m_ImageInfoDetailRoot;
    engine::Ref<ARInteractiveItem> m_ImageDetailBtn;
    engine::Ref<PhotoSingleListViewWidgetBarUI> m_SingleWidgetBarUI;
    engine::Ref<engine::SceneObject> m_SelectBoxUIRoot;
    std::array<engine::Ref<VideoScreen>, 3> m_VideoScreens;
    std::array<engine::Ref<LaserRaycastTarget>, 3> m_Lasers;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::RectTransform> m_Content;
    std::array<engine::Ref<engine::RectTransform>, 3> m_Rects;
    engine::Ref<ScrollViewFocusReceiver> m_ScrollReceiver;
    float m_Width = SLOT_WIDTH;
    float m_Height = 470.0f;
    // The gap between pages: none, so each page sits exactly at its normalised position.
    float m_ScrollSpace = 0.0f;
    float m_Smooting = 5.0f;
    float m_Sensitivity = 1.0f;
    // Paging by dragging is on.
    bool m_IsScrollListener = true;
    // Deselecting a window still first-selected closes it.
    bool m_IsThumbnailEnter = false;
    bool m_IsFirstSelected = false;

    // A new window in front of trans (0.2 m towards the viewer), turned as parent, beside it under
    // parent's parent at 1.1 times parent's scale.
    static engine::Ref<PhotoSingleListView> CreatePhotoSingleListView(const engine::Ref<engine::Transform>& parent,
                                                                      const engine::Ref<engine::Transform>& trans);
    static void RegisterTemplate();

    void UpdateContent(int bucketId, const std::shared_ptr<PhotoInfo>& imageInfo);
    void InitByCount(int count, int index);
    void InitPos(int index);
    void SetBtnState();
    void SetLeftPreview();
    void SetRightPreview();
    void OnEndDrag();
    void SetPos(int index, bool isRight);
    void DisPlayImageByIndex(int index);
    void SetVideoScreenState();
    void SetVideoPlay();

    void OnHover();
    void OnOut();
    void OnSelected();
    void DeSelected();
    void OnTriggerAutoSelect();

    // Registry calls.
    bool IsIdenticalBucketId(int id) const override { return id == m_BuckedId; }
    int BucketId() const override { return m_BuckedId; }
    bool IsCollection() const;
    void AddByCollection();
    void RemovePhotoByCancelCollection(const std::shared_ptr<PhotoInfo>& image);
    void RefreshByCollection();
    void DelectedPhotoByOtherView(int removeIndex, int currentIndex);
    void SetCollectPosAndRotation(const engine::Ref<engine::Transform>& parent, float rate);
    void SetCollectPosAndRotation(const engine::Ref<engine::Transform>& mainViewParent,
                                  const engine::Ref<engine::Transform>& parent, float rate);
    void SetDisCollect(const engine::Ref<engine::Transform>& parent);
    void SetCollectPos(const engine::Vector3& pos);
    void CloseUI() override;
    void CloseAction();
    void RefreshSingleListView();

    void DelectedPhoto();
    void RotateTexture2D();
    // Fits a picture of the size into the window's box on the image's rectangle.
    void SetViewSize(float width, float height, const engine::Ref<engine::RawImage>& image);

    // The position to show after the current one leaves a list of count positions.
    static int NextIndexAfterRemoval(int current, int count, bool isRightMove);
    // Turns pixels (rows from the bottom) 90 degrees counter-clockwise: the result is height x width.
    static std::vector<engine::Color> RotatePixels(const std::vector<engine::Color>& source, int width, int height);
    // The page whose position is nearest to the value, the first on ties.
    static int NearestPage(const std::vector<float>& positions, float value);

    int GetBucketId() const { return m_BuckedId; }
    int GetImageIndex() const { return m_ImageIndex; }
    int PageCount() const { return m_ImageInfosCount; }
    const std::vector<float>& PosList() const { return m_PosList; }
    float TargetPosition() const { return m_TargetThorizental; }
    bool IsSettling() const { return !m_IsStopMove; }
    bool IsDragging() const { return m_IsDrag; }
    const std::shared_ptr<PhotoInfo>& CurrentImageInfo() const { return m_CurrentImageInfo; }
    const std::shared_ptr<PhotoInfo>& SlotImageInfo(int slot) const { return m_SlotInfos[static_cast<std::size_t>(slot)]; }
    // The URI whose pin the slot holds, empty when none.
    const std::string& SlotPin(int slot) const { return m_SlotPins[static_cast<std::size_t>(slot)]; }
    bool IsLeftShown() const;
    bool IsRightShown() const;
    PhotoSingleInfoHandle& InfoHandle() { return m_InfoHandle; }
    const std::string& Title() const { return m_Title; }
    void SetRemoveSelf(bool value) { m_IsSelf = value; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<PhotoInfoProxy> Model() const;
    int PositionCount() const;
    std::shared_ptr<PhotoInfo> ItemAt(int index) const;
    int IndexOf(const std::shared_ptr<PhotoInfo>& item) const;
    void SetContentSize(int count);
    void InitIndexPos(int index);
    void PlaceSlot(int slot, int position);
    void HideSlot(int slot);
    void DisPlayImage(int slot, const std::shared_ptr<PhotoInfo>& item);
    void ReleaseSlotPin(int slot);
    void StopSlotLoad(int slot);
    engine::Routine LoadImage(int slot, bool isImage, std::string uri);
    void StartSettle(bool fromButton);
    void SetNormalizedPosition(float value);
    float NormalizedPosition() const;
    void ShowArrows(bool left, bool right);
    // Deletes the item from the phone's media store; false (logged) when the store kept it.
    bool DeleteFromPhone(const PhotoInfo& item) const;
    // After the album's maps were rebuilt: the item's new position, paged there.
    void ShowItemAfterChange(const std::shared_ptr<PhotoInfo>& next);

    int m_BuckedId = 0;
    int m_ImageIndex = -1;
    bool m_IsHover = false;
    bool m_IsSelected = false;
    bool m_IsSelf = false;
    bool m_IsRightMove = false;
    bool m_IsIdenticalIndex = false;
    bool m_IsDrag = false;
    bool m_IsStopMove = true;
    bool m_IsClickBtn = false;
    float m_TargetThorizental = 0.0f;
    float m_StartTime = 0.0f;
    float m_StartDragHorizontal = 0.0f;
    int m_ImageInfosCount = 0;
    std::vector<float> m_PosList;
    std::array<int, 3> m_SlotIndices{-1, -1, -1};
    std::array<std::shared_ptr<PhotoInfo>, 3> m_SlotInfos;
    // The mended pin book: a slot gives back only a pin its own load took.
    std::array<std::string, 3> m_SlotPins;
    std::array<engine::RoutineHandle, 3> m_SlotLoads;
    std::shared_ptr<PhotoInfo> m_CurrentImageInfo;
    PhotoSingleInfoHandle m_InfoHandle;
    PhotoSingleImageInfoDetail m_InfoDetail;
    std::string m_Title;
    CollectMotion m_Collect;
    bool m_FirstFrame = true;
    bool m_Closing = false;
    tween::Tween m_CloseTween;
    // Each subscription's undoing, run when the window goes.
    std::vector<std::function<void()>> m_Unsubscribers;
};

}  // namespace dirudu::photo
