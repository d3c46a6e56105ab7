/*
 * Keeps every slot and child at a position on a flat canvas and bends that canvas onto a circle
 * only when a pose is needed. Slots sit in two halves of columns growing outward from canvas x 0,
 * and mDrawerCenter says which stretch faces the wearer. Rays go the other way: cylinder hit,
 * root-local point, horizontal angle, canvas x, nearest slot. Scrolling changes only
 * mDrawerCenter; LateUpdate then poses or hides each child. CreateLayout has to come first, as it
 * sets the lengths these conversions use.
 */
#include "home/frame/layout/FrameInfiniteCircleLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "home/frame/layout/SlotBlocks.h"
#include "tween/Ease.h"
#include "tween/ValueTweens.h"

namespace dirudu {

namespace {

constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;
// The hit cylinder reaches this far above and below the root, well past the slots (about 1.09 each
// way by default), so a ray over or under the wall still yields a point for RaycastBoundary to
// judge.
constexpr float kCylinderReach = 50.0f;
constexpr float kSpringSeconds = 0.5f;
// An input of 10 moves the drawer 0.4 canvas units, about 1.6 columns at the default pitch of
// 0.25138.
constexpr float kScrollPerUnit = 0.04f;

// Linear and unclamped: a value outside the first range lands equally far outside the second,
// which the conversions need for points beyond the view angle. The first range must not be empty,
// since its width is the divisor.
float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

using slot_blocks::Describe;
using slot_blocks::ValidSize;

}  // namespace

// Only stores settings. Registering with the scheduler has to wait for CreateLayout, because
// weak_from_this is still empty during construction.
FrameInfiniteCircleLayout::FrameInfiniteCircleLayout(const LayoutConfig& config)
    : mConfig(config), mPlaceHolderPrefab(PLACE_HOLDER_PATH) {}

void FrameInfiniteCircleLayout::CreateLayout(const engine::Ref<engine::Transform>& parent) {
    // A second call changes nothing, so columns are not added twice and the layout is not
    // registered twice.
    if (mLayoutRoot) return;
    if (std::shared_ptr<FrameInfiniteCircleLayout> self = weak_from_this().lock()) Scheduler::ListenLateUpdate(self);
    // Both lengths are arcs at the wall's radius. With the defaults, radius 3 gives a circle of
    // 18.85, and 270 degrees of it a drawer of 14.14.
    mCircleLength = mConfig.radius * 6.2831855f;
    mDrawerLength = mCircleLength * mConfig.viewAngle / 360.0f;
    // Before the columns: their rows' canvas heights are centred on it.
    mCylinderHeight = Pitch() * static_cast<float>(mConfig.rows) - mConfig.spacing;

    mLayoutRoot = engine::SceneObject::Create("CircleLayout_Root", parent);
    engine::Ref<engine::Transform> root = mLayoutRoot->transform();
    root->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    root->SetLocalScale(engine::Vector3::one);
    if (!parent) engine::Object::DontDestroyOnLoad(mLayoutRoot);

    mPlaceHolderRoot = engine::SceneObject::Create("FrameViewHolder", root);
    // The holders' parent starts inactive. LateUpdate still switches single placeholders on, but
    // they stay unseen until ShowPlaceHolders activates this parent.
    mPlaceHolderRoot->SetActive(false);
    mPlaceHolderRoot->transform()->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    mPlaceHolderRoot->transform()->SetLocalScale(engine::Vector3::one);

    // Needs the placeholder root from above, or AddColumn would build the columns without
    // placeholders. Ten columns a side put each border at about 2.51.
    for (int i = 0; i < INITIALIZE_COLUMNS; ++i) {
        AddColumnToLeft();
        AddColumnToRight();
    }
    BuildCylinder(root->position(), root->rotation());
}

// Maps a signed slot position to a half and its array indices. Columns count outward from the
// middle, so x 0 is right column 0, x -1 is left column 0 and x -3 is left column 2. With 9 rows,
// y runs from -4 to 4 and becomes row 0 to 8. The pointer lasts only until its column is removed.
const FrameInfiniteCircleLayout::LayoutItem* FrameInfiniteCircleLayout::Find(long long x, long long y) const {
    const Half& half = x >= 0 ? mRightCircle : mLeftCircle;
    const long long column = x >= 0 ? x : -x - 1;
    const long long row = y + mConfig.rows / 2;
    if (column >= static_cast<long long>(half.size()) || row < 0 || row >= mConfig.rows) return nullptr;
    return &half[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

FrameInfiniteCircleLayout::LayoutItem* FrameInfiniteCircleLayout::Find(long long x, long long y) {
    // Casting const away is allowed here because this overload runs on a non-const layout; the
    // index rules stay in one place.
    return const_cast<LayoutItem*>(static_cast<const FrameInfiniteCircleLayout*>(this)->Find(x, y));
}

bool FrameInfiniteCircleLayout::SetSlotIdle(const engine::Vector2Int& pos, bool idle) {
    LayoutItem* item = Find(pos.x, pos.y);
    if (!item) return false;
    item->mIdle = idle;
    return true;
}

bool FrameInfiniteCircleLayout::SetSlotIdle(const engine::Vector2Int& pos, const engine::Vector2Int& size, bool idle) {
    // The size is checked first, so a bad one never reaches the walk over the block.
    return ValidSize(size) && slot_blocks::EachSlot(pos, size, [this](long long x, long long y) { return Find(x, y); },
                                                    [idle](LayoutItem& item) {
                                                        item.mIdle = idle;
                                                        return true;
                                                    });
}

bool FrameInfiniteCircleLayout::GetSlotIdle(const engine::Vector2Int& pos) const {
    const LayoutItem* item = Find(pos.x, pos.y);
    // A position without a slot counts as taken, so a search cannot pick a place outside the wall.
    return item && item->mIdle;
}

// True only if the whole block exists and is free; one that sticks out past the present columns or
// rows is refused even when the rest of it is idle.
bool FrameInfiniteCircleLayout::GetSlotIdle(const engine::Vector2Int& pos, const engine::Vector2Int& size) const {
    return ValidSize(size) && slot_blocks::EachSlot(pos, size, [this](long long x, long long y) { return Find(x, y); },
                                                    [](const LayoutItem& item) { return item.mIdle; });
}

bool FrameInfiniteCircleLayout::FindIdleSlot(const engine::Vector2Int& size, engine::Vector2Int& pos) const {
    // The loop runs up to and including this count because the left half's outermost column is x =
    // -count, while the right half's is count - 1.
    const int count = static_cast<int>(std::max(mLeftCircle.size(), mRightCircle.size()));
    auto tryAt = [&](int x, int y) {
        if (!GetSlotIdle({x, y}, size)) return false;
        // Written only on success, so the caller's value survives a failed search.
        pos = {x, y};
        return true;
    };
    // Rows 0, 1 and -1 only, right before left at each distance from the centre.
    for (int i = 0; i <= count; ++i) {
        // The height limits keep a block that grows upward from pos within rows -1 to 1: two rows
        // fit from row 0, one from row 1, three from row -1. A block taller than three rows is
        // therefore never placed, however empty the wall is.
        if (size.y <= 2 && tryAt(i, 0)) return true;
        if (i != 0 && size.y <= 2 && tryAt(-i, 0)) return true;
        if (size.y <= 1 && tryAt(i, 1)) return true;
        if (size.y <= 3 && tryAt(i, -1)) return true;
        if (i != 0 && size.y <= 1 && tryAt(-i, 1)) return true;
        if (i != 0 && size.y <= 3 && tryAt(-i, -1)) return true;
    }
    return false;
}

bool FrameInfiniteCircleLayout::GetPose(const engine::Vector2& canvasPos, bool ignoreBoundary, engine::Pose& pose) const {
    const float offset = canvasPos.x - mDrawerCenter;
    // Half the circumference is the outer limit even when the boundary is ignored, since positions
    // further off would wrap round onto places already in use. On failure the pose is left
    // untouched.
    if (std::abs(offset) > (ignoreBoundary ? mCircleLength : mDrawerLength) / 2.0f) return false;
    const float halfDrawer = mDrawerLength / 2.0f, halfAngle = mConfig.viewAngle / 2.0f;
    // Canvas distance and arc length match. With the defaults, a point 4.712 right of the drawer
    // centre is a third of 14.137, so 90 degrees, and its pose lies at x 3, z 0.
    const float theta = Remap(offset, -halfDrawer, halfDrawer, -halfAngle, halfAngle) * kDeg2Rad;
    pose.position = engine::Vector3(std::sin(theta) * mConfig.radius, canvasPos.y, std::cos(theta) * mConfig.radius);
    // The look rotation toward (x, 0, z) is the turn by theta about the up axis; written out, as
    // this runs for every frame and placeholder each frame.
    pose.rotation = engine::Quaternion(0.0f, std::sin(theta / 2.0f), 0.0f, std::cos(theta / 2.0f));
    return true;
}

// False has two meanings: there is no such slot, or the slot exists but is scrolled out of the
// drawer.
bool FrameInfiniteCircleLayout::GetSlotPose(const engine::Vector2Int& pos, engine::Pose& pose) const {
    const LayoutItem* item = Find(pos.x, pos.y);
    return item && GetPose(item->mPosition2D, false, pose);
}

bool FrameInfiniteCircleLayout::GetCompositSlotPose(const engine::Vector2Int& pos, const engine::Vector2Int& size,
                                                    engine::Pose& pose) const {
    const std::optional<engine::Vector2> centre = BlockCentre(pos, size);
    if (!centre) {
        // Only a bad or incomplete block is logged; a good block outside the drawer fails quietly
        // below.
        engine::Debug::LogError("[GetCompositSlotPose] out of range.");
        return false;
    }
    return GetPose(*centre, false, pose);
}

// Averages the cell centres, which also works across the middle: the block of columns -1 and 0 has
// centres at -0.126 and 0.126 and so lies at x 0.
std::optional<engine::Vector2> FrameInfiniteCircleLayout::BlockCentre(const engine::Vector2Int& pos,
                                                                      const engine::Vector2Int& size) const {
    if (!ValidSize(size)) return std::nullopt;
    engine::Vector2 sum;
    const auto add = [&sum](const LayoutItem& item) {
        sum += item.mPosition2D;
        return true;
    };
    if (!slot_blocks::EachSlot(pos, size, [this](long long x, long long y) { return Find(x, y); }, add)) return std::nullopt;
    // The slot count is multiplied in wide integers, so two large ints cannot overflow.
    return sum / static_cast<float>(static_cast<long long>(size.x) * size.y);
}

// Ignores height. The cross product's up component is -x, and the outer minus turns the sign back,
// so a point to the right is positive: (3, 0, 0) gives 90 and (-3, 0, 0) gives -90.
float FrameInfiniteCircleLayout::HorizontalAngle(const engine::Vector3& local) {
    const engine::Vector3 v(local.x, 0.0f, local.z);
    const float sine = engine::Vector3::Dot(engine::Vector3::up, engine::Vector3::Cross(v, engine::Vector3::forward));
    return -std::atan2(sine, engine::Vector3::Dot(v, engine::Vector3::forward)) * kRad2Deg;
}

// Undoes the x part of GetPose, so it must use the same two ranges. Only the point's direction
// counts, not its distance from the axis. With the drawer centre at 1 and the default sizes, a
// point at 90 degrees gives 1 + 4.712 = 5.712.
float FrameInfiniteCircleLayout::CanvasX(const engine::Vector3& local) const {
    const float halfAngle = mConfig.viewAngle / 2.0f, halfDrawer = mDrawerLength / 2.0f;
    return mDrawerCenter + Remap(HorizontalAngle(local), -halfAngle, halfAngle, -halfDrawer, halfDrawer);
}

bool FrameInfiniteCircleLayout::HitLocal(const engine::Ray& ray, float maxDistance, engine::Vector3& local) const {
    if (!mLayoutRoot) return false;
    engine::RaycastHit hit;
    if (!mCylinderCollider.Raycast(ray, maxDistance, hit)) return false;
    // The cylinder is held in world space, while angles and heights are measured in the root's
    // space.
    local = mLayoutRoot->transform()->InverseTransformPoint(hit.point);
    return true;
}

bool FrameInfiniteCircleLayout::RaycastLocal(const engine::Ray& ray, float maxDistance, bool ignoreBoundary,
                                             engine::Pose& pose, engine::Vector3& local) const {
    if (!HitLocal(ray, maxDistance, local)) return false;
    // GetPose checks only the horizontal limit, so the height has to be tested here. With
    // ignoreBoundary, a pose above or below the slots is accepted.
    if (!ignoreBoundary && std::abs(local.y) > mCylinderHeight / 2.0f) return false;
    return GetPose({CanvasX(local), local.y}, ignoreBoundary, pose);
}

bool FrameInfiniteCircleLayout::Raycast(const engine::Ray& ray, float maxDistance, bool ignoreBoundary,
                                        engine::Pose& pose) const {
    engine::Vector3 local;
    return RaycastLocal(ray, maxDistance, ignoreBoundary, pose, local);
}

// Reports which edges of the visible area the hit lies beyond; a corner sets two flags. Zero
// stands for a miss as well as for a hit inside. The sides are those of the view angle, not of the
// columns present.
unsigned FrameInfiniteCircleLayout::RaycastBoundary(const engine::Ray& ray, float maxDistance) const {
    engine::Vector3 local;
    if (!HitLocal(ray, maxDistance, local)) return 0;
    const float phi = HorizontalAngle(local);
    unsigned flags = 0;
    if (local.y > mCylinderHeight / 2.0f) flags |= BOUNDARY_TOP;
    if (local.y < -mCylinderHeight / 2.0f) flags |= BOUNDARY_BOTTOM;
    if (phi < -mConfig.viewAngle / 2.0f) flags |= BOUNDARY_LEFT;
    if (phi > mConfig.viewAngle / 2.0f) flags |= BOUNDARY_RIGHT;
    return flags;
}

// Scrolls only while columns on that side still reach past the drawer's edge; a positive x moves
// the view left. At the start the borders lie at 2.51 and the drawer reaches 7.07, so nothing
// moves. mLeftBorder is a positive distance, hence the minus signs.
void FrameInfiniteCircleLayout::MoveVisibleRegion(float x) {
    if (!std::isfinite(x)) return;
    const float amount = std::abs(x) * kScrollPerUnit;
    if (x > 0.0f) {
        if (mDrawerCenter - mDrawerLength / 2.0f > -mLeftBorder)
            mDrawerCenter = std::max(mDrawerCenter - amount, -mLeftBorder);
    } else if (mRightBorder > mDrawerCenter + mDrawerLength / 2.0f) {
        mDrawerCenter = std::min(mDrawerCenter + amount, mRightBorder);
    }
}

bool FrameInfiniteCircleLayout::GetNearestSlot(const engine::Ray& ray, float maxDistance, engine::Vector2Int& pos) const {
    engine::Pose pose;
    engine::Vector3 local;
    return RaycastLocal(ray, maxDistance, false, pose, local) && GetNearestSlot(local, pos);
}

bool FrameInfiniteCircleLayout::GetNearestSlot(const engine::Vector3& local, engine::Vector2Int& slot) const {
    const float c = CanvasX(local);
    // Column i covers the canvas from i to i + 1 pitches. For c = 0.6 this gives column 2, centred
    // at 0.628, and column 3 is compared too. For c = -0.6 the same index is searched in the left
    // half, where it stands for x -3.
    const int from = static_cast<int>(std::floor(std::abs(c) / Pitch()));
    return GetNearestSlotInHalfCircle({c, local.y}, from, from + 1, !(c > 0.0f), slot);
}

// Works in array indices and looks only at columns that exist, so a point past the last column
// finds nothing and leaves slot as it was.
bool FrameInfiniteCircleLayout::GetNearestSlotInHalfCircle(const engine::Vector2& canvasPos, int fromColumn,
                                                           int toColumn, bool leftCircle,
                                                           engine::Vector2Int& slot) const {
    const Half& half = leftCircle ? mLeftCircle : mRightCircle;
    float best = std::numeric_limits<float>::infinity();
    bool found = false;
    engine::Vector2Int nearest;
    for (int column = std::max(fromColumn, 0); column <= toColumn && column < static_cast<int>(half.size()); ++column)
        for (int row = 0; row < static_cast<int>(half[static_cast<std::size_t>(column)].size()); ++row) {
            const engine::Vector2 d = half[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)].mPosition2D - canvasPos;
            // The squared distance is enough, as it is only compared. On a tie the lower column,
            // then the lower row, is kept.
            const float distance = d.x * d.x + d.y * d.y;
            if (distance < best) {
                best = distance;
                nearest = {column, row};
                found = true;
            }
        }
    if (found) slot = ToExternalPosition(nearest, leftCircle);
    return found;
}

// The reverse of the mapping in Find: left column 0, row 0 of 9 becomes (-1, -4).
engine::Vector2Int FrameInfiniteCircleLayout::ToExternalPosition(const engine::Vector2Int& internal, bool leftCircle) const {
    return {leftCircle ? -internal.x - 1 : internal.x, internal.y - mConfig.rows / 2};
}

engine::Ref<engine::Transform> FrameInfiniteCircleLayout::GetRootTransform() const {
    return mLayoutRoot ? mLayoutRoot->transform() : engine::Ref<engine::Transform>();
}

// Unlike MoveVisibleRegion, moves even when no column is hidden on that side. False means the
// border was passed, not that nothing moved. From centre 2.4 with the border at 2.51, x = -10
// leads to 2.8; that is cut back to 2.51, or kept with ignoreBoundary until SpringBack is called.
bool FrameInfiniteCircleLayout::HorizontalRotate(float x, bool ignoreBoundary) {
    // A broken amount would leave the drawer centre broken for good, hiding the whole wall.
    if (!std::isfinite(x)) return false;
    const float amount = std::abs(x) * kScrollPerUnit;
    if (x > 0.0f) {
        mDrawerCenter -= amount;
        if (mDrawerCenter < -mLeftBorder) {
            if (!ignoreBoundary) mDrawerCenter = -mLeftBorder;
            return false;
        }
        return true;
    }
    mDrawerCenter += amount;
    if (mDrawerCenter > mRightBorder) {
        if (!ignoreBoundary) mDrawerCenter = mRightBorder;
        return false;
    }
    return true;
}

void FrameInfiniteCircleLayout::SpringBack() {
    // A spring still running is finished first, so that two tweens do not write the drawer centre
    // at once.
    if (mSpringTween.IsActive()) mSpringTween.Complete();
    float target;
    if (mDrawerCenter < -mLeftBorder)
        target = -mLeftBorder;
    else if (mDrawerCenter > mRightBorder)
        target = mRightBorder;
    else
        return;
    // The tween may outlast the layout, so its callbacks hold a weak reference and do not keep the
    // layout alive.
    std::weak_ptr<FrameInfiniteCircleLayout> weak = weak_from_this();
    mSpringTween = tween::ToFloat(
                       [weak] {
                           std::shared_ptr<FrameInfiniteCircleLayout> self = weak.lock();
                           // The 0 is only a filler once the layout is gone, when the setter does
                           // nothing either.
                           return self ? self->mDrawerCenter : 0.0f;
                       },
                       [weak](float value) {
                           if (std::shared_ptr<FrameInfiniteCircleLayout> self = weak.lock()) self->mDrawerCenter = value;
                       },
                       target, kSpringSeconds)
                       .SetEase(tween::Ease::OutQuart);
}

void FrameInfiniteCircleLayout::BuildCylinder(const engine::Vector3& position, const engine::Quaternion& rotation) {
    mCylinderCollider = Cylinder(position + rotation * engine::Vector3::down * kCylinderReach,
                                 position + rotation * engine::Vector3::up * kCylinderReach, mConfig.radius);
}

// The root keeps its identity local pose, so moving its parent carries the whole wall along. The
// cylinder is plain data that does not follow a transform and is rebuilt with each move, or rays
// would go on hitting the old place.
void FrameInfiniteCircleLayout::UpdateTransform(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!mLayoutRoot) return;
    if (engine::Ref<engine::Transform> anchor = mLayoutRoot->transform()->parent())
        anchor->SetLocalPositionAndRotation(position, rotation);
    BuildCylinder(position, rotation);
}

void FrameInfiniteCircleLayout::AttachChild(const engine::Ref<engine::Transform>& child, const engine::Pose& pose,
                                            bool keepActive) {
    if (!child) return;
    auto [entry, added] = mChildren.try_emplace(child->GetInstanceID());
    // Attaching a known child again updates its flag and canvas position but keeps the pose
    // recorded the first time.
    if (added) {
        entry->second.pose = pose;
        entry->second.transform = child;
    }
    entry->second.ignoreBoundary = keepActive;
    // The pose is read against the present drawer centre, so from now on the child belongs to that
    // canvas spot and scrolls with the wall.
    entry->second.canvasPos = {CanvasX(pose.position), pose.position.y};
    // Holds until the next LateUpdate, which poses the child from its canvas position: one given
    // off the circle is then drawn onto it, facing outward.
    child->SetLocalPositionAndRotation(pose.position, pose.rotation);
}

// Leaves the idle flags alone. The caller has to mark the block taken with SetSlotIdle, or
// FindIdleSlot may offer it again and KeepBestLayout may remove its columns.
bool FrameInfiniteCircleLayout::AttachChild(const engine::Ref<engine::Transform>& child, const engine::Vector2Int& pos,
                                            const engine::Vector2Int& size) {
    if (!child) return false;
    const std::optional<engine::Vector2> centre = BlockCentre(pos, size);
    if (!centre) {
        engine::Debug::LogWarning("[FrameInfiniteCircleLayout] Attach Child Failed: " + Describe(pos) + ", " +
                                  Describe(size));
        return false;
    }
    engine::Pose pose = engine::Pose::identity;
    // Outside the drawer the pose stays at the origin and the next pass hides the child.
    GetPose(*centre, false, pose);
    auto [entry, added] = mChildren.try_emplace(child->GetInstanceID());
    if (added) {
        entry->second.pose = pose;
        entry->second.transform = child;
    }
    // The keep-active flag is not touched: a new child starts without it, and one attached earlier
    // by pose keeps what it had.
    entry->second.canvasPos = *centre;
    child->SetLocalPositionAndRotation(pose.position, pose.rotation);
    return true;
}

// Destroys the child's scene object as well as forgetting it, even if the child was never attached
// here, so the caller must not go on using it.
void FrameInfiniteCircleLayout::RemoveChild(const engine::Ref<engine::Transform>& child) {
    if (!child) return;
    mChildren.erase(child->GetInstanceID());
    engine::Object::Destroy(child->sceneObject());
}

void FrameInfiniteCircleLayout::ShowPlaceHolders(bool show) {
    if (mPlaceHolderRoot) mPlaceHolderRoot->SetActive(show);
}

void FrameInfiniteCircleLayout::AddColumn(Half& half, float& border, float sign) {
    const bool withPlaceHolders = mPlaceHolderRoot && engine::Templates::Exists(mPlaceHolderPrefab);
    Column column;
    column.reserve(static_cast<std::size_t>(std::max(mConfig.rows, 0)));
    // The border still holds the half's old outer edge here. With ten columns it is 2.514, so the
    // eleventh is centred at 2.640, or at -2.640 on the left.
    const float x = sign * (border + mConfig.spacing / 2.0f + mConfig.cellSize / 2.0f);
    for (int row = 0; row < mConfig.rows; ++row) {
        // Rows are stacked upward and centred on height 0: with nine default rows, row 0 lies at
        // -1.006, row 4 at 0 and row 8 at 1.006.
        LayoutItem& item = column.emplace_back(
            engine::Vector2(x, mConfig.cellSize / 2.0f + static_cast<float>(row) * Pitch() - mCylinderHeight / 2.0f));
        if (!withPlaceHolders) continue;
        engine::Ref<engine::SceneObject> holder =
            engine::Templates::Instantiate(mPlaceHolderPrefab, mPlaceHolderRoot->transform());
        // The slot remains usable without a placeholder.
        if (!holder) continue;
        item.mPlaceHolder = holder->transform();
        engine::Pose pose = engine::Pose::identity;
        if (GetPose(item.mPosition2D, false, pose))
            item.mPlaceHolder->SetLocalPositionAndRotation(pose.position, pose.rotation);
        // Registered like a frame, so LateUpdate scrolls and hides placeholders in the same pass.
        mChildren[item.mPlaceHolder->GetInstanceID()] = ChildAttachInfo{item.mPosition2D, pose, false, item.mPlaceHolder};
    }
    half.push_back(std::move(column));
    // Taken from the column count instead of adding a pitch each time, so rounding errors do not
    // build up.
    border = static_cast<float>(half.size()) * Pitch();
}

// Takes columns from the outer end only, so the positions of all remaining slots stay as they
// were. A count above the number of columns just empties the half.
void FrameInfiniteCircleLayout::RemoveOuterColumns(Half& half, float& border, int count) {
    for (int i = 0; i < count && !half.empty(); ++i) {
        // The placeholders go with their column, so none is shown for a column that is absent.
        for (LayoutItem& item : half.back()) {
            if (!item.mPlaceHolder) continue;
            // The entry goes before the object is destroyed, while its id can still be read.
            mChildren.erase(item.mPlaceHolder->GetInstanceID());
            item.mPlaceHolder->sceneObject()->SetActive(false);
            engine::Object::Destroy(item.mPlaceHolder->sceneObject());
        }
        half.pop_back();
    }
    border = static_cast<float>(half.size()) * Pitch();
}

// Adds the whole number to the shorter half, the left one on a tie: from 10 and 10, a size of 3
// gives 13 on the left, and the next such call brings the right to 13. Past the limit nothing is
// added at all, so 998 columns and a size of 3 are refused.
bool FrameInfiniteCircleLayout::HorizontalExpand(int sizeX) {
    const bool right = mRightCircle.size() < mLeftCircle.size();
    Half& half = right ? mRightCircle : mLeftCircle;
    if (static_cast<long long>(half.size()) + std::max(sizeX, 0) > MAX_HALF_COLUMNS) {
        engine::Debug::LogWarning("[FrameInfiniteCircleLayout] HorizontalExpand refused: " + std::to_string(sizeX) +
                                  " more columns");
        return false;
    }
    for (int i = 0; i < sizeX; ++i) right ? AddColumnToRight() : AddColumnToLeft();
    return true;
}

// Grows the halves but never shrinks them, and ignores the sign: minX = -12 asks for 12 left
// columns, and a half that has 15 keeps them.
void FrameInfiniteCircleLayout::SetHorizontalExtend(int minX, int maxX) {
    // Widened before taking the magnitude, because that of the lowest int does not fit in an int.
    const auto wanted = [](int x) { return std::min<long long>(std::llabs(static_cast<long long>(x)), MAX_HALF_COLUMNS); };
    while (static_cast<long long>(mLeftCircle.size()) < wanted(minX)) AddColumnToLeft();
    while (static_cast<long long>(mRightCircle.size()) < wanted(maxX)) AddColumnToRight();
}

// Counts from the outer edge inward and stops at the first column with a taken slot. Going
// outward, idle, taken, idle, idle gives 2, as the innermost column is enclosed.
int FrameInfiniteCircleLayout::GetIdleColumnCount(const Half& half) {
    int count = 0;
    for (auto column = half.rbegin(); column != half.rend(); ++column) {
        if (!std::all_of(column->begin(), column->end(), [](const LayoutItem& item) { return item.mIdle; })) break;
        ++count;
    }
    return count;
}

// Brings the run of idle outer columns to exactly three: one idle column gets two more, ten lose
// seven. Slots in use must be marked before this runs, since the flags alone decide what is
// removed.
void FrameInfiniteCircleLayout::KeepFreeColumns(Half& half, float& border, float sign) {
    const int idle = GetIdleColumnCount(half);
    if (idle < KEEP_FREE_COLUMNS)
        for (int i = idle; i < KEEP_FREE_COLUMNS; ++i) AddColumn(half, border, sign);
    else if (idle > KEEP_FREE_COLUMNS)
        RemoveOuterColumns(half, border, idle - KEEP_FREE_COLUMNS);
}

// Each half is settled by itself, so the wall may end up lopsided. The drawer centre is not moved
// and can be left beyond a border that has shrunk; SpringBack brings it in.
void FrameInfiniteCircleLayout::KeepBestLayout() {
    KeepFreeColumns(mLeftCircle, mLeftBorder, -1.0f);
    KeepFreeColumns(mRightCircle, mRightBorder, 1.0f);
}

void FrameInfiniteCircleLayout::Recenter() { mDrawerCenter = 0.0f; }

// Tests whether the wearer faces the middle of the canvas, not the middle of the drawer. Once
// canvas x 0 is scrolled out of view the answer is false, wherever the eyes point.
bool FrameInfiniteCircleLayout::CheckVisiable(const engine::Ray& eyeRay, float thresholdAngle) const {
    engine::Pose pose;
    if (!mLayoutRoot || !GetPose({0.0f, 0.0f}, false, pose)) return false;
    engine::Ref<engine::Transform> root = mLayoutRoot->transform();
    const engine::Vector3 target = root->TransformPoint(pose.position);
    // The distance from the wall's axis, with height left out; a viewer outside the circle does
    // not count as seeing the wall.
    const engine::Vector3 offset = engine::Vector3::ProjectOnPlane(eyeRay.origin - root->position(), root->up());
    if (offset.Magnitude() > mConfig.radius) return false;
    // Both directions are flattened, so looking up or down does not affect the angle. From the
    // centre, looking 20 degrees aside passes a threshold of 30.
    const engine::Vector3 look = engine::Vector3::ProjectOnPlane(eyeRay.direction, engine::Vector3::up);
    const engine::Vector3 toFront = engine::Vector3::ProjectOnPlane(target - eyeRay.origin, engine::Vector3::up);
    return engine::Vector3::Angle(look, toFront) < thresholdAngle;
}

void FrameInfiniteCircleLayout::LateUpdate(float /*deltaTime*/) {
    engine::Pose pose;
    for (auto entry = mChildren.begin(); entry != mChildren.end();) {
        ChildAttachInfo& info = entry->second;
        if (!info.transform) {
            // Destroyed by its owner: nothing left to pose.
            entry = mChildren.erase(entry);
            continue;
        }
        engine::Ref<engine::SceneObject> object = info.transform->sceneObject();
        if (!info.ignoreBoundary) {
            // A child has to lie both within the columns present and within the drawer, so one
            // whose columns were removed is hidden too. The active state is set on each pass and
            // overrides changes made elsewhere.
            const bool shown = -mLeftBorder < info.canvasPos.x && info.canvasPos.x < mRightBorder &&
                               GetPose(info.canvasPos, false, pose);
            object->SetActive(shown);
            if (shown) info.transform->SetLocalPositionAndRotation(pose.position, pose.rotation);
        } else if (GetPose(info.canvasPos, true, pose)) {
            object->SetActive(true);
            info.transform->SetLocalPositionAndRotation(pose.position, pose.rotation);
        }
        ++entry;
    }
}

}  // namespace dirudu
