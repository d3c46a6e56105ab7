// The 3D gallery's carousel, photo lists, display flights and wall moves, built from the
// "GalleryView" template over albums of the phone's sample photos.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <memory>
#include <string>
#include <vector>

#include "apps/photos/gallery3d/GalleryTemplates.h"
#include "apps/photos/gallery3d/GalleryView.h"
#include "apps/photos/gallery3d/GallleryMotionNode.h"
#include "apps/photos/gallery3d/PhotoWallView.h"
#include "apps/photos/gallery3d/PhotoCategoryListCellView.h"
#include "apps/photos/gallery3d/PhotoCategoryListView.h"
#include "apps/photos/gallery3d/PhotoDisplayMediator.h"
#include "apps/photos/gallery3d/PhotoEntity.h"
#include "apps/photos/gallery3d/PhotoEntityDisplayState.h"
#include "apps/photos/gallery3d/PhotoEntityManager.h"
#include "apps/photos/gallery3d/PhotoListCellView.h"
#include "apps/photos/gallery3d/PhotoListView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Toggle.h"
#include "mvc/Facade.h"
#include "phone/Phone.h"
#include "sdk/input/ZVInput.h"

namespace dirudu::gallery {
namespace {

using engine::Ref;
using engine::Vector3;

// Builds the path from the assets folder and sets no width or height, which matters where a shown
// photo is expected to have learned its size.
PhotoInfo Sample(const std::string& album, const std::string& folder, const std::string& file)
{
    PhotoInfo photo;
    photo.BucketDisplayName = album;
    photo.DisplayName = file;
    photo.Data = (phone::DefaultAssetsFolder() / "gallery" / folder / file).string();
    return photo;
}

// Each photo is copied before its album name is set, so the shared samples stay unchanged and one
// sample can stand in albums of different names. The name on the photo has to match the group's,
// since the atlas is chosen by album name.
PhotoGroupInfo Album(const std::string& name, const std::vector<PhotoInfo>& photos)
{
    PhotoGroupInfo group(name);
    for (PhotoInfo photo : photos) {
        photo.BucketDisplayName = name;
        group.Add(photo);
    }
    return group;
}

// The album name is left empty here and filled in by Album. These are built before any test's
// phone exists, so the path can rely only on the default assets folder.
const PhotoInfo kCamera1 = Sample("", "Camera", "IMG_20260101_090000.jpg");
const PhotoInfo kCamera2 = Sample("", "Camera", "IMG_20260214_183000.jpg");
const PhotoInfo kTravel1 = Sample("", "Travel", "IMG_20260610_101500.jpg");
const PhotoInfo kTravel2 = Sample("", "Travel", "IMG_20260612_164500.jpg");
const PhotoInfo kShot1 = Sample("", "Screenshots", "Screenshot_20260702_093000.png");

// The trigger and touch pad of the domain hand's controller, as a provider would set them.
struct Pad {
    // Returns a reference into the shared input state, so whatever Set writes is what the next
    // frame reads.
    static ControllerState& State() { return ZVInput::States()[ZVInput::GetStateIndex(ZVInput::DomainHand())]; }
    // All three button masks are written on every call, so nothing from an earlier call stays
    // pressed. A press is down and held for one frame, then held alone, then up for one frame.
    static void Set(bool down, bool held, bool up, engine::Vector2 touch)
    {
        State().buttonsDown = down ? ControllerButton::TRIGGER : NoButton;
        State().buttonsState = held ? ControllerButton::TRIGGER : NoButton;
        State().buttonsUp = up ? ControllerButton::TRIGGER : NoButton;
        State().touchPos = touch;
    }
    // The input state is shared by all tests, so it is cleared when the test's Pad goes out of
    // scope, even if an assertion ends the test early.
    ~Pad() { ZVInput::Reset(); }
};

class GalleryViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / ("gallery3d-view-" + std::to_string(random()));
        phone::PhoneOptions options;
        options.dataFolder = m_Folder;
        m_Phone = std::make_unique<phone::Phone>(options);
        // The template has to be registered before it can be instantiated by name.
        RegisterGalleryTemplates();
        m_Root = engine::Templates::Instantiate(GalleryView::TEMPLATE);
        ASSERT_TRUE(m_Root);
        // The gallery stands at z 2, which the expected position of a displayed photo is worked
        // out from.
        m_Root->transform()->SetPosition(Vector3(0, 0, 2));
        m_View = m_Root->GetComponent<GalleryView>();
        m_List = m_View->photoCategoryListView;
        m_Entities = m_Root->GetComponent<PhotoEntityManager>();
        // Stands in for the media store: each refresh asks it again, so a test changes the albums
        // by setting m_Albums and calling Refresh. The callback gets a copy, so nothing it does to
        // the list reaches m_Albums.
        m_List->dataSourceDelegate = [this](const PhotoCategoryListView::GroupsCallback& callback) {
            std::vector<PhotoGroupInfo> albums = m_Albums;
            callback(albums);
        };
        m_Facade = mvc::Facade::GetInstance("GalleryModule");
    }
    void TearDown() override
    {
        // The facade core and the atlases are held by key behind static calls. Without these two
        // lines a mediator registered here, or thumbnails packed here, would be met by the next
        // test.
        mvc::Facade::RemoveCore("GalleryModule");
        PhotoEntityManager::ReleaseAtlases();
        // The phone is shut down before the folder it works in is deleted.
        m_Phone.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }
    // Frames with the phone's decodes let through between them.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_Phone->Sync();
            m_Host.RunFrames(1);
        }
    }
    // Loads the albums and lets the album change and every thumbnail load finish.
    void Refresh(int frames = 120)
    {
        // The default of 120 frames is two seconds at sixty frames a second.
        m_List->Refresh();
        Frames(frames);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Ref<PhotoCategoryListCellView>& cell : m_List->Cells()) names.push_back(cell->PhotoBucketName);
        return names;
    }
    Ref<PhotoEntity> EntityOf(int album, int photo) const
    {
        // at() throws on a missing album or photo, so a short list fails the test at this point
        // and does not read past the end.
        return m_List->Cells().at(album)->photoList->Cells().at(photo)->photoEntity;
    }
    // One press of the trigger moving from the origin to (dx, dy), held the given seconds.
    void Swipe(float dx, float dy, float seconds)
    {
        // The press gets a frame of its own at the origin, so the movement is measured from (0,
        // 0).
        Pad::Set(true, true, false, {0, 0});
        m_Host.RunFrames(1);
        // At sixty frames a second 0.5 s gives 30 held frames. The touch moves in equal steps and
        // reaches (dx, dy) exactly on the last one, where t is 1.
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            Pad::Set(false, true, false, {dx * t, dy * t});
            m_Host.RunFrames(1);
        }
        // The touch is back at the origin in the release frame, so the swipe has to be judged by
        // where the held touch last was, not by the position at release.
        Pad::Set(false, false, true, {0, 0});
        m_Host.RunFrames(1);
        // No frame runs after this. It only clears the release, which the next frame would
        // otherwise see a second time.
        Pad::Set(false, false, false, {0, 0});
    }

    engine::Host m_Host;
    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    Ref<engine::SceneObject> m_Root;
    Ref<GalleryView> m_View;
    Ref<PhotoCategoryListView> m_List;
    Ref<PhotoEntityManager> m_Entities;
    std::shared_ptr<mvc::Facade> m_Facade;
    std::vector<PhotoGroupInfo> m_Albums;
};

TEST_F(GalleryViewTest, TheAlbumInFrontStandsOnNodeZeroAndAloneTakesThePointer)
{
    m_Albums = {Album("A", {kCamera1}), Album("B/Trips", {kTravel1, kTravel2}), Album("C", {kShot1})};
    Refresh();
    ASSERT_EQ(Names(), (std::vector<std::string>{"A", "B/Trips", "C"}));
    EXPECT_EQ(m_List->CurrentIndex(), 0);
    m_List->ShowGalleryCategoryListCell(1);
    Frames(60);
    EXPECT_FALSE(m_List->IsChanging());
    std::map<int, Vector3> nodes;
    // Nodes are looked up by their id and not by their place in the list, because the ids run
    // below zero for albums before the one in front.
    for (const Ref<GallleryMotionNode>& node : m_List->m_MotionNodes) nodes[node->nodeID] = node->nodeLocalPosition;
    for (int i = 0; i < 3; ++i) {
        const Ref<PhotoCategoryListCellView>& cell = m_List->Cells()[i];
        SCOPED_TRACE(cell->PhotoBucketName);
        EXPECT_TRUE(cell->sceneObject()->activeSelf());
        // With album 1 in front, albums 0, 1 and 2 stand on nodes -1, 0 and 1, hence i - 1.
        EXPECT_NEAR((cell->transform()->localPosition() - nodes[i - 1]).Magnitude(), 0.0f, 1e-3f);
        EXPECT_EQ(cell->toggleBar->isOn(), i == 1);
        EXPECT_EQ(cell->canvasGroup()->blocksRaycasts(), i == 1);
    }
    // The tab shows only the last part of the album's name, while the cell keeps the full
    // "B/Trips".
    EXPECT_EQ(m_List->Cells()[1]->m_TabText->text(), "Trips");
    EXPECT_EQ(m_List->GetCurrentCategory(), m_List->Cells()[1]);
    // Nothing beyond the list.
    m_List->ShowGalleryCategoryListCell(3);
    // With three albums the last index is 2, so asking for 3 changes nothing.
    EXPECT_EQ(m_List->CurrentIndex(), 1);
}

TEST_F(GalleryViewTest, ShortWideSwipesTurnTheCarouselAndASecondWithinTheChangeIsDropped)
{
    Pad pad;
    m_Albums = {Album("A", {kCamera1}), Album("B", {kTravel1}), Album("C", {kShot1})};
    Refresh();
    struct Case {
        const char* what;
        float dx, dy, seconds;
        int index;
    };
    // The cases lie on both sides of the limits: 0.5 s counts and 0.7 s does not, a width of 0.2
    // counts and 0.15 does not. The upward one is about 0.32 long, but only 0.1 of that is
    // sideways.
    for (const Case& c : std::vector<Case>{{"left is the next album", -0.2f, 0.1f, 0.5f, 2},
                                           {"right is the previous one", 0.2f, 0.0f, 0.5f, 0},
                                           {"held too long", -0.2f, 0.1f, 0.7f, 1},
                                           {"too short", -0.15f, 0.0f, 0.3f, 1},
                                           {"upwards", 0.1f, 0.3f, 0.5f, 1}}) {
        // Each case starts from the middle album, so a turn either way has somewhere to go and a
        // refused swipe shows as index 1.
        m_List->ShowGalleryCategoryListCell(1);
        Frames(60);
        Swipe(c.dx, c.dy, c.seconds);
        EXPECT_EQ(m_List->CurrentIndex(), c.index) << c.what;
        Frames(60);
    }
    m_List->ShowGalleryCategoryListCell(0);
    Frames(60);
    // Each of these swipes takes 14 frames: the press, 12 held and the release. None run between
    // them, so the second falls within the first one's change; were it obeyed, the index would be
    // 2.
    Swipe(-0.3f, 0.0f, 0.2f);
    Swipe(-0.3f, 0.0f, 0.2f);
    EXPECT_EQ(m_List->CurrentIndex(), 1) << "the second swipe came while the first change ran";
}

TEST_F(GalleryViewTest, ARefreshAddsNewPhotosToTheirAlbumOnlyAndDropsVanishedPhotosAndAlbums)
{
    m_Albums = {Album("A", {kCamera1, kCamera2}), Album("B", {kTravel1}), Album("C", {kShot1})};
    Refresh();
    // Kept to check identity after the refreshes: a Ref compares equal while the same cell is in
    // use and turns false when the cell is destroyed.
    const Ref<PhotoListCellView> kept = m_List->Cells()[0]->photoList->Cells()[0];
    const Ref<PhotoCategoryListCellView> albumC = m_List->Cells()[2];

    // Only album B grows. The unchanged counts of A and C show that the new photo is not added
    // elsewhere and that the old ones are not added twice.
    m_Albums = {Album("A", {kCamera1, kCamera2}), Album("B", {kTravel1, kTravel2}), Album("C", {kShot1})};
    Refresh();
    ASSERT_EQ(m_List->Cells().size(), 3u);
    EXPECT_EQ(m_List->Cells()[0]->Count(), 2);
    EXPECT_EQ(m_List->Cells()[1]->Count(), 2);
    EXPECT_EQ(m_List->Cells()[1]->photoList->Cells()[1]->photoInfo.Data, kTravel2.Data);
    EXPECT_EQ(m_List->Cells()[2]->Count(), 1);
    EXPECT_EQ(m_List->Cells()[0]->photoList->Cells()[0], kept) << "a photo still there keeps its cell";

    // Album A loses its first photo, so the one after it has to move up to cell 0, and album C
    // goes altogether.
    m_Albums = {Album("A", {kCamera2}), Album("B", {kTravel1, kTravel2})};
    Refresh();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(albumC) << "the vanished album's cell is gone";
    ASSERT_EQ(m_List->Cells()[0]->Count(), 1);
    EXPECT_EQ(m_List->Cells()[0]->photoList->Cells()[0]->photoInfo.Data, kCamera2.Data);
    EXPECT_FALSE(kept);
    // One entity is left for each remaining photo, one in A and two in B, so those of the dropped
    // photos have left the manager as well.
    EXPECT_EQ(m_Entities->GetPhotoEntities().size(), 3u);
}

TEST_F(GalleryViewTest, ThumbnailsComeFromTheAlbumAtlasOnePixelInsideAndSizeTheirCells)
{
    m_Albums = {Album("A", {kCamera1, kTravel1})};
    Refresh();
    TextureAtlas* atlas = PhotoEntityManager::GetTextureAtlas("A", kCamera1.Data);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Count(), 2u);
    EXPECT_EQ(atlas->Texture()->name(), "photo_atlas_A");
    for (int i = 0; i < 2; ++i) {
        const Ref<PhotoEntity> entity = EntityOf(0, i);
        engine::RectInt rect;
        ASSERT_TRUE(atlas->GetRect(entity->photoInfo.Data, rect));
        EXPECT_EQ(entity->Texture(), atlas->Texture());
        const engine::Rect uv = entity->m_Image->uvRect();
        // The entity shows the packed rectangle less one pixel on each side, so the expected start
        // is x + 1 and the expected width is two less, as fractions of the 1024-pixel atlas.
        EXPECT_FLOAT_EQ(uv.x, (rect.x + 1) / 1024.0f);
        EXPECT_FLOAT_EQ(uv.width, (rect.width - 2) / 1024.0f);
        EXPECT_EQ(entity->TextureSize().first, rect.width - 2);
        EXPECT_FALSE(entity->ShouldLoad());
        // The cell takes the thumbnail's aspect, and the entity the cell's size.
        const Ref<PhotoListCellView> cell = m_List->Cells()[0]->photoList->Cells()[i];
        const float cellHeight = cell->GetComponent<engine::RectTransform>()->rect().height;
        // A rectangle of 256 by 192 shows 254 by 190 pixels, so a cell 340 wide is about 254.3
        // high. Multiplying by 340.0f first keeps the division out of whole numbers.
        EXPECT_NEAR(cellHeight, 340.0f * (rect.height - 2) / (rect.width - 2), 1.0f);
        EXPECT_NEAR(entity->Size().y, cellHeight, 1e-3f);
    }

    // A second entity of a packed path takes the same rectangle and packs nothing.
    PhotoInfo same = kCamera1;
    // The sample carries no album name, and the atlas is found by album as well as path. Without
    // this line the entity would not be looked up in album A's atlas.
    same.BucketDisplayName = "A";
    const Ref<PhotoEntity> again = m_Entities->AddEntity(same, m_Root->transform(), nullptr);
    Frames(5);
    EXPECT_EQ(atlas->Count(), 2u);
    EXPECT_EQ(again->m_Image->uvRect(), EntityOf(0, 0)->m_Image->uvRect());
}

TEST_F(GalleryViewTest, AClickShowsThePhotoInFrontAndASecondClickAnotherPhotoOrAnAlbumChangeSendsItBack)
{
    m_Facade->RegisterMediator(std::make_shared<PhotoDisplayMediator>(m_Root));
    m_Albums = {Album("A", {kCamera1, kCamera2}), Album("B", {kTravel1})};
    Refresh();
    const Ref<PhotoEntity> p = EntityOf(0, 0);
    const Ref<PhotoEntity> q = EntityOf(0, 1);
    // Taken before the first click, as it is both the scale that the displayed size is worked out
    // from and the size the photo must return to.
    const Vector3 thumbnail = p->Size();
    const auto shown = [](const Ref<PhotoEntity>& entity) { return entity->Context().IsDisplaying; };

    p->Click();
    Frames(60);
    ASSERT_TRUE(shown(p));
    EXPECT_GT(p->photoInfo.Width, 0) << "the full picture's size";
    // The gallery is at z 2, and 0.6 nearer gives 1.4.
    EXPECT_NEAR((p->transform()->position() - Vector3(0, 0, 1.4f)).Magnitude(), 0.0f, 1e-3f) << "0.6 in front of the gallery";
    // The width checked above is needed here: for a photo of unknown size CalcDisplayScale returns
    // the thumbnail's own scale, and this comparison would prove nothing.
    const Vector3 large = PhotoEntityDisplayState::CalcDisplayScale(p->photoInfo, thumbnail);
    EXPECT_NEAR((p->Size() - large).Magnitude(), 0.0f, 1e-2f);
    EXPECT_NE(p->m_Image->texture(), p->Texture());

    p->Click();
    Frames(30);
    EXPECT_FALSE(shown(p));
    // An entity at rest lies at the origin of its cell, so a local position of zero means it is
    // home.
    EXPECT_NEAR(p->transform()->localPosition().Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((p->Size() - thumbnail).Magnitude(), 0.0f, 1e-3f);
    EXPECT_EQ(p->m_Image->texture(), p->Texture()) << "the thumbnail is back";

    p->Click();
    Frames(60);
    // The second photo is clicked while the first is still displayed, and only one of them may
    // stay out.
    q->Click();
    Frames(60);
    EXPECT_FALSE(shown(p));
    EXPECT_TRUE(shown(q));

    m_List->ShowGalleryCategoryListCell(1);
    Frames(60);
    EXPECT_FALSE(shown(q)) << "an album change sends it back";
    EXPECT_NEAR(q->transform()->localPosition().Magnitude(), 0.0f, 1e-4f);
    // Album B is now in front and p belongs to album A, so the click must be ignored.
    p->Click();
    Frames(60);
    EXPECT_FALSE(shown(p)) << "a photo of an album not in front does not fly out";
}

TEST_F(GalleryViewTest, PhotosLeaveForTheWallLeftSlotsFirstOneAfterAnotherAndCopiesGoOnTheWayBack)
{
    m_Albums = {Album("A", {kCamera1, kCamera2, kTravel1, kTravel2, kShot1})};
    Refresh();
    const auto slot = [](int id, const PhotoInfo& photo, float x) {
        PhotoWallInfo info;
        info.id = id;
        // The slot holds the bare file name, which is found as a part of the photo's full path.
        info.data = std::filesystem::path(photo.Data).filename().string();
        info.localPosition = Vector3(x, 0, 3.9f);
        info.localScale = Vector3(40, 30, 100);
        return info;
    };
    // Listed right to left, so the order is the slots' and not the list's; kCamera1 takes two.
    const std::vector<PhotoWallInfo> slots = {slot(1, kCamera1, 1.0f), slot(2, kCamera2, 0.5f), slot(3, kTravel1, 0.0f),
                                              slot(4, kTravel2, -0.5f), slot(5, kShot1, -1.0f), slot(6, kCamera1, -2.0f)};
    // Taken while the photos are still in their cells, so entities[i] belongs to slots[i] for the
    // first five slots.
    std::vector<Ref<PhotoEntity>> entities;
    for (int i = 0; i < 5; ++i) entities.push_back(EntityOf(0, i));
    const Ref<engine::Transform> wall = m_View->photoWallView->Content();
    m_Entities->MovePhotoEntitiesToWall(slots, wall, {});
    std::vector<Ref<PhotoEntity>> onWall = wall->GetComponentsInChildren<PhotoEntity>();
    // All six hang under the wall at once, before any of them flies: the five photos, and a copy
    // of kCamera1 for its second slot.
    ASSERT_EQ(onWall.size(), 6u);
    std::vector<Vector3> start;
    // Recorded before a frame runs, so any later difference is the flight itself and not the
    // change of parent.
    for (const Ref<PhotoEntity>& entity : onWall) start.push_back(entity->transform()->position());
    // 0.1167 s: the copy (0 s), kShot1 (0.05 s) and kTravel2 (0.1 s) are under way, the others wait.
    Frames(7);
    // Finds the start by the entity itself, since the wall's children need not be in the list's
    // order. An entity that is not on the wall counts as not moved.
    const auto moved = [&](const Ref<PhotoEntity>& entity) {
        for (std::size_t i = 0; i < onWall.size(); ++i)
            if (onWall[i] == entity) return (entity->transform()->position() - start[i]).Magnitude() > 1e-5f;
        return false;
    };
    EXPECT_TRUE(moved(entities[4]));
    EXPECT_TRUE(moved(entities[3]));
    // The departures go on in steps of 0.05 s: kTravel1 at 0.15 s, kCamera2 at 0.2 s and kCamera1,
    // furthest right, at 0.25 s, all later than the 0.1167 s run so far.
    EXPECT_FALSE(moved(entities[2]));
    EXPECT_FALSE(moved(entities[1]));
    EXPECT_FALSE(moved(entities[0]));
    Frames(60);
    // World positions are compared with the slots' local ones, which agree only while the wall's
    // content has no offset, turn or scale of its own in the world.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR((entities[i]->transform()->position() - slots[i].localPosition).Magnitude(), 0.0f, 1e-3f) << i;
    // The copy is the one entity on the wall that did not come from a cell. It has taken
    // kCamera1's left slot at -2, while the original went to the slot at 1.
    Ref<PhotoEntity> copy;
    for (const Ref<PhotoEntity>& entity : onWall)
        if (std::find(entities.begin(), entities.end(), entity) == entities.end()) copy = entity;
    ASSERT_TRUE(copy);
    EXPECT_NEAR((copy->transform()->position() - slots[5].localPosition).Magnitude(), 0.0f, 1e-3f);
    // The copy draws from the same atlas texture as the original.
    EXPECT_EQ(copy->Texture(), entities[0]->Texture());

    // The photos go back to their own cells. The copy has no cell to return to, so it is destroyed
    // and its Ref turns false.
    m_Entities->MovePhotoEntitiesToList(wall);
    Frames(60);
    EXPECT_FALSE(copy);
    for (int i = 0; i < 5; ++i) {
        const Ref<PhotoListCellView> cell = m_List->Cells()[0]->photoList->Cells()[i];
        EXPECT_EQ(entities[i]->transform()->parent(), cell->transform());
        EXPECT_NEAR(entities[i]->transform()->localPosition().Magnitude(), 0.0f, 1e-3f);
        EXPECT_NEAR((entities[i]->Size() - entities[i]->TempScale).Magnitude(), 0.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace dirudu::gallery
