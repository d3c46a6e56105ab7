/*
 * Opens the album window and the gallery window through the fixture, presses their controls and
 * checks the views, thumbnail grids, dialogs, log lines and recorded events that result. Photo
 * data comes from the phone some frames after a window opens, so tests alternate m_Phone->Sync()
 * with Step() in bounded loops before they read cells or counts. A click on an album travels from
 * the main view or its strip to the window's content, which opens or reuses a grid that
 * PhotoViewDataManager counts. That count, the dialogs, the event centre and the facade cores are
 * reached through static access, so teardown matters between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "apps/photos/PhotoGalleryMainView.h"
#include "apps/photos/PhotoRegistrations.h"
#include "apps/photos/PhotoViewDataManager.h"
#include "apps/photos/tests/support/PhotoFeatureFixture.h"
#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "apps/photos/photo/PhotoAlbumListCellView.h"
#include "apps/photos/photo/PhotoAlbumView.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "apps/photos/photo/PhotoThumbnailListView.h"
#include "apps/photos/gallery3d/GalleryModule.h"
#include "apps/photos/gallery3d/GalleryView.h"
#include "apps/photos/gallery3d/PhotoCategoryListCellView.h"
#include "apps/photos/gallery3d/PhotoCategoryListView.h"
#include "apps/photos/gallery3d/PhotoEntityManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/ModuleManager.h"
#include "framework/settings/Constant.h"
#include "framework/time/TimeUtility.h"
#include "framework/settings/AppSettings.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/shell/collection/WidgetCollectHelper.h"
#include "home/shell/features/photo/GalleryWidgetContent.h"
#include "home/shell/features/photo/PhotoModule.h"
#include "home/shell/features/photo/PhotoSingleViewWidgetBarUI.h"
#include "home/shell/features/photo/PhotoViewWidgetBarUI.h"
#include "home/shell/features/photo/PhotoViews.h"
#include "home/shell/features/photo/PhotoWidgetContent.h"
#include "mvc/Facade.h"
#include "phone/Phone.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {
namespace {

using engine::Ref;

// Shared by the album window tests and, through GalleryWindowTest, by the gallery tests that need
// more helpers. It relies on the photo fixture for the phone, the frame stepping and the recorded
// events.
class PhotoWindowTest : public testing::PhotoFeatureFixture {
protected:
    PhotoWindowTest() : PhotoFeatureFixture("photo-window-") {}
    // The gallery core is looked up by name through static calls, so it is removed by name here
    // for tests that opened the gallery window. The phone is closed last, after the photo state
    // and the core are gone.
    void TearDown() override {
        TearDownPhotos();
        mvc::Facade::RemoveCore(gallery::GalleryModule::ModuleName);
        ClosePhone();
    }
    // Gives null when the window holds another kind of content. The pointer does not own the
    // content and is only good as long as the window's content object lives.
    static PhotoWidgetContent* Content(const Ref<MovableWidget>& widget) {
        return dynamic_cast<PhotoWidgetContent*>(widget->widgetContent.get());
    }
    // Makes albums by hand, for tests that care about the grids and not about the phone's photos.
    // Ids start at 1 but names at 0: Albums(4) gives ids 1 to 4 named "Album 0" to "Album 3", with
    // two photos in each.
    static std::vector<AlbumInfo> Albums(int count) {
        std::vector<AlbumInfo> albums;
        for (int i = 0; i < count; ++i) {
            AlbumInfo album;
            album.type = photo::PhotoGalleryType::PGT_Album;
            album.bucketId = i + 1;
            album.bucketDisplayName = "Album " + std::to_string(i);
            for (const char* name : {"a.jpg", "b.jpg"}) {
                album.photoInfos.push_back(std::make_shared<photo::ImageInfo>());
                album.photoInfos.back()->DisplayName = name;
            }
            albums.push_back(std::move(album));
        }
        return albums;
    }
    // Frames until the album model has answered the window; the phone's reads are awaited, not timed.
    bool AlbumsShown(const Ref<PhotoGalleryMainView>& view) {
        // Gives up after 100 frames, so a model that never answers fails the test instead of
        // hanging it.
        for (int frame = 0; frame < 100 && view->Albums().empty(); ++frame) {
            // A failed sync ends the wait at once, since later frames would have no phone data to
            // show.
            if (!m_Phone->Sync()) return false;
            Step(1);
        }
        return !view->Albums().empty();
    }
    // Compares names only; a test that needs the values sent along has to find the event and read
    // its bundle itself.
    bool Sent(const std::string& name) const {
        for (const auto& sent : *Events)
            if (sent.name == name) return true;
        return false;
    }

    // Initialised after the base fixture has been constructed, so the entry can already be looked
    // up at this point.
    const AppInfo m_Photos = Entry("PhotoWidgetContent", "Photos");
};

TEST_F(PhotoWindowTest, OpeningShowsTheAlbumsOfThePhoneGalleryInAWindowOneAndAHalfTimesItsSize) {
    Ref<MovableWidget> widget = Open(m_Photos);
    PhotoWidgetContent* content = Content(widget);
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->Size == engine::Vector3(1.377f, 0.867f, 0.204f));
    EXPECT_TRUE(widget->transform()->localScale() == engine::Vector3::one * (AppSettings::DefaultScreenScale() * 1.5f));
    EXPECT_TRUE(widget->moveableObject()->enableScale);
    EXPECT_EQ(LogCount("[LoadAlbumListCommand] Execute"), 1u);
    Ref<PhotoGalleryMainView> view = content->MainView().As<PhotoGalleryMainView>();
    ASSERT_TRUE(view);
    // "All Photos", then one album per folder of the phone's gallery, the largest first.
    ASSERT_TRUE(AlbumsShown(view));
    // The order follows the sizes: of 11 items, Camera has 6 and Screenshots 2, which leaves 3 for
    // the folder at index 2 and puts Screenshots last at index 3. Other tests use these indices
    // directly.
    ASSERT_EQ(view->Albums().size(), 4u);
    EXPECT_EQ(view->Albums()[0].bucketDisplayName, "All Photos");
    EXPECT_EQ(view->Albums()[0].Count(), 11);
    EXPECT_EQ(view->Albums()[1].bucketDisplayName, "Camera");
    EXPECT_EQ(view->Albums()[1].Count(), 6) << "four photos and two videos";
    EXPECT_EQ(view->Albums()[3].bucketDisplayName, "Screenshots");
    EXPECT_TRUE(Sent("vezaruvuzer_photos_start"));
    ASSERT_TRUE(content->ThumbnailAnchor());
    // Since the anchor is not a child of the window, moving or scaling the window's transform does
    // not carry the anchor along by itself.
    EXPECT_TRUE(content->ThumbnailAnchor()->parent() == widget->transform()->parent()) << "a sibling of the window";

    // Index 1 is Camera, so the grid must hold the same 6 items that the album list counted.
    view->ClickAlbum(1);
    Ref<photo::PhotoThumbnailListView> grid = content->LastThumbnailView().As<photo::PhotoThumbnailListView>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->ThumbnailCount(), 6);
    EXPECT_EQ(PhotoViewDataManager::ThumbnailCount(), 1);
}

TEST_F(PhotoWindowTest, AFourthAlbumIsRefusedWithOneTimedDialogAndClosingAGridAllowsTheNext) {
    Ref<MovableWidget> widget = Open(m_Photos);
    PhotoWidgetContent* content = Content(widget);
    Ref<engine::Transform> parent = content->MainView()->transform();
    // One album more than the window accepts, so the last one can serve as the refused one
    // throughout the test.
    const std::vector<AlbumInfo> albums = Albums(4);
    for (int i = 0; i < 3; ++i) content->OnAlbumClick(parent, albums[i]);
    EXPECT_EQ(PhotoViewDataManager::ThumbnailCount(), 3);
    content->OnAlbumClick(parent, albums[3]);
    // The second refusal in a row is the point here: the first raises the dialog, and this one
    // must neither replace it nor queue another behind it.
    content->OnAlbumClick(parent, albums[3]);
    Ref<DialogContainer> dialogs = DialogContainer::Instance();
    ASSERT_TRUE(dialogs->current());
    EXPECT_EQ(dialogs->pendingCount(), 0u) << "a refusal while the dialog is up shows nothing new";
    // Kept so that the dialog raised by a later refusal can be told apart from this one.
    const Ref<MessageDialog_Common> shown = dialogs->current().As<MessageDialog_Common>();
    ASSERT_TRUE(shown);
    // The message has to name the limit, which is the 3 grids opened above.
    EXPECT_NE(shown->MessageText().find('3'), std::string::npos) << shown->MessageText();
    EXPECT_FLOAT_EQ(shown->m_AliveTimeout, 3.0f);
    // Closed by id rather than by letting its time run out, so no frames need to pass here.
    dialogs->CloseDialog(shown->id);
    content->OnAlbumClick(parent, albums[3]);
    ASSERT_TRUE(dialogs->current()) << "once the dialog has gone a refusal shows it again";
    EXPECT_NE(dialogs->current(), shown);
    // Cleared away so that the later check for no dialog can only be broken by a new refusal.
    dialogs->CloseDialog(dialogs->current()->id);

    // The grid's own bar closes it; the next album takes the kept grid.
    Ref<photo::PhotoThumbnailListView> last = content->LastThumbnailView().As<photo::PhotoThumbnailListView>();
    Ref<PhotoThumbnailWidgetBarUI> bar = last->sceneObject()->GetComponentInChildren<PhotoThumbnailWidgetBarUI>(true);
    ASSERT_TRUE(bar);
    Step(1);  // the bar wires its buttons when it starts
    bar->m_CloseBtn->OnClick.Invoke();
    // Closing through the bar hides the grid and keeps its object, which is why the reference
    // stays usable and the same grid can come back below.
    EXPECT_FALSE(last->sceneObject()->activeSelf());
    // The same album that was refused before: 3 open grids less the closed one leave 2, so this
    // one fits and brings the count back to 3.
    content->OnAlbumClick(parent, albums[3]);
    EXPECT_FALSE(dialogs->current());
    EXPECT_EQ(PhotoViewDataManager::ThumbnailCount(), 3);
    EXPECT_TRUE(content->LastThumbnailView() == last) << "the closed grid is reused";
    EXPECT_TRUE(last->sceneObject()->activeSelf());
    // A reused grid must take over the new album's data. "Album 3" is the fourth album, as names
    // count from 0.
    EXPECT_EQ(last->GetAlbumInfo().bucketDisplayName, "Album 3");
}

TEST_F(PhotoWindowTest, AWindowClosedAndOpenedAgainGivesItsGridsAnAnchor) {
    Ref<MovableWidget> widget = Open(m_Photos);
    // Used again after the close and the second open, so the test depends on a closed window
    // keeping its content object. The bar's close button, tested further down, destroys the window
    // instead.
    PhotoWidgetContent* content = Content(widget);
    WidgetManager::Instance().CloseWidget(widget);
    // A frame passes before the checks, so that whatever the close leaves to the next frame is
    // done.
    Step(1);
    EXPECT_FALSE(content->ThumbnailAnchor()) << "the anchor goes with the close";
    EXPECT_EQ(PhotoViewDataManager::ThumbnailCount(), 0);
    Open(m_Photos);
    // Checked before the album is clicked, because the grid's place and scale are derived from the
    // anchor.
    ASSERT_TRUE(content->ThumbnailAnchor());
    // The list is a temporary that lives until the end of this statement, so the grid's data must
    // not refer back into it afterwards.
    content->OnAlbumClick(content->MainView()->transform(), Albums(1)[0]);
    Ref<photo::PhotoThumbnailListView> grid = content->LastThumbnailView().As<photo::PhotoThumbnailListView>();
    ASSERT_TRUE(grid);
    // 0.2 m in front of the anchor, at 1.3 times its scale.
    const Ref<engine::Transform> anchor = content->ThumbnailAnchor();
    // Subtracting along the forward axis moves towards the viewer: an anchor at z = 2 that looks
    // along +z puts the grid at z = 1.8. The small tolerance allows for float rounding.
    EXPECT_LT((grid->transform()->position() - (anchor->position() - anchor->forward() * 0.2f)).Magnitude(), 1e-4f);
    EXPECT_TRUE(grid->transform()->localScale() == anchor->localScale() * 1.3f);
}

TEST_F(PhotoWindowTest, GridsHangOnTheAnchorAfterACollectFinishesAndFlyBackBesideTheAlbumsOnCollect) {
    Ref<MovableWidget> widget = Open(m_Photos);
    PhotoWidgetContent* content = Content(widget);
    // This transform is what the clicks pass as parent, and it is also where the grids must return
    // on a collect.
    Ref<engine::Transform> albums = content->MainView()->transform();
    for (const AlbumInfo& album : Albums(2)) content->OnAlbumClick(albums, album);
    Ref<photo::PhotoThumbnailListView> grid = content->LastThumbnailView().As<photo::PhotoThumbnailListView>();
    // The event is sent by hand, without a real collect, so only the window's reaction to it is
    // tested.
    EventCenter::Instance()->DispatchEvent(MovableWidget::WIDGET_ALL_COLLECT_FINISHED);
    EXPECT_TRUE(grid->transform()->parent() == content->ThumbnailAnchor());
    // The opposite direction: a starting collect takes the grids off the anchor and back under the
    // album view, so that they travel with it.
    widget->OnCollect(engine::Vector3(0, 0, 2), engine::Quaternion::identity, engine::Vector3::one, true);
    EXPECT_TRUE(grid->transform()->parent() == albums);

    // Closed, the window listens no more: a later quit writes no second end.
    WidgetManager::Instance().CloseWidget(widget);
    EventCenter::Instance()->DispatchEvent(MovableWidget::WIDGET_ALL_COLLECT_FINISHED);
    EventCenter::Instance()->DispatchEvent(Constant::Event_Application_ReadyToQuit);
    // The close itself writes the one event. A window that still listened would write another on
    // the quit event, as it does when it is open at that moment.
    EXPECT_EQ(std::count_if(Events->begin(), Events->end(),
                            [](const auto& sent) { return sent.name == "vezaruvuzer_photos_close"; }),
              1);
}

TEST_F(PhotoWindowTest, LeavingTheTheatreHangsTheGridsOnTheAnchorWithoutTheLocationTip) {
    Ref<MovableWidget> widget = Open(m_Photos);
    PhotoWidgetContent* content = Content(widget);
    for (const AlbumInfo& album : Albums(2)) content->OnAlbumClick(content->MainView()->transform(), album);
    Ref<photo::PhotoThumbnailListView> grid = content->LastThumbnailView().As<photo::PhotoThumbnailListView>();
    ASSERT_TRUE(grid);
    // Makes sure the grid starts somewhere else; otherwise the check after leaving the theatre
    // would pass without anything having happened.
    ASSERT_FALSE(grid->transform()->parent() == content->ThumbnailAnchor());
    // A second window is needed as the theatre's main one, so that the photo window counts among
    // the others that are removed.
    Ref<MovableWidget> main = Open(Entry("AppHubWidgetContent", "Hub"), engine::Vector3(1.5f, 0, 2));
    Ref<WidgetCollectHelper> helper = WidgetManager::Instance().GetWidgetCollectHelper();
    helper->EnterTheaterLayout(main);
    helper->RemoveOtherWidgetsFromTheaterWidget();
    EXPECT_TRUE(grid->transform()->parent() == content->ThumbnailAnchor());
    EXPECT_FALSE(DialogContainer::Instance()->current()) << "outside zero-degree tracking a photo window does not count";
}

TEST_F(PhotoWindowTest, ReadyToQuitWhileOpenWritesTheDurationSinceTheOpen) {
    Open(m_Photos);
    // 300 steps for 3 s means that one step advances the clock by 10 ms.
    Step(300);  // 3 s
    EventCenter::Instance()->DispatchEvent(Constant::Event_Application_ReadyToQuit);
    const auto close = std::find_if(Events->begin(), Events->end(),
                                    [](const auto& sent) { return sent.name == "vezaruvuzer_photos_close"; });
    // Has to stop the test on failure, because the end iterator must not be dereferenced below.
    ASSERT_NE(close, Events->end());
    // The duration is a 64-bit integer in whole seconds, counted from the open and not from the
    // start of the application.
    EXPECT_EQ(close->bundle.GetValue<std::int64_t>("duration"), 3);
}

TEST_F(PhotoWindowTest, TheTabsShowTheFolderAndCityAlbumsAndPeopleChangesNothing) {
    Ref<MovableWidget> widget = Open(m_Photos);
    Ref<PhotoGalleryMainView> view = Content(widget)->MainView().As<PhotoGalleryMainView>();
    ASSERT_TRUE(AlbumsShown(view));
    EXPECT_EQ(view->SelectedTab(), photo::PhotoGalleryType::PGT_Album);
    ASSERT_TRUE(PhotoViewDataManager::AlbumGo(5));
    // Photo index 17 gives an object and 18 gives none, so 17 is the last usable one.
    ASSERT_TRUE(PhotoViewDataManager::SinglePhotoGo(17));
    EXPECT_FALSE(PhotoViewDataManager::SinglePhotoGo(18));

    // Invokes the tab's click event directly, so no pointer or ray is involved. The tab is found
    // by its child name under the view, which ties these tests to the names in the layout.
    const auto click = [&](const char* tab) { view->transform()->Find(tab)->sceneObject()->GetComponent<ARInteractiveItem>()->OnClick.Invoke(); };
    click("People");
    EXPECT_EQ(view->SelectedTab(), photo::PhotoGalleryType::PGT_Album) << "not even the tab";
    click("Location");
    EXPECT_EQ(view->SelectedTab(), photo::PhotoGalleryType::PGT_Location) << "marked at once";
    EXPECT_TRUE(view->transform()->Find("Location/SelectedBg")->sceneObject()->activeSelf());
    EXPECT_FALSE(view->transform()->Find("Album/SelectedBg")->sceneObject()->activeSelf());
    // Waits on the type of the first album and not on the selected tab, because the tab is marked
    // at once while the city albums arrive some frames later.
    for (int frame = 0; frame < 20 && view->Albums()[0].type != photo::PhotoGalleryType::PGT_Location; ++frame) Step(1);
    // The seed's located photos: one by the Eiffel tower, one by the Louvre, two in Tokyo.
    ASSERT_EQ(view->Albums().size(), 2u);
    EXPECT_EQ(view->Albums()[0].city, "Paris");
    // Albums here are grouped by city and not by place, so the two Paris landmarks share one
    // album.
    EXPECT_EQ(view->Albums()[0].Count(), 2);
    EXPECT_EQ(view->Albums()[1].city, "Tokyo");
    click("Album");
    // Read without a wait: the folder albums were kept while the city albums were shown, and the
    // log count below confirms that no second load ran.
    EXPECT_EQ(view->Albums()[0].Count(), 11);
    EXPECT_EQ(LogCount("[LoadAlbumListCommand] Execute"), 1u);
}

TEST_F(PhotoWindowTest, TheAlbumStripOpensACellsAlbumAndTheClearButtonFollowsThePointer) {
    Ref<MovableWidget> widget = Open(m_Photos);
    PhotoWidgetContent* content = Content(widget);
    Ref<PhotoGalleryMainView> view = content->MainView().As<PhotoGalleryMainView>();
    ASSERT_TRUE(AlbumsShown(view));
    Ref<photo::PhotoAlbumView> strip = view->AlbumView();
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip->Cells().size(), 4u);
    EXPECT_EQ(strip->PageCount(), 1);
    // Cells stand in the order of the album list, so index 1 is again the first folder after "All
    // Photos".
    Ref<photo::PhotoAlbumListCellView> camera = strip->Cells()[1];
    EXPECT_EQ(camera->Title(), "Camera");
    // The cover is the first item's thumbnail, fitted with its proportions.
    for (int frame = 0; frame < 100 && !camera->Cover(); ++frame) {
        // Covers load from the phone later than the titles do, so they need a wait of their own.
        ASSERT_TRUE(m_Phone->Sync());
        Step(1);
    }
    ASSERT_TRUE(camera->Cover());
    // Both sides are cast before dividing; as integers, a 4 by 3 picture would give 1 instead of
    // 1.333.
    const float aspect = static_cast<float>(camera->Cover().width()) / static_cast<float>(camera->Cover().height());
    EXPECT_NEAR(camera->CoverSize().x / camera->CoverSize().y, aspect, 1e-3f);
    camera->OnHover();
    // The click on the cell must end in the same place as ClickAlbum: a grid in the content with
    // Camera's 6 items.
    camera->OnClick();
    Ref<photo::PhotoThumbnailListView> grid = content->LastThumbnailView().As<photo::PhotoThumbnailListView>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->ThumbnailCount(), 6);

    // The button is shown while the pointer is over the view and the window is not being carried.
    // The calls below go through both conditions in turn, so their order matters.
    view->OnHover();
    EXPECT_TRUE(view->IsClearButtonShown());
    view->OnSelectedByPickUp();
    EXPECT_FALSE(view->IsClearButtonShown()) << "hidden while carried";
    // The pointer leaves while the window is still carried, so the drop must look at the present
    // pointer state and not restore what was shown before the pick-up.
    view->OnOut();
    view->OnDeselectedByDrop();
    EXPECT_FALSE(view->IsClearButtonShown()) << "dropped with the pointer elsewhere";
    // The same sequence without the pointer leaving: the button is hidden during the carry and
    // returns on the drop.
    view->OnHover();
    view->OnSelectedByPickUp();
    view->OnDeselectedByDrop();
    EXPECT_TRUE(view->IsClearButtonShown());
    view->transform()->Find("ClearWidgetBtn")->sceneObject()->GetComponent<ARInteractiveItem>()->OnClick.Invoke();
    EXPECT_EQ(PhotoViewDataManager::ThumbnailCount(), 0) << "the clear button closes the album windows";
}

TEST_F(PhotoWindowTest, APhotoTheGalleryGainsShowsInItsOpenAlbumWithoutReopening) {
    Ref<MovableWidget> widget = Open(m_Photos);
    PhotoWidgetContent* content = Content(widget);
    Ref<PhotoGalleryMainView> view = content->MainView().As<PhotoGalleryMainView>();
    ASSERT_TRUE(AlbumsShown(view));
    ASSERT_EQ(view->Albums()[3].bucketDisplayName, "Screenshots");
    view->ClickAlbum(3);
    Ref<photo::PhotoThumbnailListView> grid = content->LastThumbnailView().As<photo::PhotoThumbnailListView>();
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->ThumbnailCount(), 2);

    // Uses the bytes of an existing screenshot, so the new entry is a real picture. Binary mode
    // keeps the PNG data from being altered on platforms that translate line ends.
    std::ifstream in(m_Phone->Options().assetsFolder / "gallery" / "Screenshots" / "Screenshot_20260702_093000.png", std::ios::binary);
    // The braces build the byte buffer from a pair of stream iterators; the default-constructed
    // one marks the end of the file.
    photo::PhotoFacade::GetInstance()->GetGalleryDataProvider()->InsertImage(
        {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, "Screenshot_20260801_100000.png", "Screenshots");
    // Nothing is clicked or reopened in this loop, so a count other than 2 can only come from the
    // gallery's change reaching the open grid.
    for (int frame = 0; frame < 100 && grid->ThumbnailCount() == 2; ++frame) {
        ASSERT_TRUE(m_Phone->Sync());
        Step(1);
    }
    Step(1);
    EXPECT_EQ(grid->ThumbnailCount(), 3);
    // One photo counts in two albums: Screenshots goes from 2 to 3 and "All Photos" from 11 to 12.
    EXPECT_EQ(view->Albums()[0].Count(), 12) << "the album list shows it too";
    EXPECT_EQ(LogCount("[LoadAlbumListCommand] Execute"), 1u) << "answered once per open";
}

TEST_F(PhotoWindowTest, TheBarsCloseButtonClosesTheWindowThroughTheDestroyPath) {
    Ref<MovableWidget> widget = Open(m_Photos);
    Ref<PhotoViewWidgetBarUI> bar = widget->GetWidgetComponent(MovableWidget::ComponentEnum::BarUI).As<PhotoViewWidgetBarUI>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->m_CloseBtn);
    bar->m_CloseBtn->OnClick.Invoke();
    // The manager forgets the window at once, while the object itself is checked only after a
    // frame has passed.
    EXPECT_FALSE(WidgetManager::Instance().GetWidget(m_Photos));
    Step(1);
    // The variable was never reset; a Ref tests false once the object it refers to has been
    // destroyed.
    EXPECT_FALSE(widget);
}

TEST_F(PhotoWindowTest, TheGalleryWindowHangsTheAlbumsUnderItsOffsetAndRereadsThePhotosOnEveryOpen) {
    const AppInfo gallery = Entry("GalleryWidgetContent", "Gallery");
    Ref<MovableWidget> widget = Open(gallery);
    EXPECT_TRUE(widget->widgetContent->Size == engine::Vector3(1.6f, 1.1f, 0.15f));
    Ref<engine::Transform> offset = widget->transform()->Find("Offset");
    ASSERT_TRUE(offset);
    // Half the window's depth of 0.15, towards negative z: 0.15 / 2 = 0.075.
    EXPECT_FLOAT_EQ(offset->localPosition().z, -0.075f);
    Ref<gallery::PhotoCategoryListView> albums;
    for (int frame = 0; frame < 200 && (!albums || albums->Cells().size() < 3); ++frame) {
        ASSERT_TRUE(m_Phone->Sync());
        Step(1);
        // Looked up again in each frame, because the gallery view may not exist yet when the
        // window has just opened.
        if (Ref<gallery::GalleryView> view = offset->sceneObject()->GetComponentInChildren<gallery::GalleryView>())
            albums = view->photoCategoryListView;
    }
    ASSERT_TRUE(albums);
    Ref<gallery::GalleryView> view = offset->sceneObject()->GetComponentInChildren<gallery::GalleryView>();
    EXPECT_EQ(view->sceneObject()->name(), "GalleryView");
    EXPECT_FLOAT_EQ(view->transform()->localPosition().z, 0.1f);
    // Three cells against the four albums of the photo window: here the folders stand alone,
    // without an "All Photos" entry.
    ASSERT_EQ(albums->Cells().size(), 3u);
    EXPECT_EQ(albums->Cells()[0]->PhotoBucketName, "Camera");
    EXPECT_EQ(albums->Cells()[2]->PhotoBucketName, "Travel");
    // Camera counts 4 here and 6 in the photo window, since the two videos are left out of the
    // gallery.
    EXPECT_EQ(albums->Cells()[0]->Count(), 4);
    ASSERT_EQ(albums->Cells()[1]->Count(), 2);
    // Closed before the photo is added, so that the new count can be put down to the next open.
    WidgetManager::Instance().CloseWidget(widget);

    std::ifstream in(m_Phone->Options().assetsFolder / "gallery" / "Screenshots" / "Screenshot_20260702_093000.png", std::ios::binary);
    photo::PhotoFacade::GetInstance()->GetGalleryDataProvider()->InsertImage(
        {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, "Screenshot_20260801_100000.png", "Screenshots");
    Open(gallery);
    // The list found during the first open is read again, so closing this window must keep its
    // views alive.
    for (int frame = 0; frame < 200 && albums->Cells()[1]->Count() == 2; ++frame) {
        ASSERT_TRUE(m_Phone->Sync());
        Step(1);
    }
    EXPECT_EQ(albums->Cells()[1]->Count(), 3) << "an open reads the phone's photos again";
    // The photo joins its existing folder and must not produce a fourth cell.
    EXPECT_EQ(albums->Cells().size(), 3u);
}

// The gallery window, its albums loaded.
class GalleryWindowTest : public PhotoWindowTest {
protected:
    // Returns null if a sync fails or no list turns up. When the frames run out it may return a
    // list with fewer than three cells, so tests that depend on the number check it themselves.
    Ref<gallery::PhotoCategoryListView> OpenGallery() {
        m_Widget = Open(m_Gallery);
        Ref<gallery::PhotoCategoryListView> albums;
        for (int frame = 0; frame < 200 && (!albums || albums->Cells().size() < 3); ++frame) {
            if (!m_Phone->Sync()) return nullptr;
            Step(1);
            if (Ref<gallery::GalleryView> view = m_Widget->GetComponentInChildren<gallery::GalleryView>())
                albums = view->photoCategoryListView;
        }
        // Callers take the position and size they find next as their baseline, so the window gets
        // another 0.6 s (60 steps of 10 ms) first.
        Frames(60);
        return albums;
    }
    // Does not look at the sync's result, unlike the waiting loops; the checks that follow show
    // whether the data came.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            m_Phone->Sync();
            Step(1);
        }
    }
    // Adds to the Screenshots folder in particular, so the tests look for the change in the cell
    // at index 1.
    void Insert(const std::string& name) {
        std::ifstream in(m_Phone->Options().assetsFolder / "gallery" / "Screenshots" / "Screenshot_20260702_093000.png", std::ios::binary);
        photo::PhotoFacade::GetInstance()->GetGalleryDataProvider()->InsertImage(
            {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, name, "Screenshots");
    }

    const AppInfo m_Gallery = Entry("GalleryWidgetContent", "Gallery");
    // Assigned anew by each OpenGallery() call, which lets a test open the gallery again after
    // destroying its window.
    Ref<MovableWidget> m_Widget;
};

TEST_F(GalleryWindowTest, TheWallTakesTheWindowBackAndLargerAndTheListGivesItsPlaceAndSizeBack) {
    ASSERT_TRUE(OpenGallery());
    const engine::Vector3 place = m_Widget->transform()->position();
    const engine::Vector3 size = m_Widget->widgetContent->Size;
    // The second round shows that nothing adds up: growing from an already grown size would give
    // 1.5866 x 1.5866, or about 2.52 times the list's size.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // One notification serves both directions: the first sent in a round goes to the wall, the
        // second returns to the list.
        mvc::Facade::GetInstance(gallery::GalleryModule::ModuleName)->SendNotification(gallery::GalleryModule::EVENT_ON_LAYER_CHANGED);
        Frames(60);
        EXPECT_NEAR((m_Widget->transform()->position() - engine::Vector3(0, 0, 4)).Magnitude(), 0.0f, 1e-3f);
        // For a width of 1.6 the wall is about 2.54 wide.
        EXPECT_NEAR((m_Widget->widgetContent->Size - size * 1.5866f).Magnitude(), 0.0f, 1e-3f) << "grown from the list's size";
        mvc::Facade::GetInstance(gallery::GalleryModule::ModuleName)->SendNotification(gallery::GalleryModule::EVENT_ON_LAYER_CHANGED);
        Frames(60);
        EXPECT_NEAR((m_Widget->transform()->position() - place).Magnitude(), 0.0f, 1e-3f);
        EXPECT_NEAR((m_Widget->widgetContent->Size - size).Magnitude(), 0.0f, 1e-3f);
    }
    // Four notifications were sent, but only the first of each round leads to the wall.
    EXPECT_EQ(LogCount("[PhotoWallMediator] OnLayerChanged: to the wall"), 2u);
}

TEST_F(GalleryWindowTest, ASnapshotThatFailedStillRereadsThePhotos) {
    Ref<gallery::PhotoCategoryListView> albums = OpenGallery();
    ASSERT_TRUE(albums);
    ASSERT_EQ(albums->Cells()[1]->Count(), 2);
    Insert("Screenshot_20260801_100000.png");
    // The false argument reports the snapshot as failed, and the photos must be read again all the
    // same.
    EventCenter::Instance()->DispatchEvent(Constant::Event_TakePictureModule_SnapShot_Finish, {}, false);
    for (int frame = 0; frame < 200 && albums->Cells()[1]->Count() == 2; ++frame) Frames(1);
    EXPECT_EQ(albums->Cells()[1]->Count(), 3);
}

TEST_F(GalleryWindowTest, AGalleryMadeAgainAfterItsWindowWentStartsCleanAndTheOldAtlasesAreGone) {
    ASSERT_TRUE(OpenGallery());
    EXPECT_GT(gallery::PhotoEntityManager::AtlasCount("Camera"), 0u);
    // Destroys the window, whereas CloseWidget() in the earlier tests leaves it there to be opened
    // again.
    WidgetManager::Instance().TryDestroyWidget(m_Gallery);
    Step(2);
    EXPECT_FALSE(m_Widget);
    // The core has to go with the window itself; the fixture removes it only at teardown, which is
    // too late for this check.
    EXPECT_FALSE(mvc::Facade::HasCore(gallery::GalleryModule::ModuleName));
    EXPECT_EQ(gallery::PhotoEntityManager::AtlasCount("Camera"), 0u) << "released with the gallery";
    Ref<gallery::PhotoCategoryListView> albums = OpenGallery();
    ASSERT_TRUE(albums);
    EXPECT_EQ(albums->Cells().size(), 3u);
    // The text has to match the logged message letter for letter, because a count of zero would
    // also come from a changed wording.
    EXPECT_EQ(LogCount("Mutilple node added"), 0u);
}

}  // namespace
}  // namespace dirudu
