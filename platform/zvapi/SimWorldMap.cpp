/*
 * Anchors of every tracking share one handle table and are stored as room poses; NewAnchor
 * converts from the tracking's own frame and Pose converts back. Load and Reset only mark anchors
 * as removed, while Destroy and Clear take the entries out of the table. A list holds handles
 * rather than anchors, and UpdateAnchors must fill it before ListSize and ListItem have anything
 * to show. Public functions take the lock themselves and the private helpers expect it held, so a
 * public function must not be called with the lock taken. A null result pointer or a handle of
 * another tracking gives ZV_INVALID_ARGUMENT.
 */
#include "zvapi/SimWorldMap.h"

#include <algorithm>
#include <cmath>

#include "zvapi/NativePose.h"
#include "zvapi/WorldMapFile.h"

namespace zvsim {

namespace {

// Rotates the local position into the room before adding the origin. With an unrotated origin at
// (1, 0, 0), local (0, 0, -2) becomes (1, 0, -2).
engine::Pose ToRoom(const engine::Pose& origin, const engine::Pose& local) {
    return {origin.position + origin.rotation * local.position, origin.rotation * local.rotation};
}

// Undoes ToRoom for the same origin, so it subtracts first and rotates after: (1, 0, -2) seen from
// (1, 0, 0) is (0, 0, -2) again. With another origin the anchor stays put in the room and only its
// local pose changes.
engine::Pose FromRoom(const engine::Pose& origin, const engine::Pose& room) {
    const engine::Quaternion back = engine::Quaternion::Inverse(origin.rotation);
    return {back * (room.position - origin.position), back * room.rotation};
}

}  // namespace

void SimWorldMap::SetRoom(const SimRoom& room) {
    std::lock_guard lock(m_Lock);
    // The corners may come in any order: x of 3 and -1 is stored as min -1 and max 3.
    m_Room.min = engine::Vector3::Min(room.min, room.max);
    m_Room.max = engine::Vector3::Max(room.min, room.max);
}

SimRoom SimWorldMap::Room() const {
    std::lock_guard lock(m_Lock);
    return m_Room;
}

void SimWorldMap::Clear() {
    std::lock_guard lock(m_Lock);
    m_Room = SimRoom();
    m_Anchors.Clear();
    m_Lists.Clear();
    m_Databases.Clear();
    // With its entry gone, a tracking numbers its anchors from 1 again.
    m_NextId.clear();
    m_ListsCreated = 0;
    m_ListsDestroyed = 0;
}

std::uint64_t SimWorldMap::ListsCreated() const {
    std::lock_guard lock(m_Lock);
    return m_ListsCreated;
}

std::uint64_t SimWorldMap::ListsDestroyed() const {
    std::lock_guard lock(m_Lock);
    return m_ListsDestroyed;
}

std::vector<std::pair<std::int32_t, engine::Pose>> SimWorldMap::Anchors(std::uint64_t tracking) const {
    std::lock_guard lock(m_Lock);
    std::vector<std::pair<std::int32_t, engine::Pose>> anchors;
    m_Anchors.ForEach([&](std::uint64_t, const AnchorObject& anchor) {
        if (anchor.tracking == tracking && !anchor.removed) anchors.emplace_back(anchor.id, anchor.pose);
    });
    // The table's order is not the ids' order, so sorting keeps the result and the saved file
    // stable.
    std::sort(anchors.begin(), anchors.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return anchors;
}

// Anchors marked as removed are still found, which lets State report them as stopped. The pointer
// is good only while the lock is held.
SimWorldMap::AnchorObject* SimWorldMap::AnchorOf(std::uint64_t tracking, std::uint64_t handle) {
    AnchorObject* anchor = m_Anchors.Find(handle);
    return anchor && anchor->tracking == tracking ? anchor : nullptr;
}

SimWorldMap::ListObject* SimWorldMap::ListOf(std::uint64_t tracking, std::uint64_t handle) {
    ListObject* list = m_Lists.Find(handle);
    return list && list->tracking == tracking ? list : nullptr;
}

bool SimWorldMap::LiveDatabase(std::uint64_t tracking, std::uint64_t database) {
    const DatabaseObject* object = m_Databases.Find(database);
    return object && object->tracking == tracking;
}

// Keeps the entries so that handles the application still holds go on resolving. The id counter is
// left alone too: after ids 1 to 3 and a Reset, the next anchor gets 4.
void SimWorldMap::RemoveAll(std::uint64_t tracking) {
    m_Anchors.ForEach([&](std::uint64_t, AnchorObject& anchor) {
        if (anchor.tracking == tracking) anchor.removed = true;
    });
}

ZVResult SimWorldMap::DatabaseCreate(std::uint64_t tracking, std::uint64_t* database) {
    if (!database) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    *database = m_Databases.Add({tracking});
    return ZV_SUCCESS;
}

ZVResult SimWorldMap::DatabaseDestroy(std::uint64_t tracking, std::uint64_t database) {
    std::lock_guard lock(m_Lock);
    if (!LiveDatabase(tracking, database)) return ZV_INVALID_ARGUMENT;
    m_Databases.Remove(database);
    return ZV_SUCCESS;
}

ZVResult SimWorldMap::Load(std::uint64_t tracking, std::uint64_t database, const std::filesystem::path& path) {
    {
        std::lock_guard lock(m_Lock);
        if (!LiveDatabase(tracking, database)) return ZV_INVALID_ARGUMENT;
    }
    // Read outside the lock: the file is the caller's.
    const std::optional<WorldMapFile> file = WorldMapFile::Read(path);
    std::lock_guard lock(m_Lock);
    // The lock was free during the read, so another thread may have destroyed the database
    // meanwhile.
    if (!LiveDatabase(tracking, database)) return ZV_INVALID_ARGUMENT;
    // Leaving before RemoveAll keeps the present anchors when the file can't be read.
    if (!file) return ZV_FAILURE;
    RemoveAll(tracking);
    // Counts on from the higher of the old counter and the file's ids. With a counter of 4 and
    // file ids 2 and 9, the next new anchor gets 10.
    std::int32_t next = std::max(m_NextId[tracking], 1);
    for (const WorldMapFile::Anchor& anchor : file->anchors) {
        m_Anchors.Add({tracking, anchor.id, anchor.pose, false});
        next = std::max(next, anchor.id + 1);
    }
    m_NextId[tracking] = next;
    return ZV_SUCCESS;
}

ZVResult SimWorldMap::Save(std::uint64_t tracking, std::uint64_t database, const std::filesystem::path& path) {
    WorldMapFile file;
    {
        std::lock_guard lock(m_Lock);
        if (!LiveDatabase(tracking, database)) return ZV_INVALID_ARGUMENT;
    }
    // Anchors takes the lock itself, so the check above has to release it first. Removed anchors
    // are left out, and the poses go to the file in the room frame.
    for (const auto& [id, pose] : Anchors(tracking)) file.anchors.push_back({id, pose});
    return file.Write(path) ? ZV_SUCCESS : ZV_FAILURE;
}

ZVResult SimWorldMap::Reset(std::uint64_t tracking) {
    std::lock_guard lock(m_Lock);
    RemoveAll(tracking);
    return ZV_SUCCESS;
}

ZVResult SimWorldMap::NewAnchor(std::uint64_t tracking, const engine::Pose& origin, const ZVMat4f& pose,
                                std::uint64_t* anchor) {
    if (!anchor) return ZV_INVALID_ARGUMENT;
    const engine::Pose local = FromNativeMatrix(pose);
    // Turned away before the lock and the counter, so a bad matrix uses up no id.
    if (!std::isfinite(local.position.x) || !std::isfinite(local.position.y) || !std::isfinite(local.position.z) ||
        !std::isfinite(local.rotation.w))
        return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    std::int32_t& next = m_NextId[tracking];
    // A tracking seen for the first time has a counter of 0 here; ids start at 1.
    if (next < 1) next = 1;
    // Stops before next++ could overflow.
    if (next == INT32_MAX) return ZV_FAILURE;
    *anchor = m_Anchors.Add({tracking, next++, ToRoom(origin, local), false});
    return ZV_SUCCESS;
}

ZVResult SimWorldMap::ListCreate(std::uint64_t tracking, std::uint64_t* list) {
    if (!list) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    *list = m_Lists.Add({tracking, {}});
    ++m_ListsCreated;
    return ZV_SUCCESS;
}

ZVResult SimWorldMap::UpdateAnchors(std::uint64_t tracking, std::uint64_t list) {
    std::lock_guard lock(m_Lock);
    ListObject* object = ListOf(tracking, list);
    if (!object) return ZV_INVALID_ARGUMENT;
    std::vector<std::pair<std::int32_t, std::uint64_t>> found;
    m_Anchors.ForEach([&](std::uint64_t handle, const AnchorObject& anchor) {
        if (anchor.tracking == tracking && !anchor.removed) found.emplace_back(anchor.id, handle);
    });
    // Pairs compare by id first, so the list comes out in id order.
    std::sort(found.begin(), found.end());
    // The list is refilled, not extended, and stays a snapshot until the next update.
    object->items.clear();
    for (const auto& entry : found) object->items.push_back(entry.second);
    return ZV_SUCCESS;
}

ZVResult SimWorldMap::ListSize(std::uint64_t tracking, std::uint64_t list, std::int32_t* size) {
    if (!size) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const ListObject* object = ListOf(tracking, list);
    if (!object) return ZV_INVALID_ARGUMENT;
    *size = static_cast<std::int32_t>(object->items.size());
    return ZV_SUCCESS;
}

ZVResult SimWorldMap::ListItem(std::uint64_t tracking, std::uint64_t list, std::int32_t index, std::uint64_t* anchor) {
    if (!anchor) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const ListObject* object = ListOf(tracking, list);
    if (!object || index < 0 || static_cast<std::size_t>(index) >= object->items.size()) return ZV_INVALID_ARGUMENT;
    *anchor = object->items[static_cast<std::size_t>(index)];
    return ZV_SUCCESS;
}

ZVResult SimWorldMap::ListDestroy(std::uint64_t tracking, std::uint64_t list) {
    std::lock_guard lock(m_Lock);
    if (!ListOf(tracking, list)) return ZV_INVALID_ARGUMENT;
    m_Lists.Remove(list);
    ++m_ListsDestroyed;
    return ZV_SUCCESS;
}

// Removal outranks `located`: a removed anchor reads as stopped even while the tracking is
// located.
ZVResult SimWorldMap::State(std::uint64_t tracking, std::uint64_t anchor, bool located, std::int32_t* state) {
    if (!state) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const AnchorObject* object = AnchorOf(tracking, anchor);
    if (!object) return ZV_INVALID_ARGUMENT;
    *state = object->removed ? ZV_TRACKING_STATE_STOPPED : located ? ZV_TRACKING_STATE_TRACKING : ZV_TRACKING_STATE_PAUSED;
    return ZV_SUCCESS;
}

ZVResult SimWorldMap::Id(std::uint64_t tracking, std::uint64_t anchor, std::int32_t* id) {
    if (!id) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const AnchorObject* object = AnchorOf(tracking, anchor);
    if (!object) return ZV_INVALID_ARGUMENT;
    *id = object->id;
    return ZV_SUCCESS;
}

// A removed anchor still answers with its last pose.
ZVResult SimWorldMap::Pose(std::uint64_t tracking, std::uint64_t anchor, const engine::Pose& origin, ZVMat4f* pose) {
    if (!pose) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const AnchorObject* object = AnchorOf(tracking, anchor);
    if (!object) return ZV_INVALID_ARGUMENT;
    *pose = ToNativeMatrix(FromRoom(origin, object->pose));
    return ZV_SUCCESS;
}

// Lists keep the handle until their next update, but other calls then refuse it.
ZVResult SimWorldMap::Destroy(std::uint64_t tracking, std::uint64_t anchor) {
    std::lock_guard lock(m_Lock);
    if (!AnchorOf(tracking, anchor)) return ZV_INVALID_ARGUMENT;
    m_Anchors.Remove(anchor);
    return ZV_SUCCESS;
}

}  // namespace zvsim
