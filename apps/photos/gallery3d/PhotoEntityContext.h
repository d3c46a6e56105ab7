#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Sequence.h"

namespace dirudu::gallery {

class PhotoEntity;
class PhotoEntityContext;

// One way of showing a photo entity: flying out large or back into its cell.
class IPhotoEntityState {
public:
    virtual ~IPhotoEntityState() = default;
    virtual void Execute(PhotoEntityContext& context) = 0;
};

// What the display states share about one entity: the state last run, whether it is shown and
// the running flights, so a new state can stop the other's.
class PhotoEntityContext {
public:
    explicit PhotoEntityContext(engine::Ref<PhotoEntity> entity) : m_Entity(std::move(entity)) {}

    void SetState(std::shared_ptr<IPhotoEntityState> state) { m_State = std::move(state); }
    const std::shared_ptr<IPhotoEntityState>& GetState() const { return m_State; }
    const engine::Ref<PhotoEntity>& GetEntity() const { return m_Entity; }
    // Keeps the entity's scale in its cell, taken on the first display only.
    void CacheThumbnailInfo();

    engine::Vector3 ThumbnailLocalScale;
    bool IsDisplaying = false;
    tween::Sequence DisplaySequence;
    tween::Sequence FallbackSequence;

private:
    std::shared_ptr<IPhotoEntityState> m_State;
    engine::Ref<PhotoEntity> m_Entity;
    bool m_Cached = false;
};

}  // namespace dirudu::gallery
