#pragma once

#include <memory>

#include "apps/photos/gallery3d/PhotoEntityContext.h"
#include "apps/photos/gallery3d/PhotoInfo.h"
#include "engine/math/Vector3.h"

namespace dirudu::gallery {

// Flies a clicked photo out to the target position at the size of its full picture, once that
// picture has loaded; nothing moves when the photo was sent back meanwhile.
class PhotoEntityDisplayState : public IPhotoEntityState, public std::enable_shared_from_this<PhotoEntityDisplayState> {
public:
    static constexpr float MAX_WIDTH = 1280.0f;
    static constexpr float MAX_HEIGHT = 720.0f;

    void Execute(PhotoEntityContext& context) override;
    void SetTargetPos(const engine::Vector3& position) { m_TargetPos = position; }
    const engine::Vector3& TargetPos() const { return m_TargetPos; }

    // The shown size in list-canvas units: an entity wider than 16:9 keeps the photo's width (at
    // most 1280), any other its height (at most 720), the other side from the photo's aspect;
    // z stays. A photo of unknown size keeps the original scale.
    static engine::Vector3 CalcDisplayScale(const PhotoInfo& photo, const engine::Vector3& originalScale);

    float m_MoveDuration = 0.4f;

private:
    engine::Vector3 m_TargetPos;
};

// Flies a shown photo back into its cell and puts its thumbnail back; an entity that is not
// shown is left alone.
class PhotoEntityFallbackState : public IPhotoEntityState, public std::enable_shared_from_this<PhotoEntityFallbackState> {
public:
    void Execute(PhotoEntityContext& context) override;

    float m_MoveDuration = 0.2f;
};

}  // namespace dirudu::gallery
