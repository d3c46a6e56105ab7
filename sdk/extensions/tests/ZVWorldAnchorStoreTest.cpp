/*
 * Exercises the anchor store from end to end on a simulated tracking runtime: adding, saving,
 * loading and deleting anchors, the JSON table kept beside the map file, and the poses that reach
 * scene objects. A test takes its store from the fixture, drives it through direct calls or by
 * running frames, and then compares the table text, the transforms and the captured log. Poses and
 * tracking state are read after at least one Update_Interval of frames. Log expectations are exact
 * counts, so a message repeated once too often fails a test just as a missing one does.
 */
#include "sdk/extensions/anchors/ZVWorldAnchorStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "sdk/extensions/anchors/NativeMapping.h"
#include "sdk/extensions/tests/support/AnchorsFixture.h"

namespace dirudu {
namespace {

using engine::LogType;
using Ids = std::vector<std::string>;

class ZVWorldAnchorStoreTest : public testing::AnchorsFixture {};

// Position and rotation are both away from the defaults, so an object left at the origin or
// unrotated cannot pass the pose checks.
const engine::Pose kCubePose({0.4f, 1.1f, 1.5f}, engine::Quaternion::Euler(0, 40, 0));

// A key added three times keeps one entry, whose id is the third anchor's; the next run's store
// loads the map and the table and hangs an object on the key at the saved pose.
TEST_F(ZVWorldAnchorStoreTest, AnchorsAddedUnderKeysComeBackAfterARestart) {
    std::shared_ptr<ZVWorldAnchorStore> store = GetStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetAllIds(), Ids{"root"}) << "a first start without files";
    // Each pass makes a new anchor, with ids 1, 2 and 3 in turn, so the table ends at "Cube":3
    // while anchorCount() stays at 1.
    for (int i = 0; i < 3; ++i) {
        engine::Ref<engine::SceneObject> cube = ObjectAt("Cube", kCubePose);
        ASSERT_TRUE(store->AddAnchor("Cube", cube));
        // The world pose has moved into the anchor, which leaves the object no offset of its own.
        EXPECT_EQ(cube->transform()->localPosition(), engine::Vector3::zero);
    }
    EXPECT_EQ(store->anchorCount(), 1) << "re-adding deleted the earlier anchor";
    EXPECT_EQ(TableText(), R"({"root":0,"Cube":3})");
    EXPECT_TRUE(std::filesystem::exists(Folder() / ZVWorldAnchorStore::MapFile));

    Restart();
    store = GetStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetAllIds(), (Ids{"root", "Cube"}));
    EXPECT_EQ(Logs.CountContaining(LogType::Log, R"([ZVWorldAnchorStore] Anchor2Object json:{"root":0,"Cube":3})"), 1);
    engine::Ref<engine::SceneObject> cube = engine::SceneObject::Create("Cube");
    engine::Ref<ZVWorldAnchor> anchor = store->Load("Cube", cube);
    ASSERT_TRUE(anchor);
    // Load() hands back the anchor first; its pose is checked after an update has had time to
    // locate it.
    RunSeconds(ZVWorldAnchorStore::Update_Interval);
    EXPECT_TRUE(anchor->isLocated());
    ExpectNear(cube->transform()->position(), kCubePose.position);
    ExpectNear(cube->transform()->rotation(), kCubePose.rotation);
    EXPECT_FALSE(store->Load("Sphere", engine::SceneObject::Create("Sphere")));
    EXPECT_EQ(Logs.Count(LogType::Warning, "[Warning][ZVWorldAnchorStore] can not find the anchor:Sphere"), 1);
}

// Covers the refusals of AddAnchor, Save and Delete, and what deleting does when two keys share
// one anchor.
TEST_F(ZVWorldAnchorStoreTest, RefusedKeysWriteNothingAndDeleteSaysWhetherItDeleted) {
    std::shared_ptr<ZVWorldAnchorStore> store = GetStore();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->AddAnchor("", ObjectAt("Cube", kCubePose)));
    EXPECT_FALSE(store->AddAnchor("Cube", engine::Ref<engine::SceneObject>()));
    EXPECT_EQ(Logs.Count(LogType::Error, "[Error][ZVWorldAnchorStore] Can not add a null string as the key."), 1);
    EXPECT_EQ(Logs.Count(LogType::Error, "[Error][ZVWorldAnchorStore] Can not add a null gameobject as a anchor."), 1);
    EXPECT_EQ(TableText(), "(none)");

    engine::Ref<ZVWorldAnchor> cube = store->AddAnchor("Cube", kCubePose);
    ASSERT_TRUE(cube);
    // Unlike AddAnchor(), which replaces the anchor of a known key, Save() leaves a known key
    // alone and returns false.
    EXPECT_FALSE(store->Save("Cube", cube)) << "a repeated key";
    EXPECT_TRUE(store->Save("Copy", cube));
    EXPECT_EQ(TableText(), R"({"root":0,"Cube":1,"Copy":1})");
    EXPECT_FALSE(store->Delete("Sphere"));
    // Deleting removes anchor 1 and the "Cube" row only. The "Copy" row still names id 1, so
    // deleting "Copy" next finds no anchor and returns false.
    EXPECT_TRUE(store->Delete("Cube"));
    EXPECT_EQ(TableText(), R"({"root":0,"Copy":1})");
    EXPECT_FALSE(store->Delete("Copy")) << "its anchor went with Cube";
    EXPECT_FALSE(store->Delete(""));

    store->AddAnchor("Cube", kCubePose);
    // After Clear() the ids are nullopt, not an empty list and not "root" alone.
    store->Clear();
    EXPECT_FALSE(std::filesystem::exists(TableFile()));
    EXPECT_EQ(store->GetAllIds(), std::nullopt);
    EXPECT_EQ(store->anchorCount(), 0);
}

// A save that cannot write keeps the table of the last good one; a table that cannot be read is
// kept aside and the store starts from "root" alone.
TEST_F(ZVWorldAnchorStoreTest, AFailedSaveKeepsTheOldTableAndABadTableStartsAfresh) {
    std::shared_ptr<ZVWorldAnchorStore> store = GetStore();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->AddAnchor("Cube", kCubePose));
    const std::string saved = TableText();
    std::filesystem::path blocked = TableFile();
    // A directory standing at the temporary name cannot be opened as a file, so the write fails
    // before the good table is touched.
    blocked += ".tmp";
    std::filesystem::create_directory(blocked);
    // Two warnings are expected below: one from the write inside AddAnchor() and one from Save(),
    // which the && reaches only if AddAnchor() still returned an anchor.
    EXPECT_FALSE(store->AddAnchor("Sphere", kCubePose) && store->Save());
    EXPECT_EQ(Logs.CountStartingWith(LogType::Warning, "[Warning]Write anchor to object dict exception:"), 2);
    EXPECT_EQ(TableText(), saved);
    std::filesystem::remove(blocked);

    // In order: truncated JSON, an array instead of an object, an id given as a string, and an id
    // too large for 32 bits.
    for (const char* bad : {"{\"root\":0,\"Cube\":", "[1,2]", "{\"Cube\":\"3\"}", "{\"Cube\":99999999999}"}) {
        // The table is read when a store is created, so the old store has to go before the file is
        // replaced.
        DropStore();
        std::ofstream(TableFile(), std::ios::trunc) << bad;
        store = GetStore();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetAllIds(), Ids{"root"}) << bad;
        std::filesystem::path aside = TableFile();
        aside += ".bad";
        EXPECT_TRUE(std::filesystem::exists(aside)) << bad;
    }
    EXPECT_EQ(Logs.CountStartingWith(LogType::Error, "[Error][ZVWorldAnchorStore] The anchor table cannot be read"), 4);
}

TEST_F(ZVWorldAnchorStoreTest, AnAnchorParksFarAwayWhileTrackingIsLostAndSaysSoOncePerChange) {
    std::shared_ptr<ZVWorldAnchorStore> store = GetStore();
    ASSERT_TRUE(store);
    engine::Ref<ZVWorldAnchor> anchor = store->AddAnchor("Cube", kCubePose);
    ASSERT_TRUE(anchor);
    // Becoming located for the first time must not be reported, as the list compared below starts
    // with false.
    std::vector<bool> changes;
    anchor->OnTrackingChanged.push_back([&](ZVWorldAnchor&, bool located) { changes.push_back(located); });
    RunSeconds(ZVWorldAnchorStore::Update_Interval);
    ASSERT_TRUE(anchor->isLocated());
    ExpectNear(anchor->transform()->position(), kCubePose.position);

    const std::uint64_t now = Sim().Now();
    // Times are in nanoseconds, so tracking is lost for one second. One interval plus 0.5 s still
    // falls inside the loss; the further 0.5 s plus an interval runs past its end.
    Sim().AddLostTracking(now, now + 1'000'000'000ull, ZV_LOST_TRACKING_REASON_EXCESSIVE_MOTION);
    RunSeconds(ZVWorldAnchorStore::Update_Interval);
    EXPECT_FALSE(anchor->isLocated());
    ExpectNear(anchor->transform()->position(), {10000, 10000, 10000});
    RunSeconds(0.5f);
    EXPECT_EQ(changes, std::vector<bool>{false});
    RunSeconds(0.5f + ZVWorldAnchorStore::Update_Interval);
    EXPECT_TRUE(anchor->isLocated());
    ExpectNear(anchor->transform()->position(), kCubePose.position);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(ZVWorldAnchorStoreTest, EveryAnchorListOfTheUpdatesIsDestroyed) {
    std::shared_ptr<ZVWorldAnchorStore> store = GetStore();
    ASSERT_TRUE(store);
    // Lists made while the store was starting are left out of the per-update count.
    const std::uint64_t before = Sim().worldMap().ListsCreated();
    RunSeconds(4.0f * ZVWorldAnchorStore::Update_Interval);
    ASSERT_TRUE(store->AddAnchor("Cube", kCubePose));
    RunSeconds(4.0f * ZVWorldAnchorStore::Update_Interval);
    // Eight intervals are run and six lists demanded, which leaves room for updates that slip to a
    // later frame.
    EXPECT_GE(Sim().worldMap().ListsCreated() - before, 6u) << "one list per update";
    EXPECT_EQ(Sim().worldMap().ListsDestroyed(), Sim().worldMap().ListsCreated());
}

TEST_F(ZVWorldAnchorStoreTest, TwoRequestsBeforeTheStoreExistsGetTheSameStore) {
    std::vector<std::shared_ptr<ZVWorldAnchorStore>> got;
    // No frame runs between the two calls, so the second request arrives while the first is still
    // pending.
    for (int i = 0; i < 2; ++i)
        ZVWorldAnchorStore::GetAsync([&got](std::shared_ptr<ZVWorldAnchorStore> store) { got.push_back(store); });
    ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
    EXPECT_TRUE(got[0]);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][ZVWorldAnchorStore] : GetWorldAnchorStore true"), 2);
}

}  // namespace
}  // namespace dirudu
