/*
 * Runs the native trackable wrappers against simulated glasses: a test puts planes or images into
 * World(), switches finding on through a session configuration, then fetches handles and asks for
 * shape, pose or type. Configration().Update hands the finder modes and the image database to the
 * native side and refuses a configuration that changes nothing. A database is unpacked and loaded
 * on worker threads, so their log lines show up after frames have run. The last test needs no
 * glasses and checks which database assets Load accepts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "sdk/core/tests/trackables/TrackablesFixture.h"
#include "sdk/core/tools/ZVTools.h"

namespace dirudu {
namespace {

using engine::LogType;
using engine::Vector3;

class NativeTrackablesTest : public testing::TrackablesFixture {
protected:
    // Makes a new object on each call. Tests that need the very same configuration or database
    // twice keep the pointer.
    std::shared_ptr<ZVSessionConfig> Config(TrackablePlaneFindingMode planes, TrackableImageFindingMode images,
                                            std::shared_ptr<ZVTrackingImageDatabase> database = nullptr) {
        auto config = std::make_shared<ZVSessionConfig>();
        config->PlaneFindingMode = planes;
        config->ImageTrackingMode = images;
        config->TrackingImageDatabase = std::move(database);
        return config;
    }
    std::vector<std::uint64_t> Handles(TrackableType type) {
        std::vector<std::uint64_t> handles;
        // Checked here, so a failed query is reported even where a test expects an empty list.
        EXPECT_TRUE(Native->NativeTrackable.UpdateTrackables(type, handles));
        return handles;
    }
    // An update, then a frame, which brings the log lines of its worker threads.
    bool Update(const std::shared_ptr<ZVSessionConfig>& config) {
        const bool updated = Configration().Update(config);
        Host.RunFrames(1);
        return updated;
    }
    // Update logs this line when it refuses a configuration equal to the last one, so the count
    // tells how many were refused.
    int FailedUpdates() const { return Logs.Count(LogType::Log, "[Info][NativeConfigration] Faild to Update ZVSessionConfig!!!"); }
};

TEST_F(NativeTrackablesTest, BoundaryPolygonsComeInWorldAxesLastVertexFirstUnlessVertical) {
    Configration().Update(Config(TrackablePlaneFindingMode::BOTH, TrackableImageFindingMode::DISABLE));
    struct Case {
        int type;
        std::vector<float> polygon;
        std::vector<Vector3> expected;
    };
    // The values are pairs of plane coordinates, and a pair (a, b) becomes (a, 0, -b). So 1, 2, 3,
    // 4 gives (1, 0, -2) and (3, 0, -4), kept in that order for a vertical plane and reversed for
    // a horizontal one. In the last case the fifth value has no partner and is dropped.
    const std::vector<Case> cases{
        {ZV_PLANE_HORIZONTAL, {1, 2, 3, 4}, {{3, 0, -4}, {1, 0, -2}}},
        {ZV_PLANE_VERTICAL, {1, 2, 3, 4}, {{1, 0, -2}, {3, 0, -4}}},
        {ZV_PLANE_HORIZONTAL, {1, 2, 3, 4, 5}, {{3, 0, -4}, {1, 0, -2}}},
    };
    for (const Case& c : cases) {
        zvsim::SimPlane plane;
        plane.type = c.type;
        plane.polygon = c.polygon;
        World().SetPlane(plane);
        const std::vector<std::uint64_t> handles = Handles(TrackableType::TRACKABLE_PLANE);
        ASSERT_EQ(handles.size(), 1u);
        // Starts with a stray point to show that the call replaces the content of the list and
        // does not add to it.
        std::vector<Vector3> polygon{{9, 9, 9}};
        Native->NativePlane.GetBoundaryPolygon(handles[0], polygon);
        EXPECT_EQ(polygon, c.expected) << c.polygon.size() << " values, type " << c.type;
    }
}

TEST_F(NativeTrackablesTest, APolygonLargerThanTheBufferIsReadWhole) {
    Configration().Update(Config(TrackablePlaneFindingMode::HORIZONTAL, TrackableImageFindingMode::DISABLE));
    zvsim::SimPlane plane;
    // Gives 1100 vertices, or 2200 floats, with the index as the first coordinate so that the
    // order can be read from the result.
    for (int i = 0; i < 1100; ++i) {
        plane.polygon.push_back(static_cast<float>(i));
        plane.polygon.push_back(0.5f);
    }
    plane.pose = engine::Pose({0, 1, 2}, engine::Quaternion::identity);
    World().SetPlane(plane);
    const std::vector<std::uint64_t> handles = Handles(TrackableType::TRACKABLE_PLANE);
    ASSERT_EQ(handles.size(), 1u);
    std::vector<Vector3> polygon;
    Native->NativePlane.GetBoundaryPolygon(handles[0], polygon);
    ASSERT_EQ(polygon.size(), 1100u);
    // The last vertex (1099, 0.5) comes first. It turns into (1099, 0, -0.5), and the pose adds
    // (0, 1, 2), which gives (1099, 1, 1.5).
    EXPECT_EQ(polygon.front(), Vector3(1099, 1, 1.5f));
    EXPECT_EQ(polygon.back(), Vector3(0, 1, 1.5f));
    // The buffer has grown to hold the whole polygon, two floats for each vertex.
    EXPECT_GE(Native->NativePlane.bufferSize(), 2200u);
}

TEST_F(NativeTrackablesTest, PlanesAndImagesReportTheirShapeInMetres) {
    Configration().Update(Config(TrackablePlaneFindingMode::HORIZONTAL, TrackableImageFindingMode::ENABLE, testing::SampleImages()));
    zvsim::SimPlane plane;
    plane.extentX = 2.0f;
    plane.extentZ = 0.5f;
    plane.pose = engine::Pose({1, 0, 3}, engine::Quaternion::Euler(0, 90, 0));
    World().SetPlane(plane);
    zvsim::SimImage image;
    // The second image of the sample database, as indices start at 0. The same number comes back
    // in the low 16 bits of the identifier checked below.
    image.index = 1;
    image.widthMillimetres = 200;
    image.heightMillimetres = 100;
    World().SetImage(image);

    const std::vector<std::uint64_t> planes = Handles(TrackableType::TRACKABLE_PLANE);
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_EQ(Native->NativePlane.GetPlaneType(planes[0]), TrackablePlaneType::HORIZONTAL);
    EXPECT_FLOAT_EQ(Native->NativePlane.GetExtentX(planes[0]), 2.0f);
    EXPECT_FLOAT_EQ(Native->NativePlane.GetExtentZ(planes[0]), 0.5f);
    const engine::Pose pose = Native->NativePlane.GetCenterPose(planes[0]);
    EXPECT_TRUE(pose.rotation == engine::Quaternion::Euler(0, 90, 0));
    EXPECT_NEAR(pose.position.z, 3.0f, 1e-5f);

    const std::vector<std::uint64_t> images = Handles(TrackableType::TRACKABLE_IMAGE);
    ASSERT_EQ(images.size(), 1u);
    const engine::Vector2 size = Native->NativeTrackableImage.GetSize(images[0]);
    // The simulated size is in millimetres and the wrapper answers in metres, so 200 becomes 0.2.
    EXPECT_FLOAT_EQ(size.x, 0.2f);
    EXPECT_FLOAT_EQ(size.y, 0.1f);
    EXPECT_EQ(Native->NativeTrackable.GetIdentify(images[0]) & 0xFFFFu, 1u);
    EXPECT_EQ(Native->NativeTrackable.GetTrackableType(images[0]), TrackableType::TRACKABLE_IMAGE);
    // Asking for the base type returns trackables of both kinds, here one plane and one image.
    EXPECT_EQ(Handles(TrackableType::TRACKABLE_BASE).size(), 2u);
}

TEST_F(NativeTrackablesTest, WithoutATrackingTheListStaysAndNothingIsAsked) {
    // Built without a configuration, and its tracking is not created. The wrappers must then
    // answer with fallback values and leave the caller's list alone, so the 7 stays.
    NativeInterface empty(nullptr);
    std::vector<std::uint64_t> handles{7};
    Sim().ClearCalls();
    EXPECT_FALSE(empty.NativeTrackable.UpdateTrackables(TrackableType::TRACKABLE_PLANE, handles));
    EXPECT_EQ(handles, std::vector<std::uint64_t>{7});
    EXPECT_EQ(empty.NativeTrackable.GetTrackingState(7), TrackingState::Stopped);
    EXPECT_EQ(empty.NativeTrackable.GetTrackableType(7), TrackableType::TRACKABLE_BASE);
    EXPECT_EQ(Sim().Calls().size(), 0u);
}

TEST_F(NativeTrackablesTest, APlaneModeOutsideTheEnumerationIsPassedAsDisable) {
    const std::uint64_t config = Configration().Create();
    ASSERT_NE(config, 0u);
    // BOTH is set first, so that the DISABLE read back below comes from the second call and is not
    // just the starting value.
    ASSERT_TRUE(Configration().SetPlaneFindMode(config, TrackablePlaneFindingMode::BOTH));
    EXPECT_TRUE(Configration().SetPlaneFindMode(config, static_cast<TrackablePlaneFindingMode>(7)));
    EXPECT_EQ(Configration().GetPlaneFindMode(config), TrackablePlaneFindingMode::DISABLE);
}

TEST_F(NativeTrackablesTest, AConfigurationEqualToTheLastChangesNothing) {
    // Before the first update the state counts as both finders off, so a configuration that asks
    // for just that is already refused.
    EXPECT_FALSE(Configration().Update(Config(TrackablePlaneFindingMode::DISABLE, TrackableImageFindingMode::DISABLE)));
    EXPECT_EQ(FailedUpdates(), 1);
    const auto planes = Config(TrackablePlaneFindingMode::HORIZONTAL, TrackableImageFindingMode::DISABLE);
    EXPECT_TRUE(Configration().Update(planes));
    // Cleared after the accepted update, so the zero below shows that the repeated one did not
    // reach the native plane setting.
    Sim().ClearCalls();
    EXPECT_FALSE(Configration().Update(planes));
    EXPECT_EQ(FailedUpdates(), 2);
    EXPECT_EQ(Sim().CountCalls("ZVConfigSetTrackablePlaneFindingMode"), 0u);
}

// Runs the first step of its first update with a second update arriving in the middle.
class InterruptedConfigration : public NativeConfigration {
public:
    using NativeConfigration::NativeConfigration;
    std::function<void()> DuringFirstStep;
    std::vector<bool> Answers;

protected:
    void RunStep(const std::function<void()>& step) override {
        // The step runs first and the interruption follows, while the outer Update has not
        // returned yet.
        step();
        if (!DuringFirstStep) return;
        // Moved out and cleared before the call, because steps run later come through here as well
        // and must not start the interruption again. A moved-from std::function is not guaranteed
        // to be empty, hence the explicit nullptr.
        auto interrupt = std::move(DuringFirstStep);
        DuringFirstStep = nullptr;
        interrupt();
    }
};

TEST_F(NativeTrackablesTest, AnUpdateArrivingWhileOneRunsIsAppliedAfterIt) {
    InterruptedConfigration configration(*Native);
    const auto horizontal = Config(TrackablePlaneFindingMode::HORIZONTAL, TrackableImageFindingMode::DISABLE);
    const auto vertical = Config(TrackablePlaneFindingMode::VERTICLE, TrackableImageFindingMode::DISABLE);
    const auto both = Config(TrackablePlaneFindingMode::BOTH, TrackableImageFindingMode::DISABLE);
    configration.DuringFirstStep = [&] {
        // Both calls answer false because they are only noted while the first update runs. One
        // request is kept, so both replaces vertical, and vertical never reaches the native side.
        configration.Answers.push_back(configration.Update(vertical));
        configration.Answers.push_back(configration.Update(both));
    };
    EXPECT_TRUE(configration.Update(horizontal));
    EXPECT_EQ(configration.Answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(configration.GetPlaneFindMode(configration.configHandle()), TrackablePlaneFindingMode::BOTH)
        << "the latest request is applied once the running update ends";
    EXPECT_EQ(Sim().CountCalls("ZVConfigSetTrackablePlaneFindingMode"), 2u) << "horizontal, then both";
}

TEST_F(NativeTrackablesTest, ImageTrackingWithoutADatabaseStillSucceeds) {
    EXPECT_TRUE(Configration().Update(Config(TrackablePlaneFindingMode::HORIZONTAL, TrackableImageFindingMode::ENABLE)));
    EXPECT_EQ(Configration().GetPlaneFindMode(Configration().configHandle()), TrackablePlaneFindingMode::HORIZONTAL);
    // With no database the step that sets one is left out, and the plane mode is still applied.
    EXPECT_EQ(Sim().CountCalls("ZVConfigSetTrackableImageDatabase"), 0u);
}

TEST_F(NativeTrackablesTest, ADatabaseIsUnpackedAndMadeOnceAndAgainAfterADisable) {
    const std::shared_ptr<ZVTrackingImageDatabase> database = testing::SampleImages();
    ASSERT_TRUE(database);
    EXPECT_EQ(database->Count(), 2);
    EXPECT_EQ((*database)[1].Name, "Card");
    // There are two images, so index 2 is one past the end and throws.
    EXPECT_THROW((*database)[2], std::out_of_range);

    const auto enabled = Config(TrackablePlaneFindingMode::DISABLE, TrackableImageFindingMode::ENABLE, database);
    const auto enabledWithPlanes = Config(TrackablePlaneFindingMode::BOTH, TrackableImageFindingMode::ENABLE, database);
    const auto disabled = Config(TrackablePlaneFindingMode::DISABLE, TrackableImageFindingMode::DISABLE);
    EXPECT_TRUE(Update(enabled));
    EXPECT_TRUE(std::filesystem::is_regular_file(database->TrackingImageDataPath() + "images.json"));
    const std::string loaded = "[Info][NativeConfigration] LoadDataBase path:" + database->TrackingImageDataPath() + " result:True ";
    EXPECT_EQ(Logs.Count(LogType::Log, loaded), 1);
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][NativeConfigration] SetTrackableImageDataBase result : True"), 1);
    zvsim::SimImage image;
    World().SetImage(image);
    EXPECT_EQ(Handles(TrackableType::TRACKABLE_IMAGE).size(), 1u);

    // Only the plane mode differs from the last update. That is enough for it to be accepted, and
    // the database is loaded a second time from the one already known.
    EXPECT_TRUE(Update(enabledWithPlanes));
    EXPECT_EQ(Sim().CountCalls("ZVTrackableImageDatabaseCreate"), 1u) << "a known database is only loaded again";
    EXPECT_EQ(Logs.Count(LogType::Log, loaded), 2);

    EXPECT_TRUE(Update(disabled));
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][NativeConfigration] Disable trackable image result : True"), 1);
    // The simulated image is still in the world. It is no longer listed because image finding is
    // off.
    EXPECT_TRUE(Handles(TrackableType::TRACKABLE_IMAGE).empty());
    EXPECT_EQ(Sim().CountCalls("ZVTrackableImageDatabaseDestroy"), 1u) << "the database let go";
    // With the unpacked files gone, the next update has to unpack the archive again, which the
    // check for images.json below confirms.
    std::filesystem::remove_all(database->TrackingImageDataPath());
    EXPECT_TRUE(Update(enabled));
    EXPECT_EQ(Sim().CountCalls("ZVTrackableImageDatabaseCreate"), 2u);
    EXPECT_EQ(Sim().CountCalls("ZVTrackableImageDatabaseDestroy"), 1u) << "only the one the disable let go";
    EXPECT_TRUE(std::filesystem::is_regular_file(database->TrackingImageDataPath() + "images.json"));
    EXPECT_EQ(Logs.CountContaining(LogType::Log, ZVSdkSettings::TrackingImageArchivePassword()), 0)
        << "the archive password is never logged";
}

TEST_F(NativeTrackablesTest, AWrongPasswordLeavesTheDatabaseUnloaded) {
    ZVSdkSettings::SetTrackingImageArchivePassword("00000000-0000-0000-0000-000000000000");
    const std::shared_ptr<ZVTrackingImageDatabase> database = testing::SampleImages();
    // Files unpacked by an earlier test may still be there, and the load could succeed with them
    // without opening the archive.
    std::filesystem::remove_all(database->TrackingImageDataPath());
    // Update answers true all the same, since the load happens on a worker. The failure shows in
    // the log alone.
    EXPECT_TRUE(Update(Config(TrackablePlaneFindingMode::DISABLE, TrackableImageFindingMode::ENABLE, database)));
    // The worker's line reaches the log a few frames later under load.
    const std::string failed =
        "[Info][NativeConfigration] LoadDataBase path:" + database->TrackingImageDataPath() + " result:False ";
    // Waits up to 120 more frames and stops as soon as the line is there. If it does not come, the
    // check below fails and the test does not hang.
    for (int frame = 0; frame < 120 && Logs.Count(LogType::Log, failed) == 0; ++frame) Host.RunFrames(1);
    EXPECT_EQ(Logs.Count(LogType::Log, failed), 1);
}

TEST(ZVTrackingImageDatabaseTest, AssetsThatWouldReachOutsideTheirFoldersAreRefused) {
    engine::testing::TempFolder folder;
    const auto write = [&](const std::string& text) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(folder.path / "asset.json") << text;
        return ZVTrackingImageDatabase::Load(folder.path / "asset.json");
    };
    std::ofstream(folder.path / "raw.zip") << "zip";
    // The accepted case comes first, and the next three each change one field of it, so a refusal
    // can be traced to that field. The raw data here is not a real archive, which shows that Load
    // does not unpack it.
    EXPECT_TRUE(write(R"({"GUID": "5c9127e9-d792-4bb6-995c-b63fc290034c", "images": [], "rawData": "raw.zip"})"));
    EXPECT_FALSE(write(R"({"GUID": "../../elsewhere", "images": [], "rawData": "raw.zip"})"));
    EXPECT_FALSE(write(R"({"GUID": "5c9127e9-d792-4bb6-995c-b63fc290034c", "images": [], "rawData": "../raw.zip"})"));
    EXPECT_FALSE(write(R"({"GUID": "5c9127e9-d792-4bb6-995c-b63fc290034c", "images": [{}], "rawData": "raw.zip"})"));
    EXPECT_FALSE(write("not json"));
}

}  // namespace
}  // namespace dirudu
