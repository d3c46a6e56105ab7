/*
 * Tests small components that sit on scene objects: a lookup table of references, a box that
 * reports its extent, a follower of the head or of another transform, and a loader that opens a
 * window. The lookup and the box are called directly. The follower and the loader act on their own
 * as frames run, so their tests set everything up first and then step the host.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "foundation/text/ArgumentException.h"
#include "framework/views/FollowTarget.h"
#include "framework/views/MaskArea.h"
#include "framework/views/ModuleLoader.h"
#include "framework/views/ReferenceCollector.h"
#include "framework/tests/applist/AppListDoubles.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {
namespace {

class ViewHelpersTest : public ::testing::Test {
protected:
    // The session manager is a singleton and outlives the test, so a head tracker left in it would
    // reach into the next one.
    void TearDown() override { ZVSessionManager::Instance().SetHMDPoseTracker({}); }
    engine::Host m_Host;
};

TEST_F(ViewHelpersTest, ReferenceCollectorLooksUpTheFirstRecordOfAKeyAfterRefresh) {
    auto holder = engine::SceneObject::Create("Holder");
    auto collector = holder->AddComponent<ReferenceCollector>();
    auto x = engine::SceneObject::Create("X");
    auto y = engine::SceneObject::Create("Y");
    auto renderer = y->AddComponent<engine::MeshRenderer>();
    engine::Ref<engine::Texture2D> asset = engine::Object::New<engine::Texture2D>(2, 2);
    // Two records share the key "a". Only y has a renderer, so a component lookup of "a" also
    // shows which of the two was kept.
    collector->data = {{"a", x}, {"a", y}, {"b", y}, {"tex", asset}};
    EXPECT_EQ(collector->go().Get(), holder.Get());

    EXPECT_FALSE(collector->Get("a")) << "nothing is known before the first Refresh";
    collector->Refresh();
    EXPECT_EQ(collector->Get("a").Get(), x.Get());
    EXPECT_EQ(collector->Get<engine::MeshRenderer>("b").Get(), renderer.Get());
    // Empty because "a" stands for x; had the later record won, y's renderer would come back.
    EXPECT_FALSE(collector->Get<engine::MeshRenderer>("a")) << "a scene object without the component";
    EXPECT_FALSE(collector->Get("missing"));
    EXPECT_EQ(collector->GetObject<engine::Texture2D>("tex").Get(), asset.Get());
    EXPECT_FALSE(collector->GetObject<engine::Texture2D>("a"));
    EXPECT_EQ(collector->Get<engine::Texture2D>("tex").Get(), asset.Get());
    EXPECT_FALSE(collector->Get("tex")) << "an asset is no scene object";
    // Asking an asset for a component throws, while the plain Get above just answers empty: the
    // two forms treat the wrong kind of object differently.
    EXPECT_THROW(collector->Get<engine::MeshRenderer>("tex"), InvalidCastException);

    // Once refreshed, Add enters the key too; a known key is refused after its record is kept.
    auto z = engine::SceneObject::Create("Z");
    collector->Add("c", z);
    EXPECT_EQ(collector->Get("c").Get(), z.Get());
    // The record is appended before the key is refused, so data grows from four to six with "c"
    // and this one, while the lookup keeps x.
    EXPECT_THROW(collector->Add("a", z), ArgumentException);
    EXPECT_EQ(collector->data.size(), 6u);
    EXPECT_EQ(collector->Get("a").Get(), x.Get());
    EXPECT_FLOAT_EQ(collector->ViewPosition().x, 0.0f);
    EXPECT_FALSE(collector->ShowMouse());
}

TEST_F(ViewHelpersTest, MaskAreaSpansTheWorldBoxOnItsPlane) {
    auto parent = engine::SceneObject::Create("Parent");
    parent->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
    auto box = engine::SceneObject::Create("Box", parent->transform());
    box->transform()->SetPosition(engine::Vector3(1, 2, 3));
    // SetPosition works in world space, but the scale is multiplied by the parent's 2, which gives
    // the size used in the expected values.
    box->transform()->SetLocalScale(engine::Vector3(2, 2.5f, 3));  // (4, 5, 6) in the world
    auto mask = box->AddComponent<MaskArea>();
    EXPECT_EQ(mask->direction, MaskAreaData::Direction::Horizontal);

    struct Case {
        MaskAreaData::Direction direction;
        engine::Vector4 expected;
    };
    // Each vector is maximum, minimum, maximum, minimum. Horizontal takes x, 1 ± 2, and z, 3 ± 3,
    // giving (3, -1, 6, 0). Vertical puts y, 2 ± 2.5, in place of x, giving (4.5, -0.5, 6, 0).
    const Case cases[] = {
        {MaskAreaData::Direction::Horizontal, {3, -1, 6, 0}},
        {MaskAreaData::Direction::Vertical, {4.5f, -0.5f, 6, 0}},
    };
    for (const auto& c : cases) {
        // One component serves both cases, so the direction has to be read anew at each call.
        mask->direction = c.direction;
        const MaskAreaData area = mask->GetMaskArea();
        EXPECT_EQ(area.direction, c.direction);
        EXPECT_NEAR(area.areaPos.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(area.areaPos.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(area.areaPos.z, c.expected.z, 1e-5f);
        EXPECT_NEAR(area.areaPos.w, c.expected.w, 1e-5f);
        EXPECT_FLOAT_EQ(area.fade.y, 0.1f);
    }
}

TEST_F(ViewHelpersTest, FollowTargetWaitsForTheHeadCentreThenCopiesItsPoseEveryFrame) {
    auto follower = engine::SceneObject::Create("Follower");
    // A position away from the origin tells "left alone" from "reset to zero".
    follower->transform()->SetPosition(engine::Vector3(7, 0, 0));
    follower->AddComponent<FollowTarget>();
    m_Host.RunFrames(3);
    EXPECT_FLOAT_EQ(follower->transform()->position().x, 7.0f) << "no head centre yet: the pose stays";

    auto head = engine::SceneObject::Create("Head");
    head->SetTag("MainCamera");
    head->AddComponent<engine::Camera>();
    head->transform()->SetPositionAndRotation(engine::Vector3(0, 1.5f, 0), engine::Quaternion::Euler(10, 20, 0));
    // The follower searched in vain before; it has to go on looking until a main camera turns up.
    m_Host.RunFrames(2);
    EXPECT_FLOAT_EQ(follower->transform()->position().x, 0.0f);
    EXPECT_FLOAT_EQ(follower->transform()->position().y, 1.5f);
    EXPECT_TRUE(follower->transform()->rotation() == head->transform()->rotation());

    head->transform()->SetPosition(engine::Vector3(1, 1, 1));
    // Once the head is known a single frame is enough to carry a move over.
    m_Host.RunFrames(1);
    EXPECT_FLOAT_EQ(follower->transform()->position().z, 1.0f);
}

TEST_F(ViewHelpersTest, FollowTargetOfATransformFollowsThatTransform) {
    // A head is present as well, to show that the chosen transform wins over it.
    auto head = engine::SceneObject::Create("Head");
    head->SetTag("MainCamera");
    head->AddComponent<engine::Camera>();
    auto anchor = engine::SceneObject::Create("Anchor");
    anchor->transform()->SetPosition(engine::Vector3(-3, 0, 4));
    auto follower = engine::SceneObject::Create("Follower")->AddComponent<FollowTarget>();
    // Both fields are set before the first frame, so the component already has them when it
    // settles on its target.
    follower->targetType = FollowTarget::TargetType::TRANSFORM;
    follower->targetTransform = anchor->transform();
    m_Host.RunFrames(2);
    // The resolved target is the anchor itself, and its pose is copied just as the head's would
    // be.
    EXPECT_EQ(follower->target.Get(), anchor->transform().Get());
    EXPECT_FLOAT_EQ(follower->transform()->position().x, -3.0f);
    EXPECT_FLOAT_EQ(follower->transform()->position().z, 4.0f);
}

TEST_F(ViewHelpersTest, ModuleLoaderOpensItsWindowAQuarterMetreAheadOnTheWorldZAxis) {
    auto place = engine::SceneObject::Create("Place");
    // The quarter turn separates the two readings of "ahead": along the object's own forward axis
    // x would change, along the world axis z goes from 1 to 1.25.
    const auto rotation = engine::Quaternion::Euler(0, 90, 0);
    place->transform()->SetPositionAndRotation(engine::Vector3(1, 1, 1), rotation);
    // The recording service has to be in place before the frame in which the loader opens its
    // window.
    testing::RegisteredWindows windows;
    auto loader = place->AddComponent<ModuleLoader>();
    EXPECT_EQ(loader->appType, APPType::MRWidget);
    m_Host.RunFrames(1);

    ASSERT_EQ(windows.windows->opened.size(), 1u);
    const testing::RecordingWindows::Opened& opened = windows.windows->opened[0];
    EXPECT_EQ(opened.packageName, "GalleryWidgetContent");
    EXPECT_TRUE(opened.autoPickUp);
    EXPECT_FLOAT_EQ(opened.position.x, 1.0f) << "along the world axis, not the object's forward";
    EXPECT_FLOAT_EQ(opened.position.z, 1.25f);
    // The window takes the object's rotation although its offset ignores it.
    EXPECT_TRUE(opened.rotation == rotation);
}

}  // namespace
}  // namespace dirudu
