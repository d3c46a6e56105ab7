/*
 * Declares the fixed-size layout behind IFrameLayout: slot items that each store a finished pose,
 * plus a cylinder to take ray hits. The shape comes from an optional configuration, and the row
 * and column counts start at zero. Public calls name a slot by integer position, and private
 * helpers turn that into wide array indices. The interface's calls for scrolling, springing back,
 * growing and recentring have empty bodies or return false here, so callers can treat this layout
 * like one that moves.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/frame/layout/Cylinder.h"
#include "home/frame/layout/IFrameLayout.h"

namespace dirudu {

// A closed ring of `steps` square columns all around the wearer, every column always present,
// turned as a whole instead of scrolled. Column 0 starts at the root's forward axis and columns
// run to the right; a slot's x wraps once, so -1 names the last column. Main thread.
class FrameCircleLayout : public IFrameLayout {
public:
    // Every field defaults to zero, so a config left as it is describes a ring with no radius,
    // columns or rows; the caller has to fill in all three.
    struct CircleLayoutConfig {
        float radius = 0.0f;
        int steps = 0;
        int rows = 0;
    };

    // One slot of the ring. It keeps a whole position and rotation, so a pose can be read back
    // without being worked out from the column again.
    class CircleLayoutItem {
    public:
        const engine::Vector3& Position() const { return mPosition; }
        void SetPosition(const engine::Vector3& value) { mPosition = value; }
        const engine::Quaternion& Rotation() const { return mRotation; }
        void SetRotation(const engine::Quaternion& value) { mRotation = value; }
        bool Idle() const { return mIdle; }
        void SetIdle(bool value) { mIdle = value; }

    private:
        engine::Vector3 mPosition;
        engine::Quaternion mRotation = engine::Quaternion::identity;
        // A new slot counts as free until somebody marks it taken.
        bool mIdle = true;
    };

    static constexpr const char* PLACE_HOLDER_PATH = "HomeFrame/FrameHolder";

    // Without a configuration CreateLayout does nothing.
    FrameCircleLayout() = default;
    // Explicit, so that a bare config is not turned into a layout by accident where a layout is
    // expected.
    explicit FrameCircleLayout(const CircleLayoutConfig& config) : mConfig(config) {}

    void CreateLayout(const engine::Ref<engine::Transform>& parent) override;
    bool SetSlotIdle(const engine::Vector2Int& pos, bool idle) override;
    bool SetSlotIdle(const engine::Vector2Int& pos, const engine::Vector2Int& size, bool idle) override;
    bool GetSlotIdle(const engine::Vector2Int& pos) const override;
    bool GetSlotIdle(const engine::Vector2Int& pos, const engine::Vector2Int& size) const override;
    bool FindIdleSlot(const engine::Vector2Int& size, engine::Vector2Int& pos) const override;
    bool GetSlotPose(const engine::Vector2Int& pos, engine::Pose& pose) const override;
    bool GetCompositSlotPose(const engine::Vector2Int& pos, const engine::Vector2Int& size,
                             engine::Pose& pose) const override;
    bool Raycast(const engine::Ray& ray, float maxDistance, bool ignoreBoundary, engine::Pose& pose) const override;
    unsigned RaycastBoundary(const engine::Ray& ray, float maxDistance) const override;
    void MoveVisibleRegion(float) override {}
    bool GetNearestSlot(const engine::Ray& ray, float maxDistance, engine::Vector2Int& pos) const override;
    engine::Ref<engine::Transform> GetRootTransform() const override;
    bool HorizontalRotate(float x, bool ignoreBoundary) override;
    void SpringBack() override {}
    void UpdateTransform(const engine::Vector3& position, const engine::Quaternion& rotation) override;
    void AttachChild(const engine::Ref<engine::Transform>& child, const engine::Pose& pose, bool keepActive) override;
    bool AttachChild(const engine::Ref<engine::Transform>& child, const engine::Vector2Int& pos,
                     const engine::Vector2Int& size) override;
    void RemoveChild(const engine::Ref<engine::Transform>& child) override;
    void ShowPlaceHolders(bool show) override;
    // Refuses for any count, so a caller short of room must not expect new columns to appear after
    // asking.
    bool HorizontalExpand(int) override { return false; }
    void SetHorizontalExtend(int, int) override {}
    void KeepBestLayout() override {}
    void Recenter() override {}
    bool CheckVisiable(const engine::Ray& eyeRay, float thresholdAngle) const override;

    int Rows() const { return mRows; }
    int Columns() const { return mColumns; }
    float CylinderHeight() const { return mCylinderHeight; }
    engine::Ref<engine::SceneObject> PlaceHolderRoot() const { return mPlaceHolderRoot; }

private:
    // Signed and wide: a block offset added to an extreme int position still fits, and -1 stays
    // free to mean that no slot was found.
    struct Index {
        long long row, column;
    };
    // Array indices of a slot position, the column wrapped once.
    Index GetPosition(long long x, long long y) const;
    bool CheckPositionValid(const Index& index) const;
    long long GetColumnIndex(long long column) const;
    const CircleLayoutItem* Find(long long x, long long y) const;
    CircleLayoutItem* Find(long long x, long long y);
    engine::Vector2Int ToPosition(long long row, long long column) const;
    // The (row, column) nearest to a root-local point, or (-1, -1).
    Index GetNearestSlot(const engine::Vector3& point) const;
    // Fills two results: the pose for the caller and the root-local point.
    bool RaycastLocal(const engine::Ray& ray, float maxDistance, bool ignoreBoundary, engine::Pose& pose,
                      engine::Vector3& local) const;
    void BuildCylinder(const engine::Vector3& position, const engine::Quaternion& rotation);

    engine::Ref<engine::SceneObject> mLayoutRoot;
    engine::Ref<engine::SceneObject> mPlaceHolderRoot;
    // Optional, so that having no configuration at all can be told from a configuration of zeros.
    std::optional<CircleLayoutConfig> mConfig;
    std::vector<std::vector<CircleLayoutItem>> mItems;
    int mRows = 0;
    int mColumns = 0;
    float mCylinderHeight = 0.0f;
    Cylinder mCylinderCollider;
};

}  // namespace dirudu
