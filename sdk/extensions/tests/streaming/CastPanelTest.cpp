/*
 * Checks two pieces of the streaming panel: a trigger that follows a laser's ray and reports when
 * it comes onto or leaves a region, and a view whose buttons change state only when the answer to
 * a click is true. The scenes are built by hand and frames are run on a host so that the
 * components start and update. Ray events are collected per step, while clicks are invoked
 * directly and answered from a prepared list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "sdk/extensions/streaming/FPSConfigView.h"
#include "sdk/extensions/streaming/SettingRegionTrigger.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

class CastPanelTest : public ::testing::Test {
protected:
    static Ref<engine::BoxCollider> Box(const char* name, Vector3 position) {
        Ref<SceneObject> object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        return object->AddComponent<engine::BoxCollider>();
    }
    static Ref<engine::Button> MakeButton(const char* name, Ref<engine::Transform> parent) {
        Ref<SceneObject> object = SceneObject::Create(name, parent);
        Ref<engine::Image> image = object->AddComponent<engine::Image>();
        Ref<engine::Button> button = object->AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
        return button;
    }
    // Being a fixture member, the host is up before a test body creates objects and outlives the
    // references held there.
    engine::Host m_Host;
};

TEST_F(CastPanelTest, TheRegionRaisesEnterAndOutOnlyWhenTheRayMovesOnOrOffIt) {
    Ref<engine::BoxCollider> region = Box("Region", Vector3(0.0f, 0.0f, 5.0f));
    Box("Other", Vector3(5.0f, 0.0f, 5.0f));
    // The centre lies about 15.8 m from the origin (the root of 25 + 225), while "Other" at about
    // 7.1 m is within reach.
    Box("Far", Vector3(-5.0f, 0.0f, 15.0f));  // beyond the ray's 10 m
    Ref<SettingRegionTrigger> trigger = region->sceneObject()->AddComponent<SettingRegionTrigger>();
    Ref<SceneObject> anchor = SceneObject::Create("Laser");
    trigger->SetLaserAnchor(anchor->transform());
    std::vector<std::string> events;
    trigger->onPointerEnter = [&events] { events.push_back("enter"); };
    trigger->onPointerOut = [&events] { events.push_back("out"); };
    // The steps depend on their order, since each starts from what the ray hit before. A change of
    // hit to anything but the region raises "out", so passing from nothing to "Other" raises it
    // again without an "enter" in between.
    const struct {
        Vector3 Target;
        std::vector<std::string> Events;
    } steps[] = {
        {{0.0f, 0.0f, 5.0f}, {"enter"}},
        {{0.0f, 0.1f, 5.0f}, {}},  // still on it
        {{0.0f, 5.0f, 5.0f}, {"out"}},
        {{0.0f, 6.0f, 5.0f}, {}},  // still nothing
        {{5.0f, 0.0f, 5.0f}, {"out"}},  // onto another collider
        {{0.0f, 0.0f, 5.0f}, {"enter"}},
        {{-5.0f, 0.0f, 15.0f}, {"out"}},
    };
    for (const auto& step : steps) {
        events.clear();
        anchor->transform()->LookAt(step.Target);
        // With two frames per step, an event raised on every frame instead of once per change
        // would appear twice.
        m_Host.RunFrames(2);
        EXPECT_EQ(events, step.Events) << step.Target.x << " " << step.Target.y << " " << step.Target.z;
    }
}

TEST_F(CastPanelTest, OnlyATrueResponseTurnsAButtonActiveAndHidesTheOtherOne) {
    Ref<SceneObject> viewObject = SceneObject::Create("Panel");
    Ref<FPSConfigView> view = viewObject->AddComponent<FPSConfigView>();
    // The root is a child of the view's object, so hiding the panel leaves the view itself active.
    Ref<SceneObject> root = SceneObject::Create("Root", viewObject->transform());
    view->m_PanelRoot = root->transform();
    view->m_StreamBtn = MakeButton("Stream", root->transform());
    view->m_RecordBtn = MakeButton("Record", root->transform());
    // The first click is refused, the second turns the button on, and the third turns it off
    // again.
    std::vector<bool> answers = {false, true, true};
    std::size_t next = 0;
    // The response is given inside the click, so the checks can follow Invoke() without running a
    // frame.
    view->OnStreamBtnClicked = [&](FPSConfigView::OnResponse response) { response(answers[next++]); };
    // The view's references must be set by now, because the panel is hidden during this first
    // frame.
    m_Host.RunFrames(1);
    EXPECT_FALSE(root->activeSelf()) << "hidden at start";
    view->ShowPanel();

    view->m_StreamBtn->onClick().Invoke();  // refused
    EXPECT_FALSE(view->IsStreamButtonActive());
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(view->m_RecordBtn->sceneObject()->activeSelf());

    view->m_StreamBtn->onClick().Invoke();
    EXPECT_TRUE(view->IsStreamButtonActive());
    EXPECT_EQ(view->m_StreamBtn->image()->color(), view->ActiveColor);
    EXPECT_FALSE(view->m_RecordBtn->sceneObject()->activeSelf());
    EXPECT_FALSE(root->activeSelf());

    view->ShowPanel();
    view->m_StreamBtn->onClick().Invoke();
    EXPECT_FALSE(view->IsStreamButtonActive());
    EXPECT_EQ(view->m_StreamBtn->image()->color(), view->NormalColor);
    EXPECT_TRUE(view->m_RecordBtn->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace dirudu
