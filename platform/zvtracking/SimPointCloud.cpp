/*
 * Simulates a point cloud by laying a fixed grid of features over the six faces of the room and
 * counting how often the head has had each one in view. Looks happen only inside IsUpdated and
 * ListUpdate, so a cloud that is never polled learns nothing. ListUpdate copies the features seen
 * so far into a list, which then stays as it is until its next update. Clouds and lists live in
 * two handle tables guarded by one lock, and a list stores the handle of its cloud.
 */
#include "zvtracking/SimPointCloud.h"

#include <algorithm>
#include <cmath>

#include "zvapi/Simulator.h"
#include "zvapi/WorldMapFile.h"

namespace zvsim {

namespace {

// Cell centres of a grid over [from, to] with the spacing, at least one.
std::vector<float> Steps(float from, float to, float spacing) {
    // Rounding down makes the real step at least the spacing, unless the range is shorter, which
    // gives one centre in the middle. From 0 to 1 with spacing 0.3: 3 cells of 0.333, centres near
    // 0.167, 0.5 and 0.833.
    const int count = std::max(1, static_cast<int>(std::floor((to - from) / spacing)));
    const float step = (to - from) / static_cast<float>(count);
    std::vector<float> steps;
    for (int i = 0; i < count; ++i) steps.push_back(from + step * (static_cast<float>(i) + 0.5f));
    return steps;
}

}  // namespace

SimPointCloud& SimPointCloud::Instance() {
    static SimPointCloud instance(Simulator::Instance());
    return instance;
}

void SimPointCloud::Clear() {
    // Both tables are emptied under one lock, so no other call can find a list whose cloud is
    // already gone.
    std::lock_guard lock(m_Lock);
    m_Clouds.Clear();
    m_Lists.Clear();
}

std::vector<std::pair<std::int64_t, engine::Vector3>> SimPointCloud::GridOf(const SimRoom& room) {
    std::vector<std::pair<std::int64_t, engine::Vector3>> grid;
    const engine::Vector3& a = room.min;
    const engine::Vector3& b = room.max;
    const std::vector<float> xs = Steps(a.x, b.x, kSpacing), ys = Steps(a.y, b.y, kSpacing),
                             zs = Steps(a.z, b.z, kSpacing);
    // Ids count up from 1 in loop order, so the same room gives the same ids in every cloud.
    // Reordering the loops would renumber the features.
    std::int64_t id = 0;
    for (float y : {a.y, b.y})  // floor and ceiling
        for (float x : xs)
            for (float z : zs) grid.emplace_back(++id, engine::Vector3(x, y, z));
    for (float x : {a.x, b.x})  // left and right walls
        for (float y : ys)
            for (float z : zs) grid.emplace_back(++id, engine::Vector3(x, y, z));
    for (float z : {a.z, b.z})  // back and front walls
        for (float x : xs)
            for (float y : ys) grid.emplace_back(++id, engine::Vector3(x, y, z));
    return grid;
}

SimPointCloud::View SimPointCloud::ViewNow() const {
    // Callers take the view before locking m_Lock, so the simulator is not queried while the lock
    // is held. Pose and tracking state use the same time.
    View view;
    view.time = m_Simulator.Now();
    view.head = m_Simulator.RoomHeadPose(view.time);
    view.lost = m_Simulator.LostReasonAt(view.time) != ZV_LOST_TRACKING_REASON_NONE;
    return view;
}

void SimPointCloud::Look(CloudObject& cloud, const View& view) {
    // Limits looks to one per kLookNanos however often the caller polls. The looked flag lets the
    // first look through whatever lastLook holds. While tracking is lost nothing is recorded,
    // lastLook included.
    if (view.lost || (cloud.looked && view.time < cloud.lastLook + kLookNanos)) return;
    cloud.looked = true;
    cloud.lastLook = view.time;
    const engine::Vector3 forward = view.head.rotation * engine::Vector3(0, 0, 1);
    const float cosine = std::cos(kHalfAngleDegrees * 3.14159265f / 180.0f);
    for (Feature& feature : cloud.features) {
        const engine::Vector3 to = feature.position - view.head.position;
        const float distance = to.Magnitude();
        if (distance < kNear || distance > kFar) continue;
        // The dot product is distance times the cosine of the angle to the view direction, so
        // scaling the limit avoids a division. With a half angle of 60 degrees, a feature 2 away
        // would need a dot product of at least 1.
        if (engine::Vector3::Dot(to, forward) < cosine * distance) continue;
        // The cap keeps the counter bounded and costs nothing, as confidence reaches its 0.25
        // floor at look 23.
        if (feature.looks < 1000) ++feature.looks;
        cloud.changed = true;
    }
}

float SimPointCloud::ConfidenceOf(const Feature& feature) {
    // 5.75 at first sight, a quarter better with each look, 0.25 at best.
    return std::max(0.25f, 5.75f - 0.25f * static_cast<float>(feature.looks - 1));
}

// Treats a list of another cloud as not found. Call it with m_Lock held and use the pointer only
// while holding it.
SimPointCloud::ListObject* SimPointCloud::ListOf(std::uint64_t cloud, std::uint64_t list) {
    ListObject* object = m_Lists.Find(list);
    return object && object->cloud == cloud ? object : nullptr;
}

ZVResult SimPointCloud::Create(std::uint64_t* cloud) {
    if (!cloud) return ZV_INVALID_ARGUMENT;
    CloudObject object;
    for (const auto& [id, position] : GridOf(m_Simulator.worldMap().Room())) object.features.push_back({id, position, 0});
    std::lock_guard lock(m_Lock);
    *cloud = m_Clouds.Add(std::move(object));
    return ZV_SUCCESS;
}

// Not a pure query: it may take a look itself. Once set, the answer stays true until a ListUpdate
// on this cloud.
bool SimPointCloud::IsUpdated(std::uint64_t cloud) {
    const View view = ViewNow();
    std::lock_guard lock(m_Lock);
    CloudObject* object = m_Clouds.Find(cloud);
    if (!object) return false;
    Look(*object, view);
    return object->changed;
}

ZVResult SimPointCloud::ListCreate(std::uint64_t cloud, std::uint64_t* list) {
    if (!list) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    if (!m_Clouds.Find(cloud)) return ZV_INVALID_ARGUMENT;
    *list = m_Lists.Add({cloud, {}});
    return ZV_SUCCESS;
}

ZVResult SimPointCloud::ListUpdate(std::uint64_t cloud, std::uint64_t list) {
    const View view = ViewNow();
    std::lock_guard lock(m_Lock);
    CloudObject* object = m_Clouds.Find(cloud);
    ListObject* target = ListOf(cloud, list);
    if (!object || !target) return ZV_INVALID_ARGUMENT;
    Look(*object, view);
    target->points.clear();
    for (const Feature& feature : object->features) {
        if (feature.looks == 0) continue;
        const engine::Vector3& p = feature.position;
        // Lists get z negated, so (1, 2, 3) becomes (1, 2, -3), while Save writes the position
        // unflipped.
        target->points.push_back({feature.id, {p.x, p.y, -p.z}, ConfidenceOf(feature)});
    }
    // The flag belongs to the cloud, not the list: updating one list clears it for the cloud's
    // other lists as well.
    object->changed = false;
    return ZV_SUCCESS;
}

ZVResult SimPointCloud::ListSize(std::uint64_t cloud, std::uint64_t list, std::int32_t* size) {
    if (!size) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const ListObject* object = ListOf(cloud, list);
    if (!object) return ZV_INVALID_ARGUMENT;
    *size = static_cast<std::int32_t>(object->points.size());
    return ZV_SUCCESS;
}

ZVResult SimPointCloud::ListItem(std::uint64_t cloud, std::uint64_t list, std::int32_t index, ZVPointCloudPoint* point) {
    if (!point) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const ListObject* object = ListOf(cloud, list);
    if (!object || index < 0 || static_cast<std::size_t>(index) >= object->points.size()) return ZV_INVALID_ARGUMENT;
    *point = object->points[static_cast<std::size_t>(index)];
    return ZV_SUCCESS;
}

ZVResult SimPointCloud::ListDestroy(std::uint64_t cloud, std::uint64_t list) {
    std::lock_guard lock(m_Lock);
    if (!ListOf(cloud, list)) return ZV_INVALID_ARGUMENT;
    m_Lists.Remove(list);
    return ZV_SUCCESS;
}

ZVResult SimPointCloud::Confidence(std::uint64_t cloud, std::int32_t* confidence) {
    if (!confidence) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const CloudObject* object = m_Clouds.Find(cloud);
    if (!object) return ZV_INVALID_ARGUMENT;
    // Counts features below 3.0, which takes 13 looks, as a whole percentage of the full grid,
    // unseen features included. 50 of 200 gives 25; 1 of 300 rounds down to 0.
    std::size_t sure = 0;
    for (const Feature& feature : object->features)
        if (feature.looks > 0 && ConfidenceOf(feature) < 3.0f) ++sure;
    *confidence = object->features.empty() ? 0 : static_cast<std::int32_t>(sure * 100 / object->features.size());
    return ZV_SUCCESS;
}

ZVResult SimPointCloud::Save(std::uint64_t cloud, const std::filesystem::path& path) {
    WorldMapFile file;
    {
        // The lock covers only the copying, so a slow file write does not block other calls. A
        // cloud with nothing seen is still written, without points.
        std::lock_guard lock(m_Lock);
        const CloudObject* object = m_Clouds.Find(cloud);
        if (!object) return ZV_INVALID_ARGUMENT;
        for (const Feature& feature : object->features)
            if (feature.looks > 0) file.points.push_back({feature.id, feature.position, ConfidenceOf(feature)});
    }
    return file.Write(path) ? ZV_SUCCESS : ZV_FAILURE;
}

ZVResult SimPointCloud::Destroy(std::uint64_t cloud) {
    std::lock_guard lock(m_Lock);
    if (!m_Clouds.Find(cloud)) return ZV_INVALID_ARGUMENT;
    // Handles are collected first so that m_Lists is not changed while ForEach is walking it.
    std::vector<std::uint64_t> lists;
    m_Lists.ForEach([&](std::uint64_t handle, const ListObject& list) {
        if (list.cloud == cloud) lists.push_back(handle);
    });
    for (std::uint64_t list : lists) m_Lists.Remove(list);
    m_Clouds.Remove(cloud);
    return ZV_SUCCESS;
}

}  // namespace zvsim
