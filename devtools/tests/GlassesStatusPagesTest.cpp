#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "engine/ui/Text.h"
#include "sdk/input/phone/ZVPhoneScreen.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

class GlassesStatusPagesTest : public testing::DebugToolsFixture {
protected:
    void SetUp() override {
        DebugToolsFixture::SetUp();
        ZVPhoneScreen::SetResolution({1080, 2400});
        m_Token = engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType) { m_Log.push_back(message); });
    }
    void TearDown() override {
        engine::Application::logMessageReceived().Unsubscribe(m_Token);
        DebugToolsFixture::TearDown();
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : m_Log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    engine::EventToken m_Token = 0;
    std::vector<std::string> m_Log;
};

TEST_F(GlassesStatusPagesTest, ThePreviewStandsFarAwayAndDrawsIntoATextureOfTheScaledPhoneResolution) {
    const Ref<GlassesStatusPreview> preview = GlassesStatusPreview::Create();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->sceneObject()->name(), GlassesStatusPreview::TEMPLATE);
    EXPECT_EQ(preview->transform()->position(), GlassesStatusPreview::RIG_POSITION);
    const Ref<engine::RenderTexture> texture = preview->GetPreviewTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 918);
    EXPECT_EQ(texture->height(), 2040);
    EXPECT_FALSE(preview->m_PreviewCamera->enabled()) << "rendered by hand only";
    EXPECT_EQ(preview->currentViewType, GlassesStatusPreview::ViewType::Top);
    EXPECT_EQ(preview->m_Axis->sprite(), preview->viewSprites[2]);
    // Top: the camera 10 above the model, looking down, with the model's forward up the picture.
    const Ref<engine::Transform> camera = preview->m_PreviewCamera->transform();
    EXPECT_LT((camera->position() - (preview->m_GlassesMonitor->position() + Vector3(0, 10, 0))).Magnitude(), 1e-3f);
    EXPECT_LT((camera->forward() - Vector3::down).Magnitude(), 1e-4f);
    EXPECT_LT((camera->up() - Vector3::forward).Magnitude(), 1e-4f);
    preview->NextView();
    EXPECT_EQ(preview->currentViewType, GlassesStatusPreview::ViewType::Front);
    EXPECT_EQ(preview->m_Axis->sprite(), preview->viewSprites[0]);
}

TEST_F(GlassesStatusPagesTest, TheScaleLabelCountsHowManyTwentyFiveDegreeViewsTheFieldOfViewSpans) {
    const Ref<GlassesStatusPreview> preview = GlassesStatusPreview::Create();
    ASSERT_TRUE(preview);
    for (const auto& [fov, label] : {std::pair{25.0f, "1m"}, {120.0f, "7m"}, {60.0f, "2m"}, {3.0f, "0m"}}) {
        SCOPED_TRACE(fov);
        preview->AdjustScale(fov);
        EXPECT_EQ(preview->m_ScaleInfo->text(), label);
        EXPECT_FLOAT_EQ(preview->m_PreviewCamera->fieldOfView(), fov);
    }
    EXPECT_TRUE(Logged("[GlassesStatusPreview] AdjustScale :7 fov:120"));
    for (float bad : {0.0f, -30.0f}) {
        preview->AdjustScale(bad);
        EXPECT_FLOAT_EQ(preview->m_PreviewCamera->fieldOfView(), 3.0f) << "a field of view of " << bad << " is ignored";
    }
}

TEST_F(GlassesStatusPagesTest, TheModelClosesATenthOfTheWayToTenTimesTheHeadEachFrameUnlessHeld) {
    const Ref<GlassesStatusPreview> preview = GlassesStatusPreview::Create();
    ASSERT_TRUE(preview);
    const engine::Pose head(Vector3(0.3f, 0, 0), engine::Quaternion::Euler(0, 30, 0));
    const std::vector<float> expected = {0.3f, 0.57f, 0.813f};
    for (float x : expected) {
        preview->SyncHeadPose(head);
        EXPECT_NEAR(preview->m_GlassesMonitor->localPosition().x, x, 1e-4f);
    }
    EXPECT_LT(engine::Quaternion::Angle(preview->m_GlassesMonitor->localRotation(), head.rotation), 0.01f);
    EXPECT_NE(preview->m_SlamInfo->text().find("*Tracking State:"), std::string::npos);
    preview->moveScale = 0.0f;
    preview->m_SlamInfo->SetText("held");
    preview->SyncHeadPose(engine::Pose(Vector3(-1, 0, 0), engine::Quaternion::identity));
    EXPECT_NEAR(preview->m_GlassesMonitor->localPosition().x, 0.813f, 1e-4f);
    EXPECT_EQ(preview->m_SlamInfo->text(), "held");
}

TEST_F(GlassesStatusPagesTest, TheFrameStatisticsCountUnfilledFramesAsZeroAndRestartWhenTheRangeChanges) {
    Ref<PerformanceView> stats = engine::SceneObject::Create("Stats")->AddComponent<PerformanceView>();
    stats->m_PerformanceInfo = engine::SceneObject::Create("Label")->AddComponent<engine::Text>();
    for (int i = 0; i < 59; ++i) stats->Sample(i % 2 ? 0.02f : 0.025f);
    EXPECT_EQ(stats->LowestFPS(), 0) << "one entry is still unfilled";
    EXPECT_EQ(stats->HighestFPS(), 50);
    stats->Sample(0.02f);
    EXPECT_EQ(stats->LowestFPS(), 40);
    EXPECT_EQ(stats->AverageFPS(), 45);
    EXPECT_EQ(stats->m_PerformanceInfo->text(),
              "AverageUpdateFPS:45 \n HighestUpdateFPS:50 \n LowestUpdateFPS:40 \n OptmiseRenderFPS:60 \n");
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
    const auto selected = [&](std::size_t tab) {
        return view->pageButtonList[tab]->GetComponent<engine::Image>()->sprite() == view->pageButtonList[tab]->spritHover;
    };
    EXPECT_TRUE(view->contentPageList[0]->activeSelf());
    EXPECT_FALSE(view->contentPageList[1]->activeSelf());
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(view->m_BigBtn->sceneObject()->activeSelf());
    view->pageButtonList[1]->onChangeTab.Invoke(1);
    EXPECT_FALSE(view->contentPageList[0]->activeSelf());
    EXPECT_TRUE(view->contentPageList[1]->activeSelf());
    EXPECT_TRUE(selected(1) && !selected(0));
    view->SwitchToPage(2);
    EXPECT_TRUE(Logged("[GlassesInfoView] Can not switch to page:2"));
    EXPECT_TRUE(view->contentPageList[1]->activeSelf()) << "nothing changes";
    view->SwitchToPage(-1);
    EXPECT_FALSE(view->contentPageList[0]->activeSelf());
    EXPECT_FALSE(view->contentPageList[1]->activeSelf());
    EXPECT_FALSE(selected(0) || selected(1));
    view->Hide();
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
    Frames(1);
    EXPECT_FLOAT_EQ(preview->m_PreviewCamera->fieldOfView(), 100.0f) << "fingers just down do not zoom";
    // Spread to twice the distance: the view narrows to half.
    engine::Input::QueueTouch(0, true, 100, 1000);
    engine::Input::QueueTouch(1, true, 900, 1000);
    Frames(1);
    EXPECT_NEAR(preview->m_PreviewCamera->fieldOfView(), 50.0f, 1e-3f);
    // A single finger moving does not zoom.
    engine::Input::QueueTouch(1, false, 900, 1000);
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
    Frames(1);
    EXPECT_FALSE(preview) << "the preview goes with its page";
}

}  // namespace
}  // namespace dirudu
