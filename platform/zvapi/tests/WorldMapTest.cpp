// The world map: anchors keep their ids and room poses through a map file, follow tracking, and
// bad files are refused.
#include <fstream>
#include <string>
#include <vector>

#include "engine/tests/support/TempFolder.h"
#include "zvapi/SimWorldMap.h"
#include "zvapi/script/SimulatorScript.h"
#include "zvapi/tests/SimulatorTestSupport.h"

namespace zvsim::testing {
namespace {

class WorldMapTest : public SimulatorTest {
protected:
    // The pose is turned into a native matrix here and back into an engine pose in Listed, so the
    // tests compare engine poses throughout and need not deal with the reversed z.
    static uint64_t NewAnchor(uint64_t tracking, const engine::Pose& pose) {
        const ZVMat4f matrix = ToNativeMatrix(pose);
        uint64_t anchor = 0;
        EXPECT_EQ(ZVTrackingAcquireNewAnchor(tracking, &matrix, &anchor), ZV_SUCCESS);
        return anchor;
    }
    // The tracking's anchors by (id, engine pose), as a list reports them.
    static std::vector<std::pair<int32_t, engine::Pose>> Listed(uint64_t tracking) {
        uint64_t list = 0;
        EXPECT_EQ(ZVAnchorListCreate(tracking, &list), ZV_SUCCESS);
        // The update fills the list, so it has to come before the size is read. Callers rely on
        // the order of the items, which is by ascending id.
        EXPECT_EQ(ZVTrackingUpdateAnchors(tracking, list), ZV_SUCCESS);
        int32_t size = -1;
        EXPECT_EQ(ZVAnchorListGetSize(tracking, list, &size), ZV_SUCCESS);
        std::vector<std::pair<int32_t, engine::Pose>> anchors;
        for (int32_t i = 0; i < size; ++i) {
            uint64_t anchor = 0;
            EXPECT_EQ(ZVAnchorListAcquireItem(tracking, list, i, &anchor), ZV_SUCCESS);
            int32_t id = -1;
            ZVMat4f matrix = IdentityMatrix();
            EXPECT_EQ(ZVAnchorGetID(tracking, anchor, &id), ZV_SUCCESS);
            EXPECT_EQ(ZVAnchorGetPose(tracking, anchor, &matrix), ZV_SUCCESS);
            anchors.emplace_back(id, FromNativeMatrix(matrix));
        }
        EXPECT_EQ(ZVAnchorListDestroy(tracking, list), ZV_SUCCESS);
        return anchors;
    }
    // Expects the read itself to succeed, also for an anchor that a mapping reset has stopped.
    static int32_t StateOf(uint64_t tracking, uint64_t anchor) {
        int32_t state = -1;
        EXPECT_EQ(ZVAnchorGetTrackingState(tracking, anchor, &state), ZV_SUCCESS);
        return state;
    }
    // Compares the distance between the positions, not axis by axis. The absolute dot accepts q
    // and -q as the same rotation.
    static void ExpectPose(const engine::Pose& actual, const engine::Pose& expected) {
        EXPECT_NEAR((actual.position - expected.position).Magnitude(), 0.0f, 1e-4f);
        EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(actual.rotation, expected.rotation)), 1.0f, 1e-4f);
    }
    // GoogleTest builds a new fixture object for each test, so map files do not carry over from
    // one test to another.
    engine::testing::TempFolder m_Folder;
};

TEST_F(WorldMapTest, AnchorsKeepTheirIdsAndPosesThroughAMapFileOnANewTracking) {
    const Tracking t = StartTracking();
    uint64_t database = 0;
    ASSERT_EQ(ZVWorldMapDatabaseCreate(t.tracking, &database), ZV_SUCCESS);
    const engine::Pose cube({0.5f, 1.2f, 2.0f}, engine::Quaternion::Euler(0, 30, 0));
    const engine::Pose shelf({-1, 0.8f, 1}, engine::Quaternion::Euler(10, -45, 0));
    // The ids run 1, 2, 3: the first cube takes 1 and is destroyed, the shelf has 2, and the
    // second cube gets 3 although 1 is free again. The saved file therefore holds 2 and 3.
    const uint64_t first = NewAnchor(t.tracking, cube);
    const uint64_t second = NewAnchor(t.tracking, shelf);
    ASSERT_EQ(ZVAnchorDestroy(t.tracking, first), ZV_SUCCESS);
    int32_t id = -1;
    EXPECT_EQ(ZVAnchorGetID(t.tracking, first, &id), ZV_INVALID_ARGUMENT) << "a destroyed anchor's handle is gone";
    const uint64_t third = NewAnchor(t.tracking, cube);
    ASSERT_EQ(ZVAnchorGetID(t.tracking, third, &id), ZV_SUCCESS);
    EXPECT_EQ(id, 3) << "ids are not reused";
    const std::string path = (m_Folder.path / "zelvo_map.dat").string();
    ASSERT_EQ(ZVWorldMapDatabaseSaveFile(t.tracking, database, path.c_str()), ZV_SUCCESS);
    // A finished save must leave no temporary file beside the map.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    (void)second;

    // The next run: fresh glasses, a new tracking, the same file.
    ASSERT_TRUE(Reset("Kestrel"));
    const Tracking next = StartTracking();
    uint64_t loaded = 0;
    ASSERT_EQ(ZVWorldMapDatabaseCreate(next.tracking, &loaded), ZV_SUCCESS);
    // The reset dropped the old anchors and creating a database brings none back, so whatever is
    // listed after the load came from the file.
    EXPECT_TRUE(Listed(next.tracking).empty());
    ASSERT_EQ(ZVWorldMapDatabaseLoadFile(next.tracking, loaded, path.c_str()), ZV_SUCCESS);
    const auto anchors = Listed(next.tracking);
    ASSERT_EQ(anchors.size(), 2u);
    // Loaded anchors keep the ids of the file and are not renumbered from 1.
    EXPECT_EQ(anchors[0].first, 2);
    ExpectPose(anchors[0].second, shelf);
    EXPECT_EQ(anchors[1].first, 3);
    ExpectPose(anchors[1].second, cube);
    // A new anchor of the loaded map takes the next id.
    ASSERT_EQ(ZVAnchorGetID(next.tracking, NewAnchor(next.tracking, cube), &id), ZV_SUCCESS);
    // Numbering goes on after the highest loaded id, 3. Starting again from 1 would soon give out
    // id 2 a second time.
    EXPECT_EQ(id, 4);
}

TEST_F(WorldMapTest, AnAnchorIsPausedWhileTrackingIsLostAndStoppedOnceAResetTookIt) {
    const Tracking t = StartTracking();
    const uint64_t anchor = NewAnchor(t.tracking, {{0, 1, 1}, engine::Quaternion::identity});
    const uint64_t now = sim().Now();
    // The range runs from 1 s to 2 s after now, and the state is read at the clock's current time.
    // The two advances add up: 1.5 s lies inside the range, 2.5 s is past its end.
    sim().AddLostTracking(now + 1'000'000'000, now + 2'000'000'000, ZV_LOST_TRACKING_REASON_EXCESSIVE_MOTION);
    EXPECT_EQ(StateOf(t.tracking, anchor), ZV_TRACKING_STATE_TRACKING);
    sim().AdvanceClock(1'500'000'000);
    EXPECT_EQ(StateOf(t.tracking, anchor), ZV_TRACKING_STATE_PAUSED);
    sim().AdvanceClock(1'000'000'000);
    EXPECT_EQ(StateOf(t.tracking, anchor), ZV_TRACKING_STATE_TRACKING);
    ASSERT_EQ(ZVTrackingPause(t.tracking), ZV_SUCCESS);
    EXPECT_EQ(StateOf(t.tracking, anchor), ZV_TRACKING_STATE_PAUSED);
    // Tracking runs again before the reset, so the stopped state below cannot come from the pause.
    ASSERT_EQ(ZVTrackingResume(t.tracking), ZV_SUCCESS);

    // Unlike a destroyed anchor, whose handle is refused, an anchor taken by a reset can still be
    // read and reports that it is stopped. The list no longer holds it.
    ASSERT_EQ(ZVMappingReset(t.tracking), ZV_SUCCESS);
    EXPECT_EQ(StateOf(t.tracking, anchor), ZV_TRACKING_STATE_STOPPED);
    EXPECT_TRUE(Listed(t.tracking).empty());
}

TEST_F(WorldMapTest, PosesFollowTheTrackingsOriginAfterARecentre) {
    const Tracking t = StartTracking();
    sim().SetLivePose({{1, 1.6f, 0}, engine::Quaternion::Euler(0, 90, 0)});
    // Until the recentre the tracking's coordinates are those of the room, wherever the head is,
    // so this is the anchor's room pose too.
    const engine::Pose before({0, 1, 2}, engine::Quaternion::identity);
    NewAnchor(t.tracking, before);
    ASSERT_EQ(ZVTrackingRecenter(t.tracking), ZV_SUCCESS);
    // The offset from the head to the anchor is (0, 1, 2) - (1, 1.6, 0) = (-1, -0.6, 2). Turning
    // it back by the yaw of 90 degrees gives (-2, -0.6, -1), and the unrotated anchor gets a yaw
    // of -90.
    const auto anchors = Listed(t.tracking);
    ASSERT_EQ(anchors.size(), 1u);
    // Seen from (1, 1.6, 0) facing +x, the room point (0, 1, 2) lies 2 m left and 1 m behind.
    ExpectPose(anchors[0].second, {{-2, -0.6f, -1}, engine::Quaternion::Euler(0, -90, 0)});
    // The world map stores room poses, which a recentre must not change; the native reads alone
    // follow the new origin. Otherwise a saved map would depend on where the user last recentred.
    ASSERT_EQ(sim().worldMap().Anchors(t.tracking).size(), 1u);
    ExpectPose(sim().worldMap().Anchors(t.tracking)[0].second, before);
}

TEST_F(WorldMapTest, ABadMapFileIsRefusedAndTheAnchorsStay) {
    const Tracking t = StartTracking();
    uint64_t database = 0;
    ASSERT_EQ(ZVWorldMapDatabaseCreate(t.tracking, &database), ZV_SUCCESS);
    NewAnchor(t.tracking, {{0, 1, 1}, engine::Quaternion::identity});
    // After the two texts that are no JSON, the entries break one rule or another: the map marker
    // is missing, anchors is no array, an id is 0, repeated or a string, a position has two
    // numbers, a rotation has length zero, or anchors is absent.
    const char* const bad[] = {
        "",
        "not json",
        R"({"anchors":[]})",
        R"({"map":"dirudu-simulated-world-map","anchors":{}})",
        R"({"map":"dirudu-simulated-world-map","anchors":[{"id":0,"position":[0,0,0],"rotation":[0,0,0,1]}]})",
        R"({"map":"dirudu-simulated-world-map","anchors":[{"id":1,"position":[0,0,0],"rotation":[0,0,0,1]},
                                                          {"id":1,"position":[0,0,0],"rotation":[0,0,0,1]}]})",
        R"({"map":"dirudu-simulated-world-map","anchors":[{"id":1,"position":[0,0],"rotation":[0,0,0,1]}]})",
        R"({"map":"dirudu-simulated-world-map","anchors":[{"id":1,"position":[0,0,0],"rotation":[0,0,0,0]}]})",
        R"({"map":"dirudu-simulated-world-map","anchors":[{"id":"1","position":[0,0,0],"rotation":[0,0,0,1]}]})",
        R"({"map":"dirudu-simulated-world-map","points":[{"id":1,"position":[0,0,0]}]})",
    };
    const std::filesystem::path path = m_Folder.path / "bad.dat";
    for (const char* text : bad) {
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the load opens the file. Truncating keeps a longer earlier text from leaving its tail
        // behind.
        std::ofstream(path, std::ios::trunc) << text;
        EXPECT_EQ(ZVWorldMapDatabaseLoadFile(t.tracking, database, path.c_str()), ZV_FAILURE) << text;
        // A refused load must leave the tracking with the one anchor it had.
        EXPECT_EQ(Listed(t.tracking).size(), 1u) << text;
    }
    EXPECT_EQ(ZVWorldMapDatabaseLoadFile(t.tracking, database, (m_Folder.path / "none.dat").c_str()), ZV_FAILURE);
    // The folder "no" does not exist, and a save does not create it.
    EXPECT_EQ(ZVWorldMapDatabaseSaveFile(t.tracking, database, (m_Folder.path / "no" / "map.dat").c_str()), ZV_FAILURE);
    // Trouble with a file gives ZV_FAILURE, while a handle that names no database gives
    // ZV_INVALID_ARGUMENT. The same holds for a destroyed database and an unknown tracking below.
    EXPECT_EQ(ZVWorldMapDatabaseLoadFile(t.tracking, database + 1, path.c_str()), ZV_INVALID_ARGUMENT);
    ASSERT_EQ(ZVWorldMapDatabaseDestroy(t.tracking, database), ZV_SUCCESS);
    EXPECT_EQ(ZVWorldMapDatabaseSaveFile(t.tracking, database, path.c_str()), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(ZVMappingReset(t.tracking + 1), ZV_INVALID_ARGUMENT);
}

TEST_F(WorldMapTest, TheScriptSetsTheRoom) {
    // The script file does not exist, which is no obstacle to Apply, as it takes its line
    // directly.
    SimulatorScript script(m_Folder.path / "none.jsonl", sim(), nullptr);
    EXPECT_TRUE(script.Apply(R"({"glasses":"room","min":[3,0,-1],"max":[-3,2,1]})"));
    // The corners are sorted axis by axis: x comes as 3 and -3 and is swapped, while y and z are
    // already in order.
    EXPECT_EQ(sim().worldMap().Room().min, engine::Vector3(-3, 0, -1));
    EXPECT_EQ(sim().worldMap().Room().max, engine::Vector3(3, 2, 1));
    // Both corners have x 0, so the room would have no width. The line is refused and the earlier
    // room stays as it was.
    EXPECT_FALSE(script.Apply(R"({"glasses":"room","min":[0,0,0],"max":[0,2,1]})"));
    EXPECT_EQ(sim().worldMap().Room().min, engine::Vector3(-3, 0, -1));
}

}  // namespace
}  // namespace zvsim::testing
