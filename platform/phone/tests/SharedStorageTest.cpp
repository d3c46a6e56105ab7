/*
 * Checks the phone's shared storage, which is filled from the assets folder, kept in the phone's
 * data folder and reached by the app through device paths while a phone runs. Files are addressed
 * in two ways: by their place on the host, through StorageFile and SeedFile, and by device path,
 * through kSharedStoragePath. Restarting on the same folder shows which copies are kept and which
 * are refreshed, decided by write time. The last test decodes the seeded videos and reads the
 * number drawn into each picture.
 */
#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

#include "PhoneTestSupport.h"
#include "engine/app/DeviceStorage.h"
#include "engine/video/VideoDecoder.h"
#include "phone/app/FileUtil.h"
#include "phone/app/SharedStorage.h"

namespace phone::test {
namespace {

namespace fs = std::filesystem;

// Kept relative so that it can be joined to the seed folder, the phone's data folder or the device
// path.
constexpr const char* kCatalogue = "ZVResource/VideoResources/MultiScreenVideoConfig.xml";

class SharedStorageTest : public PhoneTest {
 protected:
  // The path stays valid over a Restart, since m_Folder is removed in TearDown and not when the
  // phone stops.
  fs::path StorageFile(const std::string& relative) { return m_Folder / "storage" / "emulated" / "0" / relative; }
  // Asks the running phone for its assets folder, so it cannot be used between m_Phone.reset() and
  // Start().
  fs::path SeedFile(const std::string& relative) {
    return phone().Options().assetsFolder / "storage" / "emulated" / "0" / relative;
  }
};

TEST_F(SharedStorageTest, TheAppsDevicePathsReachTheSeededStorageInThePhonesData) {
  ASSERT_TRUE(fs::is_regular_file(StorageFile(kCatalogue)));
  EXPECT_EQ(fs::file_size(StorageFile(kCatalogue)), fs::file_size(SeedFile(kCatalogue)));
  // Reads by device path here, while the restart test passes host paths to the same function.
  const std::optional<std::string> text = ReadFile(std::string(kSharedStoragePath) + kCatalogue);
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("<VideoList>"), std::string::npos);
  // A picture of the storage decodes through the bitmap helper by its device path.
  JavaObject bitmap = JavaClass("ai.zelvo.android.toolkitsproxy.BitmapHelper")
                          .CallStatic<JavaObject>("loadSampledBitmap",
                                                  std::string(kSharedStoragePath) +
                                                      "ZVResource/VideoResources/Thumbnails/Harbour.png",
                                                  0, 0);
  ASSERT_FALSE(bitmap.IsNull());
  EXPECT_EQ(bitmap.Call<std::int32_t>("getWidth"), 384);
  EXPECT_EQ(bitmap.Call<std::int32_t>("getHeight"), 216);

  m_Phone.reset();
  // With no phone running, Resolve hands the device path back unchanged.
  EXPECT_EQ(engine::DeviceStorage::Resolve("/storage/emulated/0/a"), "/storage/emulated/0/a")
      << "a stopped phone's storage is no longer mounted";
  // TearDown would cope with an empty pointer; this adds that a phone can start again on the
  // folder after its storage was unmounted.
  Start();
}

TEST_F(SharedStorageTest, ARestartKeepsWhatTheStorageChangedAndRefreshesOlderCopies) {
  const fs::path catalogue = StorageFile(kCatalogue);
  const fs::path written = StorageFile("Download/notes.txt");
  // An ofstream creates no folders, so the parent has to exist before the note is written.
  fs::create_directories(written.parent_path());
  std::ofstream(written) << "kept";
  {
    // The stream closes within this statement, so its write cannot move the modification time that
    // is set next.
    std::ofstream(catalogue, std::ios::trunc) << "<VideoList/>";
  }
  // Newer than the seed: the wearer's own change stays.
  fs::last_write_time(catalogue, fs::last_write_time(SeedFile(kCatalogue)) + std::chrono::hours(1));
  Restart();
  EXPECT_EQ(ReadFile(catalogue).value_or(""), "<VideoList/>");
  // The note has no counterpart in the seed and must survive as it is.
  EXPECT_EQ(ReadFile(written).value_or(""), "kept");

  // Older than the seed: a newer build's file replaces it.
  fs::last_write_time(catalogue, fs::last_write_time(SeedFile(kCatalogue)) - std::chrono::hours(1));
  Restart();
  // The short text written above is 12 bytes long, so matching the seed's size shows that the file
  // was copied again.
  EXPECT_EQ(fs::file_size(catalogue), fs::file_size(SeedFile(kCatalogue)));
}

// The number an eye's picture spells in its top eighth, the picture in rows from the bottom.
int PictureNumber(const engine::video_detail::DecodedFrame& frame, int width, int height, int x0, int y0, int w, int h) {
  // The strip is an eighth of the eye's height and is sampled along its middle. For the lower eye
  // of a 360-row picture (y0 180, h 180) the strip is 22 rows, and y is 359 - 191 = 168 counted
  // from the bottom.
  const int strip = std::max(2, h / 8);
  const int y = height - 1 - (y0 + strip / 2);
  int number = 0;
  for (int bit = 0; bit < 8; ++bit) {
    // The middle of each of eight equal cells: with w = 320 these are columns 20, 60 and so on up
    // to 300, clear of the cell borders.
    const int x = x0 + (2 * bit + 1) * w / 16;
    const std::uint8_t value = frame.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    // The leftmost cell is the highest bit, so 5 reads as 00000101. The threshold in the middle of
    // the range tolerates colours shifted by video compression.
    number = number * 2 + (value > 128 ? 1 : 0);
  }
  return number;
}

TEST_F(SharedStorageTest, EveryCatalogueVideoPlaysFromTheStorageWithEachEyeTellingItsPicture) {
  // Canyon holds its two eyes side by side and Forest one above the other; the other two videos
  // have a single picture for both.
  const struct {
    const char* file;
    int width, height;
    // Each eye's rectangle in the picture, top-down.
    std::vector<std::array<int, 4>> eyes;
  } videos[] = {
      {"Harbour.mp4", 320, 180, {{0, 0, 320, 180}}},
      {"Canyon.mp4", 640, 180, {{0, 0, 320, 180}, {320, 0, 320, 180}}},
      {"Forest.mp4", 320, 360, {{0, 0, 320, 180}, {0, 180, 320, 180}}},
      {"Sky.mp4", 512, 256, {{0, 0, 512, 256}}},
  };
  for (const auto& video : videos) {
    engine::video_detail::VideoDecoder decoder;
    engine::video_detail::VideoDecoder::Options options;
    options.decodeAudio = false;
    const std::string url = std::string("file://") + kSharedStoragePath + "ZVResource/VideoResources/Videos/" + video.file;
    ASSERT_TRUE(decoder.Open(url, options)) << url << ": " << decoder.error();
    EXPECT_EQ(decoder.info().width, video.width) << video.file;
    EXPECT_EQ(decoder.info().height, video.height) << video.file;
    engine::video_detail::DecodedFrame frame;
    int pictures = 0;
    // The loop ends on any result other than a frame, a failure included, so the count of 50 after
    // it is what catches a video that stops early.
    while (decoder.NextFrame(frame) == engine::video_detail::VideoDecoder::Result::Frame) {
      // Numbers start at 0 and must match in each eye, so a dropped, repeated or reordered picture
      // fails at the first one that is off.
      for (const auto& eye : video.eyes)
        ASSERT_EQ(PictureNumber(frame, video.width, video.height, eye[0], eye[1], eye[2], eye[3]), pictures)
            << video.file << " eye at " << eye[0] << "," << eye[1];
      ++pictures;
    }
    EXPECT_EQ(pictures, 50) << video.file;
  }
}

}  // namespace
}  // namespace phone::test
