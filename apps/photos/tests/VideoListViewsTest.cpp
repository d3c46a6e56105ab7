/*
 * Checks that the category list builds one row per video group, one cell per video and one
 * thumbnail per cell, and that the pictures set the cells' sizes. The fixture registers templates
 * for the thumbnail, the cell and the row, so the views nest just as their templates name each
 * other, and one entity manager collects the thumbnails of all rows. Refreshing the list pulls
 * groups from its data source and makes the cells at once; pictures and the sizes taken from them
 * follow in later frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "apps/photos/videoplayer/VideoEntity.h"
#include "apps/photos/videoplayer/VideoListViews.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"

namespace dirudu {
namespace {

using videoplayer::VideoGroupInfo;
using videoplayer::VideoInfo;

// Without a parent the object becomes a root of the scene.
engine::Ref<engine::SceneObject> UiObject(const std::string& name, const engine::Ref<engine::Transform>& parent = nullptr) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name, parent);
    object->AddComponent<engine::RectTransform>();
    return object;
}

// The catalogue's rows made from code-built templates over a folder of pictures.
class VideoListViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Folder = std::filesystem::temp_directory_path() / ("video-lists-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_Folder);
        // The templates are functions run when an object is wanted, so registering them creates
        // nothing yet. The names must match the ones set in entityBase, cellBase and m_CellBase.
        engine::Templates::Register("Thumbnail", [] {
            engine::Ref<engine::SceneObject> thumbnail = engine::SceneObject::Create("Thumbnail");
            thumbnail->AddComponent<VideoEntity>();
            engine::Ref<engine::SceneObject> model = engine::SceneObject::Create("Model", thumbnail->transform());
            model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
                engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Texture")));
            return thumbnail;
        });
        engine::Templates::Register("ThumbnailCell", [] {
            engine::Ref<engine::SceneObject> cell = UiObject("ThumbnailCell");
            cell->AddComponent<engine::LayoutElement>();
            cell->AddComponent<VideoListCellView>();
            return cell;
        });
        engine::Templates::Register("CategoryCell", [] {
            engine::Ref<engine::SceneObject> cell = UiObject("CategoryCell");
            engine::Ref<VideoCategoryCellView> view = cell->AddComponent<VideoCategoryCellView>();
            view->categoryText = UiObject("Title", cell->transform())->AddComponent<engine::Text>();
            engine::Ref<engine::SceneObject> list = UiObject("List", cell->transform());
            // The list stays inactive until its Content child exists and cellBase is set, so the
            // view does not become active half built.
            list->SetActive(false);
            UiObject("Content", list->transform());
            view->videoListView = list->AddComponent<VideoListView>();
            view->videoListView->cellBase = "ThumbnailCell";
            list->SetActive(true);
            return cell;
        });
        engine::Ref<engine::SceneObject> root = UiObject("Categories");
        // The root is held inactive for the same reason: the category view needs its manager, its
        // cell template and the Content child in place before it starts.
        root->SetActive(false);
        UiObject("Content", root->transform());
        m_Entities = root->AddComponent<VideoEntityManager>();
        m_Entities->entityBase = "Thumbnail";
        m_Entities->videoFolder = m_Folder.string() + "/";
        m_List = root->AddComponent<VideoCategoryListView>();
        m_List->videoEntityManager = m_Entities;
        m_List->m_CellBase = "CategoryCell";
        root->SetActive(true);
    }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }
    void WritePng(const std::string& name, int width, int height) const {
        engine::Ref<engine::Texture2D> image = engine::Object::New<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
        const std::vector<std::uint8_t> png = image->EncodeToPNG();
        // The encoded bytes are in a vector of their own, so the texture can go before the file is
        // written.
        engine::Object::DestroyImmediate(image);
        // Binary mode keeps the bytes as they are on every platform, and the stream closes with
        // the statement, so a loader finds a whole file.
        std::ofstream((m_Folder / name).string(), std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                          static_cast<std::streamsize>(png.size()));
    }
    static VideoInfo Entry(int id, const std::string& picture) {
        VideoInfo info;
        info.videoID = id;
        info.videoName = "v" + std::to_string(id);
        info.hthumbnail = picture;
        return info;
    }

    // The host comes first among the members, so it is destroyed after the references to its
    // objects.
    engine::Host m_Host;
    std::filesystem::path m_Folder;
    engine::Ref<VideoEntityManager> m_Entities;
    engine::Ref<VideoCategoryListView> m_List;
};

TEST_F(VideoListViewsTest, EachCategoryBecomesARowOfItsThumbnailsSizedByTheirPictures) {
    WritePng("wide.png", 192, 108);
    std::vector<VideoGroupInfo> groups(2);
    groups[0].videoCategory = "Sports";
    // missing.png is never written, which gives one cell whose load fails beside one whose load
    // succeeds.
    groups[0].videos = {Entry(1, "wide.png"), Entry(3, "missing.png")};
    groups[1].videoCategory = "Travel";
    groups[1].videos = {Entry(2, "wide.png")};
    // The callback is called straight away, so the cells can be checked right after Refresh. The
    // groups are captured by reference and must outlive the list's use of the delegate.
    m_List->dataSourceDelegate = [&](const VideoCategoryListView::Callback& callback) { callback(groups); };
    m_List->Refresh();

    ASSERT_EQ(m_List->cells().size(), 2u);
    EXPECT_EQ(m_List->cells()[0]->categoryText->text(), "Sports");
    EXPECT_EQ(m_List->cells()[1]->categoryText->text(), "Travel");
    const std::vector<engine::Ref<VideoListCellView>>& sports = m_List->cells()[0]->videoListView->cells();
    ASSERT_EQ(sports.size(), 2u);
    EXPECT_EQ(sports[1]->VideoInfo.videoID, 3);
    // Two thumbnails of Sports and one of Travel, all held by the same manager.
    EXPECT_EQ(m_Entities->entities().size(), 3u);

    ASSERT_TRUE(engine::testing::RunFramesUntil(m_Host, [&] { return static_cast<bool>(sports[0]->videoEntity()->Texture()); }));
    // One more frame after the texture has arrived lets the cell take over the picture's size.
    m_Host.RunFrames(1);
    const engine::Ref<engine::LayoutElement> wide = sports[0]->GetComponent<engine::LayoutElement>();
    // Pixels become layout units one to one: a picture of 192 by 108 asks for a cell of 192 by
    // 108.
    EXPECT_EQ(wide->preferredWidth(), 192.0f);
    EXPECT_EQ(wide->preferredHeight(), 108.0f);
    EXPECT_NE(sports[1]->GetComponent<engine::LayoutElement>()->preferredWidth(), 192.0f)
        << "a picture that did not load keeps the template's size";

    // 160 by 90 is unlike the picture's own size, so the scale checked below can only come from
    // the cell's rectangle.
    sports[0]->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(160, 90));
    // Called by hand, so the test does not depend on a layout pass. The thumbnail takes width and
    // height from the cell as its x and y scale; the depth of 70 has no counterpart in the
    // rectangle.
    m_List->cells()[0]->videoListView->OnLayoutChanged();
    EXPECT_EQ(sports[0]->videoEntity()->transform()->localScale(), engine::Vector3(160, 90, 70));

    // A cell refreshed again must reuse its thumbnail; making another would raise the manager's
    // count to 4.
    sports[0]->Refresh();
    EXPECT_EQ(m_Entities->entities().size(), 3u) << "a cell makes its thumbnail once";
}

}  // namespace
}  // namespace dirudu
