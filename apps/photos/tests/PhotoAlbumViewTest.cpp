// The album strip and its cells, built from their templates, over albums without items.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "apps/photos/PhotoViewDataManager.h"
#include "apps/photos/photo/IndexDotItem.h"
#include "apps/photos/photo/PhotoAlbumListCellView.h"
#include "apps/photos/photo/PhotoAlbumView.h"
#include "apps/photos/photo/PhotoAlbumViewTemplates.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/ScrollRect.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu::photo {
namespace {

using engine::Ref;

// Follows albums through the strip: the registry cuts a list into pages of ten, the view fills a
// page of cells, a dot and a stop position for each, and paging or dragging moves the strip
// between these stops over several frames. The helper here makes numbered albums without photos,
// keyed by city id or by bucket id depending on their type. Show has to page the list in the
// registry before the view is updated. The cell tests then check clicks, the hover animation and
// the fitting of covers.
std::vector<AlbumInfo> Albums(int count, PhotoGalleryType type = PhotoGalleryType::PGT_Album) {
    std::vector<AlbumInfo> albums;
    for (int i = 0; i < count; ++i) {
        AlbumInfo album;
        album.type = type;
        if (type == PhotoGalleryType::PGT_Location) {
            album.city = "City " + std::to_string(i);
            album.cityId = 1000 + i;
        } else {
            album.bucketId = i + 1;
            album.bucketDisplayName = "Album " + std::to_string(i);
        }
        albums.push_back(album);
    }
    return albums;
}

class PhotoAlbumViewTest : public ::testing::Test {
protected:
    // The templates are registered before one is instantiated, and one frame is run so that the
    // new view has gone through its first update before a test uses it.
    void SetUp() override {
        PhotoAlbumViewTemplates::Register();
        engine::Templates::Register("Test/PhotoAlbumView", [] { return PhotoAlbumViewTemplates::BuildAlbumView(nullptr); });
        m_View = engine::Templates::Instantiate("Test/PhotoAlbumView")->GetComponent<PhotoAlbumView>();
        m_Host.RunFrames(1);
    }
    // The registry is static, so the pages of both gallery types are emptied here, or the next
    // test would start with them.
    void TearDown() override {
        PhotoViewDataManager::AddAlbumItem(PhotoGalleryType::PGT_Album, {});
        PhotoViewDataManager::AddAlbumItem(PhotoGalleryType::PGT_Location, {});
        PhotoViewDataManager::ClearDic();
    }
    // As the album model does: the registry pages the list, the strip shows it.
    void Show(const std::vector<AlbumInfo>& albums) {
        // Reads the type from the first album, so the list must not be empty; the test of an empty
        // update calls the view directly.
        PhotoViewDataManager::AddAlbumItem(albums.front().type, albums);
        m_View->UpdateAlbumInfos([this](const Ref<engine::Transform>&, const AlbumInfo& album) { m_Opened.push_back(album); },
                                 albums);
    }
    std::vector<int> CellsPerPage() const {
        std::vector<int> counts;
        for (int page = 0; page < m_View->PageCount(); ++page)
            counts.push_back(static_cast<int>(m_View->PageCells(page).size()));
        return counts;
    }
    // The index of the first selected dot, or -1 if none is selected.
    int SelectedDot() const {
        for (std::size_t i = 0; i < m_View->Dots().size(); ++i)
            if (m_View->Dots()[i]->IsSelected()) return static_cast<int>(i);
        return -1;
    }
    float Strip() const { return m_View->m_ScrollRect->horizontalNormalizedPosition(); }

    engine::Host m_Host;
    Ref<PhotoAlbumView> m_View;
    std::vector<AlbumInfo> m_Opened;
};

TEST_F(PhotoAlbumViewTest, TwentyThreeAlbumsMakeThreePagesWithDotsAndButtonsThatStopAtTheEnds) {
    ASSERT_TRUE(m_View);
    Show(Albums(23));
    EXPECT_EQ(CellsPerPage(), (std::vector<int>{10, 10, 3}));
    ASSERT_EQ(m_View->Dots().size(), 3u);
    EXPECT_EQ(SelectedDot(), 0);
    EXPECT_FALSE(m_View->m_LeftBtn->sceneObject()->activeSelf());
    EXPECT_TRUE(m_View->m_RightBtn->sceneObject()->activeSelf());
    EXPECT_EQ(m_View->PageCells(2).back()->Title(), "Album 22");
    // The stops are spread evenly over the scroll range: page i of n lies at i / (n - 1), so three
    // pages give 0, 0.5 and 1.
    EXPECT_EQ(m_View->PosList(), (std::vector<float>{0.0f, 0.5f, 1.0f}));

    // Already on page 0, so a step to the left changes nothing. Of the three steps to the right
    // that follow, the third has no effect either.
    m_View->SetLeftPreview();
    EXPECT_EQ(m_View->AlbumIndex(), 0);
    for (int i = 0; i < 3; ++i) m_View->SetRightPreview();
    EXPECT_EQ(m_View->AlbumIndex(), 2) << "the last page stays the last";
    // The index changes at once but the strip glides after it; the position, dots and buttons are
    // checked after enough frames for it to arrive.
    m_Host.RunFrames(60);
    EXPECT_NEAR(Strip(), 1.0f, 1e-4f);
    EXPECT_TRUE(m_View->IsStopMove());
    EXPECT_EQ(SelectedDot(), 2);
    EXPECT_TRUE(m_View->m_LeftBtn->sceneObject()->activeSelf());
    EXPECT_FALSE(m_View->m_RightBtn->sceneObject()->activeSelf());
    EXPECT_TRUE(m_View->Page(2)->sceneObject()->activeSelf());
    EXPECT_FALSE(m_View->Page(1)->sceneObject()->activeSelf()) << "only the current page once arrived";
    EXPECT_TRUE(m_View->PageCells(2).front()->m_BucketImage->raycastTarget());
    EXPECT_FALSE(m_View->PageCells(0).front()->m_BucketImage->raycastTarget()) << "other pages take no hits";

    // An empty list changes nothing; a shorter one reuses the cells and keeps a page that exists.
    m_View->UpdateAlbumInfos(nullptr, {});
    EXPECT_EQ(m_View->PageCount(), 3);
    const std::size_t made = m_View->Cells().size();
    Show(Albums(12));
    EXPECT_EQ(CellsPerPage(), (std::vector<int>{10, 2}));
    // The strip stood on page 2, which no longer exists with 12 albums, so it falls back to the
    // last one, page 1.
    EXPECT_EQ(m_View->AlbumIndex(), 1);
    EXPECT_EQ(m_View->Dots().size(), 2u);
    EXPECT_LE(m_View->Cells().size(), made);
}

TEST_F(PhotoAlbumViewTest, ADragMovesOnePageAtMostAndSwipesPageByDirection) {
    Show(Albums(35));
    ASSERT_EQ(m_View->PageCount(), 4);
    m_Host.RunFrames(2);
    m_View->OnBeginDrag();
    // Set between the begin and end of the drag, as a finger would move it. With four pages the
    // stops are 0, 1/3, 2/3 and 1, so 0.9 lies nearest to page 3, yet the result is page 1.
    m_View->m_ScrollRect->SetHorizontalNormalizedPosition(0.9f);  // far beyond the next page
    m_View->OnEndDrag();
    EXPECT_EQ(m_View->AlbumIndex(), 1);
    m_Host.RunFrames(60);
    EXPECT_NEAR(Strip(), m_View->PosList()[1], 1e-4f);
    EXPECT_EQ(SelectedDot(), 1);

    // A short drag back settles on the nearest page, the one it started on.
    m_View->OnBeginDrag();
    // About 0.283, which is 0.05 from page 1 and far more from page 0.
    m_View->m_ScrollRect->SetHorizontalNormalizedPosition(m_View->PosList()[1] - 0.05f);
    m_View->OnEndDrag();
    EXPECT_EQ(m_View->AlbumIndex(), 1);

    struct Swipe {
        engine::Vector2 up;
        int page;
    };
    // The swipes build on one another, starting from page 1. Left goes on to 2, a zero vector also
    // counts as forward and gives 3, right goes back to 2, and a vertical swipe stays there.
    for (const Swipe& swipe : std::vector<Swipe>{{{-1, 0.2f}, 2}, {{0, 0}, 3}, {{1, 0}, 2}, {{0, 1}, 2}}) {
        m_View->CalMoveState(swipe.up);
        EXPECT_EQ(m_View->AlbumIndex(), swipe.page) << swipe.up.x << "," << swipe.up.y;
    }
}

TEST_F(PhotoAlbumViewTest, CityAlbumsFindTheirPagesByTheirCityKey) {
    // These albums have no bucket id set, so the pages can be told apart by cityId alone.
    Show(Albums(12, PhotoGalleryType::PGT_Location));
    EXPECT_EQ(m_View->GalleryType(), PhotoGalleryType::PGT_Location);
    EXPECT_EQ(CellsPerPage(), (std::vector<int>{10, 2}));
    EXPECT_EQ(m_View->PageCells(1).back()->Title(), "City 11");
}

TEST_F(PhotoAlbumViewTest, ACellOpensItsAlbumOnlyWhenHoveredAndTheTouchStayedPut) {
    Show(Albums(2));
    Ref<PhotoAlbumListCellView> cell = m_View->PageCells(0)[1];
    // Ignored because OnHover has not been called yet.
    cell->OnClick();
    EXPECT_TRUE(m_Opened.empty()) << "not hovered";
    cell->OnHover();
    // Starts a touch; the next call reports it as still held, 0.1 across and 0.05 up from the
    // start. That is small enough to remain a click.
    cell->TrackTouch(true, true, {0.1f, 0.1f});
    cell->TrackTouch(false, true, {0.2f, 0.15f});
    cell->OnClick();
    ASSERT_EQ(m_Opened.size(), 1u);
    EXPECT_EQ(m_Opened[0].bucketDisplayName, "Album 1");
    cell->TrackTouch(true, true, {0.1f, 0.1f});
    cell->TrackTouch(false, true, {0.3f, 0.1f});
    // Back at the starting point, yet the click is dropped: having moved too far is remembered,
    // not worked out from the last position.
    cell->TrackTouch(false, true, {0.1f, 0.1f});
    cell->OnClick();
    EXPECT_EQ(m_Opened.size(), 1u) << "moved 0.2 while held: a drag, not a click";
    cell->OnOut();
    cell->OnHover();
    cell->OnClick();
    EXPECT_EQ(m_Opened.size(), 2u) << "a new hover forgets the move";
}

// The cell's hover grows it linearly: the same step of scale every frame, from start to end.
TEST_F(PhotoAlbumViewTest, ACellsHoverGrowsItByEqualSteps) {
    Show(Albums(1));
    Ref<PhotoAlbumListCellView> cell = m_View->PageCells(0)[0];
    const float rest = cell->transform()->localScale().x;
    cell->OnHover();
    std::vector<float> scales{rest};
    for (int frame = 0; frame < 30; ++frame) {
        // Thirty steps of 0.02 make 0.6 seconds, enough for the growth to finish, as the last
        // check requires.
        m_Host.Step(0.02f);
        scales.push_back(cell->transform()->localScale().x);
    }
    std::vector<float> steps;
    // Frames in which the scale stood still are left out, so that the rest before or after the
    // growth does not count as a step.
    for (std::size_t i = 1; i < scales.size(); ++i)
        if (std::abs(scales[i] - scales[i - 1]) > 1e-6f) steps.push_back(scales[i] - scales[i - 1]);
    // Rules out a jump to the final size in a few frames, and makes sure that the two indices
    // below are valid and apart.
    ASSERT_GE(steps.size(), 10u);
    // The first and last frames may hold part of a step; the ones between are whole.
    EXPECT_NEAR(steps[1], steps[steps.size() - 2], 1e-4f * rest);
    EXPECT_NEAR(scales.back(), rest * PhotoAlbumListCellView::HOVER_SCALE, 1e-3f * rest);
}

TEST_F(PhotoAlbumViewTest, CoversKeepTheirProportionsInTheBox) {
    Show(Albums(1));
    Ref<PhotoAlbumListCellView> cell = m_View->PageCells(0)[0];
    struct Case {
        float width, height;
        engine::Vector2 size;
    };
    // The shorter side becomes 110 and the other follows: 50 x 80 is scaled by 110 / 50 = 2.2 to
    // 110 x 176. Small covers are enlarged and large ones reduced, as 300 x 600 to 110 x 220. The
    // cases go up to a ratio of 2 to 1, where the longer side reaches 220.
    for (const Case& c : std::vector<Case>{{55, 110, {110, 220}},
                                           {50, 80, {110, 176}},
                                           {200, 100, {220, 110}},
                                           {100, 100, {110, 110}},
                                           {300, 600, {110, 220}}}) {
        cell->SetViewSize(c.width, c.height);
        EXPECT_NEAR(cell->CoverSize().x, c.size.x, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(cell->CoverSize().y, c.size.y, 1e-3f) << c.width << "x" << c.height;
        // The computed size must also arrive at the image's rect, not just in the value the cell
        // reports.
        EXPECT_NEAR(cell->m_BucketImage->rectTransform()->sizeDelta().x, c.size.x, 1e-3f);
    }
}

}  // namespace
}  // namespace dirudu::photo
