/*
 * These tests put simulated planes and images into the tracking world and check what the SDK
 * reports for them through ZVFrame::GetTrackables, the observers and the anchors. Each test starts
 * a session first, because the queries reach the native library only while a session runs. The
 * simulated world and the session manager are shared static state. A trackable added through the
 * helpers therefore stays until it is removed or the fixture is torn down, even if the session is
 * destroyed in between.
 */
#include "sdk/core/trackables/ZVTrackableManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sdk/core/config/ZVSdkSettings.h"
#include "sdk/core/tests/support/TrackingFixture.h"
#include "sdk/core/tests/trackables/TrackablesFixture.h"
#include "sdk/core/trackables/TrackableObserver.h"
#include "sdk/core/trackables/ZVAnchor.h"
#include "sdk/core/trackables/ZVTrackableBehaviour.h"
#include "sdk/core/trackables/ZVTrackableImage.h"
#include "sdk/core/trackables/ZVTrackablePlane.h"
#include "sdk/core/trackables/ZVTrackableSubsystem.h"
#include "zvapi/SimTrackables.h"

namespace dirudu {
namespace {

using engine::LogType;
using Planes = std::vector<std::shared_ptr<ZVTrackablePlane>>;
using Images = std::vector<std::shared_ptr<ZVTrackableImage>>;

// A running session of the SDK's own parts that looks for planes of both kinds and the images of
// the sample database.
class ZVTrackableManagerTest : public testing::TrackingFixture {
protected:
    // The base fixture is set up first, and the settings are in place before a test body can start
    // a session.
    void SetUp() override {
        TrackingFixture::SetUp();
        ASSERT_TRUE(ZVSdkSettings::Load(testing::GlassesData() / "ZVSdkSettings.json"));
    }
    void TearDown() override {
        // The settings are static and outlive the fixture, so the password is overwritten here
        // rather than left for the next test.
        ZVSdkSettings::SetTrackingImageArchivePassword("");
        TrackingFixture::TearDown();
    }

    // Starts a session with both finders switched on and returns once the image database has been
    // accepted. The configuration is written before the session is run, so that the first
    // configuration sent already contains it.
    Rig StartSession() {
        Rig rig = MakeRig();
        rig.Session->SessionConfig->PlaneFindingMode = TrackablePlaneFindingMode::BOTH;
        rig.Session->SessionConfig->ImageTrackingMode = TrackableImageFindingMode::ENABLE;
        rig.Session->SessionConfig->TrackingImageDatabase = testing::SampleImages();
        const std::string configured = "[Info][NativeConfigration] SetTrackableImageDataBase result : True";
        // The line is counted before the run because a test may start two sessions. If the first
        // one logged it once, before is 1 and the wait below ends only at 2; a plain search would
        // be satisfied by the old line.
        const int before = Logs.Count(LogType::Log, configured);
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a Rig.
        EXPECT_TRUE(RunUntilRunning());
        EXPECT_TRUE(RunUntil([&] { return Logs.Count(LogType::Log, configured) > before; }));
        return rig;
    }
    static zvsim::SimTrackables& World() { return Sim().trackables(); }
    // The id identifies the plane. Tests call this again with the same id to move a plane that is
    // already there, and they read the id back as its database index.
    static void AddPlane(int id, engine::Vector3 position = {}, int state = ZV_TRACKING_STATE_TRACKING) {
        zvsim::SimPlane plane;
        plane.id = id;
        plane.pose = engine::Pose(position, engine::Quaternion::identity);
        plane.state = state;
        World().SetPlane(plane);
    }
    // The index is the image's place in the database. A second call with the same index changes
    // that image, for example to the paused state.
    static void AddImage(int index, engine::Vector3 position = {}, int state = ZV_TRACKING_STATE_TRACKING) {
        zvsim::SimImage image;
        image.index = index;
        image.pose = engine::Pose(position, engine::Quaternion::identity);
        image.state = state;
        World().SetImage(image);
    }
    static ZVTrackableManager& Trackables() { return *ZVTrackableManager::Current(); }
};

// Being new is tracked per object and not per query type. Image 1 is made by an All query, so the
// New query after it returns nothing, while plane 0 is still unreported and shows up in its own
// first New query.
TEST_F(ZVTrackableManagerTest, EachTrackableIsNewInExactlyOneQueryWhateverItsType) {
    StartSession();
    AddPlane(0);
    AddImage(1);
    Planes planes;
    Images images;
    ZVFrame::GetTrackables(images, ZVTrackableQueryFilter::All);
    ASSERT_EQ(images.size(), 1u);
    ZVFrame::GetTrackables(images, ZVTrackableQueryFilter::New);
    EXPECT_TRUE(images.empty()) << "an image made by an All query is never new";

    ZVFrame::GetTrackables(planes, ZVTrackableQueryFilter::New);
    ASSERT_EQ(planes.size(), 1u);
    const std::shared_ptr<ZVTrackablePlane> first = planes.front();
    // The vector still holds the plane from the previous query, so finding it empty also shows
    // that a query clears its output.
    ZVFrame::GetTrackables(planes, ZVTrackableQueryFilter::New);
    EXPECT_TRUE(planes.empty());
    ZVFrame::GetTrackables(planes, ZVTrackableQueryFilter::All);
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_EQ(planes.front(), first) << "the same handle gives the same object";

    // Image 1 is already known, so only image 0 may be reported as new, although the All query at
    // the end counts both.
    AddImage(0);
    ZVFrame::GetTrackables(images, ZVTrackableQueryFilter::New);
    EXPECT_EQ(images.size(), 1u) << "an image made by a New query is reported by that query";
    ZVFrame::GetTrackables(planes, ZVTrackableQueryFilter::New);
    EXPECT_TRUE(planes.empty());
    ZVFrame::GetTrackables(images, ZVTrackableQueryFilter::New);
    EXPECT_TRUE(images.empty()) << "and by that query only";
    ZVFrame::GetTrackables(images, ZVTrackableQueryFilter::All);
    EXPECT_EQ(images.size(), 2u);
}

TEST_F(ZVTrackableManagerTest, TheDatabaseIndexIsTheLowHalfOfTheIdentifier) {
    StartSession();
    AddPlane(0);
    AddPlane(1);
    Planes planes;
    ZVFrame::GetTrackables(planes, ZVTrackableQueryFilter::All);
    // Planes 0 and 1 have been queried by now and have taken the first two numbers, which makes
    // plane 2 the third trackable found.
    AddPlane(2);
    ZVFrame::GetTrackables(planes, ZVTrackableQueryFilter::New);
    ASSERT_EQ(planes.size(), 1u);
    // The high 16 bits hold the running number and the low 16 bits the index: 3 * 65536 + 2 =
    // 196610.
    EXPECT_EQ(Trackables().TrackableSubsystem()->GetIdentify(planes[0]->TrackableNativeHandle), 196610u)
        << "the third trackable found, of index 2";
    EXPECT_EQ(planes[0]->GetDataBaseIndex(), 2);
}

TEST_F(ZVTrackableManagerTest, ATrackableOfAnUnknownTypeIsLoggedOnceAndSkipped) {
    StartSession();
    AddPlane(0);
    Sim().InjectFailure("ZVTrackableGetType", ZV_FAILURE, zvsim::ApiMonitor::kAlways);
    // It starts with one null entry so that an empty result must come from the query clearing it.
    Planes planes{nullptr};
    // The query fails to learn the type in all three frames, yet the error may be counted once
    // only.
    for (int frame = 0; frame < 3; ++frame) {
        ZVFrame::GetTrackables(planes, ZVTrackableQueryFilter::All);
        EXPECT_TRUE(planes.empty());
        Host.RunFrames(1);
    }
    EXPECT_EQ(Logs.CountContaining(LogType::Error, "TrackableFactory::No constructor for requested trackable type."), 1);
    // The plane was never removed from the world, so this also shows that a failed attempt does
    // not shut the trackable out for good.
    Sim().ClearFailures();
    ZVFrame::GetTrackables(planes, ZVTrackableQueryFilter::All);
    EXPECT_EQ(planes.size(), 1u) << "once its type is known it is made";
}

TEST_F(ZVTrackableManagerTest, APausedSessionAnswersFromTheCacheWithoutTheLibrary) {
    StartSession();
    AddPlane(0, {1, 0, 2});
    Planes planes;
    ZVFrame::GetTrackables(planes, ZVTrackableQueryFilter::All);
    ASSERT_EQ(planes.size(), 1u);
    const std::shared_ptr<ZVTrackablePlane> plane = planes[0];
    const engine::Pose live = plane->GetCenterPose();
    EXPECT_FLOAT_EQ(plane->ExtentX(), 1.0f);

    Manager().DisableSession();
    ASSERT_EQ(Manager().sessionState(), SessionState::Paused);
    // The plane is moved behind the paused session's back. A pose read from the library would now
    // be (5, 5, 5), so keeping the earlier position proves that the cache answered.
    AddPlane(0, {5, 5, 5});
    // Unlike a query in a running session, one made while paused leaves the vector as it was, null
    // entry included.
    Planes untouched{nullptr};
    ZVFrame::GetTrackables(untouched, ZVTrackableQueryFilter::All);
    EXPECT_EQ(untouched.size(), 1u);
    EXPECT_EQ(untouched[0], nullptr);
    EXPECT_EQ(plane->GetCenterPose().position, live.position);
    // Only the pose is kept while paused. The extent was 1 a moment ago and now reads 0, and the
    // polygon below keeps the caller's single point.
    EXPECT_EQ(plane->ExtentX(), 0.0f);
    EXPECT_EQ(plane->GetTrackingState(), TrackingState::Stopped);
    std::vector<engine::Vector3> polygon{{7, 7, 7}};
    plane->GetBoundaryPolygon(polygon);
    EXPECT_EQ(polygon.size(), 1u);
}

TEST_F(ZVTrackableManagerTest, ASessionMadeAgainFindsItsTrackablesThroughItsOwnHolder) {
    Rig first = StartSession();
    AddPlane(0);
    Planes planes;
    ZVFrame::GetTrackables(planes, ZVTrackableQueryFilter::All);
    ASSERT_EQ(planes.size(), 1u);
    Manager().DestroySession();
    engine::Object::Destroy(first.Object);
    Host.RunFrames(2);

    StartSession();
    // Plane 0 was already reported in the first session, and the vector still holds that object.
    // It counts as new again because the record of what was reported belongs to the session's
    // manager.
    ZVFrame::GetTrackables(planes, ZVTrackableQueryFilter::New);
    ASSERT_EQ(planes.size(), 1u) << "the new session's manager makes a new object";
    EXPECT_EQ(planes[0]->GetTrackingState(), TrackingState::Tracking);
}

TEST_F(ZVTrackableManagerTest, ObserversReportFoundEveryTrackedFrameAndLostAfter) {
    StartSession();
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Poster");
    // The behaviour waits for index 1, so image 0, added first, must raise neither event.
    object->AddComponent<ZVTrackableImageBehaviour>()->SetDatabaseIndex(1);
    engine::Ref<TrackableObserver> observer = object->AddComponent<TrackableObserver>();
    int found = 0;
    int lost = 0;
    engine::Vector3 where;
    ZVEvent<const engine::Vector3&, const engine::Quaternion&>::Handler onFound(
        [&](const engine::Vector3& position, const engine::Quaternion&) {
            ++found;
            where = position;
        });
    ZVEvent<>::Handler onLost([&] { ++lost; });
    observer->FoundEvent += onFound;
    observer->LostEvent += onLost;

    AddImage(0, {0, 0, 1});
    Host.RunFrames(3);
    EXPECT_EQ(found + lost, 0) << "nothing before its image was found";
    AddImage(1, {0, 1, 2});
    Host.RunFrames(3);
    EXPECT_EQ(found, 3);
    EXPECT_NEAR(where.y, 1.0f, 1e-4f);
    EXPECT_NEAR(where.z, 2.0f, 1e-4f);
    // Both events repeat for as long as their state lasts: three tracked frames gave three calls,
    // and two paused frames give two more, on the other event.
    AddImage(1, {0, 1, 2}, ZV_TRACKING_STATE_PAUSED);
    Host.RunFrames(2);
    EXPECT_EQ(found, 3);
    EXPECT_EQ(lost, 2);
}

TEST_F(ZVTrackableManagerTest, APlaneObserverBindsToTheFirstPlaneForGood) {
    StartSession();
    AddPlane(4);
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Floor");
    engine::Ref<ZVTrackablePlaneBehaviour> behaviour = object->AddComponent<ZVTrackablePlaneBehaviour>();
    object->AddComponent<TrackableObserver>()->TargetType = TrackableObserver::TrackableType::TrackablePlane;
    Host.RunFrames(2);
    // The test never sets an index, so 4 can only come from the plane that was found.
    EXPECT_EQ(behaviour->DatabaseIndex(), 4);
    World().RemovePlane(4);
    AddPlane(2);
    Host.RunFrames(2);
    EXPECT_EQ(behaviour->DatabaseIndex(), 4);
}

TEST_F(ZVTrackableManagerTest, AnchorsAreOnePerIndexAndFollowTheirTrackable) {
    StartSession();
    AddPlane(3, {1, 0, 2});
    Planes planes;
    ZVFrame::GetTrackables(planes, ZVTrackableQueryFilter::All);
    ASSERT_EQ(planes.size(), 1u);
    engine::Ref<ZVAnchor> anchor = planes[0]->CreateAnchor();
    ASSERT_TRUE(anchor);
    // A second request for the same trackable returns the existing anchor instead of a new one.
    EXPECT_EQ(planes[0]->CreateAnchor().Get(), anchor.Get());
    EXPECT_EQ(anchor->sceneObject()->name(), "Anchor");
    Host.RunFrames(1);
    EXPECT_NEAR(anchor->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(anchor->transform()->position().z, 2.0f, 1e-4f);

    engine::Object::Destroy(anchor->sceneObject());
    Host.RunFrames(1);
    engine::Ref<ZVAnchor> again = planes[0]->CreateAnchor();
    // Checked before the comparison, since a null result would also differ from the old anchor.
    ASSERT_TRUE(again);
    EXPECT_NE(again.Get(), anchor.Get());
    engine::Object::Destroy(again->sceneObject());
    Host.RunFrames(1);
}

TEST_F(ZVTrackableManagerTest, AnAnchorOfADestroyedSessionSaysSoOnceAndStays) {
    StartSession();
    AddPlane(3, {1, 0, 2});
    Planes planes;
    ZVFrame::GetTrackables(planes, ZVTrackableQueryFilter::All);
    engine::Ref<ZVAnchor> anchor = planes.at(0)->CreateAnchor();
    // The anchor takes its place at the plane while the session still exists; that place is what
    // must survive below.
    Host.RunFrames(1);
    Manager().DestroySession();
    Manager().Reset();
    // Three frames without a session may produce one error line in total, not one each.
    Host.RunFrames(3);
    EXPECT_EQ(Logs.CountContaining(LogType::Error, "the session that created this anchor has been destroyed"), 1);
    EXPECT_NEAR(anchor->transform()->position().x, 1.0f, 1e-4f);
    engine::Object::Destroy(anchor->sceneObject());
    Host.RunFrames(1);
}

}  // namespace
}  // namespace dirudu
