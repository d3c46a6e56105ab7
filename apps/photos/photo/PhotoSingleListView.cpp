/*
 * Runs the window that shows one album item at a time and pages through its album. Positions come
 * from PhotoInfoProxy's index map, and three slots are reused for the current page and its
 * neighbours. Arrows and drags change m_ImageIndex and a target scroll position, towards which
 * Update eases the strip. Photos load in coroutines that pin their texture until the slot is
 * refilled or the window goes; videos go to the slot's VideoScreen. Favourites and deletions
 * change the model first, then reach the other windows through PhotoViewDataManager, after which
 * the layout is rebuilt by InitByCount.
 */
#include "apps/photos/photo/PhotoSingleListView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "apps/photos/PhotoViewDataManager.h"
#include "apps/photos/photo/ImageLoadMonitorInstruction.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "apps/photos/photo/PhotoInfoProxy.h"
#include "apps/photos/photo/VideoScreen.h"
#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/NativeContentResolver.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "framework/views/ReferenceCollector.h"
#include "home/frame/photos/PhotoInfo.h"
#include "home/shell/features/photo/PhotoSingleViewWidgetBarUI.h"
#include "phone/JavaException.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "sdk/input/laser/LaserRaycastTarget.h"
#include "tween/TransformTweens.h"

namespace dirudu::photo {

namespace {

// Maps a position to its slot, also below zero, where C++'s remainder is negative: -1 % 3 is -1,
// plus 3 is 2, so position -1 uses slot 2. Three consecutive positions therefore always land in
// three different slots.
std::size_t Slot(int position) { return static_cast<std::size_t>(((position % 3) + 3) % 3); }

// A missing item counts as not a video.
bool IsVideo(const std::shared_ptr<PhotoInfo>& item) { return item && item->PhotoType == PhotoType::Video; }

// Window parts are optional, so an empty reference is passed over here and callers need no check.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const engine::Ref<ARInteractiveItem>& item, bool active) {
    if (item) item->sceneObject()->SetActive(active);
}

}  // namespace

// The action bar.

void PhotoSingleInfoHandle::Init(const engine::Ref<engine::SceneObject>& go, const engine::Ref<PhotoSingleListView>& view) {
    m_Obj = go;
    m_ThumbnailView = view;
    if (!go) return;
    engine::Ref<ReferenceCollector> references = go->GetComponent<ReferenceCollector>();
    if (!references) return;
    references->Refresh();
    m_InfoCollect = references->Get<ARInteractiveItem>("InfoCollect");
    m_InfoDelete = references->Get<ARInteractiveItem>("InfoDelete");
    m_InfoRotate = references->Get<ARInteractiveItem>("InfoRotate");
    m_CollectionIcon = references->Get<engine::SceneObject>("CollectionIcon");
    const auto bind = [&view](const engine::Ref<ARInteractiveItem>& button, void (PhotoSingleInfoHandle::*handler)()) {
        if (!button) return;
        // Dropping earlier subscribers keeps a repeated Init from running a handler twice for one
        // click.
        button->OnClick.Clear();
        // The lambda outlives this call, so it needs its own copy of the reference. It reaches the
        // handle through the window, which it checks first, and not through a raw pointer to this
        // object.
        engine::Ref<PhotoSingleListView> owner = view;
        button->OnClick.Subscribe([owner, handler] {
            if (owner) (owner->InfoHandle().*handler)();
        });
    };
    bind(m_InfoCollect, &PhotoSingleInfoHandle::OnInfoCollect);
    bind(m_InfoDelete, &PhotoSingleInfoHandle::OnDelete);
    bind(m_InfoRotate, &PhotoSingleInfoHandle::OnRotate);
}

// Reads the favourite state from the model afresh, so the icon is right after a page change or a
// change made in another window. Without a model or an item the state is not collected.
void PhotoSingleInfoHandle::Refresh(const std::shared_ptr<PhotoInfo>& image) {
    m_ImageInfo = image;
    std::shared_ptr<PhotoFacade> facade = PhotoFacade::GetInstance();
    std::shared_ptr<PhotoInfoProxy> model = facade ? facade->RetrieveProxy<PhotoInfoProxy>(PhotoInfoProxy::NAME) : nullptr;
    m_IsCollection = model && image && model->IsInCollection(*image);
    SetActive(m_CollectionIcon, m_IsCollection);
}

void PhotoSingleInfoHandle::OnInfoCollect() {
    std::shared_ptr<PhotoFacade> facade = PhotoFacade::GetInstance();
    std::shared_ptr<PhotoInfoProxy> model = facade ? facade->RetrieveProxy<PhotoInfoProxy>(PhotoInfoProxy::NAME) : nullptr;
    // Leaves before the flag flips, so that the icon cannot show a state the model never took
    // over.
    if (!model || !m_ImageInfo) return;
    m_IsCollection = !m_IsCollection;
    SetActive(m_CollectionIcon, m_IsCollection);
    // The registry's refresh may close this window; the item is kept by value first.
    const std::shared_ptr<PhotoInfo> item = m_ImageInfo;
    // The model changes before the registry is told, because windows that react look up their
    // items in the model. Cancelling also passes the item, since a favourites window showing it
    // has to move to a neighbour.
    if (m_IsCollection) {
        model->AddDefaultAlbumToCollection(item);
        PhotoViewDataManager::AddCollection();
    } else {
        model->CancelCollection(item);
        PhotoViewDataManager::CancelCollection(item);
    }
    PhotoViewDataManager::RefreshAlbumView();
}

void PhotoSingleInfoHandle::OnDelete() {
    if (m_ThumbnailView) m_ThumbnailView->DelectedPhoto();
}

void PhotoSingleInfoHandle::OnRotate() {
    if (m_ThumbnailView) m_ThumbnailView->RotateTexture2D();
}

void PhotoSingleImageInfoDetail::Init(const engine::Ref<engine::SceneObject>& go) {
    m_Obj = go;
    if (!go) return;
    if (engine::Ref<ReferenceCollector> references = go->GetComponent<ReferenceCollector>()) {
        references->Refresh();
        m_TimeText = references->Get<engine::Text>("TimeText");
        m_LocationText = references->Get<engine::Text>("LocationText");
    }
}

// The window.

engine::Ref<PhotoSingleListView> PhotoSingleListView::CreatePhotoSingleListView(const engine::Ref<engine::Transform>& parent,
                                                                                const engine::Ref<engine::Transform>& trans) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TEMPLATE);
    if (!object) return {};
    engine::Ref<engine::Transform> window = object->transform();
    // The window becomes a sibling of parent, not its child: it takes over parent's rotation and
    // hangs from the same node.
    if (parent) {
        window->SetRotation(parent->rotation());
        window->SetParent(parent->parent(), false);
    }
    // Set after the reparenting, which would otherwise shift the world position. The window stands
    // CREATE_DISTANCE from trans, against its forward direction.
    if (trans) window->SetPosition(trans->position() - trans->forward() * CREATE_DISTANCE);
    // The scale follows the opening window: a parent scaled to 0.5 gives half of CREATE_SCALE.
    if (parent) window->SetLocalScale(engine::Vector3::one * (CREATE_SCALE * parent->localScale().x));
    // Comes last, so the window first appears in its final place.
    object->SetActive(true);
    return object->GetComponent<PhotoSingleListView>();
}

// Looked up on each use and not kept, so the window does not hold the model alive. The result can
// be null, and callers check it.
std::shared_ptr<PhotoInfoProxy> PhotoSingleListView::Model() const {
    std::shared_ptr<PhotoFacade> facade = PhotoFacade::GetInstance();
    return facade ? facade->RetrieveProxy<PhotoInfoProxy>(PhotoInfoProxy::NAME) : nullptr;
}

// Counts the items the model now has for this album. m_ImageInfosCount is the count of the last
// layout, so the two can differ between a removal and the next InitByCount.
int PhotoSingleListView::PositionCount() const {
    std::shared_ptr<PhotoInfoProxy> model = Model();
    if (!model) return 0;
    auto positions = model->ImageInfoIndexInSingleViewDic.find(m_BuckedId);
    return positions == model->ImageInfoIndexInSingleViewDic.end() ? 0 : static_cast<int>(positions->second.size());
}

// Gives null for positions outside the album, -1 included. It searches with find because
// operator[] would add empty entries to the map that the windows share.
std::shared_ptr<PhotoInfo> PhotoSingleListView::ItemAt(int index) const {
    std::shared_ptr<PhotoInfoProxy> model = Model();
    if (!model) return nullptr;
    auto positions = model->ImageInfoIndexInSingleViewDic.find(m_BuckedId);
    if (positions == model->ImageInfoIndexInSingleViewDic.end()) return nullptr;
    auto item = positions->second.find(index);
    return item == positions->second.end() ? nullptr : item->second;
}

// Gives -1 for a missing model or item too. Going through the model and not comparing pointers
// still finds an item whose record was rebuilt after a gallery change.
int PhotoSingleListView::IndexOf(const std::shared_ptr<PhotoInfo>& item) const {
    std::shared_ptr<PhotoInfoProxy> model = Model();
    return model && item ? model->GetIndexInImageInfoDic(m_BuckedId, *item) : -1;
}

void PhotoSingleListView::Awake() {
    engine::Ref<PhotoSingleListView> self(this);
    m_InfoHandle.Init(m_ImageHandleRoot, self);
    m_InfoDetail.Init(m_ImageInfoDetailRoot);
    const auto on = [&](const engine::Ref<ARInteractiveItem>& item, engine::Event<>& event, void (PhotoSingleListView::*handler)()) {
        if (!item) return;
        const engine::EventToken token = event.Subscribe([self, handler] {
            if (self) (self.Get()->*handler)();
        });
        // The event lives inside the item, so the stored pointer is good only as long as the item
        // is; the unsubscriber checks the item before it touches the event.
        engine::Event<>* subscribed = &event;
        m_Unsubscribers.emplace_back([item, subscribed, token] {
            if (item) subscribed->Unsubscribe(token);
        });
    };
    if (m_LeftBtn) {
        m_LeftBtn->OnClick.Clear();
        on(m_LeftBtn, m_LeftBtn->OnClick, &PhotoSingleListView::SetLeftPreview);
    }
    if (m_RightBtn) {
        m_RightBtn->OnClick.Clear();
        on(m_RightBtn, m_RightBtn->OnClick, &PhotoSingleListView::SetRightPreview);
    }
    // This item also belongs to the bar. Its events are therefore only added to, while the arrows'
    // clicks are cleared first.
    if (m_ARInteract) {
        on(m_ARInteract, m_ARInteract->OnHover, &PhotoSingleListView::OnHover);
        on(m_ARInteract, m_ARInteract->OnOut, &PhotoSingleListView::OnOut);
        on(m_ARInteract, m_ARInteract->OnDeselected, &PhotoSingleListView::DeSelected);
        on(m_ARInteract, m_ARInteract->OnSelected, &PhotoSingleListView::OnSelected);
    }
    if (m_IsScrollListener && m_ScrollReceiver) {
        m_ScrollReceiver->TouchScrollUnit = 1000.0f;
        m_ScrollReceiver->IsControlMove = true;
        m_ScrollReceiver->JudgeMoveDistance = 0.03f;
    }
    if (m_SingleWidgetBarUI) m_SingleWidgetBarUI->m_SingleListView = self;
}

void PhotoSingleListView::OnDestroy() {
    // Stops a running close animation before the transform it drives goes away.
    m_CloseTween.Kill();
    for (const std::function<void()>& unsubscribe : m_Unsubscribers) unsubscribe();
    m_Unsubscribers.clear();
    // A window destroyed without closing still gives its pins back.
    for (int slot = 0; slot < 3; ++slot) ReleaseSlotPin(slot);
}

// Opens the window on one item of an album. The order matters: the model builds the position map
// for the folder first, since IndexOf, ItemAt and PositionCount all read it.
void PhotoSingleListView::UpdateContent(int bucketId, const std::shared_ptr<PhotoInfo>& imageInfo) {
    m_BuckedId = bucketId;
    std::shared_ptr<PhotoInfoProxy> model = Model();
    if (model) model->SetImageIndexInSingleView(bucketId);
    m_ImageIndex = IndexOf(imageInfo);
    // A photo keeps the canvas invisible until LoadImage has put up its texture, which avoids a
    // blank frame. A video does not pass through LoadImage, so it must be visible at once.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(IsVideo(imageInfo) ? 1.0f : 0.0f);
    if (m_IsScrollListener && model)
        if (const AlbumInfo* album = model->GetDefaultAlbumInfo(bucketId)) InitByCount(album->Count(), m_ImageIndex);
    SetBtnState();
}

// Sizes the strip and appends the normalized scroll position of each page. Three items give a
// content of 3 pages and a divisor of 2 pages, hence positions 0, 0.5 and 1.
void PhotoSingleListView::SetContentSize(int count) {
    m_ImageInfosCount = count;
    const engine::Ref<engine::RectTransform> viewport = m_ScrollRect ? m_ScrollRect->viewport() : engine::Ref<engine::RectTransform>();
    const float viewWidth = viewport ? viewport->rect().width : m_Width;
    const float viewHeight = viewport ? viewport->rect().height : m_Height;
    const float page = viewWidth + m_ScrollSpace;
    const float contentWidth = page * static_cast<float>(count);
    if (m_Content) m_Content->SetSizeDelta({contentWidth, viewHeight});
    const float divisor = contentWidth - page;
    // A single item makes the divisor 0; its page then gets position 0 in place of a division by
    // zero.
    for (int p = 0; p < count; ++p)
        m_PosList.push_back(divisor < std::numeric_limits<float>::min() ? 0.0f : page * static_cast<float>(p) / divisor);
}

void PhotoSingleListView::InitByCount(int count, int index) {
    // SetContentSize only appends, so without this the positions of the previous count would
    // remain in front of the new ones.
    m_PosList.clear();
    SetContentSize(count);
    InitPos(index);
}

// Jumps to a page without easing and fills the slots around it. An index outside the list, such as
// -1 for an item not found, is logged and leaves the slots and the scroll position as they were.
void PhotoSingleListView::InitPos(int index) {
    if (index < 0 || index >= static_cast<int>(m_PosList.size())) {
        ZVLogger::Error("[Photo] PhotoSingleListView InitPos " + std::to_string(index));
        return;
    }
    SetNormalizedPosition(m_PosList[static_cast<std::size_t>(index)]);
    m_TargetThorizental = m_PosList[static_cast<std::size_t>(index)];
    m_StartDragHorizontal = m_TargetThorizental;
    m_IsDrag = false;
    // Marks the strip as settled; Update leaves the position alone until StartSettle runs again.
    m_IsStopMove = true;
    m_StartTime = 0.9f;
    InitIndexPos(index);
    ZVLogger::Info("InitPos m_PosList index = " + std::to_string(index) + " count = " + std::to_string(m_ImageInfosCount));
}

// The offset depends on the position, not the slot: position 4 uses slot 1 but stands four pages
// from the content's left edge.
void PhotoSingleListView::PlaceSlot(int slot, int position) {
    const engine::Ref<engine::RectTransform>& rect = m_Rects[static_cast<std::size_t>(slot)];
    if (rect) rect->SetAnchoredPosition({(m_ScrollSpace + SLOT_WIDTH) * static_cast<float>(position), SLOT_Y});
}

// Only hides. A texture pinned by the slot stays pinned until the slot is refilled or the window
// closes.
void PhotoSingleListView::HideSlot(int slot) {
    const std::size_t s = static_cast<std::size_t>(slot);
    if (m_RawImages[s]) m_RawImages[s]->sceneObject()->SetActive(false);
    if (m_VideoScreens[s]) m_VideoScreens[s]->SetCanvasGroup(0.0f);
}

// Fills the page and both neighbours. For index 0 that is -1, 0 and 1: slot 2 has no item and its
// photo is hidden, while slots 0 and 1 are filled.
void PhotoSingleListView::InitIndexPos(int index) {
    for (int position = index - 1; position <= index + 1; ++position) {
        const int slot = static_cast<int>(Slot(position));
        if (position >= 0 && position < m_ImageInfosCount) {
            PlaceSlot(slot, position);
            DisPlayImageByIndex(position);
        } else if (m_RawImages[Slot(position)]) {
            m_RawImages[Slot(position)]->sceneObject()->SetActive(false);
        }
    }
}

// Does two jobs: it fills the slot of the given index, then brings the action bar and title in
// line with m_ImageIndex. Callers must therefore set m_ImageIndex before filling a neighbour.
void PhotoSingleListView::DisPlayImageByIndex(int index) {
    if (std::shared_ptr<PhotoInfo> item = ItemAt(index)) {
        const std::size_t slot = Slot(index);
        // The slot's earlier picture goes back only when its own load pinned it.
        StopSlotLoad(static_cast<int>(slot));
        // Must follow the stop: a load still running could pin its texture after this release and
        // put an old picture into the reused slot.
        ReleaseSlotPin(static_cast<int>(slot));
        DisPlayImage(static_cast<int>(slot), item);
        m_SlotInfos[slot] = item;
        m_SlotIndices[slot] = index;
    }
    if (std::shared_ptr<PhotoInfo> current = ItemAt(m_ImageIndex)) {
        m_CurrentImageInfo = current;
        m_InfoHandle.Refresh(current);
        // The bar names the item shown, not the neighbour filled last.
        m_Title = StringUtility::Format("IMG{0}", current->DisplayName);
        if (m_SingleWidgetBarUI) m_SingleWidgetBarUI->SetWidgetTitle(m_Title);
    }
}

// Shows either the photo or the video screen of the slot, never both. Videos are opened here
// directly, photos arrive later from LoadImage.
void PhotoSingleListView::DisPlayImage(int slot, const std::shared_ptr<PhotoInfo>& item) {
    const std::size_t s = static_cast<std::size_t>(slot);
    const bool video = IsVideo(item);
    if (m_RawImages[s]) m_RawImages[s]->sceneObject()->SetActive(!video);
    if (const engine::Ref<VideoScreen>& screen = m_VideoScreens[s]) {
        screen->SetCanvasGroup(video ? 1.0f : 0.0f);
        screen->SetBtnState(video);
        if (video) screen->OnOpenFile(StringUtility::Format("file://{0}", item->Data));
    }
    // The coroutine is started only while the window is active in the scene. The handle is kept so
    // that a later item in the same slot can stop this load.
    if (!video && m_RawImages[s] && sceneObject()->activeInHierarchy())
        m_SlotLoads[s] = StartCoroutine(LoadImage(slot, true, item->Uri()));
}

// The uri is taken by value because the coroutine goes on after the caller's temporary string is
// gone; a reference would dangle after the first wait.
engine::Routine PhotoSingleListView::LoadImage(int slot, bool isImage, std::string uri) {
    const std::size_t s = static_cast<std::size_t>(slot);
    std::shared_ptr<PhotoFacade> facade = PhotoFacade::GetInstance();
    if (!facade) co_return;
    std::shared_ptr<ImageLoadMonitorInstruction> monitor = facade->LoadOriginalImage(isImage, uri);
    if (!monitor) co_return;
    co_await monitor;
    // The texture is taken out before Recycle hands the monitor back, after which its content must
    // not be relied on.
    const SharedTexture texture = monitor->Texture();
    monitor->Recycle();
    const engine::Ref<engine::RawImage>& image = m_RawImages[s];
    if (!texture || !image) co_return;
    // Nothing suspends between raising the count and noting the uri, so a stopped load has either
    // no pin or one that ReleaseSlotPin can find. Failed loads return earlier and hold none.
    facade->IncreaseOriginalImageReference(uri);
    m_SlotPins[s] = uri;
    image->sceneObject()->SetActive(isImage);
    SetViewSize(static_cast<float>(texture->width()), static_cast<float>(texture->height()), image);
    image->SetTexture(texture.Get());
    // Gives the new texture and size one frame before the canvas becomes visible.
    co_await engine::NextFrame{};
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1.0f);
}

// The handle is reset even when the load has already ended, so the slot never keeps an outdated
// one.
void PhotoSingleListView::StopSlotLoad(int slot) {
    engine::RoutineHandle& load = m_SlotLoads[static_cast<std::size_t>(slot)];
    if (load.IsRunning()) StopCoroutine(load);
    load = {};
}

// Gives back at most one reference. Clearing the uri makes a second call do nothing, which lets
// CloseUI and OnDestroy both release all slots without lowering the count twice.
void PhotoSingleListView::ReleaseSlotPin(int slot) {
    std::string& pin = m_SlotPins[static_cast<std::size_t>(slot)];
    if (pin.empty()) return;
    if (std::shared_ptr<PhotoFacade> facade = PhotoFacade::GetInstance()) facade->DecreaseOriginalImageReference(pin);
    pin.clear();
}

void PhotoSingleListView::SetViewSize(float width, float height, const engine::Ref<engine::RawImage>& image) {
    // The negated comparisons also refuse NaN, along with zero and negative sizes, before the fit
    // is calculated.
    if (!image || !(width > 0.0f) || !(height > 0.0f)) return;
    float w = 0.0f, h = 0.0f;
    VideoScreen::FitSize(width, height, m_Width, m_Height, w, h);
    const engine::Ref<engine::RectTransform> rect = image->rectTransform();
    if (!rect) return;
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
}

// Run after a page change, once m_ImageIndex and the slot records are up to date. Video neighbours
// are opened again, and the current slot's laser target shows what a click would do: Pause while
// playing, Play otherwise, None on a photo.
void PhotoSingleListView::SetVideoScreenState() {
    for (std::size_t s = 0; s < 3; ++s) {
        const std::shared_ptr<PhotoInfo>& item = m_SlotInfos[s];
        if (!item) continue;
        const bool video = IsVideo(item);
        if (m_RawImages[s]) m_RawImages[s]->sceneObject()->SetActive(!video);
        const bool current = m_SlotIndices[s] == m_ImageIndex;
        if (video && !current && m_VideoScreens[s]) m_VideoScreens[s]->OnOpenFile(StringUtility::Format("file://{0}", item->Data));
        if (current && m_Lasers[s]) {
            using Type = LaserRaycastTarget::TargetTypeEnum;
            const bool playing = m_VideoScreens[s] && m_VideoScreens[s]->GetPlayState();
            m_Lasers[s]->targetType = !video ? Type::None : playing ? Type::Pause : Type::Play;
        }
    }
}

void PhotoSingleListView::SetVideoPlay() {
    for (const engine::Ref<VideoScreen>& screen : m_VideoScreens)
        if (screen && screen->GetPlayState()) screen->OnPause();
}

void PhotoSingleListView::ShowArrows(bool left, bool right) {
    SetActive(m_LeftBtn, left);
    SetActive(m_RightBtn, right);
}

// With five items, index 0 shows only the right arrow, index 4 only the left and the others both.
// The count comes from the model, so a removal is taken into account at once.
void PhotoSingleListView::SetBtnState() { ShowArrows(m_ImageIndex > 0, m_ImageIndex < PositionCount() - 1); }

bool PhotoSingleListView::IsLeftShown() const { return m_LeftBtn && m_LeftBtn->sceneObject()->activeSelf(); }

bool PhotoSingleListView::IsRightShown() const { return m_RightBtn && m_RightBtn->sceneObject()->activeSelf(); }

// Without a scroll rect the target stands in for the position, so the easing in Update has no
// distance left to cover.
float PhotoSingleListView::NormalizedPosition() const {
    return m_ScrollRect ? m_ScrollRect->horizontalNormalizedPosition() : m_TargetThorizental;
}

void PhotoSingleListView::SetNormalizedPosition(float value) {
    if (m_ScrollRect) m_ScrollRect->SetHorizontalNormalizedPosition(value);
}

// Hands the strip to Update, which eases it to m_TargetThorizental from a fresh timer. After an
// arrow click m_IsClickBtn makes Update ignore the trigger until the strip has settled, so the
// click is not also taken as a drag.
void PhotoSingleListView::StartSettle(bool fromButton) {
    m_IsDrag = false;
    m_IsStopMove = false;
    m_StartTime = 0.0f;
    if (fromButton) m_IsClickBtn = true;
}

void PhotoSingleListView::SetRightPreview() {
    // False stands for moving to higher positions. It is kept after the move, because
    // NextIndexAfterRemoval uses it to choose the neighbour to show after a removal.
    m_IsRightMove = false;
    if (m_ImageIndex >= 0 && m_ImageIndex + 1 < static_cast<int>(m_PosList.size())) {
        ++m_ImageIndex;
        m_TargetThorizental = m_PosList[static_cast<std::size_t>(m_ImageIndex)];
        StartSettle(true);
        // The page now in view was already filled as a neighbour; only the one after it is new.
        SetPos(m_ImageIndex, false);
        SetVideoScreenState();
    }
    SetBtnState();
}

// The mirror of SetRightPreview: steps to the lower position and fills the page before it.
void PhotoSingleListView::SetLeftPreview() {
    m_IsRightMove = true;
    if (m_ImageIndex > 0 && m_ImageIndex - 1 < static_cast<int>(m_PosList.size())) {
        --m_ImageIndex;
        m_TargetThorizental = m_PosList[static_cast<std::size_t>(m_ImageIndex)];
        StartSettle(true);
        SetPos(m_ImageIndex, true);
        SetVideoScreenState();
    }
    SetBtnState();
}

int PhotoSingleListView::NearestPage(const std::vector<float>& positions, float value) {
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float distance = std::fabs(positions[i] - value);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void PhotoSingleListView::OnEndDrag() {
    m_IsDrag = false;
    if (m_PosList.empty()) return;
    const float position = NormalizedPosition();
    // Carries the drag on in its own direction, so a short flick can turn the page. From 0.5 to
    // 0.6 with a sensitivity of 2 it aims at 0.8, which among 0, 0.5 and 1 is nearest to the last
    // page.
    const float aimed = std::clamp(position + (position - m_StartDragHorizontal) * m_Sensitivity, 0.0f, 1.0f);
    int page = NearestPage(m_PosList, aimed);
    m_IsIdenticalIndex = page == m_ImageIndex;
    m_IsRightMove = page < m_ImageIndex;
    // One page per drag at most.
    if (page > m_ImageIndex + 1) page = m_ImageIndex + 1;
    // Only the neighbours of the current page are sure to be filled, so a longer jump would land
    // on a slot holding another item.
    if (page < m_ImageIndex - 1) page = m_ImageIndex - 1;
    const bool changed = page != m_ImageIndex;
    m_ImageIndex = page;
    m_TargetThorizental = m_PosList[static_cast<std::size_t>(page)];
    StartSettle(false);
    // When the page stays the same, the strip still eases back to it, but the slots already hold
    // the right items.
    if (changed) {
        SetBtnState();
        SetPos(page, m_IsRightMove);
        SetVideoScreenState();
    }
}

// Prepares the page beyond the one just reached, with isRight meaning the lower side. Going from 3
// to 4, position 5 takes over slot 2, which held position 2 and is now out of sight.
void PhotoSingleListView::SetPos(int index, bool isRight) {
    const int neighbour = isRight ? index - 1 : index + 1;
    const int slot = static_cast<int>(Slot(neighbour));
    PlaceSlot(slot, neighbour);
    // Past either end there is no item, so the slot is hidden. The call below still runs, because
    // it also refreshes the title and action bar for the current page.
    if (neighbour < 0 || neighbour >= m_ImageInfosCount) HideSlot(slot);
    DisPlayImageByIndex(neighbour);
}

void PhotoSingleListView::Update() {
    if (m_FirstFrame) {
        m_FirstFrame = false;
        for (std::size_t s = 0; s < 3; ++s) {
            if (!m_VideoScreens[s]) continue;
            m_VideoScreens[s]->SetLaser(m_Lasers[s]);
            if (!m_SlotInfos[s]) m_VideoScreens[s]->SetCanvasGroup(0.0f);
        }
    }
    // Drags count only while the pointer is on the window, and not while it is held or still
    // settling from an arrow click.
    if (m_IsScrollListener && m_IsHover) {
        if (ZVInput::GetButtonDown(ControllerButton::TRIGGER) && !m_IsClickBtn && !m_IsSelected) {
            m_IsDrag = true;
            m_StartDragHorizontal = NormalizedPosition();
        }
        if (ZVInput::GetButtonUp(ControllerButton::TRIGGER) && !m_IsClickBtn && !m_IsSelected) OnEndDrag();
    }
    if (!m_IsDrag && !m_IsStopMove) {
        m_StartTime += engine::Time::deltaTime();
        // Each frame covers a growing share of the remaining distance. With m_Smooting at 4 the
        // share is 0.5 after 0.125 s and reaches 1 after 0.25 s, when the strip lands on the
        // target.
        const float factor = std::min(1.0f, m_StartTime * m_Smooting);
        const float position = NormalizedPosition();
        SetNormalizedPosition(position + (m_TargetThorizental - position) * factor);
        if (m_StartTime * m_Smooting >= 1.0f) {
            m_IsStopMove = true;
            m_IsClickBtn = false;
        }
    }
    m_Collect.Follow(*transform(), engine::Time::deltaTime());
}

void PhotoSingleListView::OnHover() {
    m_IsHover = true;
    SetActive(m_BackGround, true);
    SetBtnState();
    if (m_ScrollReceiver) m_ScrollReceiver->SetEnabled(true);
    // Keeps the album window from scrolling along with this one.
    PhotoViewDataManager::SetAlbumViewScrollReceiver(false);
}

void PhotoSingleListView::OnOut() {
    m_IsFirstSelected = false;
    m_IsHover = false;
    m_IsSelected = false;
    // A video keeps its backing when the pointer leaves.
    if (!IsVideo(m_CurrentImageInfo)) SetActive(m_BackGround, false);
    ShowArrows(false, false);
    if (m_ScrollReceiver) m_ScrollReceiver->SetEnabled(false);
}

// While the window is held, arrows and touchpad scrolling are off and Update ignores the trigger,
// so moving the window cannot turn a page.
void PhotoSingleListView::OnSelected() {
    m_IsSelected = true;
    ShowArrows(false, false);
    SetActive(m_SelectBoxUIRoot, true);
    SetActive(m_BackGround, true);
    if (m_ScrollReceiver) m_ScrollReceiver->SetEnabled(false);
}

void PhotoSingleListView::DeSelected() {
    SetActive(m_SelectBoxUIRoot, false);
    m_IsSelected = false;
    // Puts the strip squarely on the current page again, and starts the next drag measurement from
    // there.
    if (m_ImageIndex >= 0 && m_ImageIndex < static_cast<int>(m_PosList.size())) {
        SetNormalizedPosition(m_PosList[static_cast<std::size_t>(m_ImageIndex)]);
        m_StartDragHorizontal = m_PosList[static_cast<std::size_t>(m_ImageIndex)];
    }
    if (m_IsFirstSelected) {
        // Letting go for the first time while m_IsThumbnailEnter is set closes the window, and no
        // video is started.
        if (m_IsThumbnailEnter) {
            CloseAction();
            return;
        }
        // The video the window was opened on starts once the window is placed.
        if (m_ImageIndex >= 0) {
            const std::size_t slot = Slot(m_ImageIndex);
            if (IsVideo(m_SlotInfos[slot]) && m_VideoScreens[slot]) m_VideoScreens[slot]->OnPlay();
        }
        // Comes after OnPlay so that the laser target is chosen from the new play state.
        SetVideoScreenState();
    }
    m_IsFirstSelected = false;
}

// Selects the window from code. The flags are set directly as well, so Update already ignores the
// trigger while the window is held this way.
void PhotoSingleListView::OnTriggerAutoSelect() {
    m_IsHover = true;
    m_IsSelected = true;
    if (m_ARInteract) m_ARInteract->TriggerAutoSelect();
    PhotoViewDataManager::SetAlbumViewScrollReceiver(false);
}

bool PhotoSingleListView::IsCollection() const {
    std::shared_ptr<PhotoInfoProxy> model = Model();
    return model && model->IsCollectionAlbum(m_BuckedId);
}

// Call it after the model has changed: the item's position is looked up anew and the pages are
// laid out for the new count. An item no longer in the album gives -1, which InitPos logs without
// moving the strip.
void PhotoSingleListView::ShowItemAfterChange(const std::shared_ptr<PhotoInfo>& next) {
    m_ImageIndex = IndexOf(next);
    InitByCount(PositionCount(), m_ImageIndex);
    SetBtnState();
}

// The same item stays in view, even if the addition moved it to another position.
void PhotoSingleListView::AddByCollection() {
    PhotoViewDataManager::RefreshPhotoViews({m_BuckedId});
    ShowItemAfterChange(m_CurrentImageInfo);
}

// The result is a position in the list before the removal. With five items, 0 gives 1 and 4 gives
// 3; 2 gives 1 after moving to lower positions and 3 otherwise. For a single item the result lies
// outside the album, and ItemAt turns it into null.
int PhotoSingleListView::NextIndexAfterRemoval(int current, int count, bool isRightMove) {
    if (current == 0) return 1;
    if (current == count - 1 || isRightMove) return current - 1;
    return current + 1;
}

void PhotoSingleListView::RemovePhotoByCancelCollection(const std::shared_ptr<PhotoInfo>& image) {
    std::shared_ptr<PhotoInfo> next = m_CurrentImageInfo;
    // The neighbour is fetched before the refresh below, since positions shift once the item is
    // gone. If another item was cancelled, the current one stays.
    if (image && m_CurrentImageInfo && image->Id == m_CurrentImageInfo->Id)
        next = ItemAt(NextIndexAfterRemoval(m_ImageIndex, PositionCount(), m_IsRightMove));
    PhotoViewDataManager::RefreshPhotoViews({m_BuckedId});
    ShowItemAfterChange(next);
}

void PhotoSingleListView::RefreshByCollection() { m_InfoHandle.Refresh(m_CurrentImageInfo); }

// True only when the phone reports at least one removed row. Zero rows and an exception are both
// logged and give false, so the caller has one failure case to handle.
bool PhotoSingleListView::DeleteFromPhone(const PhotoInfo& item) const {
    try {
        const int removed = NativeActivity::GetContentResolver().Delete(item.Uri(), std::nullopt, std::nullopt);
        if (removed > 0) return true;
        ZVLogger::Error("[Photo] PhotoSingleListView the phone kept " + item.Uri() + " (" + item.DisplayName + ")");
    } catch (const std::exception& error) {
        ZVLogger::Error("[Photo] PhotoSingleListView cannot delete " + item.Uri() + ": " + error.what());
    }
    return false;
}

void PhotoSingleListView::DelectedPhoto() {
    const int removed = m_ImageIndex;
    const int count = PositionCount();
    std::shared_ptr<PhotoInfoProxy> model = Model();
    if (!model || !m_CurrentImageInfo || removed < 0) return;
    // The phone's media store deletes first; an item it kept stays shown.
    if (!DeleteFromPhone(*m_CurrentImageInfo)) return;
    // The last item has no neighbour to show, so the registry is asked to remove the album's view.
    if (count == 1) {
        PhotoViewDataManager::RemovePhotoViewById(m_BuckedId);
        return;
    }
    // Kept as an item, not as an index: of five items with 2 removed, the neighbour at 3 is found
    // at 2 afterwards.
    const std::shared_ptr<PhotoInfo> next = ItemAt(NextIndexAfterRemoval(removed, count, m_IsRightMove));
    const std::vector<int> albums = model->RemoveImageInfoInSingleView(m_BuckedId, removed);
    PhotoViewDataManager::RefreshPhotoViews(albums);
    m_ImageIndex = IndexOf(next);
    InitByCount(PositionCount(), m_ImageIndex);
    // Set before the registry passes the removal on, so that this window skips its own notice; it
    // has already been laid out again.
    m_IsSelf = true;
    PhotoViewDataManager::RemoveSinglePhotoByOtherView(m_BuckedId, removed, m_ImageIndex);
    SetBtnState();
}

void PhotoSingleListView::DelectedPhotoByOtherView(int removeIndex, int currentIndex) {
    if (m_IsSelf) {
        m_IsSelf = false;
        return;
    }
    // If this window showed the removed item, it moves to the index the deleting window chose.
    // Otherwise it keeps its item and only finds its new position, for example 3 in place of 4
    // after position 2 was removed.
    if (m_ImageIndex == removeIndex) {
        m_ImageIndex = currentIndex;
        InitByCount(PositionCount(), currentIndex);
    } else {
        ShowItemAfterChange(m_CurrentImageInfo);
        return;
    }
    SetBtnState();
}

// A picture 3 wide and 2 high with rows a b c and d e f becomes 2 wide and 3 high with rows d a, e
// b and f c. When the sizes do not match the pixel count, the result is default pixels of the same
// length, which avoids reading out of range.
std::vector<engine::Color> PhotoSingleListView::RotatePixels(const std::vector<engine::Color>& source, int width, int height) {
    std::vector<engine::Color> rotated(source.size());
    if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) != source.size()) return rotated;
    // Destination (x = j, y = i) of a height-wide picture takes source (x = i, y = height - 1 - j).
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j)
            rotated[static_cast<std::size_t>(i) * height + j] = source[static_cast<std::size_t>(height - 1 - j) * width + i];
    return rotated;
}

void PhotoSingleListView::RotateTexture2D() {
    if (m_ImageIndex < 0) return;
    const engine::Ref<engine::RawImage>& image = m_RawImages[Slot(m_ImageIndex)];
    if (!image) return;
    engine::Ref<engine::Texture2D> texture = image->texture().As<engine::Texture2D>();
    if (!texture) return;
    const int width = texture->width(), height = texture->height();
    const std::vector<engine::Color> rotated = RotatePixels(texture->GetPixels(), width, height);
    // The number of pixels stays the same but the row length changes, so the texture takes its
    // swapped size before the pixels go in. A square one needs no new size.
    if (width != height) texture->Reinitialize(height, width);
    texture->SetPixels(rotated);
    texture->Apply();
    // Height is passed as width, because the turned picture has to be fitted to the frame again.
    // The turn changes only the loaded texture; nothing is written to the phone.
    SetViewSize(static_cast<float>(height), static_cast<float>(width), image);
    image->SetTexture(texture);
}

void PhotoSingleListView::SetCollectPos(const engine::Vector3& pos) { CollectMotion::PlaceAt(*transform(), pos); }

void PhotoSingleListView::SetCollectPosAndRotation(const engine::Ref<engine::Transform>& parent, float rate) {
    // m_Collect keeps the state of the motion, which Update advances each frame through Follow.
    // The arrows are hidden for the flight.
    m_Collect.FlyTo(*transform(), parent, rate);
    ShowArrows(false, false);
}

void PhotoSingleListView::SetCollectPosAndRotation(const engine::Ref<engine::Transform>& mainViewParent,
                                                   const engine::Ref<engine::Transform>& parent, float rate) {
    m_Collect.RideWith(*transform(), mainViewParent, parent, rate);
    ShowArrows(false, false);
}

void PhotoSingleListView::SetDisCollect(const engine::Ref<engine::Transform>& parent) {
    m_Collect.LetGo(*transform(), parent);
}

// Closing goes through the registry, so that it can drop its entry for this window as well.
void PhotoSingleListView::CloseAction() {
    PhotoViewDataManager::RemovePhotoSingleListView(engine::Ref<PhotoSingleListViewBase>(this));
}

void PhotoSingleListView::RefreshSingleListView() { ShowItemAfterChange(m_CurrentImageInfo); }

void PhotoSingleListView::CloseUI() {
    // A second request during the animation would start another shrink on the same transform.
    if (m_Closing) return;
    m_Closing = true;
    // The window lives on for CLOSE_DURATION, so loads are stopped before the pins go back;
    // otherwise one could finish during the animation and pin its texture again.
    for (int slot = 0; slot < 3; ++slot) {
        StopSlotLoad(slot);
        ReleaseSlotPin(slot);
    }
    ShrinkAway(m_CloseTween, transform(), CLOSE_DURATION);
}

}  // namespace dirudu::photo
