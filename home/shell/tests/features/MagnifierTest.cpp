/*
 * Drives the magnifier lens by its open, close and switch events and steps frames to watch where
 * it goes. While switched on, the lens follows the laser reticle; with no surface hit, or one
 * tilted too far, it parks but stays active, so parked and active are separate states. Pictures go
 * into its own texture at a capped rate, counted by the view.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/ModuleManager.h"
#include "home/shell/features/magnifier/MagnifierMediator.h"
#include "home/shell/features/magnifier/MagnifierModule.h"
#include "home/shell/features/magnifier/MagnifierView.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"
#include "sdk/input/laser/BrightLaserReticle.h"

namespace dirudu {
namespace {

using engine::Ref;

// The lens over a surface 2 m ahead of the laser, with the reticle on it facing the wearer.
class MagnifierTest : public testing::FeatureFixture {
protected:
    // The root comes before the module is loaded, because the view is placed under it. The view is
    // looked up with inactive objects included, as the lens starts switched off.
    void SetUp() override {
        FeatureFixture::SetUp();
        m_Root = engine::SceneObject::Create("Root");
        m_Surface = Box("Surface", engine::Vector3(0, 0, 2));
        m_Reticle = engine::SceneObject::Create("Reticle")->AddComponent<BrightLaserReticle>()->transform();
        m_Reticle->SetPositionAndRotation(engine::Vector3(0, 0, 1.5f), engine::Quaternion::LookRotation(engine::Vector3::back));
        ModuleManager::Instance()->LoadModule<MagnifierModule>();
        m_View = engine::Object::FindObjectOfType<MagnifierView>(true);
        Step(1);  // the lens starts, parked and off
    }
    void TearDown() override {
        mvc::Facade::RemoveCore(MagnifierModule::NAME);
        FeatureFixture::TearDown();
    }
    static void Raise(const char* name) { EventCenter::Instance()->DispatchEvent(name); }
    // The reticle stands at z 1.5 facing back towards the wearer, and the lens hovers 0.1 in front
    // of it, hence 1.4.
    engine::Vector3 LensAtReticle() const { return engine::Vector3(0, 0, 1.4f); }

    Ref<engine::SceneObject> m_Root;
    Ref<engine::SceneObject> m_Surface;
    Ref<engine::Transform> m_Reticle;
    Ref<MagnifierView> m_View;
};

TEST_F(MagnifierTest, TheLensStartsOffWithAnOnDemandCameraIntoItsTexture) {
    ASSERT_TRUE(m_View);
    EXPECT_TRUE(m_View->transform()->parent() == m_Root->transform());
    EXPECT_EQ(m_View->name(), "MagnifierView");
    EXPECT_FALSE(m_View->isActive());
    EXPECT_TRUE(m_View->IsParked());
    ASSERT_TRUE(m_View->RenderTex());
    EXPECT_EQ(m_View->RenderTex()->width(), 512);
    EXPECT_EQ(m_View->RenderTex()->height(), 512);
    EXPECT_EQ(m_View->RenderTex()->depth(), 24);
    const Ref<engine::Camera> camera = m_View->renderCamera;
    EXPECT_FALSE(camera->enabled());
    EXPECT_TRUE(camera->targetTexture() == m_View->RenderTex());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 10.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    for (int layer : {0, 5, 12, 15, 17, 19}) EXPECT_TRUE(camera->Culls(layer)) << layer;
    for (int layer : {13, 14, 18}) EXPECT_FALSE(camera->Culls(layer)) << layer;
}

TEST_F(MagnifierTest, TheEventsSwitchTheLensOnOffAndOver) {
    // Each event is sent from the state it must change, and switch is tried both from on and from
    // off.
    Raise(MagnifierMediator::EVENT_OPEN);
    EXPECT_TRUE(m_View->isActive());
    Raise(MagnifierMediator::EVENT_SWITCH);
    EXPECT_FALSE(m_View->isActive());
    Raise(MagnifierMediator::EVENT_SWITCH);
    EXPECT_TRUE(m_View->isActive());
    Raise(MagnifierMediator::EVENT_CLOSE);
    EXPECT_FALSE(m_View->isActive());
}

TEST_F(MagnifierTest, ItParksOverEmptySpaceAndComesBackInTheSameFrameOnAHit) {
    Raise(MagnifierMediator::EVENT_OPEN);
    Step(1);
    EXPECT_LT((m_View->transform()->position() - LensAtReticle()).Magnitude(), 1e-4f);
    EXPECT_TRUE(m_View->transform()->forward() == engine::Vector3::forward) << "facing along the reversed reticle";

    m_Surface->SetActive(false);
    Step(1);
    EXPECT_TRUE(m_View->IsParked());
    EXPECT_TRUE(m_View->isActive()) << "parked, not switched off";

    m_Surface->SetActive(true);
    Step(1);
    EXPECT_LT((m_View->transform()->position() - LensAtReticle()).Magnitude(), 1e-4f);
}

TEST_F(MagnifierTest, ASurfaceGrazedAtMoreThanFifteenDegreesParksTheLens) {
    Raise(MagnifierMediator::EVENT_OPEN);
    struct Case {
        float turn;
        bool parked;
    };
    // From the second case on, each one has to flip the parked state within a single frame. 20 and
    // -16 degrees are over the limit, one in each direction, while 10 and 0 are within it.
    for (const Case c : {Case{20, true}, Case{10, false}, Case{-16, true}, Case{0, false}}) {
        m_Surface->transform()->SetRotation(engine::Quaternion::Euler(0, c.turn, 0));
        Step(1);
        EXPECT_EQ(m_View->IsParked(), c.parked) << c.turn;
    }
}

// The cap is 1/60 s, about 0.0167 s. At 0.005 s a frame, three frames make 0.015 s and four make
// 0.020 s, so every fourth frame takes a picture and 200 frames give 50. At 0.05 s each frame is
// past the cap, giving 20.
TEST_F(MagnifierTest, PicturesAreTakenAtMostSixtyTimesASecond) {
    Raise(MagnifierMediator::EVENT_OPEN);
    struct Case {
        float frame;
        int frames;
        int pictures;
    };
    // 200 frames a second: a picture every fourth frame; 20 a second: one every frame.
    for (const Case c : {Case{0.005f, 200, 50}, Case{0.05f, 20, 20}}) {
        // One frame at the new length runs before the count is read, so time left over from the
        // previous case stays out of the difference.
        Frames(1, c.frame);
        const int before = m_View->PicturesTaken();
        Frames(c.frames, c.frame);
        EXPECT_EQ(m_View->PicturesTaken() - before, c.pictures) << c.frame;
    }
}

}  // namespace
}  // namespace dirudu
