/*
 * Binds one photo or video to a pooled cell and runs its load, its pin and its hover lift.
 * InitImageInfo stores the item and starts LoadImage, which waits on the facade's instruction,
 * shows the texture and raises the reference count for its URI. m_URICache remembers that URI, so
 * ReleasePin can lower the same count once. StopLoad has to run before ReleasePin when a cell goes
 * out of use, since a load still running could take a new pin afterwards. OnHover comes before
 * OnClick, which ignores a cell that is not pointed at.
 */
#include "apps/photos/photo/PhotoThumbnailListCellView.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "apps/photos/PhotoViewDataManager.h"
#include "apps/photos/photo/ImageLoadMonitorInstruction.h"
#include "apps/photos/photo/PhotoSingleListView.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "apps/photos/photo/PhotoThumbnailListView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "framework/time/TimeUtility.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"
#include "ui/localization/Localization.h"

namespace dirudu::photo {

namespace {

void SetShown(const engine::Ref<engine::Text>& label, bool shown) {
    if (label) label->sceneObject()->SetActive(shown);
}

}  // namespace

void PhotoThumbnailListCellView::Awake() {
    if (!m_RectTrans) m_RectTrans = sceneObject()->GetComponent<engine::RectTransform>();
    // Taken before a thumbnail replaces it, so ClearTexture can put the placeholder back; a
    // texture set beforehand is kept.
    if (m_Image && !m_OriginalTexture) m_OriginalTexture = m_Image->texture();
    if (m_Icon) m_Icon->sceneObject()->SetActive(false);
    if (!m_ARInterItem) return;
    engine::Ref<PhotoThumbnailListCellView> self(this);
    m_HoverToken = m_ARInterItem->OnHover.Subscribe([self] {
        if (self) self->OnHover();
    });
    m_OutToken = m_ARInterItem->OnOut.Subscribe([self] {
        if (self) self->OnOut();
    });
    m_ClickToken = m_ARInterItem->OnClick.Subscribe([self] {
        if (self) self->OnClick();
    });
}

void PhotoThumbnailListCellView::OnDestroy() {
    m_HoverInTween.Kill();
    StopLoad();
    // A destroyed cell lets its picture go, or the cache could never evict it.
    ReleasePin();
    if (!m_ARInterItem) return;
    m_ARInterItem->OnHover.Unsubscribe(m_HoverToken);
    m_ARInterItem->OnOut.Unsubscribe(m_OutToken);
    m_ARInterItem->OnClick.Unsubscribe(m_ClickToken);
}

std::string PhotoThumbnailListCellView::FormatDuration(std::int64_t milliseconds) {
    // Clamped before the division and cut to whole seconds: 125999 ms gives 125, shown as 02:05,
    // and a negative length gives 0.
    return TimeUtility::TimeToString(static_cast<int>(std::max<std::int64_t>(milliseconds, 0) / 1000));
}

void PhotoThumbnailListCellView::InitImageInfo(int bucketId, const engine::Ref<engine::Transform>& parent,
                                               std::shared_ptr<PhotoInfo> imageInfo) {
    m_BucketId = bucketId;
    m_ImageInfo = std::move(imageInfo);
    m_ParentTrans = parent;
    const auto* video = dynamic_cast<const VideoInfo*>(m_ImageInfo.get());
    const bool isVideo = m_ImageInfo && m_ImageInfo->PhotoType == PhotoType::Video;
    SetShown(m_VideoDuration, isVideo);
    SetShown(m_VideoDurationHover, isVideo);
    if (isVideo) {
        // An item marked as video that is not a VideoInfo shows a zero length.
        const std::string text = FormatDuration(video ? video->Duration : 0);
        if (m_VideoDuration) m_VideoDuration->SetText(text);
        if (m_VideoDurationHover) m_VideoDurationHover->SetText(text);
    }
    try {
        // A missing item takes the same path as a Uri() that throws: logged, with m_URI left empty
        // so no load starts.
        if (!m_ImageInfo) throw std::runtime_error("no item");
        m_URI = m_ImageInfo->Uri();
    } catch (const std::exception&) {
        ZVLogger::Error("[CellView] imageInfo.Uri");
        m_URI.clear();
    }
    // At least 1, so a size of 0 or a missing item still gives the layout a positive width and
    // height.
    m_UnscaledWidth = m_ImageInfo ? static_cast<float>(std::max(1, m_ImageInfo->Width())) : 1.0f;
    m_UnscaledHeight = m_ImageInfo ? static_cast<float>(std::max(1, m_ImageInfo->Height())) : 1.0f;
    // The old load ends before the new one starts, so it cannot finish later and put the former
    // item's picture here.
    StopLoad();
    m_Loaded = false;
    // An inactive cell starts no load, so the caller activates it first.
    if (!m_URI.empty() && sceneObject()->activeInHierarchy()) m_Load = StartCoroutine(LoadImage(m_URI));
}

// The URI is taken by value because the coroutine outlives the call and m_URI may change while it
// waits.
engine::Routine PhotoThumbnailListCellView::LoadImage(std::string imageUri) {
    // The picture shown before this one is given back first.
    ReleasePin();
    std::shared_ptr<PhotoFacade> facade = PhotoFacade::GetInstance();
    if (!facade) co_return;
    const bool isImage = !m_ImageInfo || m_ImageInfo->PhotoType == PhotoType::Image;
    // Kept in a member so StopLoad can recycle it if the wait is cut short.
    m_Instruction = facade->LoadThumbnail(isImage, imageUri, THUMBNAIL_CACHE);
    if (!m_Instruction) co_return;
    co_await m_Instruction;
    // A handle of its own, taken before Recycle gives the instruction back.
    const SharedTexture texture = m_Instruction->Texture();
    if (!texture || !m_Image || !m_ImageRectTrans) {
        ZVLogger::Info(StringUtility::Format(
            "m_ImageRectTrans -{0},m_Image - {1},m_RectTrans-{2},m_Icon-{3},m_Instruction-{4}",
            {m_ImageRectTrans ? "rect" : "null", m_Image ? "image" : "null", m_RectTrans ? "rect" : "null",
             m_Icon ? "icon" : "null", texture ? "texture" : "null"}));
    } else {
        if (m_RectTrans) m_ImageRectTrans->SetSizeDelta(m_RectTrans->sizeDelta());
        // No wait lies between raising the count and storing the URI, so StopLoad cannot leave a
        // count that ReleasePin does not know of.
        facade->IncreaseThumbnailImageReference(imageUri);
        m_URICache = imageUri;
        m_Image->SetColor(engine::Color::white);
        m_Image->SetTexture(texture.Get());
        if (m_Icon) {
            m_Icon->SetTexture(texture.Get());
            m_Icon->rectTransform()->SetSizeDelta(m_ImageRectTrans->sizeDelta());
        }
        m_Loaded = true;
    }
    // Recycled and reset here, so a later StopLoad does not recycle it a second time.
    m_Instruction->Recycle();
    m_Instruction.reset();
}

// Clearing m_URICache makes a repeated call do nothing, so one pin is given back once.
void PhotoThumbnailListCellView::ReleasePin() {
    if (m_URICache.empty()) return;
    if (std::shared_ptr<PhotoFacade> facade = PhotoFacade::GetInstance()) facade->DecreaseThumbnailImageReference(m_URICache);
    m_URICache.clear();
}

void PhotoThumbnailListCellView::StopLoad() {
    // The coroutine stops first because it still uses m_Instruction after its wait.
    if (m_Load.IsRunning()) StopCoroutine(m_Load);
    m_Load = {};
    if (m_Instruction) m_Instruction->Recycle();
    m_Instruction.reset();
}

void PhotoThumbnailListCellView::SetRectTransformSize(float width, float height) {
    if (m_ImageRectTrans) m_ImageRectTrans->SetSizeDelta({width, height});
    if (m_Icon) m_Icon->rectTransform()->SetSizeDelta({width, height});
}

void PhotoThumbnailListCellView::ClearTexture() {
    if (!m_Image) return;
    m_Image->SetTexture(m_OriginalTexture);
    m_Image->SetColor(m_OriginalColor);
}

void PhotoThumbnailListCellView::OnBecomeInvisible() {
    // Both widgets drop the thumbnail before ReleasePin lets the cache evict it.
    ClearTexture();
    if (m_Icon) m_Icon->SetTexture({});
    StopLoad();
    m_Loaded = false;
    // A pooled cell holds no pin: the cache may evict what no row shows.
    ReleasePin();
}

void PhotoThumbnailListCellView::OnHover() {
    m_IsHover = true;
    if (!m_Icon) return;
    m_Icon->sceneObject()->SetActive(true);
    // Built at the first hover and reused while active: auto-kill is off, so it can play back on
    // OnOut and forward again. The lift distance stays the one measured here; at 0.5 from the
    // camera the copy moves to local z -1.
    if (!m_HoverInTween.IsActive()) {
        const engine::Ref<engine::Transform> icon = m_Icon->transform();
        const engine::Ref<engine::Camera> camera = engine::Camera::main();
        const float distance = camera ? (camera->transform()->position() - icon->position()).Magnitude() : 0.0f;
        tween::Sequence sequence = tween::Sequence::Create();
        sequence.Append(tween::LocalMoveZ(icon, -2.0f * distance, LIFT_DURATION))
            .Join(tween::Scale(icon, icon->localScale() * LIFT_SCALE, LIFT_SCALE_DURATION));
        sequence.SetEase(tween::Ease::OutCubic)
            .SetAutoKill(false)
            .SetLink(m_ARInterItem ? m_ARInterItem->sceneObject() : sceneObject())
            .Pause();
        m_HoverInTween = sequence;
    }
    m_HoverInTween.PlayForward();
}

void PhotoThumbnailListCellView::OnOut() {
    m_IsHover = false;
    if (m_Icon) m_Icon->sceneObject()->SetActive(false);
    if (m_HoverInTween.IsActive()) m_HoverInTween.PlayBackwards();
}

void PhotoThumbnailListCellView::OnClick() {
    if (!m_IsHover) return;
    // OnOut clears m_IsHover, so a second click needs a new hover first.
    OnOut();
    if (PhotoViewDataManager::IsCanCreateSingleView()) {
        if (engine::Ref<PhotoSingleListView> single = PhotoSingleListView::CreatePhotoSingleListView(
                m_ThumbnailView ? m_ThumbnailView->transform() : engine::Ref<engine::Transform>(), transform())) {
            single->UpdateContent(m_BucketId, m_ImageInfo);
            single->OnOut();
            single->OnTriggerAutoSelect();
            single->m_IsFirstSelected = true;
            if (m_ThumbnailView) m_ThumbnailView->OnOut();
            PhotoViewDataManager::AddPhotoSingleListView(single);
        } else if (m_ThumbnailView) {
            m_ThumbnailView->OnOut();
        }
        return;
    }
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    if (!container) return;
    // The limit is told once while its dialog is up.
    if (m_SingleListViewMaxCountDialogID >= 0 && container->GetDialog<BaseDialog>(m_SingleListViewMaxCountDialogID)) return;
    const std::string text = StringUtility::Format(Localization::GetText("photogallery_singlephoto_quantitylimit"),
                                                   PhotoViewDataManager::m_SingleMaxCount);
    // The id is stored just when a dialog was created; -1 means none has been up yet.
    if (engine::Ref<MessageDialog_Common> dialog =
            MessageDialog_Common::Builder().SetMessage(text).SetAliveTimeout(LIMIT_DIALOG_SECONDS).Create(container))
        m_SingleListViewMaxCountDialogID = dialog->id;
}

}  // namespace dirudu::photo
