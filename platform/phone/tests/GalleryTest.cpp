// The gallery helper package over the media store: the phone's own copy of the seed gallery, its
// records, decodes fitted to a box, positions and addresses, inserts and change notices.
#include <gmock/gmock.h>

#include <fstream>

#include "PhoneTestSupport.h"
#include "phone/content/ContentService.h"
#include "phone/content/SqliteDb.h"
#include "phone/content/SqliteProvider.h"
#include "phone/media/MediaStore.h"

namespace phone::test {
namespace {

// It ends with the dot, so a bare class name can be appended to it.
constexpr const char* kGallery = "ai.zelvo.android.diruduspaceproxy.gallery.";

// Tests ask the Java provider and the native media list about the same rows. A new provider is
// made per call over the test's activity, so no test depends on one provider object being shared.
class GalleryTest : public PhoneTest {
 protected:
  JavaObject Provider() { return JavaObject::New(std::string(kGallery) + "GalleryDataProvider", Activity()); }
  static JavaClass GalleryClass(const char* name) { return JavaClass(std::string(kGallery) + name); }

  // (display name, record) of every item of the list.
  static std::vector<JavaObject> Items(const JavaObject& list) {
    std::vector<JavaObject> items;
    for (std::int32_t i = 0; i < list.Call<std::int32_t>("size"); ++i) items.push_back(list.Call<JavaObject>("get", i));
    return items;
  }
  // Takes the first record with this display name from the image list, or from the video list when
  // video is true. A name missing from the chosen list gives an empty string, so a video looked up
  // with the default flag is not found.
  std::string UriOf(const std::string& displayName, bool video = false) {
    for (const MediaRecord& record : ListMedia(phone(), video))
      if (record.displayName == displayName) return record.Uri();
    return "";
  }
  // Width comes first, as in the expected pairs of the fitting test.
  std::pair<int, int> BitmapSize(const JavaObject& bitmap) {
    return {bitmap.Call<std::int32_t>("getWidth"), bitmap.Call<std::int32_t>("getHeight")};
  }
};

TEST_F(GalleryTest, ThePhoneListsItsOwnCopyOfTheSeedGalleryOneBucketPerFolder) {
  JavaObject provider = Provider();
  std::map<std::string, int> buckets;
  // Holds the path of the phone's copy of one picture, found in the loop and deleted before the
  // restart.
  std::string removed;
  for (const JavaObject& image : Items(provider.Call<JavaObject>("getImageInfos"))) {
    // A new bucket starts at zero, and the whole map is compared later, so an unexpected folder
    // fails the test just as a wrong count does.
    ++buckets[image.Get<std::string>("bucket_display_name")];
    const std::string data = image.Get<std::string>("_data");
    EXPECT_THAT(data, ::testing::StartsWith((m_Folder / "gallery").string())) << "never a file of data/";
    EXPECT_GT(image.Get<std::int32_t>("width"), 0);
    // The name is read as UTC: midnight of 1 January 2026 is 1767225600, and nine hours add 32400,
    // which gives 1767258000.
    if (image.Get<std::string>("_display_name") == "IMG_20260101_090000.jpg") {
      removed = data;
      EXPECT_EQ(image.Get<std::int32_t>("date_added"), 1767258000) << "the moment the file name gives";
    }
  }
  EXPECT_EQ(buckets, (std::map<std::string, int>{{"Camera", 4}, {"Screenshots", 2}, {"Travel", 3}}));

  std::vector<JavaObject> videos = Items(provider.Call<JavaObject>("getVideoInfos"));
  // Must stop the test here on a wrong count, because the next lines index the vector without a
  // check.
  ASSERT_EQ(videos.size(), 2u);
  EXPECT_EQ(videos[0].Get<std::string>("album"), "Camera");
  EXPECT_NEAR(videos[0].Get<std::int32_t>("duration"), 2000, 100);
  EXPECT_EQ(videos[0].Get<std::int32_t>("width"), 320);

  // What the phone deletes stays deleted: a restart scans the copy, not the seed.
  std::filesystem::remove(removed);
  // With the database gone, the restarted phone has to build its rows from the files. Old rows
  // therefore can't explain the count that follows.
  std::filesystem::remove(m_Folder / "databases" / "external.db");
  Restart();
  // The buckets held 4 + 2 + 3 = 9 images and one file was removed. Copying the seed again would
  // bring the count back to 9.
  EXPECT_EQ(ListMedia(phone(), false).size(), 8u);
  EXPECT_TRUE(std::filesystem::exists(phone().Options().assetsFolder / "gallery" / "Camera" / "IMG_20260101_090000.jpg"));
}

TEST_F(GalleryTest, LookupsMatchTheExactUriOnly) {
  JavaObject provider = Provider();
  const std::string uri = UriOf("IMG_20260320_120000.jpg");
  JavaObject image = provider.Call<JavaObject>("getImageInfo", Uri(uri));
  ASSERT_FALSE(image.IsNull());
  EXPECT_EQ(image.Get<std::string>("_display_name"), "IMG_20260320_120000.jpg");
  // Near misses that a prefix match or a loose number parse would accept: a digit more, so that an
  // id of 7 would become 70, an extra path segment, no id at all, and an id that is no number.
  for (const std::string& other : {uri + "0", uri + "/1", std::string("content://media/external/images/media/"),
                                   std::string("content://media/external/images/media/x")})
    EXPECT_TRUE(provider.Call<JavaObject>("getImageInfo", Uri(other)).IsNull()) << other;
  EXPECT_TRUE(provider.Call<JavaObject>("getVideoInfo", Uri(uri)).IsNull()) << "an image is no video";
  EXPECT_FALSE(provider.Call<JavaObject>("getVideoInfo", Uri(UriOf("VID_20260701_120000.mp4", true))).IsNull());
}

TEST_F(GalleryTest, BitmapsAreFittedInsideTheAskedBox) {
  // The width and height are the box asked for; size is the bitmap expected back.
  struct Case {
    const char* name;
    bool video;
    int width, height;
    std::pair<int, int> size;
  };
  // The smaller of the two side ratios scales both sides, and it never goes above 1. For 1024 x
  // 768 in 200 x 200 it is 200/1024, so the height becomes 150. For 360 x 640 it is 200/640, so
  // the width is 112.5, rounded up to 113.
  const Case cases[] = {
      {"IMG_20260505_071500.jpg", false, 200, 200, {200, 150}},         // 1024 x 768, DCT-scaled then fitted
      {"IMG_20260505_071500.jpg", false, 1024, 1024, {1024, 768}},      // already inside
      {"IMG_20260320_120000.jpg", false, 2000, 2000, {480, 640}},       // never enlarged
      {"Screenshot_20260702_093000.png", false, 200, 200, {113, 200}},  // PNG 360 x 640
      {"VID_20260705_183000.mp4", true, 200, 200, {150, 200}},          // a video's first frame, 240 x 320
  };
  JavaObject provider = Provider();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + std::string(" in ") + std::to_string(c.width));
    // Videos go through loadThumbnail and images through loadBitmap, whose last argument turns the
    // picture over; it stays off here.
    JavaObject bitmap = c.video ? provider.Call<JavaObject>("loadThumbnail", Uri(UriOf(c.name, true)), c.width, c.height)
                                : provider.Call<JavaObject>("loadBitmap", Uri(UriOf(c.name)), c.width, c.height, false);
    ASSERT_FALSE(bitmap.IsNull());
    EXPECT_EQ(BitmapSize(bitmap), c.size);
    JavaObject info = GalleryClass("BitmapInfo").CallStatic<JavaObject>("createFromBitmap", bitmap);
    // Four bytes per pixel with no padding at the end of a row: 200 x 150 needs exactly 120000
    // bytes.
    EXPECT_EQ(info.Call<JavaBytes>("getRawData").size(), static_cast<std::size_t>(c.size.first * c.size.second * 4));
  }
  // An id without a row answers null instead of throwing.
  EXPECT_TRUE(provider.Call<JavaObject>("loadBitmap", Uri("content://media/external/images/media/999"), 200, 200, false)
                  .IsNull());
}

TEST_F(GalleryTest, BitmapInfoHoldsTheRowsBottomUpAndFlipBitmapTurnsThePictureOver) {
  // The screenshot's top rows are its bar colour, its bottom rows the background.
  JavaObject provider = Provider();
  JavaObject bitmap = provider.Call<JavaObject>("loadBitmap", Uri(UriOf("Screenshot_20260702_093000.png")), 0, 0, false);
  ASSERT_FALSE(bitmap.IsNull());
  // Reads byte 0 of the raw data, the red of the first stored pixel. One byte is enough to tell
  // which end of the picture comes first, as the background gives 236 and the bar 41.
  auto firstRed = [&](const JavaObject& b) {
    return GalleryClass("BitmapInfo").CallStatic<JavaObject>("createFromBitmap", b).Call<JavaBytes>("getRawData")[0];
  };
  EXPECT_EQ(firstRed(bitmap), 236) << "the raw data starts with the bottom row";
  JavaObject flipped = GalleryClass("GalleryDataProvider").CallStatic<JavaObject>("flipBitmap", bitmap);
  // After the flip the old top row lies at the bottom, and since the raw data starts there, the
  // bar colour now comes first.
  EXPECT_EQ(firstRed(flipped), 41);
  // Flipping while loading must give the same row order as flipBitmap on a loaded bitmap.
  EXPECT_EQ(firstRed(provider.Call<JavaObject>("loadBitmap", Uri(UriOf("Screenshot_20260702_093000.png")), 0, 0, true)), 41);
}

TEST_F(GalleryTest, PositionsComeFromTheSeedAndAddressesFromTheCityTable) {
  JavaObject provider = Provider();
  JavaObject output = GalleryClass("FloatArray").CallStatic<JavaObject>("newFloatArray", 2);
  // A marker that shows whether the call wrote to the array; a zero could not be told from a fresh
  // element.
  output.Call("set", 0, 7.0f);
  EXPECT_FALSE(provider.Call<bool>("getLatLong", Uri(UriOf("IMG_20260101_090000.jpg")), output));
  EXPECT_EQ(output.Call<float>("get", 0), 7.0f) << "untouched without a position";

  ASSERT_TRUE(provider.Call<bool>("getLatLong", Uri(UriOf("IMG_20260612_164500.jpg")), output));
  // Floats near 139 lie about 0.000015 apart, so the tolerance covers rounding but still catches a
  // wrong fourth decimal by more than one.
  EXPECT_NEAR(output.Call<float>("get", 0), 35.6586f, 1e-4);
  EXPECT_NEAR(output.Call<float>("get", 1), 139.7454f, 1e-4);
  // The position just read is passed on, latitude first, so the two lookups are checked as a
  // chain.
  JavaObject addresses = provider.Call<JavaObject>("getAddresses", output.Call<float>("get", 0), output.Call<float>("get", 1), "en-US");
  ASSERT_FALSE(addresses.Call<bool>("isEmpty"));
  EXPECT_EQ(addresses.Call<JavaObject>("get", 0).Call<std::string>("getLocality"), "Tokyo");
  EXPECT_EQ(addresses.Call<JavaObject>("get", 0).Call<std::string>("getCountryName"), "Japan");
  // A place far from the known cities gives an empty list, not null.
  EXPECT_TRUE(provider.Call<JavaObject>("getAddresses", 0.0f, -30.0f, "en-US").Call<bool>("isEmpty")) << "mid-ocean";
}

TEST_F(GalleryTest, InsertsFileThePictureAndTellTheObserverOnItsHandlerInOrder) {
  JavaObject provider = Provider();
  auto listener = std::make_shared<RecordingProxy>(std::string(kGallery) + "ContentObserverListener");
  // The adapter sits between the store and the recorder: the store notifies the adapter, which
  // passes the change to the listener through its handler.
  JavaObject adapter = JavaObject::New(std::string(kGallery) + "ContentObserverAdapter", JavaObject::New("android.os.Handler"));
  adapter.Call("setContentObserverListener", JavaObject(listener));
  // The inserted rows have their own URIs below the images collection, so the observer has to ask
  // for changes below it as well.
  provider.Call("registerObserver", GalleryClass("GalleryDataProvider").CallStatic<JavaObject>("getImagesExternalContentUri"),
                true, adapter);

  // Builds a new stream for each insert, because reading uses a stream up. The extra parentheses
  // around the first iterator keep the line from being parsed as a function declaration.
  auto stream = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    JavaBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return JavaObject::New("java.io.ByteArrayInputStream", bytes);
  };
  const auto seed = phone().Options().assetsFolder / "gallery" / "Screenshots" / "Screenshot_20260702_093000.png";
  JavaObject first = provider.Call<JavaObject>("insertImage", stream(seed), "Zelvo_Shot_1.png", "Screenshots", "image/png");
  JavaObject second = provider.Call<JavaObject>("insertImage", stream(seed), "Zelvo_Shot_2.png", "Screenshots", "image/png");
  ASSERT_FALSE(first.IsNull());
  ASSERT_FALSE(second.IsNull());
  // Notices arrive later on the phone's thread, so the test waits for both before it reads them.
  ASSERT_TRUE(listener->WaitFor(2));
  std::vector<RecordedCall> calls = listener->Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].onPhoneThread);
  // Argument 1 is the URI of the change. Comparing it with the insert's result, call by call,
  // proves the order as well as the delivery.
  EXPECT_EQ(JavaObject(calls[0].args[1].AsRef()).Call<std::string>("toString"), first.Call<std::string>("toString"));
  EXPECT_EQ(JavaObject(calls[1].args[1].AsRef()).Call<std::string>("toString"), second.Call<std::string>("toString"));
  auto record = FindMedia(phone(), first.Call<std::string>("toString"));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->bucketDisplayName, "Screenshots");
  // The folder argument becomes both the bucket name and the directory under the phone's gallery.
  EXPECT_EQ(std::filesystem::path(record->data), m_Folder / "gallery" / "Screenshots" / "Zelvo_Shot_1.png");

  // A name with a path in it, a parent folder, a nested folder and an empty name are each refused
  // with null.
  for (auto [name, folder] : {std::pair{"../escape.png", "Screenshots"}, std::pair{"a.png", ".."},
                              std::pair{"a.png", "x/y"}, std::pair{"", "Screenshots"}})
    EXPECT_TRUE(provider.Call<JavaObject>("insertImage", stream(seed), name, folder, "image/png").IsNull()) << name << folder;
  EXPECT_FALSE(std::filesystem::exists(m_Folder / "escape.png"));

  provider.Call("unregisterObserver", adapter);
  // Takes a file path where insertImage takes a stream, and files into a folder that the seed's
  // images don't use.
  JavaObject video = provider.Call<JavaObject>("insertVideo",
                                               (phone().Options().assetsFolder / "gallery" / "Camera" / "VID_20260701_120000.mp4").string(),
                                               "Zelvo_Shot_Video_1.mp4", "Record");
  ASSERT_FALSE(video.IsNull());
  EXPECT_TRUE(FindMedia(phone(), video.Call<std::string>("toString"))->video);
  ASSERT_TRUE(phone().Sync());
  EXPECT_EQ(listener->Calls().size(), 2u) << "nothing after unregistering";
}

}  // namespace
}  // namespace phone::test

namespace phone::test {
namespace {

// Adds nothing to the fixture; it gives the delete test a suite name of its own.
class MediaDeleteTest : public GalleryTest {};

TEST_F(MediaDeleteTest, DeletingARowDeletesItsGalleryCopyButNeverAFileOutsideTheGallery) {
  const std::string uri = UriOf("IMG_20260610_101500.jpg");
  ASSERT_FALSE(uri.empty());
  // The path has to be read before the delete, since the row that holds it goes away.
  const std::filesystem::path copy = FindMedia(phone(), uri)->data;
  const std::filesystem::path seed = phone().Options().assetsFolder / "gallery" / "Travel" / "IMG_20260610_101500.jpg";
  ASSERT_TRUE(std::filesystem::is_regular_file(copy));
  // The result is the number of rows removed, so a second delete of the same URI gives 0.
  EXPECT_EQ(Resolver().Call<std::int32_t>("delete", Uri(uri), nullptr, nullptr), 1);
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_TRUE(std::filesystem::is_regular_file(seed)) << "the seed gallery stays";
  EXPECT_FALSE(FindMedia(phone(), uri).has_value());
  EXPECT_EQ(Resolver().Call<std::int32_t>("delete", Uri(uri), nullptr, nullptr), 0) << "nothing left to delete";

  // A row that names a file elsewhere loses only its row.
  const std::filesystem::path outside = m_Folder / "outside.jpg";
  std::filesystem::copy_file(seed, outside);
  auto store = std::dynamic_pointer_cast<SqliteProvider>(phone().Content().Find(kMediaAuthority));
  ASSERT_TRUE(store);
  // Written straight into the table, because insertImage would file the picture inside the
  // gallery. The delete needs the path, and UriOf needs the display name.
  store->Db().Run("INSERT INTO images (_data, _display_name) VALUES (?, ?)", {outside.string(), std::string("outside.jpg")});
  const std::string outsideUri = UriOf("outside.jpg");
  ASSERT_FALSE(outsideUri.empty());
  EXPECT_EQ(Resolver().Call<std::int32_t>("delete", Uri(outsideUri), nullptr, nullptr), 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(outside));
}

}  // namespace
}  // namespace phone::test
