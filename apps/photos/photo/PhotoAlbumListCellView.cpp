/*
 * Shows one album in a list: its title, its picture count and the first photo's thumbnail as
 * cover. UpdateContent stores the album and starts the cover coroutine, which is started again on
 * enable and stopped on disable. Pointer events switch the hover state, which drives the enlarging
 * sequence, the title's layout and the tilt towards the pointer. Each frame also tracks trigger
 * drags, so that a drag does not count as a click, and fades the cell with distance.
 */
#include "apps/photos/photo/PhotoAlbumListCellView.h"

#include <memory>
#include <utility>

#include "apps/photos/photo/ImageLoadMonitorInstruction.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "framework/utilities/TextUtility.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"
#include "tween/UITweens.h"

namespace dirudu::photo {

namespace {

constexpr const char* kCoverCache = "CACHE_ORDINARY";
constexpr float kTiltDuration = 1.0f;
constexpr float kMaskBackDuration = 2.0f;
constexpr float kNameBackDuration = 1.0f;

}  // namespace

// Records the rest positions before any tween moves the parts; OnOut sends them back there. The
// handlers test their reference to the cell first, so an event without a live cell does nothing.
void PhotoAlbumListCellView::Awake() {
    if (m_MaskTrans) m_MaskOriginPos = m_MaskTrans->localPosition();
    if (m_BucketImage) m_ImageOriginPos = m_BucketImage->transform()->localPosition();
    if (m_BucketDisplayNameText) m_NamePos = m_BucketDisplayNameText->transform()->localPosition();
    if (!m_Interactive) return;
    engine::Ref<PhotoAlbumListCellView> self(this);
    m_HoverToken = m_Interactive->OnHover.Subscribe([self] {
        if (self) self->OnHover();
    });
    m_OutToken = m_Interactive->OnOut.Subscribe([self] {
        if (self) self->OnOut();
    });
    m_ClickToken = m_Interactive->OnClick.Subscribe([self] {
        if (self) self->OnClick();
    });
}

void PhotoAlbumListCellView::OnDestroy() {
    m_HoverInTween.Kill();
    m_MaskTween.Kill();
    m_ImageTween.Kill();
    m_NameTween.Kill();
    if (!m_Interactive) return;
    m_Interactive->OnHover.Unsubscribe(m_HoverToken);
    m_Interactive->OnOut.Unsubscribe(m_OutToken);
    m_Interactive->OnClick.Unsubscribe(m_ClickToken);
}

// The album is stored first because StartCoverLoad reads it from the member. The title is kept
// too, since each hover change fits it anew to another label size.
void PhotoAlbumListCellView::UpdateContent(const AlbumInfo& albumInfo) {
    m_AlbumInfo = albumInfo;
    if (albumInfo.type == PhotoGalleryType::PGT_Location)
        m_Title = albumInfo.city;
    else if (albumInfo.type == PhotoGalleryType::PGT_Album)
        m_Title = albumInfo.bucketDisplayName;
    SetTitle(m_Title);
    if (m_ImageCountText) m_ImageCountText->SetText(std::to_string(albumInfo.Count()));
    StartCoverLoad();
}

// Stops the load in progress first, so a late cover of the previous album cannot replace the new
// one. An inactive cell starts nothing here; OnEnable does it once the cell is shown.
void PhotoAlbumListCellView::StartCoverLoad() {
    if (m_Coroutine.IsRunning()) StopCoroutine(m_Coroutine);
    m_Coroutine = {};
    if (m_AlbumInfo.photoInfos.empty() || !m_AlbumInfo.photoInfos.front() || !sceneObject()->activeInHierarchy()) return;
    const std::shared_ptr<PhotoInfo>& first = m_AlbumInfo.photoInfos.front();
    m_Coroutine = StartCoroutine(LoadCover(first->PhotoType == PhotoType::Image, first->Uri()));
}

// Takes the URI by value because the coroutine runs on after the caller's album data may have
// changed.
engine::Routine PhotoAlbumListCellView::LoadCover(bool isImage, std::string uri) {
    std::shared_ptr<PhotoFacade> facade = PhotoFacade::GetInstance();
    if (!facade) co_return;
    std::shared_ptr<ImageLoadMonitorInstruction> inst = facade->LoadThumbnail(isImage, uri, kCoverCache);
    if (!inst) co_return;
    co_await inst;
    const SharedTexture texture = inst->Texture();
    if (!texture || !m_BucketImage) {
        ZVLogger::Info(StringUtility::Format("inst-{0},m_BucketImage-{1}",
                                             {texture ? "texture" : "null", m_BucketImage ? "image" : "null"}));
    } else {
        SetViewSize(static_cast<float>(texture.width()), static_cast<float>(texture.height()));
        m_BucketImage->SetTexture(texture.Get());
        // Keeps a shared hold on the texture for as long as the image shows it, as the image is
        // given only the plain texture. The previous cover is let go here, after the image has
        // switched.
        m_Cover = texture;
    }
    inst->Recycle();
}

// Hovered titles may take two rows; otherwise the title is fitted to the label's width less 10.
// With the anchors together, the 110 wide label leaves 100 for the text.
void PhotoAlbumListCellView::SetTitle(const std::string& title) {
    if (!m_BucketDisplayNameText) return;
    const float width = m_BucketDisplayNameText->rectTransform()->rect().width;
    if (m_IsHover)
        TextUtility::AdjustDisplayTextMulRows(m_BucketDisplayNameText, title, width, 2);
    else
        TextUtility::AdjustDisplayText(m_BucketDisplayNameText, title, width - 10.0f);
}

// The result covers the box and may reach beyond it on one side. In a box of 100 x 100, a 400 x
// 200 picture gets the factor 100 / 200 = 0.5 and becomes 200 x 100, while a 200 x 400 one becomes
// 100 x 200. Sizes of zero or less are refused, which avoids dividing by zero.
void PhotoAlbumListCellView::SetViewSize(float width, float height) {
    if (width <= 0.0f || height <= 0.0f) return;
    // Landscape and square pictures fill the box's height, portrait ones its width; both sides take
    // the one factor so the cover keeps the picture's proportions.
    const float scale = width >= height ? m_Height / height : m_Width / width;
    m_CoverSize = engine::Vector2(width * scale, height * scale);
    if (m_BucketImage) m_BucketImage->rectTransform()->SetSizeDelta(m_CoverSize);
}

void PhotoAlbumListCellView::SetHoverState(bool isHover) {
    if (m_BucketDisplayNameText) {
        const engine::Ref<engine::RectTransform> rect = m_BucketDisplayNameText->rectTransform();
        rect->SetSizeDelta(isHover ? engine::Vector2(120.0f, 60.0f) : engine::Vector2(110.0f, 30.0f));
        if (!isHover) {
            // The tween is killed before the label is put at rest, or it would move the label away
            // again in the next frames.
            m_NameTween.Kill();
            rect->SetLocalPosition(m_NamePos);
        }
    }
    // Has to follow the resize, because SetTitle reads the label's current width.
    SetTitle(m_Title);
}

void PhotoAlbumListCellView::SetObjRayCast(bool isRay) {
    if (m_MaskTrans)
        if (engine::Ref<engine::Graphic> mask = m_MaskTrans->sceneObject()->GetComponent<engine::Graphic>())
            mask->SetRaycastTarget(isRay);
    if (m_BucketImage) m_BucketImage->SetRaycastTarget(isRay);
}

void PhotoAlbumListCellView::OnHover() {
    m_TouchMoved = false;
    m_IsHover = true;
    if (!m_HoverInTween.IsActive()) {
        // The rest pose is taken once only. If the sequence has to be built again while the cell
        // is enlarged, it still starts from the true rest values and the scale does not add up.
        if (!m_Cached) {
            m_CachedLocalPosition = transform()->localPosition();
            m_CachedLocalScale = transform()->localScale();
            m_Cached = true;
        }
        tween::Sequence sequence = tween::Sequence::Create();
        // Linear each: the sequence's ease does not reach the tweens inside it.
        sequence.Append(tween::Scale(transform(), m_CachedLocalScale * HOVER_SCALE, HOVER_DURATION).SetEase(tween::Ease::Linear))
            .Join(tween::LocalMoveZ(transform(), m_CachedLocalPosition.z + HOVER_DEPTH, HOVER_DURATION).SetEase(tween::Ease::Linear));
        if (m_ImageCountText) sequence.Join(tween::Fade(m_ImageCountText, 0.0f, HOVER_DURATION).SetEase(tween::Ease::Linear));
        // Kept after it finishes, so that OnOut can play the same sequence backwards and a new
        // hover can turn it forward from wherever it stands. It is built paused and started by
        // PlayForward.
        sequence.SetEase(tween::Ease::Linear)
            .SetAutoKill(false)
            .SetLink(m_Interactive ? m_Interactive->sceneObject() : sceneObject())
            .Pause();
        m_HoverInTween = sequence;
    }
    m_HoverInTween.PlayForward();
    SetHoverState(true);
}

// Replaces whatever tween the handle holds, so a tilt and a return never pull on the same part
// together. The old tween is killed even when there is no target.
void PhotoAlbumListCellView::MoveBack(const engine::Ref<engine::Transform>& target, const engine::Vector3& to,
                                      float duration, tween::Tween& handle) {
    handle.Kill();
    if (!target) return;
    handle = tween::LocalMove(target, to, duration);
    handle.SetEase(tween::Ease::OutExpo);
}

void PhotoAlbumListCellView::OnOut() {
    m_IsHover = false;
    m_TouchMoved = false;
    if (m_HoverInTween.IsActive()) m_HoverInTween.PlayBackwards();
    MoveBack(m_MaskTrans, m_MaskOriginPos, kMaskBackDuration, m_MaskTween);
    MoveBack(m_BucketImage ? m_BucketImage->transform() : engine::Ref<engine::Transform>(), m_ImageOriginPos,
             kMaskBackDuration, m_ImageTween);
    MoveBack(m_BucketDisplayNameText ? m_BucketDisplayNameText->transform() : engine::Ref<engine::Transform>(),
             m_NamePos, kNameBackDuration, m_NameTween);
    SetHoverState(false);
}

// The drag flag outlasts the trigger's release, so a click raised at the end of a drag is dropped
// here.
void PhotoAlbumListCellView::OnClick() {
    if (!m_IsHover || m_TouchMoved) return;
    onIdClick.Invoke(transform(), m_AlbumInfo);
}

void PhotoAlbumListCellView::CloseUI() { sceneObject()->SetActive(false); }

// Measures from where the press began and not from the last frame, so a slow drag counts as well.
// Once set, the flag stays until the next press, hover or out, even if the finger returns to its
// start.
void PhotoAlbumListCellView::TrackTouch(bool pressed, bool held, engine::Vector2 touch) {
    if (pressed) {
        m_TouchDownPos = touch;
        m_TouchMoved = false;
    } else if (held && !m_TouchMoved) {
        m_TouchMoved = (touch - m_TouchDownPos).Magnitude() > JUDGE_TOUCH_MOVED_DISTANCE;
    }
}

void PhotoAlbumListCellView::Update() {
    TrackTouch(ZVInput::GetButtonDown(ControllerButton::TRIGGER), ZVInput::GetButton(ControllerButton::TRIGGER),
               ZVInput::GetTouch());
    UpdateFade();
    UpdateTilt();
}

// Distance is measured in the local units of m_StandardTrans. Up to about 343 the formula gives
// more than 0.55 and the cell is fully opaque; at 400 it gives 1.1 - 0.64 = 0.46, so the alpha
// drops in one step at the limit instead of fading from 1.
void PhotoAlbumListCellView::UpdateFade() {
    if (!m_StandardTrans || !m_CanvasGroup) return;
    const float distance = m_StandardTrans->InverseTransformPoint(transform()->position()).Magnitude();
    float alpha = 1.1f - 0.0016f * distance;
    if (alpha > 0.55f) alpha = 1.0f;
    m_CanvasGroup->SetAlpha(alpha);
}

// Runs each frame while hovered: the old tweens are killed and new ones start from the present
// positions, so the parts trail the pointer smoothly. Without a valid hit the running tweens
// simply finish.
void PhotoAlbumListCellView::UpdateTilt() {
    if (!m_IsHover || !m_MaskTrans) return;
    const engine::RaycastResult hit = ZVEventCenter::GetCurrentRaycastHit();
    if (!hit.isValid()) return;
    const engine::Vector3 h = m_MaskTrans->InverseTransformPoint(hit.worldPosition);
    const auto tilt = [](const engine::Ref<engine::Transform>& target, const engine::Vector3& to, tween::Tween& handle) {
        handle.Kill();
        if (!target) return;
        handle = tween::LocalMove(target, to, kTiltDuration);
        handle.SetEase(tween::Ease::OutExpo);
    };
    tilt(m_MaskTrans, engine::Vector3(HoveringDistanceRatio * h.x, HoveringDistanceRatio * h.y, 0.0f), m_MaskTween);
    if (m_BucketImage)
        tilt(m_BucketImage->transform(), engine::Vector3(COVER_RATIO * h.x, COVER_RATIO * h.y, 0.0f), m_ImageTween);
    // The label shares the mask's ratio but has a fixed offset: a hit at the mask's origin sends
    // it to (20, -45).
    if (m_BucketDisplayNameText)
        tilt(m_BucketDisplayNameText->transform(),
             engine::Vector3(HoveringDistanceRatio * h.x + 20.0f, HoveringDistanceRatio * h.y - 45.0f, 0.0f),
             m_NameTween);
}

void PhotoAlbumListCellView::OnEnable() {
    // Shown again from the pool: the cover loads anew.
    if (!m_AlbumInfo.photoInfos.empty()) StartCoverLoad();
}

// Ends an unfinished load with the cell hidden. The handle is reset, and a cover that was already
// loaded stays held until another replaces it.
void PhotoAlbumListCellView::OnDisable() {
    if (m_Coroutine.IsRunning()) StopCoroutine(m_Coroutine);
    m_Coroutine = {};
}

}  // namespace dirudu::photo
