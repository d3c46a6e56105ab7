/*
 * Clicks the photo frame and checks the window it opens and the jump it reports. The window
 * templates, a content maker for the photo package and an application entry in the frame proxy are
 * all set up before the click, and the window is then found through that same entry.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/applist/AppInfo.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/AppSettings.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/frame/system/FrameViewSysPhotos.h"
#include "home/frame/tests/views/FrameViewFixture.h"
#include "home/shell/window/WidgetContent.h"
#include "home/shell/WidgetContentRegistry.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

using engine::Vector3;

class PhotoPanel : public WidgetContent {
public:
    using WidgetContent::WidgetContent;
    // The base takes the widget first; the size is set on content that is already attached.
    void Init(const engine::Ref<MovableWidget>& widget) override {
        WidgetContent::Init(widget);
        SetSize({1.6f, 0.9f, 0.02f});
    }
};

class PhotosFrameClickTest : public testing::FrameViewFixture {};

TEST_F(PhotosFrameClickTest, AClickOpensThePhotoWindowSmallAtTheFrameAndReportsThePhotosJump) {
    MovableWidgetTemplates::Register();
    WidgetContentRegistry::Register(FrameViewSysPhotos::PHOTO_PACKAGE,
                                    [](std::shared_ptr<AppInfo> info) { return std::make_shared<PhotoPanel>(info); });
    AppSettings::DefaultScreenScale() = 1.0f;
    WidgetManager& windows = WidgetManager::Instance();
    windows.Init();
    auto frames = std::make_shared<FrameInfoProxy>(nullptr);
    FacadeRefer::FrameFacade()->RegisterProxy(frames);
    auto entry = std::make_shared<AppInfo>(APPType::MRWidget, "Photos", FrameViewSysPhotos::PHOTO_PACKAGE,
                                           std::vector<std::uint8_t>(), "", 0, 0, "");
    frames->AddWrapAppInfo(entry);

    engine::Ref<FrameViewBase> view = Add("photos", FrameType::SysPhotos, {0, 0}, {2, 2});
    engine::Ref<FrameViewSysPhotos> photos(dynamic_cast<FrameViewSysPhotos*>(view.Get()));
    ASSERT_TRUE(photos);
    Step(2);
    // OnViewClick is a callable member that may be empty, so it is checked before the call.
    ASSERT_TRUE(photos->OnViewClick);
    photos->OnViewClick();
    engine::Ref<MovableWidget> window = windows.GetWidget(entry);
    ASSERT_TRUE(window);
    // No frame is stepped after the click, so this measures the window as it opens: at the frame's
    // position and at a fifth of full scale.
    EXPECT_LT(Vector3::Distance(window->transform()->position(), photos->transform()->position()), 1e-4f);
    EXPECT_NEAR(window->transform()->localScale().x, 0.2f, 1e-5f);
    // The report is a call of its own, separate from the click. The MRWidget entry is reported
    // with the jump type "miniAPP".
    photos->AnalysisEvent();
    ASSERT_FALSE(Events->empty());
    EXPECT_EQ(Events->back().name, FrameViewSystem::CLICK_EVENT);
    EXPECT_EQ(Events->back().bundle.GetValue<std::string>("jumpType"), "miniAPP");
    EXPECT_EQ(Events->back().bundle.GetValue<std::string>("jumpUnionLink"), "miniApp_Photos");
    windows.CloseWidget(*entry);
    // Gives the closing window time to go before its content maker is taken away. The registry is
    // shared beyond this test, so the entry is set back to null.
    Step(30);
    WidgetContentRegistry::Register(FrameViewSysPhotos::PHOTO_PACKAGE, nullptr);
}

}  // namespace
}  // namespace dirudu
