/*
 * Runs the two opposite flights of a photo entity, out to the target position and back into its
 * cell. Both states record themselves in the shared context, whose IsDisplaying flag lets the way
 * back run only after a display and tells a late texture callback that the photo has been sent
 * back. Each direction kills the other's sequence before starting its own, so that two flights do
 * not pull on one transform.
 */
#include "apps/photos/gallery3d/PhotoEntityDisplayState.h"

#include <algorithm>

#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

#include "apps/photos/gallery3d/PhotoEntity.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"

namespace dirudu::gallery {

engine::Vector3 PhotoEntityDisplayState::CalcDisplayScale(const PhotoInfo& photo, const engine::Vector3& originalScale)
{
    ZVLogger::Info(StringUtility::Format("[PhotoEntityDisplayState] CalcDisplayScale, width = {0}, height = {1}",
                                         photo.Width, photo.Height));
    // Either side unknown would divide by zero below.
    if (photo.Width <= 0 || photo.Height <= 0) return originalScale;
    const float width = static_cast<float>(photo.Width);
    const float height = static_cast<float>(photo.Height);
    engine::Vector3 scale = originalScale;
    // Compares the entity's aspect with 16:9 by cross-multiplying, which needs no division by its
    // height. An entity of 400 x 200 gives 288000 > 256000, so a 4000 x 2000 photo is shown at
    // 1280 x 640; one of 300 x 300 takes the other branch, and a 600 x 600 photo stays 600 x 600.
    if (originalScale.x * MAX_HEIGHT > originalScale.y * MAX_WIDTH) {
        scale.x = std::min(width, MAX_WIDTH);
        scale.y = scale.x * height / width;
    } else {
        scale.y = std::min(height, MAX_HEIGHT);
        scale.x = scale.y * width / height;
    }
    return scale;
}

void PhotoEntityDisplayState::Execute(PhotoEntityContext& context)
{
    // The state must already be owned by a shared_ptr, or shared_from_this throws.
    context.SetState(shared_from_this());
    context.CacheThumbnailInfo();
    ZVLogger::Info("[PhotoEntityDisplayState] Display");
    engine::Ref<PhotoEntity> entity = context.GetEntity();
    if (!entity) return;
    const engine::Vector3 originalScale = entity->Size();
    context.IsDisplaying = true;
    context.FallbackSequence.Kill();
    entity->SetRenderSortingPriorit(true);
    const engine::Vector3 target = m_TargetPos;
    const float duration = m_MoveDuration;
    // The callback captures values and not this state, so a later SetTargetPos does not bend a
    // flight already asked for.
    entity->DisplayRealTexture(true, [entity, originalScale, target, duration] {
        if (!entity) return;
        PhotoEntityContext& shown = entity->Context();
        if (!shown.IsDisplaying) return;
        entity->SetRenderSortingPriorit(true);
        shown.FallbackSequence.Kill();
        // Sized from the loaded picture, whose size the media store may not have known.
        const engine::Vector3 scale = CalcDisplayScale(entity->photoInfo, originalScale);
        tween::Sequence sequence = tween::Sequence::Create();
        sequence.Append(tween::Scale(entity->transform(), scale, duration))
            .Join(tween::Move(entity->transform(), target, duration))
            .SetLink(entity->sceneObject());
        shown.DisplaySequence = sequence;
    });
}

void PhotoEntityFallbackState::Execute(PhotoEntityContext& context)
{
    context.SetState(shared_from_this());
    engine::Ref<PhotoEntity> entity = context.GetEntity();
    if (!entity || !context.IsDisplaying) return;
    ZVLogger::Info("[PhotoEntityFallbackState] Fallback");
    // Cleared before the flight starts, so a texture that arrives during it begins no display
    // flight and a second call returns above.
    context.IsDisplaying = false;
    context.DisplaySequence.Kill();
    tween::Sequence sequence = tween::Sequence::Create();
    // Local zero is the parent's origin, so the target moves along with the cell.
    sequence.Append(tween::Scale(entity->transform(), context.ThumbnailLocalScale, m_MoveDuration))
        .Join(tween::LocalMove(entity->transform(), engine::Vector3::zero, m_MoveDuration))
        .OnComplete([entity] {
            if (entity) entity->OnDisplay(false);
        })
        .SetLink(entity->sceneObject());
    context.FallbackSequence = sequence;
}

}  // namespace dirudu::gallery
