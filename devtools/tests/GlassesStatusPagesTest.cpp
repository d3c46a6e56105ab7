/*
 * Drives the glasses status pages of the debug tools on a simulated phone: the preview of the
 * glasses model, the frame statistics, the tabbed information view and the zoom with fingers. Some
 * tests call the components directly with chosen poses or frame times. Others queue touches and
 * run frames, since a queued touch takes effect when the next frame is processed. Zooming compares
 * the finger distances of successive frames, so those tests place the fingers, run a frame, move
 * them and run another. Expected values follow from the phone's resolution, the previous zoom or
 * the poses given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/debug/DebugViewLayout.h"
#include "devtools/debug/GlassesInfoView.h"
#include "devtools/debug/GlassesPoseMonitorPage.h"
#include "devtools/debug/GlassesStatusPreview.h"
#include "devtools/debug/PerformanceView.h"
#include "devtools/debug/TabButton.h"
#include "devtools/tests/support/DebugToolsFixture.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/EventSystem.h"
#include "sdk/input/phone/ZVPhoneScreen.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// Adds a log recorder to the debug tools fixture, along with helpers that turn places in the UI
// into finger positions on the phone's screen.
class GlassesStatusPagesTest : public testing::DebugToolsFixture {
protected:
    void SetUp() override {
        DebugToolsFixture::SetUp();
        // The preview texture takes its size from this resolution, so it is set before a test
        // creates a preview.
        ZVPhoneScreen::SetResolution({1080, 2400});
        // The handler captures this fixture, so it has to be unsubscribed with the token before
        // the fixture goes away.
        m_Token = engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType) { m_Log.push_back(message); });
    }
    void TearDown() override {
        engine::Application::logMessageReceived().Unsubscribe(m_Token);
        DebugToolsFixture::TearDown();
    }
    // Looks for a part of a line, so text before or after the wanted words does not matter.
    bool Logged(const std::string& text) const {
        for (const std::string& line : m_Log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // The phone canvas seen by a camera 2000 units before it, with a raycaster and an event
    // system, so that fingers find the UI they lie on.
    Ref<engine::Transform> TouchablePhoneCanvas() {
        const Ref<engine::Transform> canvas = PhoneCanvas();
        m_Eye = engine::SceneObject::Create("PhoneCamera")->AddComponent<engine::Camera>();
        m_Eye->transform()->SetPosition(Vector3(0.0f, 0.0f, -2000.0f));
        // The far plane has to lie beyond the 2000 units to the canvas, or the canvas would be cut
        // off.
        m_Eye->SetFarClipPlane(5000.0f);
        canvas->GetComponent<engine::Canvas>()->SetWorldCamera(m_Eye);
        canvas->sceneObject()->AddComponent<engine::GraphicRaycaster>();
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        return canvas;
    }
    // Where an object's centre lies on the phone's screen.
    engine::Vector2 OnScreen(const Ref<engine::Transform>& object, float dx = 0.0f) const {
        // The shift dx is in world units and is applied before the projection, so it is not a
        // number of pixels. The camera must exist, so TouchablePhoneCanvas() has to be called
        // first.
        const Vector3 p = m_Eye->WorldToScreenPoint(object->position() + Vector3(dx, 0.0f, 0.0f));
        return {p.x, p.y};
    }
    // The touch is only queued; the pages see it in the next frame. A move is queued like a press,
    // with the same id still down.
    static void Finger(int id, bool down, engine::Vector2 at) { engine::Input::QueueTouch(id, down, at.x, at.y); }

    engine::EventToken m_Token = 0;
    std::vector<std::string> m_Log;
    Ref<engine::Camera> m_Eye;
};

TEST_F(GlassesStatusPagesTest, ThePreviewStandsFarAwayAndDrawsIntoATextureOfTheScaledPhoneResolution) {
    const Ref<GlassesStatusPreview> preview = GlassesStatusPreview::Create();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->sceneObject()->name(), GlassesStatusPreview::TEMPLATE);
    EXPECT_EQ(preview->transform()->position(), GlassesStatusPreview::RIG_POSITION);
    const Ref<engine::RenderTexture> texture = preview->GetPreviewTexture();
    ASSERT_TRUE(texture);
    // The texture has 0.85 times the phone's resolution: 1080 * 0.85 = 918 and 2400 * 0.85 = 2040.
    EXPECT_EQ(texture->width(), 918);
    EXPECT_EQ(texture->height(), 2040);
    EXPECT_FALSE(preview->m_PreviewCamera->enabled()) << "rendered by hand only";
    EXPECT_EQ(preview->currentViewType, GlassesStatusPreview::ViewType::Top);
    EXPECT_EQ(preview->m_Axis->sprite(), preview->viewSprites[2]);
    // Top: the camera 10 above the model, looking down, with the model's forward up the picture.
    const Ref<engine::Transform> camera = preview->m_PreviewCamera->transform();
    EXPECT_LT((camera->position() - (preview->m_GlassesMonitor->position() + Vector3(0, 10, 0))).Magnitude(), 1e-3f);
    EXPECT_LT((camera->forward() - Vector3::down).Magnitude(), 1e-4f);
    // Looking straight down leaves the turn about the vertical axis open, so the up direction is
    // checked as well.
    EXPECT_LT((camera->up() - Vector3::forward).Magnitude(), 1e-4f);
    // Stepping on from Top, shown with sprite 2, leads to Front, shown with sprite 0.
    preview->NextView();
    EXPECT_EQ(preview->currentViewType, GlassesStatusPreview::ViewType::Front);
    EXPECT_EQ(preview->m_Axis->sprite(), preview->viewSprites[0]);
}

TEST_F(GlassesStatusPagesTest, TheScaleLabelCountsHowManyTwentyFiveDegreeViewsTheFieldOfViewSpans) {
    const Ref<GlassesStatusPreview> preview = GlassesStatusPreview::Create();
    ASSERT_TRUE(preview);
    // The labels fit the ratio of the half angles' tangents, cut to a whole number. For 120
    // degrees tan(60) / tan(12.5) is about 7.8, giving 7; for 60 it is about 2.6, giving 2.
    // Dividing the angles, 120 / 25 = 4.8, would not give 7.
    for (const auto& [fov, label] : {std::pair{25.0f, "1m"}, {120.0f, "7m"}, {60.0f, "2m"}, {3.0f, "0m"}}) {
        SCOPED_TRACE(fov);
        preview->AdjustScale(fov);
        EXPECT_EQ(preview->m_ScaleInfo->text(), label);
        EXPECT_FLOAT_EQ(preview->m_PreviewCamera->fieldOfView(), fov);
    }
    EXPECT_TRUE(Logged("[GlassesStatusPreview] AdjustScale :7 fov:120"));
    for (float bad : {0.0f, -30.0f}) {
        preview->AdjustScale(bad);
        // The 3 degrees are left from the last case of the loop above, so reordering those cases
        // changes what is expected here.
        EXPECT_FLOAT_EQ(preview->m_PreviewCamera->fieldOfView(), 3.0f) << "a field of view of " << bad << " is ignored";
    }
}

TEST_F(GlassesStatusPagesTest, TheModelClosesATenthOfTheWayToTenTimesTheHeadEachFrameUnlessHeld) {
    const Ref<GlassesStatusPreview> preview = GlassesStatusPreview::Create();
    ASSERT_TRUE(preview);
    const engine::Pose head(Vector3(0.3f, 0, 0), engine::Quaternion::Euler(0, 30, 0));
    // The target is ten times 0.3, so 3. From 0 the steps are 0.1 * 3 = 0.3, then 0.3 + 0.1 * 2.7
    // = 0.57, then 0.57 + 0.1 * 2.43 = 0.813.
    const std::vector<float> expected = {0.3f, 0.57f, 0.813f};
    for (float x : expected) {
        preview->SyncHeadPose(head);
        EXPECT_NEAR(preview->m_GlassesMonitor->localPosition().x, x, 1e-4f);
    }
    // The rotation is not eased like the position: closing a tenth per call would leave it about
    // 22 of the 30 degrees short after three calls.
    EXPECT_LT(engine::Quaternion::Angle(preview->m_GlassesMonitor->localRotation(), head.rotation), 0.01f);
    EXPECT_NE(preview->m_SlamInfo->text().find("*Tracking State:"), std::string::npos);
    // A scale of zero holds the model. The call must then leave the text alone too, which the
    // marker "held" shows.
    preview->moveScale = 0.0f;
    preview->m_SlamInfo->SetText("held");
    // Without the hold this pose would pull the model towards -10 and put it at about -0.27 after
    // one call.
    preview->SyncHeadPose(engine::Pose(Vector3(-1, 0, 0), engine::Quaternion::identity));
    EXPECT_NEAR(preview->m_GlassesMonitor->localPosition().x, 0.813f, 1e-4f);
    EXPECT_EQ(preview->m_SlamInfo->text(), "held");
}

TEST_F(GlassesStatusPagesTest, TheFrameStatisticsCountUnfilledFramesAsZeroAndRestartWhenTheRangeChanges) {
    Ref<PerformanceView> stats = engine::SceneObject::Create("Stats")->AddComponent<PerformanceView>();
    stats->m_PerformanceInfo = engine::SceneObject::Create("Label")->AddComponent<engine::Text>();
    // Even indices give 40 frames per second and odd ones 50. No frames are run in this test; the
    // times are handed over directly.
    for (int i = 0; i < 59; ++i) stats->Sample(i % 2 ? 0.02f : 0.025f);
    EXPECT_EQ(stats->LowestFPS(), 0) << "one entry is still unfilled";
    EXPECT_EQ(stats->HighestFPS(), 50);
    stats->Sample(0.02f);
    EXPECT_EQ(stats->LowestFPS(), 40);
    // The sixtieth sample fills the range with 30 values of 40 and 30 of 50: (1200 + 1500) / 60 =
    // 45.
    EXPECT_EQ(stats->AverageFPS(), 45);
    EXPECT_EQ(stats->m_PerformanceInfo->text(),
              "AverageUpdateFPS:45 \n HighestUpdateFPS:50 \n LowestUpdateFPS:40 \n OptmiseRenderFPS:60 \n");
    // The change takes effect with the next sample: the old values are dropped and one 50 stands
    // among nine zeros, so the average is 50 / 10 = 5.
    stats->frameRange = 10;
    stats->Sample(0.02f);
    EXPECT_EQ(stats->LowestFPS(), 0);
    EXPECT_EQ(stats->HighestFPS(), 50);
    EXPECT_EQ(stats->AverageFPS(), 5);
}

TEST_F(GlassesStatusPagesTest, TheInformationViewSwitchesTabsAndRefusesAPageItDoesNotHave) {
    const Ref<GlassesInfoView> view = GlassesInfoView::Create(PhoneCanvas());
    ASSERT_TRUE(view);
    Frames(2);
    ASSERT_EQ(view->contentPageList.size(), 2u);
    // A tab counts as selected when its image shows the button's own hover sprite.
    const auto selected = [&](std::size_t tab) {
        return view->pageButtonList[tab]->GetComponent<engine::Image>()->sprite() == view->pageButtonList[tab]->spritHover;
    };
    EXPECT_TRUE(view->contentPageList[0]->activeSelf());
    EXPECT_FALSE(view->contentPageList[1]->activeSelf());
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(view->m_BigBtn->sceneObject()->activeSelf());
    // Raises the tab button's event instead of calling SwitchToPage(), so the view's subscription
    // to it is tested too.
    view->pageButtonList[1]->onChangeTab.Invoke(1);
    EXPECT_FALSE(view->contentPageList[0]->activeSelf());
    EXPECT_TRUE(view->contentPageList[1]->activeSelf());
    EXPECT_TRUE(selected(1) && !selected(0));
    // There are two pages, so 2 is the first index past the end. It is refused with a log line and
    // the current page stays.
    view->SwitchToPage(2);
    EXPECT_TRUE(Logged("[GlassesInfoView] Can not switch to page:2"));
    EXPECT_TRUE(view->contentPageList[1]->activeSelf()) << "nothing changes";
    // Unlike an index that is too large, -1 is accepted: it hides both pages and deselects both
    // tabs.
    view->SwitchToPage(-1);
    EXPECT_FALSE(view->contentPageList[0]->activeSelf());
    EXPECT_FALSE(view->contentPageList[1]->activeSelf());
    EXPECT_FALSE(selected(0) || selected(1));
    view->Hide();
    // These 0.4 s let the scaling run to its end; right after Hide() the scale need not be zero
    // yet.
    Frames(20, 0.02f);
    EXPECT_NEAR(view->m_ContentPageRoot->localScale().x, 0.0f, 1e-4f);
    EXPECT_TRUE(view->m_BigBtn->sceneObject()->activeSelf());
    view->Show();
    Frames(20, 0.02f);
    EXPECT_NEAR(view->m_TabRoot->localScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(view->m_BigBtn->sceneObject()->activeSelf());
}

TEST_F(GlassesStatusPagesTest, ThePoseMonitorPlaysWhileShownAndZoomsWithTwoFingers) {
    const Ref<GlassesInfoView> view = GlassesInfoView::Create(PhoneCanvas());
    ASSERT_TRUE(view);
    Frames(2);
    const Ref<GlassesPoseMonitorPage> page = view->contentPageList[0]->GetComponent<GlassesPoseMonitorPage>();
    ASSERT_TRUE(page && page->statusPreview);
    const Ref<GlassesStatusPreview> preview = page->statusPreview;
    EXPECT_TRUE(preview->isPlaying);
    EXPECT_EQ(page->previewer->texture(), engine::Ref<engine::Texture>(preview->GetPreviewTexture()));
    EXPECT_FLOAT_EQ(preview->m_PreviewCamera->fieldOfView(), 25.0f) << "the page's zoom holds from its first frame";

    page->SetZoom(100.0f);
    engine::Input::QueueTouch(0, true, 300, 1000);
    engine::Input::QueueTouch(1, true, 700, 1000);
    // This frame records the starting distance of 400 pixels, against which the next one is
    // compared.
    Frames(1);
    EXPECT_FLOAT_EQ(preview->m_PreviewCamera->fieldOfView(), 100.0f) << "fingers just down do not zoom";
    // Spread to twice the distance: the view narrows to half.
    engine::Input::QueueTouch(0, true, 100, 1000);
    engine::Input::QueueTouch(1, true, 900, 1000);
    Frames(1);
    // The field of view is scaled by old distance over new: 100 * 400 / 800 = 50.
    EXPECT_NEAR(preview->m_PreviewCamera->fieldOfView(), 50.0f, 1e-3f);
    // A single finger moving does not zoom.
    engine::Input::QueueTouch(1, false, 900, 1000);
    // The lifted finger has to be processed before the other one moves, or that move could still
    // count as a pinch.
    Frames(1);
    engine::Input::QueueTouch(0, true, 500, 1000);
    Frames(1);
    EXPECT_NEAR(preview->m_PreviewCamera->fieldOfView(), 50.0f, 1e-3f);
    engine::Input::QueueTouch(0, false, 500, 1000);
    Frames(1);

    view->SwitchToPage(1);
    EXPECT_FALSE(preview->isPlaying) << "paused while its page is hidden";
    view->SwitchToPage(0);
    EXPECT_TRUE(preview->isPlaying);
    engine::Object::Destroy(view->sceneObject());
    // The destruction is requested above and seen after a frame; the reference then tests false
    // although this variable still exists.
    Frames(1);
    EXPECT_FALSE(preview) << "the preview goes with its page";
}

TEST_F(GlassesStatusPagesTest, ThePinchLeavesOutFingersThatLieOrCameDownOverTheUI) {
    const Ref<GlassesInfoView> view = GlassesInfoView::Create(TouchablePhoneCanvas());
    ASSERT_TRUE(view);
    Frames(2);
    const Ref<GlassesPoseMonitorPage> page = view->contentPageList[0]->GetComponent<GlassesPoseMonitorPage>();
    ASSERT_TRUE(page && page->statusPreview);
    const Ref<engine::Camera> preview = page->statusPreview->m_PreviewCamera;
    const Ref<engine::Transform> picture = page->previewer->transform();
    const engine::Vector2 button = OnScreen(page->m_ResetBtn->transform());
    // Ends both touches and lets two frames pass, so that the next part starts with new touches
    // and no earlier distance or starting point carries over.
    const auto lift = [&] {
        Finger(0, false, OnScreen(picture));
        Finger(1, false, OnScreen(picture));
        Frames(2);
    };

    // Both fingers on the picture: it zooms.
    page->SetZoom(100.0f);
    Finger(0, true, OnScreen(picture, -100.0f));
    Finger(1, true, OnScreen(picture, 100.0f));
    Frames(1);
    Finger(0, true, OnScreen(picture, -200.0f));
    Finger(1, true, OnScreen(picture, 200.0f));
    Frames(1);
    // The fingers go from 200 to 400 units apart, so 100 degrees become 50. The zoom is not reset
    // afterwards; the later parts expect this value to stay.
    EXPECT_NEAR(preview->fieldOfView(), 50.0f, 0.5f) << "the picture and its backdrop are no UI";
    lift();

    // One finger slides onto the reset button: one finger is left of the two the page needs.
    Finger(0, true, OnScreen(picture, -100.0f));
    Finger(1, true, OnScreen(picture, 100.0f));
    Frames(1);
    // This finger came down on the picture and was counted a frame ago, so it is left out for
    // where it lies now.
    Finger(0, true, button);
    Finger(1, true, OnScreen(picture, 300.0f));
    Frames(1);
    EXPECT_NEAR(preview->fieldOfView(), 50.0f, 1e-3f) << "a finger over a button takes no part";
    lift();

    // A finger that came down on the button and slid onto the picture still takes no part.
    Finger(0, true, button);
    Finger(1, true, OnScreen(picture, 100.0f));
    Frames(1);
    Finger(0, true, OnScreen(picture, -100.0f));
    Frames(1);
    // The frame before has put both fingers on the picture, 200 units apart. If the first one
    // counted, spreading to 600 would narrow the view to 50 * 200 / 600, about 16.7 degrees.
    Finger(0, true, OnScreen(picture, -300.0f));
    Finger(1, true, OnScreen(picture, 300.0f));
    Frames(1);
    EXPECT_NEAR(preview->fieldOfView(), 50.0f, 1e-3f) << "it came down over the UI";
    lift();
}

TEST_F(GlassesStatusPagesTest, ThePreviewSceneZoomsWithAnyFingersThatAreNotOverTheUI) {
    const Ref<engine::Transform> canvas = TouchablePhoneCanvas();
    // The button sits well below the canvas centre, so fingers placed around the centre do not lie
    // on it.
    const Ref<engine::Button> button =
        debugview::TextButton("Button", canvas, {0, -700}, {400, 140}, "Button", 48);
    const Ref<GlassesPreviewTest> scene = canvas->sceneObject()->AddComponent<GlassesPreviewTest>();
    Frames(2);
    ASSERT_TRUE(scene->Preview);
    const Ref<engine::Camera> preview = scene->Preview->m_PreviewCamera;
    scene->SetZoom(100.0f);

    // One finger slides onto the button: the one left cannot pinch.
    Finger(0, true, OnScreen(canvas, -100.0f));
    Finger(1, true, OnScreen(canvas, 100.0f));
    Frames(1);
    // The finger slides onto the button after a frame on the free canvas, so a starting distance
    // is known and the zoom stays put just because one finger drops out.
    Finger(0, true, OnScreen(button->transform()));
    Finger(1, true, OnScreen(canvas, 300.0f));
    Frames(1);
    EXPECT_NEAR(preview->fieldOfView(), 100.0f, 1e-3f);
    Finger(0, false, OnScreen(button->transform()));
    Finger(1, false, OnScreen(canvas));
    Frames(2);
    // Three fingers on the free canvas pinch: the scene needs no count.
    for (int id = 2; id < 5; ++id) Finger(id, true, OnScreen(canvas, 100.0f * static_cast<float>(id - 3)));
    Frames(1);
    // The offsets go from -100, 0 and 100 to -200, 0 and 200. The distances between the fingers
    // double, whichever pair is taken, so 100 degrees become 50.
    for (int id = 2; id < 5; ++id) Finger(id, true, OnScreen(canvas, 200.0f * static_cast<float>(id - 3)));
    Frames(1);
    EXPECT_NEAR(preview->fieldOfView(), 50.0f, 0.5f);
    for (int id = 2; id < 5; ++id) Finger(id, false, OnScreen(canvas));
    Frames(2);
}

}  // namespace
}  // namespace dirudu
