/*
 * Feeds simulated planes and images into a running session and checks the objects that the plane
 * and image samples make of them. SetUp registers templates, configures the session and waits
 * until it runs with its image database; the tests then add trackables and step frames until the
 * samples have copied a template. AddPlane and AddImage both create and update: calling them again
 * with the same id or index changes the boundary or tracking state of what is already there. Most
 * waiting goes through RunUntil, because detection takes a number of frames that the tests do not
 * fix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devtools/sdk_samples/planes/ImageSamples.h"
#include "devtools/sdk_samples/planes/PlaneSamples.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/templates/Templates.h"
#include "sdk/core/config/ZVSdkSettings.h"
#include "sdk/core/tests/support/TrackingFixture.h"
#include "sdk/core/tests/trackables/TrackablesFixture.h"
#include "sdk/core/trackables/TrackableObserver.h"
#include "sdk/core/trackables/ZVAnchor.h"
#include "sdk/core/trackables/ZVTrackableBehaviour.h"
#include "sdk/core/trackables/ZVTrackableImage.h"
#include "sdk/core/trackables/ZVTrackablePlane.h"
#include "zvapi/SimTrackables.h"

namespace dirudu {
namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// Template paths. SetUp registers these four and TearDown unregisters the same four, so a new path
// has to be added in both places.
constexpr const char* kSoftPlane = "Tests/SoftPlane";
constexpr const char* kPolygonPlane = "Tests/PolygonPlane";
constexpr const char* kFrame = "Tests/ImageFrame";
constexpr const char* kMarker = "Tests/Marker";

// Parents the new object to root as it is created, which lets the image frame template build its
// corners and axis in one expression each.
Ref<SceneObject> Child(const Ref<SceneObject>& root, const char* name) {
    Ref<SceneObject> child = SceneObject::Create(name, root->transform());
    return child;
}

// A running session that looks for planes and the sample database's images, and the templates
// the samples copy.
class PlaneImageSamplesTest : public testing::TrackingFixture {
protected:
    // The order matters: settings and templates are ready before the session can report anything,
    // the configuration is filled in before the session runs, and the plane count is reset last.
    void SetUp() override {
        TrackingFixture::SetUp();
        ASSERT_TRUE(ZVSdkSettings::Load(testing::GlassesData() / "ZVSdkSettings.json"));
        engine::Templates::Register(kSoftPlane, [] {
            Ref<SceneObject> object = SceneObject::Create("SoftPlane");
            object->AddComponent<engine::MeshFilter>();
            // Each copy gets a new material, so one plane's colour and rotation cannot show on
            // another.
            object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
                engine::Object::New<engine::Material>(engine::Shader::Find("Sprites/Default")));
            object->AddComponent<DetectedPlaneVisualizer>();
            return object;
        });
        engine::Templates::Register(kPolygonPlane, [] {
            Ref<SceneObject> object = SceneObject::Create("PolygonPlane");
            object->AddComponent<PolygonPlaneVisualizer>()->Material =
                engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color"));
            return object;
        });
        engine::Templates::Register(kFrame, [] {
            Ref<SceneObject> root = SceneObject::Create("Frame");
            Ref<TrackingImageVisualizer> visualizer = root->AddComponent<TrackingImageVisualizer>();
            // The visualizer reaches its four corners and its axis through these fields, so they
            // are filled in before the template is handed out.
            visualizer->FrameLowerLeft = Child(root, "LowerLeft");
            visualizer->FrameLowerRight = Child(root, "LowerRight");
            visualizer->FrameUpperLeft = Child(root, "UpperLeft");
            visualizer->FrameUpperRight = Child(root, "UpperRight");
            visualizer->Axis = Child(root, "Axis");
            return root;
        });
        engine::Templates::Register(kMarker, [] {
            Ref<SceneObject> marker = SceneObject::Create("Marker");
            // The height of 0.02 is deliberately unlike 1: the marker test can then tell that
            // fitting to an image changes x and z and leaves y alone.
            marker->transform()->SetLocalScale(Vector3(1, 0.02f, 1));
            marker->AddComponent<TrackableImageBehaviour>();
            return marker;
        });
        m_Rig = MakeRig();
        // Planes of both orientations and images are switched on before RunUntilRunning, so the
        // session starts with them.
        m_Rig.Session->SessionConfig->PlaneFindingMode = TrackablePlaneFindingMode::BOTH;
        m_Rig.Session->SessionConfig->ImageTrackingMode = TrackableImageFindingMode::ENABLE;
        m_Rig.Session->SessionConfig->TrackingImageDatabase = testing::SampleImages();
        // Waiting on this message is how SetUp learns that the image database was accepted. The
        // text has to match what is logged, spelling included, or the wait fails.
        const std::string configured = "[Info][NativeConfigration] SetTrackableImageDataBase result : True";
        ASSERT_TRUE(RunUntilRunning());
        ASSERT_TRUE(RunUntil([&] { return Logs.Count(LogType::Log, configured) > 0; }));
        // The count is static and so outlives a test. Starting from zero is what lets the palette
        // test expect the first plane to take the first colour and the total to be 16.
        DetectedPlaneVisualizer::ResetPlaneCount();
    }
    void TearDown() override {
        for (const char* path : {kSoftPlane, kPolygonPlane, kFrame, kMarker}) engine::Templates::Unregister(path);
        ZVSdkSettings::SetTrackingImageArchivePassword("");
        TrackingFixture::TearDown();
    }

    static zvsim::SimTrackables& World() { return Sim().trackables(); }
    // A horizontal plane at `at` whose boundary holds the plane-space points (x, z).
    static void AddPlane(int id, const Vector3& at, std::vector<float> polygon, int state = ZV_TRACKING_STATE_TRACKING) {
        zvsim::SimPlane plane;
        plane.id = id;
        plane.pose = engine::Pose(at, engine::Quaternion::identity);
        // The extents are 2 m by 1 m whatever polygon is passed, so a test can tell whether a
        // sample reads the extents or the boundary.
        plane.extentX = 2.0f;
        plane.extentZ = 1.0f;
        plane.polygon = std::move(polygon);
        plane.state = state;
        World().SetPlane(plane);
    }
    // The index is the image's place in the database. The size is given in millimetres, 200 by
    // 100, and comes out in the scene as 0.2 m by 0.1 m.
    static void AddImage(int index, const Vector3& at, int state = ZV_TRACKING_STATE_TRACKING) {
        zvsim::SimImage image;
        image.index = index;
        image.pose = engine::Pose(at, engine::Quaternion::identity);
        image.widthMillimetres = 200.0f;
        image.heightMillimetres = 100.0f;
        image.state = state;
        World().SetImage(image);
    }
    // Four corners as x, z pairs, in the same turning direction as Diamond. A corner lies half
    // times the square root of two from the centre: about 0.707 for 0.5.
    static std::vector<float> Square(float half) { return {-half, -half, half, -half, half, half, -half, half}; }
    // Each corner lies exactly radius from the centre, so ring radii can be checked as plain
    // distances.
    static std::vector<float> Diamond(float radius) { return {radius, 0, 0, radius, -radius, 0, 0, -radius}; }

    // Assumes 60 frames a second. The extra frame makes up for the truncation: 0.25 s gives 15 + 1
    // = 16 frames.
    void RunSeconds(float seconds) { Host.RunFrames(static_cast<int>(seconds * 60.0f) + 1); }

    Rig m_Rig;
};

TEST_F(PlaneImageSamplesTest, TheSixteenthPlaneShownTakesTheFirstPaletteColourAgain) {
    Ref<DetectedPlaneGenerator> generator = SceneObject::Create("Generator")->AddComponent<DetectedPlaneGenerator>();
    generator->planeTemplate = kSoftPlane;
    // One plane more than the palette has colours, with ids from 1 and the centres a metre apart.
    for (int id = 1; id <= 16; ++id) AddPlane(id, Vector3(static_cast<float>(id), 0, 2), Square(0.5f));
    ASSERT_TRUE(RunUntil([&] { return generator->transform()->childCount() == 16; }));
    EXPECT_EQ(DetectedPlaneVisualizer::PlaneCount(), 16);
    // Counts the uses of each palette entry, so the test does not depend on the order of the
    // children. A colour outside the palette would be missing from the counts.
    std::map<int, int> uses;
    for (int i = 0; i < 16; ++i) {
        Ref<engine::MeshRenderer> renderer = generator->transform()->GetChild(i)->sceneObject()->GetComponent<engine::MeshRenderer>();
        const engine::Color colour = renderer->material()->GetColor("_GridColor");
        for (int p = 0; p < DetectedPlaneVisualizer::kPaletteSize; ++p)
            if (colour == DetectedPlaneVisualizer::k_PlaneColors[p]) ++uses[p];
        // Only the range is checked, in degrees, as no particular angle is promised.
        const float rotation = renderer->material()->GetFloat("_UvRotation");
        EXPECT_TRUE(rotation >= 0.0f && rotation <= 360.0f) << rotation;
    }
    ASSERT_EQ(uses.size(), 15u) << "every palette colour is taken";
    EXPECT_EQ(uses[0], 2) << "the first colour twice";
    for (int p = 1; p < 15; ++p) EXPECT_EQ(uses[p], 1) << p;
}

// The inner ring is pulled 0.2 m in, never more than a fifth of the way to the centre.
TEST_F(PlaneImageSamplesTest, TheInnerRingIsPulledInByTwentyCentimetresAtMostAFifth) {
    // The pull is the smaller of 0.2 m and a fifth of the radius. A radius of 0.1 moves in by 0.02
    // to 0.08, and 2.0 by the full 0.2 to 1.8; at 1.0 both limits give 0.2, which is where the
    // rule changes over.
    const struct {
        float radius;
        float inner;
    } cases[] = {{0.1f, 0.08f}, {2.0f, 1.8f}, {0.5f, 0.4f}, {1.0f, 0.8f}};
    Ref<DetectedPlaneGenerator> generator = SceneObject::Create("Generator")->AddComponent<DetectedPlaneGenerator>();
    generator->planeTemplate = kSoftPlane;
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        // Earlier planes stay, so the child count equals the latest id and the newest copy is
        // expected at id - 1.
        AddPlane(++id, Vector3(0, -1, 2), Diamond(c.radius));
        ASSERT_TRUE(RunUntil([&] { return generator->transform()->childCount() == id; }));
        Ref<DetectedPlaneVisualizer> plane =
            generator->transform()->GetChild(id - 1)->sceneObject()->GetComponent<DetectedPlaneVisualizer>();
        const std::vector<Vector3>& vertices = plane->mesh()->vertices();
        ASSERT_EQ(vertices.size(), 8u);
        // The vertices are in world space, hence the distance to the plane's position. The first
        // four form the outer ring and the next four the inner one, in matching order.
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(Vector3::Distance(vertices[i], Vector3(0, -1, 2)), c.radius, 1e-4f);
            EXPECT_NEAR(Vector3::Distance(vertices[4 + i], Vector3(0, -1, 2)), c.inner, 1e-4f);
        }
        const std::vector<engine::Color>& colours = plane->mesh()->colors();
        ASSERT_EQ(colours.size(), 8u);
        EXPECT_EQ(colours[0].a, 0.0f) << "the outer ring is transparent";
        EXPECT_EQ(colours[4], engine::Color(1, 1, 1, 1)) << "the inner ring white";
        // The inner fan (2 triangles) and two per edge (8).
        EXPECT_EQ(plane->mesh()->GetTriangles(0).size(), 30u);
    }
}

TEST_F(PlaneImageSamplesTest, TheSoftPlaneIsRebuiltOnlyWhenItsBoundaryChangesAndHiddenWhileNotTracked) {
    Ref<DetectedPlaneGenerator> generator = SceneObject::Create("Generator")->AddComponent<DetectedPlaneGenerator>();
    generator->planeTemplate = kSoftPlane;
    AddPlane(1, Vector3(0, -1, 2), Square(0.5f));
    ASSERT_TRUE(RunUntil([&] { return generator->transform()->childCount() == 1; }));
    Ref<SceneObject> copy = generator->transform()->GetChild(0)->sceneObject();
    Ref<DetectedPlaneVisualizer> plane = copy->GetComponent<DetectedPlaneVisualizer>();
    Host.RunFrames(10);
    EXPECT_EQ(plane->meshBuilds(), 1) << "the same boundary every frame";
    // The same id with a larger boundary updates the plane: one more mesh build and no second
    // copy.
    AddPlane(1, Vector3(0, -1, 2), Square(0.6f));
    Host.RunFrames(3);
    EXPECT_EQ(plane->meshBuilds(), 2);
    EXPECT_EQ(generator->transform()->childCount(), 1) << "a changed plane is no new plane";
    // The boundary is unchanged and only the state differs, so what follows is due to tracking
    // alone. The renderer is switched off while the object stays, ready to show again when
    // tracking returns.
    AddPlane(1, Vector3(0, -1, 2), Square(0.6f), ZV_TRACKING_STATE_PAUSED);
    Host.RunFrames(3);
    EXPECT_FALSE(copy->GetComponent<engine::MeshRenderer>()->enabled());
    AddPlane(1, Vector3(0, -1, 2), Square(0.6f));
    Host.RunFrames(3);
    EXPECT_TRUE(copy->GetComponent<engine::MeshRenderer>()->enabled());
}

// The argument holds the boundary points only. Index 0 stands for the centre, so boundary point i
// has index i + 1, and the last triangle returns to index 1. Three points give three triangles
// with indices up to 3; four give four, up to 4.
TEST_F(PlaneImageSamplesTest, TheFanClosesOnItsFirstPoint) {
    const std::vector<Vector3> three(3), four(4);
    EXPECT_EQ(PolygonPlaneVisualizer::GenerateTriangles(three), (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 1}));
    EXPECT_EQ(PolygonPlaneVisualizer::GenerateTriangles(four), (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1}));
}

TEST_F(PlaneImageSamplesTest, APolygonPlaneFollowsItsBoundaryFiveTimesASecondAndGoesWhenItStops) {
    Ref<PlaneDetector> detector = SceneObject::Create("Detector")->AddComponent<PlaneDetector>();
    detector->planeTemplate = kPolygonPlane;
    AddPlane(1, Vector3(0, -1, 2), Square(0.5f));
    ASSERT_TRUE(RunUntil([&] { return detector->transform()->childCount() == 1; }));
    Ref<SceneObject> copy = detector->transform()->GetChild(0)->sceneObject();
    Ref<PolygonPlaneVisualizer> plane = copy->GetComponent<PolygonPlaneVisualizer>();
    ASSERT_TRUE(plane->Trackable) << "bound to the plane";
    // This has to be checked straight after the copy appears, since the next 0.2 s tick builds the
    // mesh.
    EXPECT_FALSE(plane->mesh()) << "nothing before the first 0.2 s";
    RunSeconds(0.25f);
    ASSERT_TRUE(plane->mesh());
    const std::vector<Vector3>& vertices = plane->mesh()->vertices();
    // The centre followed by the four corners. One triangle per edge makes 4 x 3 = 12 indices.
    ASSERT_EQ(vertices.size(), 5u);
    ExpectNear(vertices[0], Vector3(0, -1, 2));
    EXPECT_EQ(plane->mesh()->GetTriangles(0).size(), 12u);
    // Filter and collider must hold the very mesh the visualizer keeps, so that what is seen and
    // what rays hit stay the same.
    EXPECT_EQ(copy->GetComponent<engine::MeshFilter>()->mesh(), plane->mesh());
    EXPECT_EQ(copy->GetComponent<engine::MeshCollider>()->sharedMesh(), plane->mesh()) << "rays hit the plane";

    // Four floats are only two points, too few for a triangle, so the update is passed over and
    // the old five vertices remain.
    AddPlane(1, Vector3(0, -1, 2), {0, 0, 1, 0});
    RunSeconds(0.5f);
    EXPECT_EQ(plane->mesh()->vertices().size(), 5u) << "fewer than 3 points leave the mesh";
    AddPlane(1, Vector3(0, -1, 2), Square(0.7f));
    RunSeconds(0.25f);
    // Vertex 1 is the first corner. Its distance goes from about 0.707 to about 0.99, which shows
    // that updates resume after the short boundary.
    EXPECT_NEAR(Vector3::Distance(plane->mesh()->vertices()[1], Vector3(0, -1, 2)), 0.7f * std::sqrt(2.0f), 1e-3f);

    // Unlike a paused plane, which is merely hidden in the soft plane sample, a stopped one ends
    // its object.
    AddPlane(1, Vector3(0, -1, 2), Square(0.7f), ZV_TRACKING_STATE_STOPPED);
    RunSeconds(0.5f);
    EXPECT_FALSE(copy) << "a stopped plane takes its object";
}

TEST_F(PlaneImageSamplesTest, APlaneBoxTakesThePlanesPoseAndExtents) {
    AddPlane(1, Vector3(0.5f, -1, 2), Square(0.5f));
    Ref<SceneObject> box = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    // No generator takes part here: the behaviour is put on a cube and given its plane by hand
    // once the session reports one.
    Ref<TrackablePlaneBehaviour> behaviour = box->AddComponent<TrackablePlaneBehaviour>();
    std::vector<std::shared_ptr<ZVTrackablePlane>> planes;
    ASSERT_TRUE(RunUntil([&] {
        ZVFrame::GetTrackables(planes, ZVTrackableQueryFilter::All);
        return !planes.empty();
    }));
    behaviour->Trackable = planes.front();
    Host.RunFrames(2);
    ExpectNear(box->transform()->position(), Vector3(0.5f, -1, 2));
    // The scale comes from the extents, 2 by 1, with a thickness of 0.001. The boundary of 1 by 1
    // would have given a different result.
    ExpectNear(box->transform()->localScale(), Vector3(2.0f, 0.001f, 1.0f));
}

TEST_F(PlaneImageSamplesTest, PointCubesComeFromAPoolThatHidesWhatItDoesNotUse) {
    // A plain object, not a component. Show does its work during the call, so no frames need to
    // run before the checks.
    PointsVisualizer points;
    points.Show({Vector3(0, 0, 1), Vector3(1, 0, 1), Vector3(2, 0, 1)});
    ASSERT_EQ(points.pool().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(points.pool()[i]->transform()->position(), Vector3(static_cast<float>(i), 0, 1));
        EXPECT_TRUE(points.pool()[i]->activeSelf());
        // Without a box collider the cubes do not stand in the way of physics rays.
        EXPECT_FALSE(points.pool()[i]->GetComponent<engine::BoxCollider>());
        EXPECT_EQ(points.pool()[i]->transform()->localScale(), Vector3::one * 0.1f);
    }
    // One point after three: the first cube is moved and reused, and the other two are deactivated
    // but kept for a later call.
    points.Show({Vector3(5, 5, 5)});
    ASSERT_EQ(points.pool().size(), 3u) << "the pool keeps its cubes";
    EXPECT_EQ(points.pool()[0]->transform()->position(), Vector3(5, 5, 5));
    EXPECT_FALSE(points.pool()[1]->activeSelf());
    EXPECT_FALSE(points.pool()[2]->activeSelf());
}

TEST_F(PlaneImageSamplesTest, AnImageGetsOneFrameOnItsCornersWhateverItsReportsUntilItStops) {
    Ref<SceneObject> overlay = SceneObject::Create("FitToScanOverlay");
    Ref<TrackingImageExampleController> controller = SceneObject::Create("Controller")->AddComponent<TrackingImageExampleController>();
    controller->visualizerTemplate = kFrame;
    controller->FitToScanOverlay = overlay;
    AddImage(0, Vector3(0.2f, 0, 1.5f));
    ASSERT_TRUE(RunUntil([&] { return controller->visualizers().size() == 1; }));
    // The scan hint goes as soon as an image has its frame.
    EXPECT_FALSE(overlay->activeSelf());
    Host.RunFrames(2);
    Ref<TrackingImageVisualizer> visualizer = controller->visualizers().at(0);
    EXPECT_EQ(visualizer->transform()->parent(), controller->transform());
    ExpectNear(visualizer->transform()->position(), Vector3(0.2f, 0, 1.5f));
    // The corners are local to the frame, at half the image's size: 0.2 by 0.1 m gives 0.1 in x
    // and 0.05 in z on either side of the centre.
    ExpectNear(visualizer->FrameLowerLeft->transform()->localPosition(), Vector3(-0.1f, 0, -0.05f));
    ExpectNear(visualizer->FrameUpperRight->transform()->localPosition(), Vector3(0.1f, 0, 0.05f));
    EXPECT_TRUE(visualizer->Axis->activeSelf());

    // The same database image reported again, by a second object of its handle.
    auto again = std::make_shared<ZVTrackableImage>(visualizer->Image->TrackableNativeHandle);
    // Recognising a known image must not rest on the identity of the object passed in: this one is
    // new but carries the same handle, and no second frame may come of it.
    controller->ShowImages({again});
    Host.RunFrames(2);
    EXPECT_EQ(controller->visualizers().size(), 1u);
    EXPECT_EQ(controller->transform()->childCount(), 1);
    EXPECT_EQ(Logs.CountContaining(LogType::Log, "Create new TrackingImageVisualizer!"), 1);

    // Paused hides the axis and keeps the frame; stopped, below, removes the frame and its entry.
    AddImage(0, Vector3(0.2f, 0, 1.5f), ZV_TRACKING_STATE_PAUSED);
    Host.RunFrames(2);
    EXPECT_FALSE(visualizer->Axis->activeSelf()) << "hidden while not tracked";
    AddImage(0, Vector3(0.2f, 0, 1.5f), ZV_TRACKING_STATE_STOPPED);
    Host.RunFrames(2);
    // The stopped image is handed over once more so that the controller acts on its state. The
    // frame that follows gives the destruction time to take effect.
    controller->ShowImages({again});
    Host.RunFrames(1);
    EXPECT_TRUE(controller->visualizers().empty());
    EXPECT_FALSE(visualizer) << "a stopped image takes its frame";
}

TEST_F(PlaneImageSamplesTest, AMarkerIsAnchoredOnEachNewImageAndScaledToIt) {
    Ref<MarkerDetecter> detecter = SceneObject::Create("MarkerDetecter")->AddComponent<MarkerDetecter>();
    detecter->markerTemplate = kMarker;
    AddImage(1, Vector3(-0.3f, 0, 1.2f));
    // The template is only a factory, so the first TrackableImageBehaviour in the scene is the
    // marker the detecter placed.
    ASSERT_TRUE(RunUntil([&] { return engine::Object::FindObjectOfType<TrackableImageBehaviour>() != nullptr; }));
    Host.RunFrames(2);
    Ref<TrackableImageBehaviour> marker = engine::Object::FindObjectOfType<TrackableImageBehaviour>();
    ASSERT_TRUE(marker->marker());
    ASSERT_TRUE(marker->transform()->parent());
    EXPECT_TRUE(marker->transform()->parent()->sceneObject()->GetComponent<ZVAnchor>()) << "under the image's anchor";
    // x and z take the image's 0.2 and 0.1 m, while y keeps the template's 0.02.
    ExpectNear(marker->transform()->localScale(), Vector3(0.2f, 0.02f, 0.1f));
    // Exactly one message for this handle, although more frames have run: the image counts as new
    // only once.
    EXPECT_EQ(Logs.CountContaining(LogType::Log, "[MarkerDetecter] Get New TrackableImages!! " +
                                           std::to_string(marker->marker()->TrackableNativeHandle)),
              1);
}

TEST_F(PlaneImageSamplesTest, TheObserverTestShowsItsObjectWhereTheImageIsFoundAndHidesItWhenLost) {
    Ref<SceneObject> room = SceneObject::Create("EmulatorRoom");
    Ref<SceneObject> shown = SceneObject::Create("Shown");
    Ref<SceneObject> object = SceneObject::Create("Observed");
    // Kept inactive while the components are added and wired, so that they wake with the database
    // index, observer and shown object already set.
    object->SetActive(false);
    object->AddComponent<ZVTrackableImageBehaviour>()->SetDatabaseIndex(0);
    Ref<TrackableObserver> observer = object->AddComponent<TrackableObserver>();
    Ref<TrackableFoundTest> test = object->AddComponent<TrackableFoundTest>();
    test->Observer = observer;
    test->Obj = shown;
    object->SetActive(true);
    Host.RunFrames(2);
    // The room is looked up without any reference from the test object, so the name given above
    // matters.
    EXPECT_FALSE(room) << "the editor's room goes";
    EXPECT_FALSE(shown->activeSelf());
    AddImage(0, Vector3(0, 0.3f, 1.0f));
    ASSERT_TRUE(RunUntil([&] { return shown->activeSelf(); }));
    Host.RunFrames(2);
    ExpectNear(shown->transform()->position(), Vector3(0, 0.3f, 1.0f));
    // A paused image already counts as lost here; it does not have to stop.
    AddImage(0, Vector3(0, 0.3f, 1.0f), ZV_TRACKING_STATE_PAUSED);
    ASSERT_TRUE(RunUntil([&] { return !shown->activeSelf(); }));
}

}  // namespace
}  // namespace dirudu
