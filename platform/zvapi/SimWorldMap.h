#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "engine/math/Pose.h"
#include "zvapi/HandleTable.h"
#include "zvapi/zv_api.h"

namespace zvsim {

// The room the glasses stand in: a box in the engine frame, whose walls, floor and ceiling
// carry the feature points that mapping finds.
struct SimRoom {
    engine::Vector3 min{-2.0f, 0.0f, -2.5f};
    engine::Vector3 max{2.0f, 2.6f, 2.5f};
};

// The world map of zv_api: each tracking's anchors, poses in the room with ids that a map file
// keeps, their lists and the map databases; and the room. Anchor poses go in and out in the
// tracking's own frame (the room seen from its origin). Its own lock guards it; the library's
// functions read the tracking under the simulator's lock first and never hold both.
class SimWorldMap {
public:
    void SetRoom(const SimRoom& room);
    SimRoom Room() const;
    // Every anchor, list and database goes (the simulator's reset); the room is the default again.
    void Clear();
    // The anchors of a tracking, in the room (tests and the file).
    std::vector<std::pair<std::int32_t, engine::Pose>> Anchors(std::uint64_t tracking) const;
    // Anchor lists created and destroyed since the last reset (tests: a list left behind leaks).
    std::uint64_t ListsCreated() const;
    std::uint64_t ListsDestroyed() const;

    // The library's side. `origin` is the tracking's origin in the room; `located` whether it
    // tracks now (running and not lost).
    ZVResult DatabaseCreate(std::uint64_t tracking, std::uint64_t* database);
    ZVResult DatabaseDestroy(std::uint64_t tracking, std::uint64_t database);
    // Replaces the tracking's anchors by the file's, with their ids.
    ZVResult Load(std::uint64_t tracking, std::uint64_t database, const std::filesystem::path& path);
    ZVResult Save(std::uint64_t tracking, std::uint64_t database, const std::filesystem::path& path);
    // The tracking forgets its anchors: their handles read as stopped from then on.
    ZVResult Reset(std::uint64_t tracking);
    ZVResult NewAnchor(std::uint64_t tracking, const engine::Pose& origin, const ZVMat4f& pose, std::uint64_t* anchor);
    ZVResult ListCreate(std::uint64_t tracking, std::uint64_t* list);
    ZVResult UpdateAnchors(std::uint64_t tracking, std::uint64_t list);
    ZVResult ListSize(std::uint64_t tracking, std::uint64_t list, std::int32_t* size);
    ZVResult ListItem(std::uint64_t tracking, std::uint64_t list, std::int32_t index, std::uint64_t* anchor);
    ZVResult ListDestroy(std::uint64_t tracking, std::uint64_t list);
    ZVResult State(std::uint64_t tracking, std::uint64_t anchor, bool located, std::int32_t* state);
    ZVResult Id(std::uint64_t tracking, std::uint64_t anchor, std::int32_t* id);
    ZVResult Pose(std::uint64_t tracking, std::uint64_t anchor, const engine::Pose& origin, ZVMat4f* pose);
    ZVResult Destroy(std::uint64_t tracking, std::uint64_t anchor);

private:
    struct AnchorObject {
        std::uint64_t tracking = 0;
        std::int32_t id = 0;
        engine::Pose pose = engine::Pose::identity;
        // Forgotten by a mapping reset or replaced by a load: no longer in the map.
        bool removed = false;
    };
    struct ListObject {
        std::uint64_t tracking = 0;
        std::vector<std::uint64_t> items;
    };
    struct DatabaseObject {
        std::uint64_t tracking = 0;
    };

    AnchorObject* AnchorOf(std::uint64_t tracking, std::uint64_t handle);
    ListObject* ListOf(std::uint64_t tracking, std::uint64_t handle);
    bool LiveDatabase(std::uint64_t tracking, std::uint64_t database);
    void RemoveAll(std::uint64_t tracking);

    mutable std::mutex m_Lock;
    SimRoom m_Room;
    mutable HandleTable<AnchorObject> m_Anchors{0x51};
    HandleTable<ListObject> m_Lists{0x52};
    HandleTable<DatabaseObject> m_Databases{0x53};
    // The next id of each tracking's anchors: ids are never reused within a map.
    std::map<std::uint64_t, std::int32_t> m_NextId;
    std::uint64_t m_ListsCreated = 0;
    std::uint64_t m_ListsDestroyed = 0;
};

}  // namespace zvsim
