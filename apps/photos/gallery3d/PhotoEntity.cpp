/*
 * Loads and shows one photo and flies it between list and wall. Both loads are coroutines run by
 * the entity manager, so they hold a reference to the entity and test it again after the wait. The
 * thumbnail is a part of a shared atlas, and its uv rectangle is remembered so that it can come
 * back after the full picture, which has a texture of its own. Two flags, shared by OnLoad,
 * OnEnable and CoLoad, postpone the thumbnail while the object is hidden. Clicks leave as
 * notifications, which PhotoDisplayMediator handles.
 */
#include "apps/photos/gallery3d/PhotoEntity.h"

#include "apps/photos/gallery3d/PhotoCategoryListCellView.h"
#include "apps/photos/gallery3d/PhotoCategoryListView.h"
#include "apps/photos/gallery3d/PhotoEntityManager.h"
#include "apps/photos/gallery3d/PhotoListCellView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/textures/TextureLoadMonitorInstruction.h"
#include "foundation/textures/TextureManager.h"
#include "mvc/Facade.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu::gallery {

namespace {

constexpr const char* kFacade = "GalleryModule";
constexpr float kHoverDuration = 0.1f;

// A leading slash marks a plain file path and gets the scheme in front; other strings pass
// unchanged. The empty test comes first because front() on an empty string is undefined.
std::string FileUri(const std::string& path) { return !path.empty() && path.front() == '/' ? "file://" + path : path; }

}  // namespace

void PhotoEntityContext::CacheThumbnailInfo()
{
    // Only the first successful call stores the scale, so later calls made at another scale cannot
    // overwrite the thumbnail's.
    if (m_Cached || !m_Entity) return;
    ThumbnailLocalScale = m_Entity->transform()->localScale();
    m_Cached = true;
}

PhotoEntityContext& PhotoEntity::Context()
{
    if (!m_Context) m_Context = std::make_unique<PhotoEntityContext>(engine::Ref<PhotoEntity>(this));
    return *m_Context;
}

engine::Vector3 PhotoEntity::Size() const { return transform()->localScale(); }

void PhotoEntity::SetSize(const engine::Vector3& size) { transform()->SetLocalScale(size); }

std::pair<int, int> PhotoEntity::TextureSize() const
{
    if (!m_ThumbTexture || !m_Image) return {0, 0};
    // The uv rectangle is the photo's share of the atlas: a width of 2048 pixels times 0.125 gives
    // 256.
    const engine::Rect uv = m_Image->uvRect();
    return {static_cast<int>(static_cast<float>(m_ThumbTexture->width()) * uv.width),
            static_cast<int>(static_cast<float>(m_ThumbTexture->height()) * uv.height)};
}

void PhotoEntity::Awake()
{
    if (!m_Image) return;
    engine::Ref<engine::SceneObject> picture = m_Image->sceneObject();
    m_ImageTweenBtn = picture->AddComponent<MXTweenButton>();
    engine::Ref<PhotoEntity> self(this);
    m_ImageTweenBtn->OnClick.Subscribe([self] {
        if (self) self->Click();
    });
    // Kept paused and reusable: the button plays it forwards on hover and back on out.
    tween::Sequence hover = tween::Sequence::Create();
    // Join runs the scaling beside the move, so the whole hover lasts 0.1 s and not 0.2 s.
    hover.Append(tween::LocalMoveZ(picture->transform(), -0.02f, kHoverDuration))
        .Join(tween::Scale(picture->transform(), 1.05f, kHoverDuration))
        .SetAutoKill(false)
        .SetLink(picture)
        .Pause();
    m_ImageTweenBtn->SetHoverTween(hover);
}

void PhotoEntity::OnEnable()
{
    // Picks up a load that CoLoad gave up while the object was hidden, or that OnLoad could not
    // queue for lack of a manager.
    if (m_ShouldLoad && !m_LoadQueued) OnLoad();
}

void PhotoEntity::OnDestroy()
{
    // The member is tested directly, since Context() would create a context just to tear it down.
    if (m_Context) {
        m_Context->DisplaySequence.Kill();
        m_Context->FallbackSequence.Kill();
    }
    m_MoveTween.Kill();
    m_ScaleTween.Kill();
}

void PhotoEntity::OnLoad()
{
    // Set before the early return, so the wish to load outlasts a missing manager.
    m_ShouldLoad = true;
    if (!photoEntityManager || m_LoadQueued) return;
    m_LoadQueued = true;
    photoEntityManager->RunCoroutine(CoLoad(engine::Ref<PhotoEntity>(this)), false);
}

engine::Routine PhotoEntity::CoLoad(engine::Ref<PhotoEntity> self)
{
    if (!self) co_return;
    // A hidden album loads when it is shown again (OnEnable), not while nobody sees it.
    if (!self->sceneObject()->activeInHierarchy()) {
        // Only this flag is cleared; m_ShouldLoad stays set, and that pair is what OnEnable looks
        // for.
        self->m_LoadQueued = false;
        co_return;
    }
    const std::string group = self->photoInfo.BucketDisplayName;
    const std::string path = self->photoInfo.Data;
    // A photo packed by an earlier load is taken from the atlas without reading its file again.
    if (!PhotoEntityManager::GetTextureAtlas(group, path)) {
        TextureManager::Monitor monitor =
            TextureManager::LoadTexture(FileUri(path), dirudu::TextureSize{THUMBNAIL_REFERENCE, THUMBNAIL_REFERENCE}, "");
        co_await monitor;
        if (!self) co_return;
        // The single texture goes with its only handle once packed.
        const SharedTexture loaded = monitor->Texture();
        if (loaded) PhotoEntityManager::AddTexture(group, path, loaded.Get());
    }
    if (!self) co_return;
    // Looked up again because AddTexture may just have packed the photo; if the load failed there
    // is still no entry and the warning follows.
    if (TextureAtlas* atlas = PhotoEntityManager::GetTextureAtlas(group, path); atlas && atlas->Texture()) {
        engine::RectInt rect;
        atlas->GetRect(path, rect);
        self->m_ThumbTexture = atlas->Texture();
        if (self->m_Image) {
            self->m_Image->SetTexture(self->m_ThumbTexture);
            self->m_Image->SetUVRect(
                PhotoEntityManager::ThumbnailUvRect(rect, atlas->Texture()->width(), atlas->Texture()->height()));
        }
        self->RememberUVRect();
    } else {
        ZVLogger::Warning("Gallery: no thumbnail for " + path);
    }
    // Both flags fall even after a failure, so showing the object again does not retry, while a
    // new call of OnLoad does.
    self->m_ShouldLoad = false;
    self->m_LoadQueued = false;
    self->onLoadDelegate.Invoke();
}

void PhotoEntity::RememberUVRect()
{
    if (m_Image) m_NormalStateInfo = m_Image->uvRect();
}

void PhotoEntity::ShowThumbnail()
{
    if (!m_Image) return;
    // The image is pointed back at the atlas before the full picture's handle is dropped below, so
    // it does not keep showing a texture that may be released.
    m_Image->SetTexture(m_ThumbTexture);
    if (m_NormalStateInfo) m_Image->SetUVRect(*m_NormalStateInfo);
    m_RealTexture = {};
}

void PhotoEntity::DisplayRealTexture(bool display, std::function<void()> callback)
{
    if (!display) {
        // Going back needs no load, so the callback runs before this method returns.
        ShowThumbnail();
        if (callback) callback();
        return;
    }
    if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    if (!photoEntityManager) return;
    photoEntityManager->RunCoroutine(CoLoadRealTexture(engine::Ref<PhotoEntity>(this), std::move(callback)), true);
}

engine::Routine PhotoEntity::CoLoadRealTexture(engine::Ref<PhotoEntity> self, std::function<void()> callback)
{
    if (!self) co_return;
    const std::string path = self->photoInfo.Data;
    ZVLogger::Info("Gallery: load real texture " + path);
    TextureManager::Monitor monitor = TextureManager::LoadTexture(
        FileUri(path), dirudu::TextureSize{REAL_TEXTURE_REFERENCE, REAL_TEXTURE_REFERENCE}, TextureManager::DEFAULT_CACHE_POOL);
    co_await monitor;
    if (!self) co_return;
    const SharedTexture texture = monitor->Texture();
    if (texture) {
        // The info takes the size of the texture as loaded, which was requested with a reference
        // size of 1024, and not that of the file.
        self->photoInfo.Width = texture.width();
        self->photoInfo.Height = texture.height();
        self->m_RealTexture = texture;
        if (self->m_Image) {
            self->m_Image->SetTexture(texture.Get());
            // The full picture has a texture to itself; the atlas rectangle left from the
            // thumbnail would cut out just a part of it.
            self->m_Image->SetUVRect(engine::Rect(0, 0, 1, 1));
        }
        ZVLogger::Info("Gallery: loaded texture " + texture->name() + ", width = " + std::to_string(self->photoInfo.Width) +
                       ", height = " + std::to_string(self->photoInfo.Height));
    } else {
        ZVLogger::Warning("Gallery: the full picture cannot be loaded: " + path);
    }
    // Also runs after a failed load, with the former picture still on the image. If the entity
    // went away during the wait, the coroutine has ended above without it.
    if (callback) callback();
}

void PhotoEntity::OnDisplay(bool display, std::function<void()> callback)
{
    SetRenderSortingPriorit(display);
    DisplayRealTexture(display, std::move(callback));
}

void PhotoEntity::SetRenderSortingPriorit(bool isPriorit)
{
    if (!m_Image) return;
    if (!m_Canvas) {
        engine::Ref<engine::SceneObject> picture = m_Image->sceneObject();
        m_Canvas = picture->GetComponent<engine::Canvas>();
        if (!m_Canvas) m_Canvas = picture->AddComponent<engine::Canvas>();
        // Read once, before the order is changed, so repeated calls do not climb: an order of 3
        // becomes 4 while shown and 3 again afterwards.
        m_OriginalSorting = m_Canvas->sortingOrder();
        // The laser reaches the picture on its own canvas too.
        if (!picture->GetComponent<CanvasRaycastTarget>()) picture->AddComponent<CanvasRaycastTarget>();
    }
    m_Canvas->SetOverrideSorting(isPriorit);
    m_Canvas->SetSortingOrder(isPriorit ? m_OriginalSorting + 1 : m_OriginalSorting);
    // A shown photo stands in front of the list, outside its clipping.
    m_Image->SetMaskable(!isPriorit);
}

void PhotoEntity::Click()
{
    // A copy made by Clone is given no list cell, so it ignores clicks until one is set.
    if (!m_TempParentCellView) return;
    engine::Ref<PhotoCategoryListView> list = m_TempParentCellView->photoCategoryListView;
    if (!list) return;
    engine::Ref<PhotoCategoryListCellView> current = list->GetCurrentCategory();
    if (!current || current->PhotoBucketName != photoInfo.BucketDisplayName) return;
    // Senders never make the facade: without the module nobody listens.
    if (mvc::Facade::HasCore(kFacade))
        mvc::Facade::GetInstance(kFacade)->SendNotification("EVENT_ON_CLICK", engine::Ref<PhotoEntity>(this));
}

void PhotoEntity::MoveTo(const engine::Ref<engine::Transform>& parent, const std::optional<PhotoWallInfo>& wallPhotoInfo,
                         const MaskAreaData& mask, float delayed)
{
    (void)mask;
    engine::Vector3 targetPosition;
    engine::Vector3 targetScale;
    if (wallPhotoInfo) {
        targetPosition = wallPhotoInfo->localPosition;
        targetScale = wallPhotoInfo->localScale;
    } else {
        const engine::Vector3 position = transform()->position();
        // Only the depth changes: a photo at (1, 2, 0) flies to (1, 2, 4) while it shrinks to
        // nothing.
        targetPosition = engine::Vector3(position.x, position.y, WALL_HIDDEN_DEPTH);
        targetScale = engine::Vector3::zero;
    }
    transform()->SetParent(parent, true);
    // A flight the other way still running would fight this one.
    m_MoveTween.Kill();
    m_ScaleTween.Kill();
    m_MoveTween = tween::Move(transform(), targetPosition, WALL_MOVE_DURATION).SetDelay(delayed).SetLink(sceneObject());
    m_ScaleTween = tween::Scale(transform(), targetScale, WALL_MOVE_DURATION).SetDelay(delayed).SetLink(sceneObject());
}

engine::Ref<PhotoEntity> PhotoEntity::Clone()
{
    if (!photoEntityManager) return nullptr;
    // Made from the template and not from this object, so the copy starts without a load request,
    // context, full picture or list cell, and enabling it queues no load.
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(photoEntityManager->entityBase, transform()->parent());
    if (!object) return nullptr;
    object->SetActive(true);
    engine::Ref<PhotoEntity> copy = object->GetComponent<PhotoEntity>();
    if (!copy) {
        engine::Object::Destroy(object);
        return nullptr;
    }
    copy->photoEntityManager = photoEntityManager;
    copy->photoInfo = photoInfo;
    copy->m_ThumbTexture = m_ThumbTexture;
    copy->m_NormalStateInfo = m_NormalStateInfo;
    if (copy->m_Image) {
        // The thumbnail and its remembered rectangle are used even if this photo is showing its
        // full picture at the moment.
        copy->m_Image->SetTexture(m_ThumbTexture);
        if (m_NormalStateInfo) copy->m_Image->SetUVRect(*m_NormalStateInfo);
    }
    // The copy has the same parent, so taking over the local rotation and scale is enough to make
    // it look the same.
    copy->transform()->SetPosition(transform()->position());
    copy->transform()->SetLocalRotation(transform()->localRotation());
    copy->transform()->SetLocalScale(transform()->localScale());
    return copy;
}

}  // namespace dirudu::gallery
