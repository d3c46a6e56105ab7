#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "apps/photos/gallery3d/PhotoEntityContext.h"
#include "apps/photos/gallery3d/PhotoInfo.h"
#include "apps/photos/gallery3d/PhotoWallInfo.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "foundation/textures/SharedTexture.h"
#include "framework/views/MaskAreaData.h"
#include "tween/Tween.h"

namespace dirudu {
class MXTweenButton;
}

namespace dirudu::gallery {

class PhotoEntityManager;
class PhotoListCellView;

// One photo of the 3D gallery: its thumbnail from the album's atlas, the full picture while it is
// shown in front, and its flights between its list cell and the photo wall. Made by the entity
// manager from its template; lives until its object goes (with the gallery view, or wall-only
// entities and copies when they return to the list). Main thread.
class PhotoEntity : public engine::Behaviour {
public:
    static constexpr int THUMBNAIL_REFERENCE = 256;
    static constexpr int REAL_TEXTURE_REFERENCE = 1024;
    static constexpr float WALL_MOVE_DURATION = 0.5f;
    // Where a photo without a wall slot flies off to.
    static constexpr float WALL_HIDDEN_DEPTH = 4.0f;

    // Raised once the thumbnail is on the picture (or could not be loaded).
    engine::Event<> onLoadDelegate;
    engine::Ref<PhotoEntityManager> photoEntityManager;
    engine::Ref<engine::RawImage> m_Image;
    engine::Ref<MXTweenButton> m_ImageTweenBtn;
    PhotoInfo photoInfo;
    std::optional<PhotoWallInfo> photoWallInfo;
    engine::Ref<engine::Texture> m_ThumbTexture;
    engine::Ref<PhotoListCellView> m_TempParentCellView;
    // The scale in the list cell, taken before leaving for the wall.
    engine::Vector3 TempScale;

    PhotoEntityContext& Context();
    engine::Vector3 Size() const;
    void SetSize(const engine::Vector3& size);
    const engine::Ref<engine::Texture>& Texture() const { return m_ThumbTexture; }
    // The thumbnail's pixel size: the atlas size times the uv rectangle's, truncated.
    std::pair<int, int> TextureSize() const;
    bool ShouldLoad() const { return m_ShouldLoad; }

    // Queues the thumbnail load at the back of the manager's queue.
    void OnLoad();
    // Full picture on (loaded ahead of waiting thumbnails) or thumbnail back; then the callback.
    void DisplayRealTexture(bool display, std::function<void()> callback = {});
    void OnDisplay(bool display, std::function<void()> callback = {});
    // Draws the picture above its neighbours, unclipped by the list, while it is shown.
    void SetRenderSortingPriorit(bool isPriorit);
    void RememberUVRect();

    // Tells the gallery of a click on a photo of the album in front; other clicks do nothing.
    void Click();
    // Flies to the slot (its position taken as a world position) or, without one, away to depth
    // 4 at scale 0, after the delay, under the new parent.
    void MoveTo(const engine::Ref<engine::Transform>& parent, const std::optional<PhotoWallInfo>& wallPhotoInfo,
                const MaskAreaData& mask, float delayed);
    // A copy showing the same thumbnail beside it, without a list cell.
    engine::Ref<PhotoEntity> Clone();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class PhotoEntityManager;

    static engine::Routine CoLoad(engine::Ref<PhotoEntity> self);
    static engine::Routine CoLoadRealTexture(engine::Ref<PhotoEntity> self, std::function<void()> callback);
    void ShowThumbnail();

    bool m_ShouldLoad = false;
    bool m_LoadQueued = false;
    std::optional<engine::Rect> m_NormalStateInfo;
    std::unique_ptr<PhotoEntityContext> m_Context;
    int m_OriginalSorting = 0;
    engine::Ref<engine::Canvas> m_Canvas;
    // Keeps the pooled full picture alive while it is on the picture.
    SharedTexture m_RealTexture;
    tween::Tween m_MoveTween;
    tween::Tween m_ScaleTween;
};

}  // namespace dirudu::gallery
