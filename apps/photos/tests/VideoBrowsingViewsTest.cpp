/*
 * Checks the views for browsing videos: how pictures are fitted, how the row of related videos is
 * filled, when a poster shows and hides, and what a clicked cell sends. The tests build small
 * scene objects by hand, wire the views' public fields and then call Enter, Exit or OnClick
 * directly in place of a pointer. The poster is followed over host frames because its loading and
 * hiding take time, while the row and the cell are checked as soon as the call returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "apps/photos/videoplayer/VideoBrowsingViews.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"

namespace dirudu {
namespace {

using videoplayer::VideoGroupInfo;
using videoplayer::VideoInfo;

TEST(VideoPictureFitTest, PicturesNeverGrowWiderThanTheTemplateAndKeepTheirProportions) {
    struct Case {
        float width, height, maxWidth, fittedWidth, fittedHeight;
    };
    // The first picture is too wide: its width becomes 400 and its height 1000 * 400 / 2000 = 200.
    // The second is under the limit and keeps its size, however tall. A width of 0 gives 0 x 0
    // rather than a division by zero.
    for (const Case c : {Case{2000, 1000, 400, 400, 200}, Case{300, 600, 400, 300, 600}, Case{0, 10, 400, 0, 0}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(FitPictureWidth(c.width, c.height, c.maxWidth), engine::Vector2(c.fittedWidth, c.fittedHeight));
    }
}

// A folder of pictures standing for the phone's video folder.
class VideoBrowsingViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Folder = std::filesystem::temp_directory_path() / ("video-browsing-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_Folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }
    std::string WritePng(const std::string& name, int width, int height) const {
        engine::Ref<engine::Texture2D> image = engine::Object::New<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
        const std::vector<std::uint8_t> png = image->EncodeToPNG();
        // The encoded bytes are already held in png, so the texture can go at once, without
        // waiting for a frame.
        engine::Object::DestroyImmediate(image);
        // Binary mode keeps line-end translation from altering the data on Windows. The temporary
        // stream closes at the end of the statement, so the file is complete when its path is
        // returned.
        std::ofstream((m_Folder / name).string(), std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                          static_cast<std::streamsize>(png.size()));
        return (m_Folder / name).string();
    }
    static engine::Ref<engine::RawImage> Image(const engine::Ref<engine::SceneObject>& parent, float width) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Image", parent->transform());
        object->AddComponent<engine::RectTransform>();
        engine::Ref<engine::RawImage> image = object->AddComponent<engine::RawImage>();
        // The width given here is the limit the poster must respect later; the height is only a
        // starting value that fitting replaces.
        image->rectTransform()->SetSizeDelta(engine::Vector2(width, 600));
        return image;
    }
    static VideoInfo Entry(int id, const std::string& name) {
        VideoInfo info;
        info.videoID = id;
        info.videoName = name;
        info.hthumbnail = "h" + std::to_string(id) + ".png";
        return info;
    }

    engine::Host m_Host;
    std::filesystem::path m_Folder;
};

TEST_F(VideoBrowsingViewsTest, TheRelatedRowShowsEachVideoOfTheCategoryOnce) {
    // The factory builds a new cell for each instantiation and sets only the title, which is all
    // the test reads. It has to be registered before Enter, which looks it up by the name in
    // m_CellBase.
    engine::Templates::Register("RelatedCell", [] {
        engine::Ref<engine::SceneObject> cell = engine::SceneObject::Create("RelatedCell");
        engine::Ref<RelatedVideosViewCell> view = cell->AddComponent<RelatedVideosViewCell>();
        view->title = engine::SceneObject::Create("Title", cell->transform())->AddComponent<engine::Text>();
        return cell;
    });
    engine::Ref<engine::SceneObject> row = engine::SceneObject::Create("Related");
    engine::Ref<RelatedVideosView> related = row->AddComponent<RelatedVideosView>();
    related->m_CellBase = "RelatedCell";
    related->videoFolder = m_Folder.string() + "/";
    VideoGroupInfo group;
    group.videoCategory = "Sports";
    // Two entries share id 7 under different names, so the result shows both that duplicates go by
    // id and that the first one is kept.
    group.videos = {Entry(7, "first"), Entry(7, "again"), Entry(9, "other")};
    std::vector<std::optional<std::string>> asked;
    related->dataSourceDelegate = [&](const std::optional<std::string>& category, const RelatedVideosView::Callback& callback) {
        asked.push_back(category);
        // The callback is answered before the delegate returns, so the cells can be read right
        // after Enter. It gets a pointer to the local group, or null when the category does not
        // match.
        callback(category == group.videoCategory ? &group : nullptr);
    };
    related->videoCategory = "Sports";
    related->Enter();
    ASSERT_EQ(related->cells().size(), 2u);
    EXPECT_EQ(related->cells()[0]->title->text(), "first");
    EXPECT_EQ(related->cells()[1]->title->text(), "other");

    related->Enter();
    // The total stays at 2; adding to the old cells would give 4.
    EXPECT_EQ(related->cells().size(), 2u) << "an opening rebuilds the row";
    related->videoCategory = "Films";
    related->Enter();
    EXPECT_TRUE(related->cells().empty()) << "a category without a group shows an empty row";
    // Every Enter asks the delegate again, even for an unchanged category, so the row keeps no
    // earlier answer.
    EXPECT_EQ(asked.size(), 3u);
}

TEST_F(VideoBrowsingViewsTest, APosterStaysUpWhenThePointerMovesOnWithinATenthOfASecond) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Poster");
    // The object stays inactive until the image is assigned, so the poster does not start without
    // one. Activating it then hides the image until there is a picture to show.
    object->SetActive(false);
    engine::Ref<VideoPosterView> poster = object->AddComponent<VideoPosterView>();
    poster->image = Image(object, 400);
    object->SetActive(true);
    EXPECT_FALSE(poster->image->sceneObject()->activeSelf());

    poster->imagePath = WritePng("wide.png", 200, 100);
    poster->Enter();
    ASSERT_TRUE(engine::testing::RunFramesUntil(m_Host, [&] { return poster->image->sceneObject()->activeSelf(); }));
    // At 200 wide the picture is under the 400 limit, so it keeps its own size instead of being
    // stretched.
    EXPECT_EQ(poster->image->rectTransform()->sizeDelta(), engine::Vector2(200, 100));

    poster->Exit();
    // Three frames are about 0.05 s at 60 frames a second, so the hide asked for by Exit is still
    // pending when Enter comes. The 12 frames afterwards, about 0.2 s, go well past the moment it
    // would have struck.
    m_Host.RunFrames(3);
    poster->imagePath = WritePng("tall.png", 800, 1600);
    poster->Enter();
    m_Host.RunFrames(12);
    EXPECT_TRUE(poster->image->sceneObject()->activeSelf()) << "the pending hide was dropped";
    // The new picture may take further frames to load, so the size is polled. 800 x 1600 is halved
    // to 400 x 800: only the width is limited, and the height may exceed the starting 600.
    ASSERT_TRUE(engine::testing::RunFramesUntil(
        m_Host, [&] { return poster->image->rectTransform()->sizeDelta() == engine::Vector2(400, 800); }));

    poster->Exit();
    m_Host.RunFrames(12);
    EXPECT_FALSE(poster->image->sceneObject()->activeSelf());

    // The poster is hidden at this point, so a load that fails must not bring back the image with
    // the previous picture.
    poster->imagePath = (m_Folder / "missing.png").string();
    poster->Enter();
    m_Host.RunFrames(10);
    EXPECT_FALSE(poster->image->sceneObject()->activeSelf()) << "a poster that cannot be loaded stays hidden";
}

// Hears one notification of the video player's facade.
class Listener : public mvc::Mediator {
public:
    Listener() : mvc::Mediator("Listener") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"EVENT_ON_CLICK_RELATED_VIDEO"}; }
    void HandleNotification(const mvc::Notification& notification) override {
        // The pointer form of any_cast gives null for another type instead of throwing. The -1
        // stored then makes the comparison in the test fail with a visible value.
        const VideoInfo* info = std::any_cast<VideoInfo>(&notification.Body());
        heard.push_back(info ? info->videoID : -1);
    }
    std::vector<int> heard;
};

TEST_F(VideoBrowsingViewsTest, ARelatedCellSendsItsEntryWhenClicked) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Cell");
    engine::Ref<RelatedVideosViewCell> cell = object->AddComponent<RelatedVideosViewCell>();
    cell->videoInfo = Entry(9, "other");
    cell->OnClick();  // without the module nobody listens and nothing is made
    // This must be checked before GetInstance below, which creates the core when there is none.
    EXPECT_FALSE(mvc::Facade::HasCore("VideoPlayerModule"));

    auto listener = std::make_shared<Listener>();
    mvc::Facade::GetInstance("VideoPlayerModule")->RegisterMediator(listener);
    cell->OnClick();
    // Exactly one entry is expected: the click made before the listener was registered is not
    // delivered late.
    EXPECT_EQ(listener->heard, (std::vector<int>{9}));
    // Cores are kept beyond the test that made them, so this one is removed to keep the listener
    // out of later tests.
    mvc::Facade::RemoveCore("VideoPlayerModule");
}

}  // namespace
}  // namespace dirudu
