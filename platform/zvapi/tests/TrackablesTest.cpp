// The trackables group: what a tracking finds follows its configuration, handles hold, and the
// script places planes and images.
#include <fstream>
#include <vector>

#include "engine/tests/support/TempFolder.h"
#include "zvapi/SimTrackables.h"
#include "zvapi/script/SimulatorScript.h"
#include "zvapi/tests/SimulatorTestSupport.h"

namespace zvsim::testing {
namespace {

// The tracking is created but not started, as finding trackables does not need it to run. Its
// handles are left to the reset in TearDown.
class TrackablesTest : public SimulatorTest {
protected:
    void SetUp() override {
        SimulatorTest::SetUp();
        ASSERT_EQ(ZVTrackingCreate(&m_Tracking), ZV_SUCCESS);
        ASSERT_EQ(ZVConfigCreate(m_Tracking, &m_Config), ZV_SUCCESS);
    }
    // Runs one whole query: the update fills a new list, the items are copied out as handles and
    // the list is destroyed. Tests go on using the handles, so these must outlive the list. A
    // change to the configuration or the world shows at the next call.
    std::vector<uint64_t> Found(int type) {
        uint64_t list = 0;
        EXPECT_EQ(ZVTrackableListCreate(m_Tracking, &list), ZV_SUCCESS);
        EXPECT_EQ(ZVTrackingUpdateTrackables(m_Tracking, type, list), ZV_SUCCESS);
        int32_t size = 0;
        EXPECT_EQ(ZVTrackableListGetSize(m_Tracking, list, &size), ZV_SUCCESS);
        std::vector<uint64_t> found(static_cast<std::size_t>(size));
        for (int32_t i = 0; i < size; ++i) EXPECT_EQ(ZVTrackableListAcquireItem(m_Tracking, list, i, &found[i]), ZV_SUCCESS);
        EXPECT_EQ(ZVTrackableListDestroy(m_Tracking, list), ZV_SUCCESS);
        return found;
    }
    uint64_t m_Tracking = 0;
    uint64_t m_Config = 0;
};

TEST_F(TrackablesTest, PlanesAreFoundByTheOrientationsTheModeNames) {
    // The floor keeps the default type, which the horizontal mode finds, so either single
    // orientation gives one plane and both give two.
    SimPlane floor;
    floor.id = 1;
    SimPlane wall;
    wall.id = 2;
    wall.type = ZV_PLANE_VERTICAL;
    sim().trackables().SetPlane(floor);
    sim().trackables().SetPlane(wall);
    const std::vector<std::pair<int, std::size_t>> cases{{ZV_PLANE_FINDING_DISABLE, 0},
                                                         {ZV_PLANE_FINDING_HORIZONTAL, 1},
                                                         {ZV_PLANE_FINDING_VERTICAL, 1},
                                                         {ZV_PLANE_FINDING_BOTH, 2}};
    for (const auto& [mode, count] : cases) {
        ASSERT_EQ(ZVConfigSetTrackablePlaneFindingMode(m_Tracking, m_Config, mode), ZV_SUCCESS);
        EXPECT_EQ(Found(ZV_TRACKABLE_PLANE).size(), count) << "mode " << mode;
    }
    // The refused mode 7 must leave the last accepted one, BOTH, in force: the code below needs
    // two handles to read first[1].
    EXPECT_EQ(ZVConfigSetTrackablePlaneFindingMode(m_Tracking, m_Config, 7), ZV_INVALID_ARGUMENT);
    const std::vector<uint64_t> first = Found(ZV_TRACKABLE_PLANE);
    EXPECT_EQ(Found(ZV_TRACKABLE_PLANE), first) << "a trackable keeps its handle";
    EXPECT_TRUE(Found(ZV_TRACKABLE_IMAGE).empty());

    // A plane the world no longer holds reads as stopped.
    sim().trackables().RemovePlane(2);
    int32_t state = -1;
    // Handles come floor first, then wall, so first[1] is the removed plane 2. The read still
    // succeeds; only the state tells that the plane is gone.
    EXPECT_EQ(ZVTrackableGetTrackingState(m_Tracking, first[1], &state), ZV_SUCCESS);
    EXPECT_EQ(state, ZV_TRACKING_STATE_STOPPED);
    uint64_t otherTracking = 0;
    ASSERT_EQ(ZVTrackingCreate(&otherTracking), ZV_SUCCESS);
    // A handle belongs to the tracking that gave it. The floor is still in the world, yet another
    // tracking cannot read it.
    EXPECT_EQ(ZVTrackableGetTrackingState(otherTracking, first[0], &state), ZV_INVALID_ARGUMENT);
}

TEST_F(TrackablesTest, ImagesAreFoundOnlyWithALoadedDatabaseThatHoldsTheirIndex) {
    engine::testing::TempFolder folder;
    // Two entries give the indices 0 and 1, so the image with index 1 is inside the database and
    // the one with index 2 is not.
    std::ofstream(folder.path / "images.json") << R"({"images": [{"name": "a"}, {"name": "b"}]})";
    uint64_t database = 0;
    ASSERT_EQ(ZVTrackableImageDatabaseCreate(m_Tracking, &database), ZV_SUCCESS);
    SimImage inside;
    inside.index = 1;
    SimImage outside;
    outside.index = 2;
    sim().trackables().SetImage(inside);
    sim().trackables().SetImage(outside);
    // The database is attached while still empty and loaded afterwards, so a load has to take
    // effect without attaching it again. The failed load of a missing folder must not spoil the
    // good one that follows.
    ASSERT_EQ(ZVConfigSetTrackableImageDatabase(m_Tracking, m_Config, database), ZV_SUCCESS);
    EXPECT_TRUE(Found(ZV_TRACKABLE_IMAGE).empty()) << "not loaded yet";
    EXPECT_EQ(ZVTrackableImageDatabaseLoadDirectory(m_Tracking, database, (folder.path / "missing").c_str()), ZV_FAILURE);
    ASSERT_EQ(ZVTrackableImageDatabaseLoadDirectory(m_Tracking, database, folder.path.c_str()), ZV_SUCCESS);
    const std::vector<uint64_t> images = Found(ZV_TRACKABLE_IMAGE);
    ASSERT_EQ(images.size(), 1u);
    uint32_t identifier = 0;
    EXPECT_EQ(ZVTrackableGetIdentifier(m_Tracking, images[0], &identifier), ZV_SUCCESS);
    // The low 16 bits of the identifier carry the image's index, here 1; the bits above are not
    // checked.
    EXPECT_EQ(identifier & 0xFFFFu, 1u);
    // Handle 0 detaches the database and counts as success; no image is found from then on.
    EXPECT_EQ(ZVConfigSetTrackableImageDatabase(m_Tracking, m_Config, 0), ZV_SUCCESS);
    EXPECT_TRUE(Found(ZV_TRACKABLE_IMAGE).empty());
}

TEST_F(TrackablesTest, TheScriptPlacesPlanesAndImages) {
    engine::testing::TempFolder folder;
    // The file stays empty because the test hands its lines straight to Apply.
    std::ofstream(folder.path / "script.jsonl") << "";
    SimulatorScript script(folder.path / "script.jsonl", sim(), nullptr);
    ASSERT_TRUE(script.Apply(
        R"({"glasses":"plane","id":3,"type":"vertical","position":[0,1,2],"extent":[2,1],"polygon":[1,2,3,4]})"));
    // Polygon values form pairs, so three are refused where the four above pass. Refused lines
    // must add no plane, which the count of one below confirms.
    EXPECT_FALSE(script.Apply(R"({"glasses":"plane","id":4,"polygon":[1,2,3]})"));
    EXPECT_FALSE(script.Apply(R"({"glasses":"plane","id":5,"type":"sideways"})"));
    ASSERT_TRUE(script.Apply(R"({"glasses":"image","index":0,"size":[200,100],"state":"paused"})"));
    ASSERT_EQ(ZVConfigSetTrackablePlaneFindingMode(m_Tracking, m_Config, ZV_PLANE_FINDING_BOTH), ZV_SUCCESS);
    const std::vector<uint64_t> planes = Found(ZV_TRACKABLE_PLANE);
    ASSERT_EQ(planes.size(), 1u);
    int32_t type = -1;
    int32_t size = 0;
    float extent = 0;
    EXPECT_EQ(ZVTrackablePlaneGetType(m_Tracking, planes[0], &type), ZV_SUCCESS);
    EXPECT_EQ(type, ZV_PLANE_VERTICAL);
    EXPECT_EQ(ZVTrackablePlaneGetPolygonSize(m_Tracking, planes[0], &size), ZV_SUCCESS);
    // The size counts numbers, not points: [1,2,3,4] is two points and reads as 4.
    EXPECT_EQ(size, 4);
    // X is the first of the script's two extent values, 2 in [2,1].
    EXPECT_EQ(ZVTrackablePlaneGetExtentX(m_Tracking, planes[0], &extent), ZV_SUCCESS);
    EXPECT_EQ(extent, 2.0f);
    ZVMat4f pose{};
    EXPECT_EQ(ZVTrackablePlaneGetCenterPose(m_Tracking, planes[0], &pose), ZV_SUCCESS);
    EXPECT_FLOAT_EQ(pose.column3.Z, -2.0f) << "native poses reverse z";
}

}  // namespace
}  // namespace zvsim::testing
