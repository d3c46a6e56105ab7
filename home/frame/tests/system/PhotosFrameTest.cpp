/*
 * Exercises the photo frame at three levels: the size arithmetic alone, the picture loop fed from
 * a scripted gallery, and the date line. A test that wants photos registers its ScriptedGallery
 * before it calls Show, which instantiates the frame's template and runs frames until the loop
 * holds a picture. The gallery is first asked for a list and then for pictures by the uris of that
 * list, so it remembers what it listed. Gallery, language and clock are process-wide, and the
 * fixture's TearDown puts them back for the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "foundation/textures/SharedTexture.h"
#include "framework/settings/SharedSettings.h"
#include "home/frame/model/FrameType.h"
#include "home/frame/photos/PhotosFrameGallery.h"
#include "home/frame/system/FrameViewSysPhotos.h"
#include "home/frame/system/ImageLoopElement.h"
#include "home/frame/system/MMYYDDElement.h"
#include "home/frame/views/FrameViewFactory.h"
#include "home/frame/views/FrameViewTemplates.h"
#include "home/shell/statusbar/HomeStatusBarV2.h"
#include "home/shell/tests/statusbar/StatusBarTestSupport.h"

namespace dirudu {
namespace {

using engine::Color;
using engine::Ref;
using engine::Texture2D;
using engine::Vector2Int;

// The full frame is 787 x 433, a ratio of about 1.82. 4000 x 3000 has 1.33, about 0.48 away, and
// is still stretched to the frame; 1000 x 1000 is about 0.82 away and keeps its shape as 433 x
// 433. Fractions are cut, not rounded: 3000 x 4000 at 433 rows would be 324.75 wide and gives 324.
// A wide 6000 x 2000 is held to 675 columns, hence 225 rows.
TEST(PhotoFitTest, AGapUpToTheThresholdStretchesAWiderOneKeepsTheProportions) {
    struct Case {
        int w, h;
        Vector2Int size;
    };
    for (const Case c : {Case{4000, 3000, {787, 433}}, Case{4000, 2000, {787, 433}}, Case{6000, 2000, {675, 225}},
                         Case{3000, 4000, {324, 433}}, Case{1080, 1920, {243, 433}}, Case{10, 23, {188, 432}},
                         Case{1000, 1000, {433, 433}}})
        EXPECT_EQ(FrameViewSysPhotos::FitSize(c.w, c.h), c.size) << c.w << " x " << c.h;
}

Ref<Texture2D> Filled(int width, int height, const Color& colour) {
    Ref<Texture2D> texture = engine::Object::New<Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture->SetPixel(x, y, colour);
    texture->Apply(false);
    return texture;
}

// A gallery of photos whose pictures are plain colours at a tenth of their listed size, loaded at
// once: the frame fits a photo by the size its entry lists, and a picture of millions of pixels
// filled one by one would cost seconds and show nothing more.
class ScriptedGallery : public PhotosFrameGallery {
public:
    // A wait that is over from the start, so code that polls KeepWaiting goes on at its first look
    // and the tests need no loading time.
    class Ready : public PictureWait {
    public:
        explicit Ready(SharedTexture texture) : m_Texture(std::move(texture)) {}
        bool KeepWaiting() override { return false; }
        SharedTexture Texture() const override { return m_Texture; }

    private:
        SharedTexture m_Texture;
    };
    struct Photo {
        std::string uri;
        int w, h, dateAdded;
    };
    std::vector<photo::ImageInfo> GetImageInfos() override {
        std::vector<photo::ImageInfo> list;
        for (std::size_t k = 0; k < photos.size(); ++k) {
            photo::ImageInfo info;
            info.Id = static_cast<std::int32_t>(k + 1);
            info.SetWidth(photos[k].w);
            info.SetHeight(photos[k].h);
            info.DateAdded = photos[k].dateAdded;
            // Keyed by the uri the entry itself reports, since that is what comes back to
            // LoadOriginalImage. Listing again overwrites the same keys, and a picture asked for
            // before any listing is not found.
            byUri[info.Uri()] = photos[k];
            list.push_back(info);
        }
        return list;
    }
    std::shared_ptr<PictureWait> LoadOriginalImage(bool, const std::string& uri) override {
        const auto found = byUri.find(uri);
        // An unknown uri gives an empty texture and leaves no trace in the loaded list.
        if (found == byUri.end()) return std::make_shared<Ready>(SharedTexture());
        const Photo& p = found->second;
        // Records the short scripted name in load order, so a test can compare plain words instead
        // of uris.
        loaded.push_back(p.uri);
        // Integer division could reach 0 for a side under ten pixels; a side of 5 gives 1 here.
        const int w = std::max(1, p.w / 10), h = std::max(1, p.h / 10);
        return std::make_shared<Ready>(SharedTexture::Adopt(Filled(w, h, Color(1, 0, 0, 1))));
    }
    std::vector<Photo> photos;
    std::map<std::string, Photo> byUri;
    std::vector<std::string> loaded;
};

class PhotosFrameTest : public testing::StatusBarFixture {
protected:
    void TearDown() override {
        PhotosFrameGallery::Register(nullptr);
        SharedSettings::_Language().clear();
        testing::ResetStatusBarClock();
        StatusBarFixture::TearDown();
    }
    // Needs the settings running and the templates registered before Instantiate. A template that
    // does not resolve gives an empty Ref, and running out of frames is not reported here, so
    // callers assert on the view and on the pictures themselves.
    Ref<FrameViewSysPhotos> Show() {
        StartWithSettings();
        FrameViewTemplates::Register();
        Ref<engine::SceneObject> root = engine::Templates::Instantiate(FrameViewFactory::TypedPath(FrameType::SysPhotos));
        Ref<FrameViewSysPhotos> view = root ? root->GetComponent<FrameViewSysPhotos>() : Ref<FrameViewSysPhotos>();
        if (view) RunUntil([&] { return !view->m_ImgLoopElement->m_Textures.empty(); });
        return view;
    }
};

// No gallery is registered, which stands for a phone without the photo application. One picture
// leaves nothing to page through, hence no loop and no marker.
TEST_F(PhotosFrameTest, WithoutThePhotoApplicationTheDefaultPictureStandsStill) {
    Ref<FrameViewSysPhotos> view = Show();
    ASSERT_TRUE(view);
    const Ref<ImageLoopElement> loop = view->m_ImgLoopElement;
    ASSERT_EQ(loop->m_Textures.size(), 1u);
    EXPECT_EQ(loop->m_Textures[0], view->defaultTex);
    EXPECT_FALSE(loop->m_BeginLoop);
    EXPECT_FALSE(loop->m_IndexMarker->sceneObject()->activeSelf()) << "no page dots";
}

TEST_F(PhotosFrameTest, TheFourNewestPhotosAreFittedAndSetOnTheirBands) {
    auto gallery = std::make_shared<ScriptedGallery>();
    // Listed out of date order on purpose: by dateAdded the newest four are wide (5), tall (4),
    // photo (3) and square (2), and old (1) falls out.
    gallery->photos = {{"old", 800, 600, 1}, {"wide", 6000, 2000, 5}, {"tall", 3000, 4000, 4}, {"photo", 4000, 3000, 3},
                       {"square", 500, 500, 2}};
    PhotosFrameGallery::Register(gallery);
    Ref<FrameViewSysPhotos> view = Show();
    ASSERT_TRUE(view);
    // Show returns as soon as there is one picture, so the full set needs a wait of its own.
    ASSERT_TRUE(RunUntil([&] { return view->m_ImgLoopElement->m_Textures.size() == 4; }));
    EXPECT_EQ(gallery->loaded, (std::vector<std::string>{"wide", "tall", "photo", "square"})) << "newest first";
    // The pixels read below follow from centring. The wide photo's 225 rows in 433 start at row
    // 104 and end near 329, so row 216 is photo and row 5 is band. The tall photo's 324 columns in
    // 675 run from about 175 to 499, so column 337 is photo.
    const auto& pictures = view->m_ImgLoopElement->m_Textures;
    // Composites are the frame's size; a stretched photo keeps its stretch.
    EXPECT_EQ(Vector2Int(pictures[0]->width(), pictures[0]->height()), Vector2Int(675, 433));
    EXPECT_EQ(Vector2Int(pictures[2]->width(), pictures[2]->height()), Vector2Int(787, 433));
    // 675 x 225 between bands above and below: the photo's red fills the middle rows only.
    EXPECT_GT(pictures[0]->GetPixel(300, 216).r, 0.9f);
    EXPECT_LT(pictures[0]->GetPixel(300, 5).r, 0.9f) << "the band is the blurred copy, not the photo";
    // 324 x 433 between bands left and right.
    EXPECT_GT(pictures[1]->GetPixel(337, 200).r, 0.9f);
    EXPECT_TRUE(view->m_ImgLoopElement->m_BeginLoop);
    EXPECT_EQ(view->m_ImgLoopElement->pageCount, 4);
    // Pages change every three seconds.
    Frames(3 * 60 + 5);
    // 185 frames at sixty a second pass one change of three seconds but not the second, so the
    // index is exactly 1.
    EXPECT_EQ(view->m_ImgLoopElement->m_Index, 1);
}

TEST_F(PhotosFrameTest, TheDateIsGermanWithItsMonthAbbreviationAndFollowsTheLanguage) {
    HomeStatusBarV2::Clock() = [] {
        std::tm date{};
        // std::tm counts years from 1900 and months from 0, so 11 is December.
        date.tm_year = 2026 - 1900;
        date.tm_mon = 11;
        date.tm_mday = 1;
        date.tm_wday = 2;
        return date;
    };
    StartWithSettings();
    SharedSettings::_Language() = "de";
    FrameViewTemplates::Register();
    Ref<engine::SceneObject> root = engine::Templates::Instantiate(FrameViewFactory::TypedPath(FrameType::SysPhotos));
    Ref<FrameViewSysPhotos> view = root->GetComponent<FrameViewSysPhotos>();
    Frames(2);
    EXPECT_EQ(view->m_DateElement->m_DateText->text(), "1. Dez.");
    SharedSettings::_Language() = "en";
    // Assigning the language tells nobody; this call does. No frame runs before the check, so the
    // text has to change within the notification.
    SharedSettings::Instance()->RaisePropertyChanged(SharedSettings::k_Language);
    EXPECT_NE(view->m_DateElement->m_DateText->text(), "1. Dez.");
}

}  // namespace
}  // namespace dirudu
