/*
 * Follows point cloud data from its confidence value to the mesh that shows it. A creator polls
 * the simulated cloud and hands each point to a drawer; here that is a recording one, while the
 * visualizer is tested by feeding it points directly. The creator's run and the simulated cloud
 * are shared by the whole process, so the fixture clears both before and after each test. Time
 * passes only through the host's frames, which is why waits are written as frames to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "sdk/core/tests/support/TrackingFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "sdk/extensions/anchors/IPointCloudDrawer.h"
#include "sdk/extensions/anchors/PointCloudMeshScript.h"
#include "sdk/extensions/anchors/PointCloudPoint.h"
#include "sdk/extensions/anchors/ZVPointCloudCreator.h"
#include "sdk/extensions/anchors/ZVPointCloudVisualizer.h"
#include "zvapi/SimWorldMap.h"
#include "zvtracking/SimPointCloud.h"

namespace dirudu {
namespace {

// The fraction is cut off towards zero and the result is held between 0 and 5: 7.9 becomes 7 and
// then 5, VeryBad; -0.5 becomes 0, Nice; 2.99 becomes 2, Normal. Lower numbers stand for better
// points.
TEST(PointCloudPointTest, TheConfidenceIsTruncatedAndClampedIntoALevel) {
    const std::vector<std::pair<float, ConfidenceLevel>> cases = {
        {7.9f, ConfidenceLevel::VeryBad}, {-0.5f, ConfidenceLevel::Nice}, {-3.0f, ConfidenceLevel::Nice},
        {0.99f, ConfidenceLevel::Nice},   {2.99f, ConfidenceLevel::Normal}, {3.0f, ConfidenceLevel::Poor},
        {4.5f, ConfidenceLevel::Bad},     {5.0f, ConfidenceLevel::VeryBad},
    };
    for (const auto& [confidence, level] : cases) {
        PointCloudPoint point;
        point.Confidence = confidence;
        EXPECT_EQ(point.confidenceLevel(), level) << confidence;
    }
}

// The points a drawer receives, and how often it was asked to draw.
class RecordingDrawer : public IPointCloudDrawer {
public:
    // Keyed by id, so a point seen again overwrites its earlier copy and the map holds the latest
    // state of each.
    void Update(const PointCloudPoint& point) override { points[point.Id] = point; }
    void Draw() override { ++draws; }
    std::map<std::int64_t, PointCloudPoint> points;
    int draws = 0;
};

// The simulated glasses' clock follows the host's frames; the head stands in the middle of a
// 4 x 2 x 4 m room looking ahead.
class PointCloudTest : public testing::TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        // The run is the process's: a test before this one may have left its run open.
        if (auto creator = ZVPointCloudCreator::instance()) creator->Destroy();
        // The simulated cloud is also one per process, so points gathered by an earlier test are
        // removed before this one looks around.
        zvsim::SimPointCloud::Instance().Clear();
        Sim().worldMap().SetRoom({{-2, 0, -2}, {2, 2, 2}});
        Sim().SetLivePose({{0, 1, 0}, engine::Quaternion::identity});
    }
    void TearDown() override {
        // The run is ended before the base fixture tears down, so it cannot poll glasses that are
        // already going away.
        if (auto creator = ZVPointCloudCreator::instance()) creator->Destroy();
        zvsim::SimPointCloud::Instance().Clear();
        TrackingFixture::TearDown();
    }
    // Counts 60 frames to the second, cuts off the fraction and adds one frame, so the wait is
    // slightly longer than asked: 0.4 s runs 25 frames and 0.2 s runs 13.
    void RunSeconds(float seconds) { Host.RunFrames(static_cast<int>(seconds * 60.0f) + 1); }
};

TEST_F(PointCloudTest, ARunFeedsItsDrawerTwiceASecondWithThePointsInTheEnginesFrame) {
    auto drawer = std::make_shared<RecordingDrawer>();
    auto other = std::make_shared<RecordingDrawer>();
    std::shared_ptr<ZVPointCloudCreator> creator = ZVPointCloudCreator::Create(drawer);
    // While a run exists, Create() returns that run and ignores the drawer it is given; the draw
    // count of the second drawer confirms it below.
    EXPECT_EQ(ZVPointCloudCreator::Create(other), creator);
    EXPECT_TRUE(creator->isInited());
    RunSeconds(0.4f);
    EXPECT_EQ(drawer->draws, 0) << "the first poll comes after half a second";
    RunSeconds(0.2f);
    // By now 25 + 13 = 38 frames have passed, about 0.63 s, which is after the first poll at 0.5 s
    // and before the second at 1 s. Longer waits here would break the exact count.
    ASSERT_EQ(drawer->draws, 1);
    EXPECT_EQ(other->draws, 0) << "the second drawer is not used";

    // Every point sits where the room's grid has it, in the engine's frame.
    std::map<std::int64_t, engine::Vector3> grid;
    // Put into a map so that a received point can be looked up by its id; the order of delivery
    // does not matter.
    for (const auto& [id, position] : zvsim::SimPointCloud::GridOf(Sim().worldMap().Room())) grid[id] = position;
    ASSERT_FALSE(drawer->points.empty());
    for (const auto& [id, point] : drawer->points) {
        ASSERT_TRUE(grid.contains(id));
        ExpectNear({point.Position.X, point.Position.Y, point.Position.Z}, grid[id]);
        EXPECT_GT(point.Position.Z, 0.5f) << "ahead of the head";
    }
    // The map is sorted, so begin() is the point with the lowest id. A smaller value means more
    // certainty, so after two more seconds of polling it has to have dropped.
    const float firstLook = drawer->points.begin()->second.Confidence;
    RunSeconds(2.0f);
    EXPECT_LT(drawer->points.begin()->second.Confidence, firstLook) << "surer with each look";
    EXPECT_GT(ZVPointCloudCreator::confidence(), -1);

    creator->Destroy();
    EXPECT_EQ(ZVPointCloudCreator::instance(), nullptr);
    // Counted after Destroy(), so what follows measures the destroyed run alone. The 1.5 s would
    // otherwise hold about three polls.
    const std::size_t polls = Sim().CountCalls("ZVPointCloudIsUpdated");
    const int draws = drawer->draws;
    RunSeconds(1.5f);
    EXPECT_EQ(Sim().CountCalls("ZVPointCloudIsUpdated"), polls) << "a destroyed run calls nothing";
    EXPECT_EQ(drawer->draws, draws);
    // The first run is still held by this test's pointer, so its address cannot be used again and
    // the two pointers can be compared.
    EXPECT_NE(ZVPointCloudCreator::Create(other), creator) << "a later run is a new one";
}

TEST_F(PointCloudTest, TheVisualizerKeepsOnePointPerIdAndDrawsAnyNumberThrough32BitIndices) {
    ZVPointCloudVisualizer visualizer;
    ASSERT_TRUE(visualizer.visualizer());
    EXPECT_EQ(visualizer.visualizer()->name(), "PointCloudVisualizer");
    // More than the 65536 vertices a 16-bit index can reach. In 16 bits the last index, 69999,
    // would wrap round to 4463.
    constexpr int kCount = 70000;
    for (int i = 0; i < kCount; ++i) {
        PointCloudPoint point;
        point.Id = i;
        point.Position = {static_cast<float>(i % 100), 0, 0};
        // Runs through the values 0 to 5, so neighbouring points have different colours and a
        // colour at the wrong index shows.
        point.Confidence = static_cast<float>(i % 6);
        visualizer.Update(point);
    }
    // Id 7 was already sent with confidence 7 % 6 = 1. This copy has to replace it in place: the
    // vertex count stays at 70000 and vertex 7 takes the new position and the colour for 7.9,
    // VeryBad.
    PointCloudPoint again;
    again.Id = 7;
    again.Position = {1, 2, 3};
    again.Confidence = 7.9f;
    visualizer.Update(again);
    visualizer.Draw();
    const engine::Ref<engine::Mesh>& mesh = visualizer.mesh();
    ASSERT_EQ(mesh->vertexCount(), kCount);
    EXPECT_EQ(mesh->indexFormat(), engine::IndexFormat::UInt32);
    EXPECT_EQ(mesh->GetTopology(0), engine::MeshTopology::Points);
    ASSERT_EQ(mesh->GetIndices(0).size(), static_cast<std::size_t>(kCount));
    EXPECT_EQ(mesh->GetIndices(0).back(), kCount - 1);
    EXPECT_EQ(mesh->vertices()[7], engine::Vector3(1, 2, 3)) << "the newer copy, in its place";
    const auto& colours = ZVPointCloudVisualizer::ConfidenceColorMap();
    EXPECT_EQ(mesh->colors()[7], colours.at(ConfidenceLevel::VeryBad));
    // The neighbours of the replaced point keep their own colours: 6 % 6 = 0 is Nice and 8 % 6 = 2
    // is Normal.
    EXPECT_EQ(mesh->colors()[6], colours.at(ConfidenceLevel::Nice));
    EXPECT_EQ(mesh->colors()[8], colours.at(ConfidenceLevel::Normal));
    EXPECT_EQ(colours.at(ConfidenceLevel::Poor), engine::Color(0.8f, 0, 1, 1));
    visualizer.AdjustPointSize(0.5f * 20);
    EXPECT_EQ(visualizer.material()->GetFloat("_PointSize"), 10.0f);
    EXPECT_EQ(visualizer.material()->shader()->name(), "VertexColor");
}

TEST_F(PointCloudTest, TheShaderCheckFillsItsMeshWithGreyGridPoints) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("PointCloudMesh");
    engine::Ref<PointCloudMeshScript> script = object->AddComponent<PointCloudMeshScript>();
    // One frame is enough for the component to build its mesh; the filter is read only after it.
    Host.RunFrames(1);
    const engine::Ref<engine::Mesh> mesh = object->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_TRUE(mesh);
    // The script and the filter share one mesh object, so a change made through either is seen by
    // both.
    EXPECT_EQ(script->mesh, mesh);
    ASSERT_EQ(mesh->vertexCount(), 60000);
    ASSERT_EQ(mesh->colors().size(), 60000u);
    EXPECT_EQ(mesh->GetTopology(0), engine::MeshTopology::Points);
    EXPECT_EQ(mesh->GetIndices(0).back(), 59999);
    // Both start inside the expected range, so they move only if vertices really lie below and
    // above 0.
    float lowest = 0, highest = 0;
    for (std::size_t i = 0; i < mesh->vertices().size(); ++i) {
        const engine::Vector3& v = mesh->vertices()[i];
        for (float c : {v.x, v.y, v.z}) {
            // Going through int and back leaves only whole numbers unchanged, which shows that the
            // points sit on a grid of 20 steps per axis, from -10 to 9.
            ASSERT_EQ(c, static_cast<float>(static_cast<int>(c))) << i;
            ASSERT_TRUE(c >= -10 && c <= 9) << i;
        }
        lowest = std::min(lowest, v.y);
        highest = std::max(highest, v.y);
        // Height sets the shade: y = -10 gives 0, black, and y = 9 gives 0.95, so pure white does
        // not occur.
        const float grey = (v.y + 10) / 20;
        ASSERT_EQ(mesh->colors()[i], engine::Color(grey, grey, grey, 1)) << i;
    }
    // The loop only proves that no point lies outside the range; these two lines prove that the
    // heights reach both of its ends.
    EXPECT_EQ(lowest, -10.0f);
    EXPECT_EQ(highest, 9.0f);
    const engine::Ref<engine::Material> material = object->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    ASSERT_TRUE(material && material->shader());
    EXPECT_EQ(material->shader()->name(), PointCloudMeshScript::PointShader);
}

}  // namespace
}  // namespace dirudu
