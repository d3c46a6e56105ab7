#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "engine/math/Pose.h"
#include "zvapi/HandleTable.h"
#include "zvapi/zv_api.h"

namespace zvsim {

// A plane of the simulated world, in the engine frame: its centre pose, extents in metres and
// boundary as (x, z) pairs in its own frame (a rectangle of its extents when empty).
struct SimPlane {
    int id = 0;
    int type = ZV_PLANE_HORIZONTAL;
    engine::Pose pose = engine::Pose::identity;
    float extentX = 1.0f;
    float extentZ = 1.0f;
    std::vector<float> polygon;
    int state = ZV_TRACKING_STATE_TRACKING;
};

// A printed image of the world, found when a loaded database on the tracking holds its index;
// its size in millimetres.
struct SimImage {
    int index = 0;
    engine::Pose pose = engine::Pose::identity;
    float widthMillimetres = 100.0f;
    float heightMillimetres = 100.0f;
    int state = ZV_TRACKING_STATE_TRACKING;
};

// The trackables of the simulated glasses: the world's planes and images (the control API, from
// tests and the script) and the library's lists, trackables, image databases and configurations
// (the trackables group of zv_api). Its own lock guards it; the library's functions check the
// tracking handle under the simulator's lock first and never hold both.
class SimTrackables {
public:
    // Adds the plane or replaces the one of its id; likewise images by index.
    void SetPlane(SimPlane plane);
    void SetImage(SimImage image);
    bool RemovePlane(int id);
    bool RemoveImage(int index);
    // The world's trackables and every handle of the group go (the simulator's reset).
    void Clear();

    // The library's side; `tracking` is a live tracking handle.
    ZVResult ListCreate(std::uint64_t tracking, std::uint64_t* list);
    ZVResult UpdateTrackables(std::uint64_t tracking, int type, std::uint64_t list);
    ZVResult ListSize(std::uint64_t tracking, std::uint64_t list, std::int32_t* size);
    ZVResult ListItem(std::uint64_t tracking, std::uint64_t list, std::int32_t index, std::uint64_t* trackable);
    ZVResult ListDestroy(std::uint64_t tracking, std::uint64_t list);
    ZVResult Identifier(std::uint64_t tracking, std::uint64_t trackable, std::uint32_t* identifier);
    ZVResult Type(std::uint64_t tracking, std::uint64_t trackable, std::int32_t* type);
    ZVResult State(std::uint64_t tracking, std::uint64_t trackable, std::int32_t* state);
    ZVResult PlaneType(std::uint64_t tracking, std::uint64_t plane, std::int32_t* type);
    ZVResult PlanePose(std::uint64_t tracking, std::uint64_t plane, ZVMat4f* pose);
    ZVResult PlaneExtent(std::uint64_t tracking, std::uint64_t plane, bool x, float* extent);
    ZVResult PolygonSize(std::uint64_t tracking, std::uint64_t plane, std::int32_t* size);
    ZVResult Polygon(std::uint64_t tracking, std::uint64_t plane, float* polygon);
    ZVResult DatabaseCreate(std::uint64_t tracking, std::uint64_t* database);
    ZVResult DatabaseDestroy(std::uint64_t tracking, std::uint64_t database);
    ZVResult DatabaseLoad(std::uint64_t tracking, std::uint64_t database, const std::filesystem::path& folder);
    ZVResult ImagePose(std::uint64_t tracking, std::uint64_t image, ZVMat4f* pose);
    ZVResult ImageExtent(std::uint64_t tracking, std::uint64_t image, bool x, float* extent);
    ZVResult ConfigCreate(std::uint64_t tracking, std::uint64_t* config);
    ZVResult ConfigDestroy(std::uint64_t tracking, std::uint64_t config);
    ZVResult ConfigPlaneMode(std::uint64_t tracking, std::uint64_t config, std::int32_t* mode);
    ZVResult SetConfigPlaneMode(std::uint64_t tracking, std::uint64_t config, std::int32_t mode);
    ZVResult ConfigDatabase(std::uint64_t tracking, std::uint64_t config, std::uint64_t* database);
    ZVResult SetConfigDatabase(std::uint64_t tracking, std::uint64_t config, std::uint64_t database);

private:
    struct ListObject {
        std::uint64_t tracking = 0;
        std::vector<std::uint64_t> items;
    };
    struct TrackableObject {
        std::uint64_t tracking = 0;
        int type = ZV_TRACKABLE_PLANE;
        int id = 0;
        std::uint32_t serial = 0;
    };
    struct DatabaseObject {
        std::uint64_t tracking = 0;
        bool loaded = false;
        int imageCount = 0;
    };
    struct ConfigObject {
        std::uint64_t tracking = 0;
        int planeMode = ZV_PLANE_FINDING_DISABLE;
        std::uint64_t database = 0;
    };

    // The trackable of the tracking, or null.
    TrackableObject* TrackableOf(std::uint64_t tracking, std::uint64_t handle);
    const SimPlane* PlaneOf(const TrackableObject& trackable) const;
    const SimImage* ImageOf(const TrackableObject& trackable) const;
    std::uint64_t HandleFor(std::uint64_t tracking, int type, int id);
    bool PlaneFound(std::uint64_t tracking, const SimPlane& plane);
    bool ImageFound(std::uint64_t tracking, const SimImage& image);

    std::mutex m_Lock;
    std::map<int, SimPlane> m_Planes;
    std::map<int, SimImage> m_Images;
    HandleTable<ListObject> m_Lists{0x41};
    HandleTable<TrackableObject> m_Trackables{0x42};
    HandleTable<DatabaseObject> m_Databases{0x43};
    HandleTable<ConfigObject> m_Configs{0x44};
    std::map<std::tuple<std::uint64_t, int, int>, std::uint64_t> m_HandleOf;
    std::map<std::uint64_t, std::uint32_t> m_Serials;
};

}  // namespace zvsim
