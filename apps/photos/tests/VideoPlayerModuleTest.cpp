/*
 * Runs the whole video player as the module manager loads it and checks the way from browsing to
 * playing and back, and a window closed too early. The fixture writes a catalogue, loads the
 * module over it and waits two frames for the view, which is built after loading returns. From
 * then on the tests steer the player by clicks and facade notifications and read its state from
 * which of its two views is active. The module manager and the facade cores are shared, so what a
 * test loads there has to be taken out again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "apps/photos/videoplayer/VideoBrowsingViews.h"
#include "apps/photos/videoplayer/VideoEntity.h"
#include "apps/photos/videoplayer/VideoInfoProxy.h"
#include "apps/photos/videoplayer/VideoListViews.h"
#include "apps/photos/videoplayer/VideoPlayerModule.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "apps/photos/videoplayer/VideoPlayerTemplates.h"
#include "apps/photos/videoplayer/VideoScreenView.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/ui/Text.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "foundation/timing/Ftimer.h"
#include "framework/modules/ModuleManager.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

// The player loaded by the module manager over a catalogue of two categories.
class VideoPlayerModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Folder = std::filesystem::temp_directory_path() / ("video-module-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_Folder);
        // Entry 3 has a path that leaves the folder. It still counts as a video of its category,
        // as the related row shows later.
        std::ofstream(m_Folder / "MultiScreenVideoConfig.xml")
            << "<VideoList><VideoInfo videoID=\"1\" videoName=\"One\" videoCategory=\"Sports\" videoPath=\"one.mp4\"/>"
               "<VideoInfo videoID=\"2\" videoName=\"Two\" videoCategory=\"Travel\" videoPath=\"two.mp4\"/>"
               "<VideoInfo videoID=\"3\" videoName=\"Three\" videoCategory=\"Sports\" videoPath=\"../three.mp4\"/></VideoList>";
        Ftimer::Init();
        RegisterVideoPlayerTemplates();
        const std::string folder = m_Folder.string() + "/";
        // The cast gives null for a module of another type, which the assertion below catches. The
        // folder is captured by value, so the factory does not depend on a local of SetUp.
        m_Module = std::dynamic_pointer_cast<VideoPlayerModule>(ModuleManager::Instance()->LoadModule(
            [folder] { return std::make_shared<VideoPlayerModule>(folder); }));
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests may use
        // the module and its view without checking them again.
        ASSERT_TRUE(m_Module);
        EXPECT_FALSE(m_Module->videoPlayerViewObject()) << "the view is built in the background";
        m_Host.RunFrames(2);
        ASSERT_TRUE(m_Module->videoPlayerViewObject());
        m_View = m_Module->videoPlayerViewObject()->GetComponent<VideoPlayerView>();
    }
    void TearDown() override {
        mvc::Facade::RemoveCore(VideoPlayerModule::ModuleName);
        std::filesystem::remove_all(m_Folder);
    }
    // An empty body serves notifications that carry no data, such as the one for going back.
    static void Send(const std::string& name, std::any body = {}) {
        mvc::Facade::GetInstance(VideoPlayerModule::ModuleName)->SendNotification(name, std::move(body));
    }
    bool Playing() const { return m_View->videoScreenView->sceneObject()->activeSelf(); }
    bool Browsing() const { return m_View->videoCategoryListView->sceneObject()->activeSelf(); }

    engine::Host m_Host;
    std::filesystem::path m_Folder;
    std::shared_ptr<VideoPlayerModule> m_Module;
    engine::Ref<VideoPlayerView> m_View;
};

TEST_F(VideoPlayerModuleTest, TheCatalogueIsBrowsedByCategoryAndAThumbnailClickPlaysItUntilBack) {
    EXPECT_EQ(m_Module->videoPlayerViewObject()->name(), "VideoPlayerView");
    ASSERT_TRUE(m_View);
    ASSERT_EQ(m_View->videoCategoryListView->cells().size(), 2u);
    EXPECT_EQ(m_View->videoCategoryListView->cells()[0]->categoryText->text(), "Sports");
    EXPECT_TRUE(Browsing());
    EXPECT_FALSE(Playing());

    videoplayer::VideoInfo travel;
    travel.videoID = 2;
    // The entry is a real one of the catalogue, so it is the browsing state that makes the player
    // ignore it and not an unknown id.
    Send(VideoPlayerModule::EVENT_ON_CLICK_RELATED_VIDEO, travel);
    EXPECT_FALSE(Playing()) << "a related video while browsing changes nothing";

    // The first cell of the first row is entry 1, since both rows and cells keep the catalogue's
    // order.
    const engine::Ref<VideoEntity> one =
        m_View->videoCategoryListView->cells()[0]->videoListView->cells()[0]->videoEntity();
    ASSERT_TRUE(one);
    one->Click();
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(Browsing());
    EXPECT_EQ(m_View->videoScreenView->videoInfo.videoName, "One");
    // The related row fills in later frames. Two cells mean the Sports videos 1 and 3; Travel
    // would give one and the whole catalogue three.
    ASSERT_TRUE(engine::testing::RunFramesUntil(m_Host, [&] {
        return m_View->videoScreenView->relatedVideosView->cells().size() == 2u;
    })) << "the related row holds the category's videos";

    Send(VideoPlayerModule::EVENT_ON_BACK);
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(Browsing());
}

TEST_F(VideoPlayerModuleTest, AWindowClosedWhileTheViewIsBuiltTakesNoView) {
    // The player loaded by SetUp has to go completely, with module, core and view, or the search
    // for "VideoPlayerView" below would find the old one.
    ModuleManager::Instance()->UnloadModule(m_Module);
    mvc::Facade::RemoveCore(VideoPlayerModule::ModuleName);
    engine::Object::DestroyImmediate(m_Module->videoPlayerViewObject());
    engine::Ref<engine::SceneObject> window = engine::SceneObject::Create("Window");
    engine::SceneObject::Create("Offset", window->transform());
    engine::Ref<MovableWidget> widget = window->AddComponent<MovableWidget>();
    const std::string folder = m_Folder.string() + "/";
    // The widget passed along ties the player to this window, unlike the load in SetUp, which
    // names none.
    auto module = std::dynamic_pointer_cast<VideoPlayerModule>(ModuleManager::Instance()->LoadModule(
        [folder] { return std::make_shared<VideoPlayerModule>(folder); }, nullptr, {widget}));
    ASSERT_TRUE(module);
    engine::testing::LogCapture logs;
    // The window goes before any frame has run, while the view is still waiting to be built.
    engine::Object::DestroyImmediate(window);
    // Two frames were enough for the view in SetUp, so its absence now means that it was dropped
    // and not that it is late.
    m_Host.RunFrames(2);
    EXPECT_FALSE(module->videoPlayerViewObject());
    EXPECT_FALSE(engine::SceneObject::Find("VideoPlayerView"));
    EXPECT_FALSE(logs.Contains(engine::LogType::Error, "cannot be made")) << "no failure to tell";
    ModuleManager::Instance()->UnloadModule(module);
}

}  // namespace
}  // namespace dirudu
