#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// The wall of slots the home frame's frames stand on. A slot position is (column, row): column 0
// is the first to the right of the forward axis, -1 the first to the left; row 0 is the middle
// row, rows above positive. A block's position is its lower-left slot and its size extends it
// toward +x and +y. Every pose handed out or taken is local to the layout root. Slots start idle;
// only the callers mark them busy. Main thread.
class IFrameLayout {
public:
    // Bits of RaycastBoundary: where the ray's hit lies beyond the visible region.
    static constexpr unsigned BOUNDARY_LEFT = 1;
    static constexpr unsigned BOUNDARY_RIGHT = 2;
    static constexpr unsigned BOUNDARY_TOP = 4;
    static constexpr unsigned BOUNDARY_BOTTOM = 8;

    virtual ~IFrameLayout() = default;

    // Builds the root under the parent; called once before anything else.
    virtual void CreateLayout(const engine::Ref<engine::Transform>& parent) = 0;
    // False when the position names no slot.
    virtual bool SetSlotIdle(const engine::Vector2Int& pos, bool idle) = 0;
    // Column by column; false at the first missing slot, those set before it stay set.
    virtual bool SetSlotIdle(const engine::Vector2Int& pos, const engine::Vector2Int& size, bool idle) = 0;
    virtual bool GetSlotIdle(const engine::Vector2Int& pos) const = 0;
    // True when every slot of the block exists and is idle.
    virtual bool GetSlotIdle(const engine::Vector2Int& pos, const engine::Vector2Int& size) const = 0;
    virtual bool FindIdleSlot(const engine::Vector2Int& size, engine::Vector2Int& pos) const = 0;
    virtual bool GetSlotPose(const engine::Vector2Int& pos, engine::Pose& pose) const = 0;
    // The pose at the block's centre.
    virtual bool GetCompositSlotPose(const engine::Vector2Int& pos, const engine::Vector2Int& size,
                                     engine::Pose& pose) const = 0;
    // Where a world ray meets the wall, facing outward; without ignoreBoundary a hit beyond the
    // rows (or the visible region) is a miss.
    virtual bool Raycast(const engine::Ray& ray, float maxDistance, bool ignoreBoundary, engine::Pose& pose) const = 0;
    virtual unsigned RaycastBoundary(const engine::Ray& ray, float maxDistance) const = 0;
    // Scrolls while a dragged frame is held past the left (positive) or right (negative) edge.
    virtual void MoveVisibleRegion(float x) = 0;
    // The slot nearest to where the ray meets the wall within the rows, busy or not.
    virtual bool GetNearestSlot(const engine::Ray& ray, float maxDistance, engine::Vector2Int& pos) const = 0;
    virtual engine::Ref<engine::Transform> GetRootTransform() const = 0;
    // False when a boundary was reached.
    virtual bool HorizontalRotate(float x, bool ignoreBoundary) = 0;
    virtual void SpringBack() = 0;
    virtual void UpdateTransform(const engine::Vector3& position, const engine::Quaternion& rotation) = 0;
    // Free placement at a pose that is not a slot (a frame being dragged).
    virtual void AttachChild(const engine::Ref<engine::Transform>& child, const engine::Pose& pose, bool keepActive) = 0;
    virtual bool AttachChild(const engine::Ref<engine::Transform>& child, const engine::Vector2Int& pos,
                             const engine::Vector2Int& size) = 0;
    // Forgets the child and destroys its scene object.
    virtual void RemoveChild(const engine::Ref<engine::Transform>& child) = 0;
    virtual void ShowPlaceHolders(bool show) = 0;
    virtual bool HorizontalExpand(int sizeX) = 0;
    // Columns from minX up to, not including, maxX exist afterwards.
    virtual void SetHorizontalExtend(int minX, int maxX) = 0;
    // Trims or adds free columns after frames have moved.
    virtual void KeepBestLayout() = 0;
    virtual void Recenter() = 0;
    // Whether the wall's front lies within the angle of the eye's horizontal view direction.
    virtual bool CheckVisiable(const engine::Ray& eyeRay, float thresholdAngle) const = 0;
};

}  // namespace dirudu
