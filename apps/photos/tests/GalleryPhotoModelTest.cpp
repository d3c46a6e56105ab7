// The 3D gallery's albums read from a simulated phone's media store.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "apps/photos/gallery3d/PhotoInfo.h"
#include "apps/photos/gallery3d/PhotoInfoProxy.h"
#include "engine/host/Host.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "phone/Phone.h"

namespace dirudu::gallery {
namespace {

std::vector<std::string> Names(const std::vector<PhotoGroupInfo>& groups) {
    std::vector<std::string> names;
    for (const PhotoGroupInfo& group : groups) names.push_back(group.bucketName);
    return names;
}

// Sets only what grouping and dating are tested on. The date is in seconds, as std::time_t counts
// them here.
PhotoInfo Photo(int id, std::string album, int dateAdded = 0) {
    PhotoInfo photo;
    photo.Id = id;
    photo.BucketDisplayName = std::move(album);
    photo.DateAdded = dateAdded;
    return photo;
}

// Noon keeps a one-hour clock change from pushing the time into a neighbouring day. std::tm counts
// years from 1900 and months from 0, so 1 March 2026 is stored as 126, 2 and 1; tm_isdst of -1
// lets mktime find out whether summer time applies.
std::time_t LocalNoon(int year, int month, int day) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

class GalleryPhotoModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / ("gallery3d-model-" + std::to_string(random()));
        // The gallery folder is made even for a test that copies nothing, so the phone then starts
        // on an empty gallery and not on a missing one.
        std::filesystem::create_directories(m_Folder / "gallery");
    }
    void TearDown() override {
        // The phone goes first because it was started on this folder. The error_code overload does
        // not throw, so a folder that cannot be removed does not fail the test.
        m_Phone.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }
    // Each copy has the same picture in it, so the albums and days the tests expect come from the
    // folder and file names alone. copy_file throws if the target exists, so a name can be used
    // once per folder.
    void Copy(const std::string& folder, const std::string& name) {
        const std::filesystem::path seed = phone::DefaultAssetsFolder() / "gallery" / "Travel" / "IMG_20260610_101500.jpg";
        std::filesystem::create_directories(m_Folder / "gallery" / folder);
        std::filesystem::copy_file(seed, m_Folder / "gallery" / folder / name);
    }
    // Called after the test's copies, so the files are in the data folder before the phone is
    // built on it.
    void StartPhone() {
        phone::PhoneOptions options;
        options.dataFolder = m_Folder;
        m_Phone = std::make_unique<phone::Phone>(options);
    }
    // Loads the albums, counting the answers; the phone's work is awaited, not timed.
    std::vector<PhotoGroupInfo> Load(int& answers) {
        std::vector<PhotoGroupInfo> result;
        // The callback writes to this function's result and the caller's counter by reference, so
        // the frames in which it may answer are run here, before returning.
        AsyncCoroutineRunner::Run(m_Proxy.CoLoadPhotoInfosFromMobileGallery([&](std::vector<PhotoGroupInfo>& groups) {
            ++answers;
            result = groups;
        }));
        // Ends at the first answer, after 100 frames, or when Sync reports failure. Without an
        // answer the count stays 0, which the caller's check on answers then shows. Sync comes
        // before the frame so that finished phone work can be picked up in that same frame.
        for (int frame = 0; frame < 100 && answers == 0; ++frame) {
            if (!m_Phone->Sync()) break;
            m_Host.RunFrames(1);
        }
        // A second answer would come within a few more frames.
        for (int frame = 0; frame < 5; ++frame) {
            m_Phone->Sync();
            m_Host.RunFrames(1);
        }
        return result;
    }

    engine::Host m_Host;
    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    PhotoInfoProxy m_Proxy;
};

TEST_F(GalleryPhotoModelTest, AlbumsComeFromTheMediaStoreSortedByNameEachInQueryOrderAndDatedByTheirNewestPhoto) {
    // The copies are made out of order on purpose: Screenshots comes first but must sort last, and
    // Camera's newest photo, the one of 3 January, is neither its first nor its last copy.
    Copy("Screenshots", "IMG_20260105_080000.jpg");
    Copy("Camera", "IMG_20260101_080000.jpg");
    Copy("Camera", "IMG_20260103_080000.jpg");
    Copy("Camera", "IMG_20260102_080000.jpg");
    Copy("Download", "IMG_20260201_080000.jpg");
    StartPhone();
    int answers = 0;
    const std::vector<PhotoGroupInfo> groups = Load(answers);
    EXPECT_EQ(answers, 1);
    ASSERT_EQ(Names(groups), (std::vector<std::string>{"Camera", "Download", "Screenshots"}));
    const PhotoGroupInfo& camera = groups[0];
    ASSERT_EQ(camera.photos.size(), 3u);
    for (const PhotoInfo& photo : camera.photos) {
        EXPECT_GT(photo.Id, 0);
        EXPECT_EQ(photo.BucketDisplayName, "Camera");
        EXPECT_EQ(std::filesystem::path(photo.Data).parent_path().filename(), "Camera");
        EXPECT_GT(photo.Width, 0);
        EXPECT_GT(photo.Height, 0);
        EXPECT_EQ(std::filesystem::path(photo.Data).filename(), photo.DisplayName);
    }
    // An album of older photos carries its newest photo's day, not the day it was built.
    EXPECT_EQ(camera.GetFormattedAddedDate(), "2026/01/03");
    EXPECT_EQ(groups[1].GetFormattedAddedDate(), "2026/02/01");
}

TEST_F(GalleryPhotoModelTest, AnEmptyStoreAnswersOnceWithNoAlbums) {
    StartPhone();
    int answers = 0;
    EXPECT_TRUE(Load(answers).empty());
    EXPECT_EQ(answers, 1);
}

TEST(GalleryPhotoGroupTest, PhotosGroupByExactNameInOrderOfFirstPhotoAndSortByTheLastPartOfTheName) {
    std::vector<PhotoGroupInfo> groups;
    // The two "b/Zoo" photos share a group although others lie between them, "camera" and "Camera"
    // stay apart, and a photo without an album name gets a group with an empty name.
    for (const PhotoInfo& photo : {Photo(1, "b/Zoo"), Photo(2, "camera"), Photo(3, "Camera"), Photo(4, "b/Zoo"),
                                   Photo(5, ""), Photo(6, "Apple")})
        PhotoInfoProxy::AddPhotoToGroup(groups, photo);
    ASSERT_EQ(Names(groups), (std::vector<std::string>{"b/Zoo", "camera", "Camera", "", "Apple"}));
    ASSERT_EQ(groups[0].photos.size(), 2u);
    EXPECT_EQ(groups[0].photos[0].Id, 1);
    EXPECT_EQ(groups[0].photos[1].Id, 4);

    const PhotoGroupInfoCompare compare;
    EXPECT_LT(compare.Compare(PhotoGroupInfo("Apple"), PhotoGroupInfo("x/Mango")), 0);
    // Only the part after the slash counts: as whole strings "b/Zoo" would come before "x/Mango",
    // but Zoo comes after Mango.
    EXPECT_GT(compare.Compare(PhotoGroupInfo("b/Zoo"), PhotoGroupInfo("x/Mango")), 0);
    // Different albums can compare as equal when their last parts match, so 0 does not mean the
    // same album. A difference in case alone, as in the next check, is no tie.
    EXPECT_EQ(compare.Compare(PhotoGroupInfo("a/Mango"), PhotoGroupInfo("Mango")), 0);
    EXPECT_NE(compare.Compare(PhotoGroupInfo("camera"), PhotoGroupInfo("Camera")), 0);
    // Letters in the language's order, not by byte: "apple" before "Banana".
    EXPECT_LT(compare.Compare(PhotoGroupInfo("apple"), PhotoGroupInfo("Banana")), 0);
    EXPECT_EQ(ShortAlbumName("a/b"), "b");
}

TEST(GalleryPhotoGroupTest, TheDateLabelNamesTodayYesterdayOrTheDay) {
    // The current time is passed in, so the labels do not depend on the day the test runs. On 1
    // March 2026 yesterday is 28 February, which takes the count across a month's end in a year
    // without a leap day.
    const std::time_t now = LocalNoon(2026, 3, 1);
    struct Case {
        std::vector<std::time_t> added;
        const char* label;
    };
    const Case cases[] = {
        {{LocalNoon(2026, 3, 1)}, "Today"},
        {{LocalNoon(2026, 2, 28)}, "Yesterday"},
        {{LocalNoon(2026, 2, 27)}, "2026/02/27"},
        // The newest photo dates the album, in whatever order the photos come.
        {{LocalNoon(2025, 12, 24), LocalNoon(2026, 2, 28), LocalNoon(2026, 1, 2)}, "Yesterday"},
    };
    for (const Case& c : cases) {
        PhotoGroupInfo group("A");
        // The cast to int holds for these dates, since a 32-bit count of seconds lasts until 2038.
        for (std::time_t added : c.added) group.Add(Photo(1, "A", static_cast<int>(added)));
        EXPECT_EQ(group.GetFormattedAddedDate(now), c.label);
    }
    // An album without photos is dated the day it was built.
    EXPECT_EQ(PhotoGroupInfo().GetFormattedAddedDate(), "Today");
}

TEST(GalleryPhotoGroupTest, TheStoragePathIsAnAbsoluteFolder) {
    // The closing slash matters, as a file name is added straight after it to make a stored
    // photo's path.
    EXPECT_EQ(PhotoInfoProxy::PhotoStoragePath(), "/storage/emulated/0/ZelvoPhotos/");
}

}  // namespace
}  // namespace dirudu::gallery
