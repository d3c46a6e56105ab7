#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/math/Pose.h"
#include "zvapi/HandleTable.h"
#include "zvapi/SimWorldMap.h"
#include "zvtracking/zv_tracking.h"

namespace zvsim {

class Simulator;

// The point clouds of zv_tracking over the simulator's room and clock. A cloud lays feature
// points on a grid over the room's six surfaces when it is made; a look (at most every 0.1 s of
// the glasses' clock, not while tracking is lost) counts every point within the head's view, so
// points appear as the head turns to them and grow surer with each look. One per process
// (Instance); thread-safe.
class SimPointCloud {
public:
    // The grid's spacing on the room's surfaces, the view's half-angle and reach.
    static constexpr float kSpacing = 0.2f;
    static constexpr float kHalfAngleDegrees = 40.0f;
    static constexpr float kNear = 0.3f;
    static constexpr float kFar = 8.0f;
    static constexpr std::uint64_t kLookNanos = 100'000'000;

    static SimPointCloud& Instance();
    explicit SimPointCloud(Simulator& simulator) : m_Simulator(simulator) {}

    // Every cloud and list goes.
    void Clear();
    // The room's grid points (engine frame), with ids from 1, as a cloud made now lays them.
    static std::vector<std::pair<std::int64_t, engine::Vector3>> GridOf(const SimRoom& room);

    ZVResult Create(std::uint64_t* cloud);
    bool IsUpdated(std::uint64_t cloud);
    ZVResult ListCreate(std::uint64_t cloud, std::uint64_t* list);
    ZVResult ListUpdate(std::uint64_t cloud, std::uint64_t list);
    ZVResult ListSize(std::uint64_t cloud, std::uint64_t list, std::int32_t* size);
    ZVResult ListItem(std::uint64_t cloud, std::uint64_t list, std::int32_t index, ZVPointCloudPoint* point);
    ZVResult ListDestroy(std::uint64_t cloud, std::uint64_t list);
    ZVResult Confidence(std::uint64_t cloud, std::int32_t* confidence);
    ZVResult Save(std::uint64_t cloud, const std::filesystem::path& path);
    ZVResult Destroy(std::uint64_t cloud);

private:
    struct Feature {
        std::int64_t id = 0;
        engine::Vector3 position;
        int looks = 0;
    };
    struct CloudObject {
        std::vector<Feature> features;
        bool changed = false;
        std::uint64_t lastLook = 0;
        bool looked = false;
    };
    struct ListObject {
        std::uint64_t cloud = 0;
        std::vector<ZVPointCloudPoint> points;
    };

    // The view now, read from the simulator before the lock is taken.
    struct View {
        std::uint64_t time = 0;
        engine::Pose head = engine::Pose::identity;
        bool lost = false;
    };
    View ViewNow() const;
    static void Look(CloudObject& cloud, const View& view);
    static float ConfidenceOf(const Feature& feature);
    ListObject* ListOf(std::uint64_t cloud, std::uint64_t list);

    Simulator& m_Simulator;
    std::mutex m_Lock;
    HandleTable<CloudObject> m_Clouds{0x61};
    HandleTable<ListObject> m_Lists{0x62};
};

}  // namespace zvsim
