/*
 * Runs the anchor tools against a simulated session and checks what they leave in the scene, the
 * log and the map folder. The fixture starts a session with image tracking and registers the
 * templates the tools instantiate; the tests then add a tool, feed it clicks, simulated images or
 * button calls, and run frames until the effect shows. Anchors persist in the map folder, so a key
 * saved in one session can be loaded in the next. The store and the image database take some
 * frames to become ready, so code that needs them waits first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "sdk/core/config/ZVSdkSettings.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/tests/trackables/TrackablesFixture.h"
#include "sdk/extensions/anchors/tools/AnchorItem.h"
#include "sdk/extensions/anchors/tools/AnchorLoadTool.h"
#include "sdk/extensions/anchors/tools/AnchorSynchronization.h"
#include "sdk/extensions/anchors/tools/ImageTrackingAnchorTool.h"
#include "sdk/extensions/anchors/tools/OffLineMappingTool.h"
#include "sdk/extensions/anchors/ZVPointCloudCreator.h"
#include "sdk/extensions/anchors/tools/TrackingImageVisualizerForAnchor.h"
#include "sdk/extensions/tests/support/AnchorsFixture.h"
#include "zvapi/SimTrackables.h"

namespace dirudu {
namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;

constexpr const char* kItemTemplate = "Tests/AnchorItemCube";
constexpr const char* kFrameTemplate = "Tests/ImageFrame";
constexpr const char* kCannotSave = "[Warning][ImageTrackingAnchorTool] Can not save the anchor!";
constexpr const char* kSaved = "[Info][ImageTrackingAnchorTool] Save the anchor.";

// The anchor store's session with image tracking of the sample database, an item template keyed
// "Cube" and the image frame's template.
class AnchorToolsTest : public testing::AnchorsFixture {
protected:
    void SetUp() override {
        testing::TrackingFixture::SetUp();
        ASSERT_TRUE(ZVSdkSettings::Load(testing::GlassesData() / "ZVSdkSettings.json"));
        StartSession();
        engine::Templates::Register(kItemTemplate, [] {
            Ref<SceneObject> item = SceneObject::Create("Cube");
            Ref<AnchorItem> anchorItem = item->AddComponent<AnchorItem>();
            anchorItem->key = "Cube";
            anchorItem->templatePath = kItemTemplate;
            return item;
        });
        engine::Templates::Register(kFrameTemplate, [] {
            Ref<SceneObject> frame = SceneObject::Create("Frame");
            frame->AddComponent<TrackingImageVisualizerForAnchor>();
            return frame;
        });
    }
    void TearDown() override {
        engine::Templates::Unregister(kItemTemplate);
        engine::Templates::Unregister(kFrameTemplate);
        ZVSdkSettings::SetTrackingImageArchivePassword("");
        AnchorsFixture::TearDown();
    }
    // ASSERT_TRUE returns from this function only, so after a failure here the caller still runs
    // its remaining lines.
    void StartSession() {
        m_Rig = MakeRig();
        m_Rig.Session->SessionConfig->ImageTrackingMode = TrackableImageFindingMode::ENABLE;
        m_Rig.Session->SessionConfig->TrackingImageDatabase = testing::SampleImages();
        ASSERT_TRUE(RunUntilRunning());
        // A running session does not yet show that the images were accepted; this log line does.
        ASSERT_TRUE(RunUntilLogged("[Info][NativeConfigration] SetTrackableImageDataBase result : True"));
    }
    void RestartWithImages() {
        // The store goes before the session, and the session before the rig object. The map folder
        // is left alone, so the next session finds the anchors saved in this one.
        DropStore();
        Manager().DestroySession();
        engine::Object::DestroyImmediate(m_Rig.Object);
        ASSERT_TRUE(Glasses("Kestrel"));
        StartSession();
    }
    static void ShowImage(int index, const engine::Pose& pose, int state = ZV_TRACKING_STATE_TRACKING) {
        zvsim::SimImage image;
        image.index = index;
        image.pose = pose;
        image.state = state;
        Sim().trackables().SetImage(image);
    }
    // A started image tool keyed "Image" and the poses it reports.
    Ref<ImageTrackingAnchorTool> MakeImageTool(bool useMap, std::vector<engine::Pose>& poses) {
        Ref<ImageTrackingAnchorTool> tool = SceneObject::Create("ImageTool")->AddComponent<ImageTrackingAnchorTool>();
        tool->TrackingImageVisualizerPrefab = kFrameTemplate;
        // The index the tests pass to ShowImage, so the simulated image is the one this tool
        // follows.
        tool->usedImageIndex = 1;
        tool->useMap = useMap;
        tool->anchorKey = "Image";
        // The listener keeps a reference, so poses must outlive the tool's last report.
        tool->OnAnchorPoseUpdate.push_back([&poses](const engine::Pose& pose) { poses.push_back(pose); });
        return tool;
    }
    // Frames in which the tool reported a pose, of `frames`.
    int ReportedFrames(std::vector<engine::Pose>& poses, int frames) {
        // Clearing first limits the count to these frames. With one report a frame, a result of 10
        // for 10 frames means none was missed.
        poses.clear();
        Host.RunFrames(frames);
        return static_cast<int>(poses.size());
    }
};

// Turned by 30 degrees so that a marker left unrotated fails the rotation check.
const engine::Pose kImagePose({0.2f, 1.2f, 1.0f}, engine::Quaternion::Euler(0, 30, 0));

// A second drop of the same key leaves one anchor, the later object and the later id in the table.
TEST_F(AnchorToolsTest, DroppingAnItemOnAnAnchoredKeyReplacesTheAnchorAndTheObject) {
    Ref<SceneObject> panel = SceneObject::Create("Panel");
    Ref<SceneObject> item = engine::Templates::Instantiate(kItemTemplate, panel->transform());
    Ref<AnchorLoadTool> tool = SceneObject::Create("AnchorLoadTool")->AddComponent<AnchorLoadTool>();
    tool->m_AnchorsHolder = panel->transform();
    ASSERT_TRUE(RunUntil([&] { return tool->store() != nullptr; }));
    EXPECT_FALSE(panel->activeSelf()) << "the panel starts hidden";
    // No item has been clicked yet, so target is empty and the log gains no "Add anchor" line.
    tool->AddAnchor();
    EXPECT_EQ(tool->log(), "Load map result: true\nGet a anchor from ZVWorldAnchorStore  key: root\n")
        << "nothing carried, nothing added";

    std::vector<Ref<SceneObject>> placed;
    for (const engine::Vector3 at : {engine::Vector3(0.5f, 1.0f, 1.5f), engine::Vector3(-0.5f, 1.2f, 2.0f)}) {
        engine::PointerEventData click{engine::Ref<engine::EventSystem>()};
        item->GetComponent<AnchorItem>()->OnPointerClick(click);
        ASSERT_TRUE(tool->target);
        EXPECT_TRUE(panel->activeSelf()) << "a pick toggles the panel";
        // Hides the panel again; without this the second round's click would toggle it off and the
        // check above would fail.
        tool->SwitchAnchorPanel();
        tool->target->SetPosition(at);
        tool->AddAnchor();
        EXPECT_FALSE(tool->target) << "the carried item is dropped";
        placed.push_back(tool->loaded().at("Cube"));
    }
    // The Ref outlives its object and tests false once that is destroyed, which is how the
    // replacement shows.
    EXPECT_FALSE(placed[0]) << "the earlier object went with its anchor";
    ASSERT_TRUE(placed[1]);
    // The root key appears in the table below but not in this count.
    EXPECT_EQ(tool->store()->anchorCount(), 1);
    // The first drop took id 1 and the second id 2: a replaced anchor's id is not handed out
    // again.
    EXPECT_EQ(TableText(), R"({"root":0,"Cube":2})");
    // A full update interval passes first, so the position compared is one the store has had its
    // chance to change.
    RunSeconds(ZVWorldAnchorStore::Update_Interval);
    ExpectNear(placed[1]->transform()->position(), {-0.5f, 1.2f, 2.0f});
    EXPECT_EQ(tool->log(),
              "Load map result: true\nGet a anchor from ZVWorldAnchorStore  key: root\nAdd anchor True\nAdd anchor True\n");
}

// The frame's confirmation saves an anchor at the image at most once a second; the anchor saved is
// loaded at the next start before any image is seen, and its pose is reported while the image
// is out of view.
TEST_F(AnchorToolsTest, ImageAnchorsSaveOnceASecondAndFollowTheMapWithoutTheImage) {
    std::vector<engine::Pose> poses;
    Ref<ImageTrackingAnchorTool> tool = MakeImageTool(true, poses);
    std::vector<std::string> loaded;
    tool->OnAnchorLoaded.push_back([&loaded](const std::string& key, const Ref<ZVWorldAnchor>&) { loaded.push_back(key); });
    Ref<SceneObject> marker = SceneObject::Create("Marker");
    // Sitting on the tool's object, this component carries the marker to the loaded anchor, so the
    // marker shows the saved pose in the scene.
    tool->sceneObject()->AddComponent<AnchorSynchronization>()->m_SynchronousTransform = marker->transform();
    ASSERT_TRUE(RunUntil([] { return ZVWorldAnchorStore::Shared() != nullptr; }));
    ShowImage(1, kImagePose);
    ASSERT_TRUE(RunUntil([&] { return tool->visualizer() != nullptr; }));
    Host.RunFrames(2);
    // Refusals may have been logged earlier, so only the increase counts.
    const int refusedBefore = Logs.Count(LogType::Warning, kCannotSave);
    // No frame runs between the two calls, so the second falls within the first one's lock and is
    // refused.
    tool->visualizer()->Confirm();
    tool->visualizer()->Confirm();
    EXPECT_EQ(Logs.Count(LogType::Log, kSaved), 1);
    EXPECT_EQ(Logs.Count(LogType::Warning, kCannotSave), refusedBefore + 1);
    RunSeconds(1.0f);
    tool->visualizer()->Confirm();
    EXPECT_EQ(Logs.Count(LogType::Log, kSaved), 2) << "the lock lasts a second";
    EXPECT_EQ(loaded, (std::vector<std::string>{"Image", "Image"}));
    // The second save took id 2 and replaced the entry for the same key, as a repeated drop does.
    EXPECT_EQ(TableText(), R"({"root":0,"Image":2})");
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][AnchorSynchronization] The anchor:Image is Loaded"), 2);
    RunSeconds(ZVWorldAnchorStore::Update_Interval);
    ExpectNear(marker->transform()->position(), kImagePose.position);
    ExpectNear(marker->transform()->rotation(), kImagePose.rotation);

    RestartWithImages();
    // The new listener fills the same vector, and entries left from the first session would end
    // the wait below at once.
    loaded.clear();
    Ref<ImageTrackingAnchorTool> next = MakeImageTool(true, poses);
    next->OnAnchorLoaded.push_back([&loaded](const std::string& key, const Ref<ZVWorldAnchor>&) { loaded.push_back(key); });
    // The image is present but paused, so the anchor can come from the saved map alone.
    ShowImage(1, kImagePose, ZV_TRACKING_STATE_PAUSED);
    ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }));
    EXPECT_EQ(loaded, std::vector<std::string>{"Image"});
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][ImageTrackingAnchorTool] Find the anchor \xEF\xBC\x9A" "Image"), 1);
    RunSeconds(ZVWorldAnchorStore::Update_Interval);
    EXPECT_EQ(ReportedFrames(poses, 10), 10) << "the anchor tracks with the image out of view";
    ExpectNear(poses.back().position, kImagePose.position);
}

// Without the map the image itself is the source: no report while it is not tracked.
TEST_F(AnchorToolsTest, WithoutTheMapThePoseFollowsTheImageOnlyWhileItIsTracked) {
    std::vector<engine::Pose> poses;
    Ref<ImageTrackingAnchorTool> tool = MakeImageTool(false, poses);
    ShowImage(1, kImagePose);
    ASSERT_TRUE(RunUntil([&] { return tool->visualizer() != nullptr; }));
    EXPECT_EQ(ReportedFrames(poses, 5), 5);
    ExpectNear(poses.back().position, kImagePose.position);
    tool->visualizer()->Confirm();
    EXPECT_EQ(Logs.Count(LogType::Log, kSaved), 0) << "without the map the frame saves nothing";
    ShowImage(1, kImagePose, ZV_TRACKING_STATE_PAUSED);
    // Two frames let the paused state reach the tool, so that no report from the tracked image is
    // counted.
    Host.RunFrames(2);
    EXPECT_EQ(ReportedFrames(poses, 5), 0);
    ShowImage(1, kImagePose);
    Host.RunFrames(2);
    EXPECT_EQ(ReportedFrames(poses, 5), 5);
}

}  // namespace
}  // namespace dirudu

namespace dirudu {
namespace {

// A map save empties the map folder first, the anchor table with it, writes the new map, and two
// seconds later ends the run so that the start button begins a new one.
TEST_F(AnchorToolsTest, AMapSaveReplacesTheMapFolderAndEndsTheRun) {
    std::shared_ptr<ZVWorldAnchorStore> store = GetStore();
    ASSERT_TRUE(store);
    // Puts a key in the table, so that its loss with the folder can be seen.
    ASSERT_TRUE(store->AddAnchor("Cube", engine::Pose({0, 1, 1}, engine::Quaternion::identity)));
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // save.
    std::ofstream(Folder() / "old.txt") << "old";
    Ref<OffLineMappingTool> tool = SceneObject::Create("Mapping")->AddComponent<OffLineMappingTool>();
    Host.RunFrames(1);
    tool->Save();
    EXPECT_FALSE(tool->creator()) << "nothing to save without a run";
    tool->Open();
    const std::shared_ptr<ZVPointCloudCreator> run = tool->creator();
    ASSERT_TRUE(run);
    tool->Open();
    EXPECT_EQ(tool->creator(), run) << "one run at a time";
    tool->Save();
    // Each old file is logged as copied exactly once. The map file is among them, so one existed
    // before the save, and the one found below is its replacement.
    for (const char* file : {"old.txt", ZVWorldAnchorStore::Anchor2ObjectFile, ZVWorldAnchorStore::MapFile})
        EXPECT_EQ(Logs.Count(LogType::Log, "[Info][PointCloudTool] Copy file:" + (Folder() / file).string()), 1) << file;
    EXPECT_FALSE(std::filesystem::exists(Folder() / "old.txt"));
    EXPECT_FALSE(std::filesystem::exists(TableFile())) << "the stored keys went with the folder";
    EXPECT_TRUE(std::filesystem::is_regular_file(Folder() / ZVWorldAnchorStore::MapFile));
    RunSeconds(OffLineMappingTool::kAfterBuildSeconds);
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][PointCloudTool] Destroy creator."), 1);
    EXPECT_FALSE(tool->creator());
    tool->Open();
    EXPECT_TRUE(tool->creator());
    // run still holds the old creator, so a new one cannot share its address and the comparison is
    // meaningful.
    EXPECT_NE(tool->creator(), run) << "a new run after the save";
}

}  // namespace
}  // namespace dirudu
