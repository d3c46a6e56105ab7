// The point cloud of a mapping run: points appear as the head looks around, grow surer with each
// look, and the saved map is one zv_api loads.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/tests/support/TempFolder.h"
#include "zvapi/NativePose.h"
#include "zvapi/SimWorldMap.h"
#include "zvapi/Simulator.h"
#include "zvapi/WorldMapFile.h"
#include "zvtracking/SimPointCloud.h"
#include "zvtracking/zv_tracking.h"

namespace zvsim {
namespace {

// Both tests start from a simulator on a manual clock and one new cloud, and they work through the
// C functions. SimPointCloud is one per process, so it is emptied apart from the simulator, before
// and after each test.
class PointCloudTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimulatorOptions options;
        options.clock = ClockMode::Manual;
        ASSERT_TRUE(Sim().Reset(options));
        SimPointCloud::Instance().Clear();
        // A 4 x 2 x 4 m room, the head in its middle.
        Sim().worldMap().SetRoom({{-2, 0, -2}, {2, 2, 2}});
        // The room and the pose come before the cloud: a cloud lays its grid when it is made, so a
        // later SetRoom would not move its points.
        Face(0);
        ASSERT_EQ(ZVPointCloudCreat(&m_Cloud), ZV_SUCCESS);
    }
    void TearDown() override {
        SimPointCloud::Instance().Clear();
        Sim().Reset();
    }
    static Simulator& Sim() { return Simulator::Instance(); }
    static void Face(float yaw) { Sim().SetLivePose({{0, 1, 0}, engine::Quaternion::Euler(0, yaw, 0)}); }
    // A look later: the points revealed so far, by id.
    std::map<int64_t, ZVPointCloudPoint> Look() {
        // A full look interval has to pass first, or the list update below would not count as a
        // new look.
        Sim().AdvanceClock(SimPointCloud::kLookNanos);
        std::map<int64_t, ZVPointCloudPoint> points;
        uint64_t list = 0;
        EXPECT_EQ(ZVPointCloudListCreat(m_Cloud, &list), ZV_SUCCESS);
        EXPECT_EQ(ZVPointCloudListUpdate(m_Cloud, list), ZV_SUCCESS);
        int32_t size = 0;
        EXPECT_EQ(ZVPointCloudListGetSize(m_Cloud, list, &size), ZV_SUCCESS);
        for (int32_t i = 0; i < size; ++i) {
            ZVPointCloudPoint point{};
            EXPECT_EQ(ZVPointCloudListAquireItem(m_Cloud, list, i, &point), ZV_SUCCESS);
            // Keyed by id, so the map sizes compared in the tests count distinct points.
            points[point.Id] = point;
        }
        EXPECT_EQ(ZVPointCloudListDestroy(m_Cloud, list), ZV_SUCCESS);
        return points;
    }
    int32_t MapConfidence() const {
        // Starts outside the percent range, so a value that was never written cannot pass for 0.
        int32_t confidence = -1;
        EXPECT_EQ(ZVPointCloudConfidence(m_Cloud, &confidence), ZV_SUCCESS);
        return confidence;
    }
    uint64_t m_Cloud = 0;
};

TEST_F(PointCloudTest, PointsAppearWhereTheHeadLooksAndGrowSurerWithEachLook) {
    const std::map<int64_t, ZVPointCloudPoint> ahead = Look();
    ASSERT_FALSE(ahead.empty());
    // With a half-angle of 40 degrees, the floor and ceiling, 1 m from the eye, come into view
    // about 1 / tan 40 = 1.19 m ahead, so 0.5 leaves a margin.
    for (const auto& [id, point] : ahead) {
        // Native frame: the front wall (engine z = 2) reads at z = -2.
        EXPECT_GT(-point.Position.Z, 0.5f) << "id " << id << " lies ahead";
        EXPECT_GE(point.Confidence, 5.0f) << "first sight is the least sure";
    }
    // Only points below confidence 3 count towards the map, and a first sight gives 5 or more.
    EXPECT_EQ(MapConfidence(), 0);
    EXPECT_FALSE(ZVPointCloudIsUpdated(m_Cloud)) << "nothing new within a look's time";

    for (int i = 0; i < 12; ++i) Look();
    const std::map<int64_t, ZVPointCloudPoint> sure = Look();
    EXPECT_EQ(sure.size(), ahead.size()) << "the same points, replaced by id";
    for (const auto& [id, point] : sure) EXPECT_LT(point.Confidence, 3.0f);
    const int32_t aheadConfidence = MapConfidence();
    EXPECT_GT(aheadConfidence, 0);

    // The clock moves after the turn because the last look used up its interval; no list is
    // updated before the query, so the new points still read as a change.
    Face(180);
    Sim().AdvanceClock(SimPointCloud::kLookNanos);
    EXPECT_TRUE(ZVPointCloudIsUpdated(m_Cloud));
    const std::map<int64_t, ZVPointCloudPoint> both = Look();
    EXPECT_GT(both.size(), ahead.size());
    // While tracking is lost nothing is seen.
    Face(90);
    // Facing the side wall would reveal new points, but the 10 s loss covers the 0.1 s that Look
    // advances, so the count must stay.
    const uint64_t now = Sim().Now();
    Sim().AddLostTracking(now, now + 10'000'000'000ull, ZV_LOST_TRACKING_REASON_INSUFFICIENT_FEATURES);
    EXPECT_EQ(Look().size(), both.size());
}

TEST_F(PointCloudTest, TheSavedMapHoldsTheSeenPointsAndLoadsAsAMapWithoutAnchors) {
    const std::map<int64_t, ZVPointCloudPoint> seen = Look();
    engine::testing::TempFolder folder;
    const std::filesystem::path path = folder.path / "zelvo_map.dat";
    ASSERT_EQ(ZVPointCloudSave(m_Cloud, path.c_str()), ZV_SUCCESS);
    const std::optional<WorldMapFile> file = WorldMapFile::Read(path);
    ASSERT_TRUE(file.has_value());
    // The clock stands still between Look and the save, so both cover the same points.
    EXPECT_EQ(file->points.size(), seen.size());
    EXPECT_TRUE(file->anchors.empty());

    uint64_t tracking = 0, database = 0;
    ASSERT_EQ(ZVTrackingCreate(&tracking), ZV_SUCCESS);
    ASSERT_EQ(ZVWorldMapDatabaseCreate(tracking, &database), ZV_SUCCESS);
    EXPECT_EQ(ZVWorldMapDatabaseLoadFile(tracking, database, path.c_str()), ZV_SUCCESS);

    EXPECT_EQ(ZVPointCloudSave(m_Cloud, (folder.path / "missing" / "map.dat").c_str()), ZV_FAILURE);
    // The path was writable above, so the refusal after this can only come from the dead handle.
    ASSERT_EQ(ZVPointCloudDestroy(m_Cloud), ZV_SUCCESS);
    EXPECT_FALSE(ZVPointCloudIsUpdated(m_Cloud));
    EXPECT_EQ(ZVPointCloudSave(m_Cloud, path.c_str()), ZV_INVALID_ARGUMENT);
}

}  // namespace
}  // namespace zvsim
