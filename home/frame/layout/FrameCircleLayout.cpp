/*
 * Arranges slots in rows and columns on a cylinder around a root object and translates between
 * slot coordinates, grid indexes, poses and rays. CreateLayout has to run first: it fills mItems
 * and the sizes that the lookups use. Slot coordinates count x around the ring, wrapping, and y up
 * or down from the middle row; Find turns them into an item. Rays are tested in world space
 * against mCylinderCollider and the hit is then brought into the root's space, where the slot
 * poses live, so the cylinder has to follow the root whenever UpdateTransform moves it.
 */
#include "home/frame/layout/FrameCircleLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "home/frame/layout/SlotBlocks.h"

namespace dirudu {

namespace {

constexpr float kPi = 3.1415927f;
// Half the length of the cylinder that rays are tested against. It does not depend on the row
// count, so rays can also hit above or below the rows, which RaycastBoundary needs.
constexpr float kCylinderReach = 50.0f;

using slot_blocks::Describe;
using slot_blocks::ValidSize;

}  // namespace

// Does nothing without a config or when a root already exists, so a repeated call keeps the slots
// and their idle flags.
void FrameCircleLayout::CreateLayout(const engine::Ref<engine::Transform>& parent) {
    if (!mConfig || mLayoutRoot) return;
    mLayoutRoot = engine::SceneObject::Create("CircleLayout_Root", parent);
    engine::Ref<engine::Transform> root = mLayoutRoot->transform();
    root->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    root->SetLocalScale(engine::Vector3::one);
    if (!parent) engine::Object::DontDestroyOnLoad(mLayoutRoot);
    mPlaceHolderRoot = engine::SceneObject::Create("FrameViewHolder", root);
    mPlaceHolderRoot->SetActive(false);

    // A ring without columns or rows has no slots at all.
    mRows = std::max(mConfig->rows, 0);
    mColumns = std::max(mConfig->steps, 0);
    const float a = mColumns > 0 ? 360.0f / static_cast<float>(mColumns) : 0.0f;
    // The height of a row equals the arc length of a column, which keeps slots square along the
    // surface. With radius 2, 12 steps and 3 rows, a is 30 degrees, b about 1.047 and the full
    // height about 3.142; the rows then sit at y = -1.047, 0 and 1.047, and column 0 is centred at
    // 15 degrees.
    const float b = mConfig->radius * 6.2831855f * a / 360.0f;
    mCylinderHeight = b * static_cast<float>(mRows);
    const bool withPlaceHolders = engine::Templates::Exists(PLACE_HOLDER_PATH);
    mItems.assign(static_cast<std::size_t>(mRows), std::vector<CircleLayoutItem>(static_cast<std::size_t>(mColumns)));
    for (int row = 0; row < mRows; ++row)
        for (int column = 0; column < mColumns; ++column) {
            const float alpha = (a / 2.0f + a * static_cast<float>(column)) * kPi / 180.0f;
            const float x = std::sin(alpha) * mConfig->radius, z = std::cos(alpha) * mConfig->radius;
            CircleLayoutItem& item = mItems[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            item.SetPosition({x, b / 2.0f + b * static_cast<float>(row) - mCylinderHeight / 2.0f, z});
            // Forward points away from the axis and stays level, whatever the row.
            item.SetRotation(engine::Quaternion::LookRotation({x, 0.0f, z}));
            if (!withPlaceHolders) continue;
            if (engine::Ref<engine::SceneObject> holder =
                    engine::Templates::Instantiate(PLACE_HOLDER_PATH, mPlaceHolderRoot->transform()))
                holder->transform()->SetLocalPositionAndRotation(item.Position(), item.Rotation());
        }
    BuildCylinder(root->position(), root->rotation());
}

void FrameCircleLayout::BuildCylinder(const engine::Vector3& position, const engine::Quaternion& rotation) {
    mCylinderCollider = Cylinder(position + rotation * engine::Vector3::down * kCylinderReach,
                                 position + rotation * engine::Vector3::up * kCylinderReach,
                                 mConfig ? mConfig->radius : 0.0f);
}

// Wraps by one turn at most: with 12 columns, -1 becomes 11 and 12 becomes 0, but 25 becomes 13
// and is left for CheckPositionValid to reject.
long long FrameCircleLayout::GetColumnIndex(long long column) const {
    if (column < 0) return column + mColumns;
    if (column >= mColumns) return column - mColumns;
    return column;
}

// Row 0 is the lowest. With 3 rows, y runs from -1 to 1; with 4 rows, from -2 to 1, since the
// halving rounds down. The sums are done in long long, so extreme int coordinates do not overflow.
FrameCircleLayout::Index FrameCircleLayout::GetPosition(long long x, long long y) const {
    return {y + mRows / 2, GetColumnIndex(x)};
}

bool FrameCircleLayout::CheckPositionValid(const Index& index) const {
    return index.row >= 0 && index.row < mRows && index.column >= 0 && index.column < mColumns;
}

const FrameCircleLayout::CircleLayoutItem* FrameCircleLayout::Find(long long x, long long y) const {
    const Index index = GetPosition(x, y);
    if (!CheckPositionValid(index)) return nullptr;
    return &mItems[static_cast<std::size_t>(index.row)][static_cast<std::size_t>(index.column)];
}

FrameCircleLayout::CircleLayoutItem* FrameCircleLayout::Find(long long x, long long y) {
    return const_cast<CircleLayoutItem*>(static_cast<const FrameCircleLayout*>(this)->Find(x, y));
}

// Undoes the row shift of GetPosition, but x comes back as the plain column: with 12 columns, a
// slot addressed as x = -1 is returned as x = 11.
engine::Vector2Int FrameCircleLayout::ToPosition(long long row, long long column) const {
    return {static_cast<int>(column), static_cast<int>(row - mRows / 2)};
}

bool FrameCircleLayout::SetSlotIdle(const engine::Vector2Int& pos, bool idle) {
    CircleLayoutItem* item = Find(pos.x, pos.y);
    if (!item) return false;
    item->SetIdle(idle);
    return true;
}

bool FrameCircleLayout::SetSlotIdle(const engine::Vector2Int& pos, const engine::Vector2Int& size, bool idle) {
    return ValidSize(size) && slot_blocks::EachSlot(pos, size, [this](long long x, long long y) { return Find(x, y); },
                                                    [idle](CircleLayoutItem& item) {
                                                        item.SetIdle(idle);
                                                        return true;
                                                    });
}

// A position outside the grid counts as not idle, so it is never offered as free.
bool FrameCircleLayout::GetSlotIdle(const engine::Vector2Int& pos) const {
    const CircleLayoutItem* item = Find(pos.x, pos.y);
    return item && item->Idle();
}

bool FrameCircleLayout::GetSlotIdle(const engine::Vector2Int& pos, const engine::Vector2Int& size) const {
    return ValidSize(size) && slot_blocks::EachSlot(pos, size, [this](long long x, long long y) { return Find(x, y); },
                                                    [](const CircleLayoutItem& item) { return item.Idle(); });
}

// Searches outwards from x = 0, y = 0 and writes pos only on success. With 12 columns and 5 rows,
// count is 6 and n is 3, so the first pass tries (0,0), (0,1), (0,-1), (1,0), (-1,0), (1,1),
// (1,-1), (-1,1), (-1,-1) and so on. The tests against 0 keep it from trying the same position
// twice.
bool FrameCircleLayout::FindIdleSlot(const engine::Vector2Int& size, engine::Vector2Int& pos) const {
    const int count = (mColumns + 1) / 2, n = (mRows + 1) / 2;
    auto tryAt = [&](int x, int y) {
        if (!GetSlotIdle({x, y}, size)) return false;
        pos = {x, y};
        return true;
    };
    // The inner rows all round first, then the top and bottom rows.
    for (int i = 0; i < count; ++i)
        for (int j = 0; j <= n - 2; ++j) {
            if (tryAt(i, j)) return true;
            if (j != 0 && tryAt(i, -j)) return true;
            if (i != 0 && tryAt(-i, j)) return true;
            if (i != 0 && j != 0 && tryAt(-i, -j)) return true;
        }
    for (int i = 1; i < count; ++i)
        if (tryAt(i, n - 1) || tryAt(i, 1 - n) || tryAt(-i, n - 1) || tryAt(-i, 1 - n)) return true;
    return false;
}

bool FrameCircleLayout::GetSlotPose(const engine::Vector2Int& pos, engine::Pose& pose) const {
    const CircleLayoutItem* item = Find(pos.x, pos.y);
    if (!item) {
        const Index index = GetPosition(pos.x, pos.y);
        engine::Debug::Log("[FrameCircleLayout] GetSlotPose Out of range: " + Describe(pos) + ", " +
                           std::to_string(index.row) + ", " + std::to_string(index.column));
        return false;
    }
    pose = engine::Pose(item->Position(), item->Rotation());
    return true;
}

// The positions are summed and not averaged because only the direction from the centre matters.
// Two neighbours in the middle row at 15 and 45 degrees add up to a vector at 30 degrees, and the
// ray along it leaves the cylinder there, midway between them. The resulting pose is in the root's
// space.
bool FrameCircleLayout::GetCompositSlotPose(const engine::Vector2Int& pos, const engine::Vector2Int& size,
                                            engine::Pose& pose) const {
    engine::Vector3 sum;
    const bool complete = ValidSize(size) && mLayoutRoot &&
                          slot_blocks::EachSlot(pos, size, [this](long long x, long long y) { return Find(x, y); },
                                                [&sum](const CircleLayoutItem& item) {
                                                    sum += item.Position();
                                                    return true;
                                                });
    if (!complete) {
        engine::Debug::LogError("[GetCompositSlotPose] out of range.");
        return false;
    }
    // Straight out from the centre through the block's centre of mass.
    engine::Ref<engine::Transform> root = mLayoutRoot->transform();
    const engine::Vector3 origin = root->position();
    return Raycast(engine::Ray(origin, root->TransformPoint(sum) - origin), std::numeric_limits<float>::infinity(),
                   false, pose);
}

bool FrameCircleLayout::RaycastLocal(const engine::Ray& ray, float maxDistance, bool ignoreBoundary,
                                     engine::Pose& pose, engine::Vector3& local) const {
    if (!mLayoutRoot) return false;
    engine::RaycastHit hit;
    if (!mCylinderCollider.Raycast(ray, maxDistance, hit)) return false;
    if (!ignoreBoundary && std::abs(hit.point.y) > mCylinderHeight / 2.0f) return false;
    local = mLayoutRoot->transform()->InverseTransformPoint(hit.point);
    // Dropping y keeps the pose upright and facing outwards, the same orientation rule the slots
    // got in CreateLayout.
    pose = engine::Pose(local, engine::Quaternion::LookRotation({local.x, 0.0f, local.z}));
    return true;
}

bool FrameCircleLayout::Raycast(const engine::Ray& ray, float maxDistance, bool ignoreBoundary,
                                engine::Pose& pose) const {
    engine::Vector3 local;
    return RaycastLocal(ray, maxDistance, ignoreBoundary, pose, local);
}

// 0 stands for a miss as well as for a hit between the two limits, so callers cannot tell these
// apart.
unsigned FrameCircleLayout::RaycastBoundary(const engine::Ray& ray, float maxDistance) const {
    engine::RaycastHit hit;
    if (!mLayoutRoot || !mCylinderCollider.Raycast(ray, maxDistance, hit)) return 0;
    if (hit.point.y > mCylinderHeight / 2.0f) return BOUNDARY_TOP;
    if (hit.point.y < -mCylinderHeight / 2.0f) return BOUNDARY_BOTTOM;
    return 0;
}

// Takes a point in the root's space. The result stays {-1, -1} when there are no slots or the
// radius is not positive.
FrameCircleLayout::Index FrameCircleLayout::GetNearestSlot(const engine::Vector3& point) const {
    Index nearest{-1, -1};
    if (mColumns <= 0 || !mConfig || mConfig->radius <= 0.0f) return nearest;
    const float a = 360.0f / static_cast<float>(mColumns);
    // The clamp keeps asin from returning NaN when rounding puts the point slightly outside the
    // radius. asin alone gives 0 to 90 degrees; the signs of x and z then pick the quadrant,
    // measured from +z towards +x like alpha in CreateLayout.
    float beta = std::asin(std::clamp(std::abs(point.x) / mConfig->radius, 0.0f, 1.0f)) * 180.0f / kPi;
    if (point.x > 0.0f)
        beta = point.z > 0.0f ? beta : 180.0f - beta;
    else
        beta = point.z > 0.0f ? 360.0f - beta : 180.0f + beta;
    // Only the two columns whose centres enclose the angle are compared. With 12 columns, 340
    // degrees gives floor(325 / 30) = 10, so columns 10 and 11 are tried and 11, centred at 345,
    // wins. At 5 degrees it gives -1, which wraps to 11, and column 0 wins.
    const long long b = static_cast<long long>(std::floor((beta - a / 2.0f) / a));
    float best = std::numeric_limits<float>::infinity();
    for (long long row = 0; row < mRows; ++row)
        for (long long column : {b, b + 1}) {
            const Index index{row, GetColumnIndex(column)};
            if (!CheckPositionValid(index)) continue;
            const float distance = engine::Vector3::Distance(
                mItems[static_cast<std::size_t>(index.row)][static_cast<std::size_t>(index.column)].Position(), point);
            // On a tie the first candidate stays: the lower row, then column b.
            if (distance < best) {
                best = distance;
                nearest = index;
            }
        }
    return nearest;
}

bool FrameCircleLayout::GetNearestSlot(const engine::Ray& ray, float maxDistance, engine::Vector2Int& pos) const {
    engine::Pose pose;
    engine::Vector3 local;
    if (!RaycastLocal(ray, maxDistance, false, pose, local)) return false;
    const Index nearest = GetNearestSlot(local);
    if (nearest.row < 0) return false;
    pos = ToPosition(nearest.row, nearest.column);
    return true;
}

engine::Ref<engine::Transform> FrameCircleLayout::GetRootTransform() const {
    return mLayoutRoot ? mLayoutRoot->transform() : engine::Ref<engine::Transform>();
}

// The cylinder is not rebuilt, because a turn about its own axis leaves it unchanged. A value that
// is not finite is ignored, since it would spoil the root's rotation; the answer is true even
// then.
bool FrameCircleLayout::HorizontalRotate(float x, bool /*ignoreBoundary*/) {
    if (mLayoutRoot && std::isfinite(x)) mLayoutRoot->transform()->Rotate(engine::Vector3::up, x, engine::Space::Self);
    return true;
}

void FrameCircleLayout::UpdateTransform(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!mLayoutRoot) return;
    engine::Ref<engine::Transform> root = mLayoutRoot->transform();
    root->SetPositionAndRotation(position, rotation);
    // The cylinder stores world end points, so without this rays would keep hitting the old place.
    BuildCylinder(root->position(), root->rotation());
}

// The pose is applied relative to the child's current parent and nothing is reparented here, so a
// slot pose fits only under a parent that shares the root's space.
void FrameCircleLayout::AttachChild(const engine::Ref<engine::Transform>& child, const engine::Pose& pose,
                                    bool /*keepActive*/) {
    if (child) child->SetLocalPositionAndRotation(pose.position, pose.rotation);
}

// Requires the whole block to be idle but does not mark it as taken; that is a separate
// SetSlotIdle call.
bool FrameCircleLayout::AttachChild(const engine::Ref<engine::Transform>& child, const engine::Vector2Int& pos,
                                    const engine::Vector2Int& size) {
    engine::Pose pose;
    if (!child || !GetSlotIdle(pos, size) || !GetCompositSlotPose(pos, size, pose)) return false;
    child->SetLocalPositionAndRotation(pose.position, pose.rotation);
    return true;
}

void FrameCircleLayout::RemoveChild(const engine::Ref<engine::Transform>& child) {
    if (child) engine::Object::Destroy(child->sceneObject());
}

void FrameCircleLayout::ShowPlaceHolders(bool show) {
    if (mPlaceHolderRoot) mPlaceHolderRoot->SetActive(show);
}

// Compares the horizontal look direction with the direction from the eye to the point where the
// root's forward axis meets the cylinder. Looking up or down therefore makes no difference. For an
// eye at the centre looking 30 degrees aside, a threshold of 45 gives true and one of 20 gives
// false.
bool FrameCircleLayout::CheckVisiable(const engine::Ray& eyeRay, float thresholdAngle) const {
    if (!mLayoutRoot || !mConfig) return false;
    engine::Ref<engine::Transform> root = mLayoutRoot->transform();
    const engine::Vector3 front = root->position() + root->forward() * mConfig->radius;
    const engine::Vector3 look = engine::Vector3::ProjectOnPlane(eyeRay.direction, engine::Vector3::up);
    const engine::Vector3 toFront = engine::Vector3::ProjectOnPlane(front - eyeRay.origin, engine::Vector3::up);
    return engine::Vector3::Angle(look, toFront) < thresholdAngle;
}

}  // namespace dirudu
