#pragma once

#include <optional>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/scheduler/Scheduler.h"
#include "home/frame/layout/Cylinder.h"
#include "home/frame/layout/IFrameLayout.h"
#include "tween/Tween.h"

namespace dirudu {

// The home frame's wall: a flat canvas of slot columns wrapped onto a vertical circle around the
// wearer. The canvas grows by whole columns to the left and right; only the drawer, a window of
// `viewAngle` degrees centred on a scrollable canvas x, is shown, and whatever lies outside it is
// hidden by the late-update pass, which poses every frame and placeholder once per frame. Create
// it through std::make_shared: CreateLayout hands the layout to the scheduler. Main thread.
class FrameInfiniteCircleLayout : public IFrameLayout,
                                  public Scheduler::ILateUpdate,
                                  public std::enable_shared_from_this<FrameInfiniteCircleLayout> {
public:
    struct LayoutConfig {
        float radius = 3.0f;
        float viewAngle = 270.0f;
        float spacing = 0.07938f;
        float cellSize = 0.172f;
        int rows = 9;
    };

    // One slot: the canvas position of its cell's centre and its state; the placeholder shown for
    // it goes with its column.
    class LayoutItem {
    public:
        explicit LayoutItem(const engine::Vector2& position2D) : mPosition2D(position2D) {}
        const engine::Vector2& Position2D() const { return mPosition2D; }
        bool Idle() const { return mIdle; }
        void SetIdle(bool idle) { mIdle = idle; }

    private:
        friend class FrameInfiniteCircleLayout;
        engine::Vector2 mPosition2D;
        bool mIdle = true;
        engine::Ref<engine::Transform> mPlaceHolder;
    };

    struct ChildAttachInfo {
        engine::Vector2 canvasPos;
        engine::Pose pose;
        // The keep-active flag: posed even outside the drawer.
        bool ignoreBoundary = false;
        engine::Ref<engine::Transform> transform;
    };

    static constexpr int INITIALIZE_COLUMNS = 10;
    static constexpr int KEEP_FREE_COLUMNS = 3;
    static constexpr const char* PLACE_HOLDER_PATH = "HomeFrame/FrameHolder";
    // A half never grows past this many columns (some 250 m of canvas), whatever sizes it is asked for.
    static constexpr int MAX_HALF_COLUMNS = 1000;

    explicit FrameInfiniteCircleLayout(const LayoutConfig& config);

    float Radius() const { return mConfig.radius; }
    float ViewAngle() const { return mConfig.viewAngle; }
    float CellSize() const { return mConfig.cellSize; }
    float Spacing() const { return mConfig.spacing; }
    int Rows() const { return mConfig.rows; }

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
    void MoveVisibleRegion(float x) override;
    bool GetNearestSlot(const engine::Ray& ray, float maxDistance, engine::Vector2Int& pos) const override;
    engine::Ref<engine::Transform> GetRootTransform() const override;
    bool HorizontalRotate(float x, bool ignoreBoundary) override;
    void SpringBack() override;
    void UpdateTransform(const engine::Vector3& position, const engine::Quaternion& rotation) override;
    void AttachChild(const engine::Ref<engine::Transform>& child, const engine::Pose& pose, bool keepActive) override;
    bool AttachChild(const engine::Ref<engine::Transform>& child, const engine::Vector2Int& pos,
                     const engine::Vector2Int& size) override;
    void RemoveChild(const engine::Ref<engine::Transform>& child) override;
    void ShowPlaceHolders(bool show) override;
    bool HorizontalExpand(int sizeX) override;
    void SetHorizontalExtend(int minX, int maxX) override;
    void KeepBestLayout() override;
    void Recenter() override;
    bool CheckVisiable(const engine::Ray& eyeRay, float thresholdAngle) const override;

    void LateUpdate(float deltaTime) override;

    // The canvas to a root-local pose on the circle; false beyond half the drawer (or, with
    // ignoreBoundary, half the circumference) from the drawer centre.
    bool GetPose(const engine::Vector2& canvasPos, bool ignoreBoundary, engine::Pose& pose) const;

    float DrawerCenter() const { return mDrawerCenter; }
    float LeftBorder() const { return mLeftBorder; }
    float RightBorder() const { return mRightBorder; }
    float DrawerLength() const { return mDrawerLength; }
    float CircleLength() const { return mCircleLength; }
    float CylinderHeight() const { return mCylinderHeight; }
    int LeftColumnCount() const { return static_cast<int>(mLeftCircle.size()); }
    int RightColumnCount() const { return static_cast<int>(mRightCircle.size()); }
    const Cylinder& CylinderCollider() const { return mCylinderCollider; }
    const std::map<int, ChildAttachInfo>& Children() const { return mChildren; }
    engine::Ref<engine::SceneObject> PlaceHolderRoot() const { return mPlaceHolderRoot; }

private:
    using Column = std::vector<LayoutItem>;
    using Half = std::vector<Column>;

    float Pitch() const { return mConfig.cellSize + mConfig.spacing; }
    // The slot at (x, y), or null when it names none; wide integers so that any offset fits.
    const LayoutItem* Find(long long x, long long y) const;
    LayoutItem* Find(long long x, long long y);
    // The canvas centre of the block's slots, or nothing when the size is bad or a slot is missing.
    std::optional<engine::Vector2> BlockCentre(const engine::Vector2Int& pos, const engine::Vector2Int& size) const;
    void AddColumnToLeft() { AddColumn(mLeftCircle, mLeftBorder, -1.0f); }
    void AddColumnToRight() { AddColumn(mRightCircle, mRightBorder, 1.0f); }
    void AddColumn(Half& half, float& border, float sign);
    void RemoveOuterColumns(Half& half, float& border, int count);
    static int GetIdleColumnCount(const Half& half);
    void KeepFreeColumns(Half& half, float& border, float sign);
    // The signed horizontal angle in degrees from the root's forward axis to a root-local point.
    static float HorizontalAngle(const engine::Vector3& local);
    float CanvasX(const engine::Vector3& local) const;
    // Raycast, also giving the root-local hit point.
    bool RaycastLocal(const engine::Ray& ray, float maxDistance, bool ignoreBoundary, engine::Pose& pose,
                      engine::Vector3& local) const;
    bool HitLocal(const engine::Ray& ray, float maxDistance, engine::Vector3& local) const;
    bool GetNearestSlot(const engine::Vector3& local, engine::Vector2Int& slot) const;
    bool GetNearestSlotInHalfCircle(const engine::Vector2& canvasPos, int fromColumn, int toColumn,
                                    bool leftCircle, engine::Vector2Int& slot) const;
    engine::Vector2Int ToExternalPosition(const engine::Vector2Int& internal, bool leftCircle) const;
    void BuildCylinder(const engine::Vector3& position, const engine::Quaternion& rotation);

    LayoutConfig mConfig;
    std::map<int, ChildAttachInfo> mChildren;
    Half mLeftCircle;
    Half mRightCircle;
    float mLeftBorder = 0.0f;
    float mRightBorder = 0.0f;
    float mDrawerCenter = 0.0f;
    float mDrawerLength = 0.0f;
    float mCircleLength = 0.0f;
    float mCylinderHeight = 0.0f;
    Cylinder mCylinderCollider;
    engine::Ref<engine::SceneObject> mLayoutRoot;
    engine::Ref<engine::SceneObject> mPlaceHolderRoot;
    std::string mPlaceHolderPrefab;
    tween::Tween mSpringTween;
};

}  // namespace dirudu
