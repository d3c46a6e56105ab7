/*
 * Checks the bitmaps that the Java helper hands to the app: their size after sampled decoding, the
 * order of rows and channels in the raw bytes, and the null answer for input that cannot be
 * decoded. Pictures come from the gallery assets or are written into the test's folder, and go in
 * either as a path or as a content stream. The two ways differ in channel order, RGBA for paths
 * and ARGB for streams.
 */
#include <fstream>
#include <iterator>
#include <vector>

#include "PhoneTestSupport.h"

namespace phone::test {
namespace {

class BitmapTest : public PhoneTest {
 protected:
  std::string Gallery(const std::string& name) {
    return (phone().Options().assetsFolder / "gallery" / "Camera" / name).string();
  }
  JavaClass Helper() { return JavaClass("ai.zelvo.android.toolkitsproxy.BitmapHelper"); }
};

// Scales go in eighths and both sides must still cover the request. For 1024 x 768, 3/8 gives 384
// x 288, while 2/8 would leave 192 rows, fewer than the 256 asked for.
TEST_F(BitmapTest, SampledDecodeKeepsAtLeastTheReferenceSize) {
  struct Case {
    const char* file;
    int reqWidth, reqHeight;
    int width, height;
  } cases[] = {
      {"IMG_20260505_071500.jpg", 256, 256, 384, 288},  // 1024 x 768: 3/8 is the smallest scale still >= 256
      {"IMG_20260101_090000.jpg", 256, 256, 400, 300},   // 640 x 480: 5/8; 1/2 would give 240 rows
      {"IMG_20260101_090000.jpg", 1000, 1000, 640, 480},  // never scaled up
  };
  for (const auto& c : cases) {
    JavaObject bitmap = Helper().CallStatic<JavaObject>("loadSampledBitmap", Gallery(c.file), c.reqWidth, c.reqHeight);
    ASSERT_FALSE(bitmap.IsNull()) << c.file;
    int width = bitmap.Call<std::int32_t>("getWidth"), height = bitmap.Call<std::int32_t>("getHeight");
    EXPECT_EQ(width, c.width) << c.file;
    EXPECT_EQ(height, c.height) << c.file;
    // Four bytes a pixel with no padding between rows.
    EXPECT_EQ(bitmap.Call<JavaBytes>("getRawData").size(), static_cast<std::size_t>(width * height * 4));
  }
}

TEST_F(BitmapTest, RawDataIsRgbaFromTheBottomRowUp) {
  JavaObject bitmap = Helper().CallStatic<JavaObject>("loadSampledBitmap", Gallery("IMG_20260101_090000.jpg"), 0, 0);
  ASSERT_FALSE(bitmap.IsNull());
  JavaBytes raw = bitmap.Call<JavaBytes>("getRawData");
  int width = bitmap.Call<std::int32_t>("getWidth"), height = bitmap.Call<std::int32_t>("getHeight");
  ASSERT_EQ(raw.size(), static_cast<std::size_t>(width * height * 4));
  // The photo's ground (61, 92, 58) is at the bottom, so in the first row of the raw data.
  EXPECT_NEAR(raw[0], 61, 12);
  // JPEG is lossy, so the colours are compared with a margin of 12.
  EXPECT_NEAR(raw[1], 92, 12);
  EXPECT_NEAR(raw[2], 58, 12);
  EXPECT_EQ(raw[3], 255);
  // Rows run upwards, so the last one in the buffer is the top of the photo. Adding 2 to its start
  // picks the blue byte of its first pixel.
  std::size_t top = static_cast<std::size_t>((height - 1) * width * 4);
  EXPECT_GT(raw[top + 2], 150);  // the sky, blue
}

TEST_F(BitmapTest, DecodedStreamsAreArgb) {
  JavaObject stream = Resolver().Call<JavaObject>(
      "openInputStream", Uri("file://" + (phone().Options().assetsFolder / "icons" / "com.example.music.png").string()));
  JavaObject bitmap = Helper().CallStatic<JavaObject>("decodeBitmap", stream);
  ASSERT_FALSE(bitmap.IsNull());
  EXPECT_EQ(bitmap.Call<std::int32_t>("getWidth"), 96);
  JavaBytes raw = bitmap.Call<JavaBytes>("getRawData");
  EXPECT_EQ(raw[0], 0);  // a transparent corner: alpha first
  // Pixel 48 of row 48 in a picture 96 wide starts at byte (48 * 96 + 48) * 4 = 18624; its first
  // byte is alpha and the next is red.
  std::size_t centre = static_cast<std::size_t>((48 * 96 + 48) * 4);
  EXPECT_EQ(raw[centre], 255);
  EXPECT_EQ(raw[centre + 1], 255);  // the white note glyph
}

// A missing file, a broken one and a null argument must each come back as null and not as a Java
// exception, through the path call and the stream call alike.
TEST_F(BitmapTest, NothingToDecodeAnswersNull) {
  auto corrupt = m_Folder / "corrupt.jpg";
  // Begins with the JPEG start bytes, so it looks like a JPEG until the decoder reads on.
  std::ofstream(corrupt) << "\xff\xd8\xff not really a jpeg";
  EXPECT_TRUE(Helper().CallStatic<JavaObject>("loadSampledBitmap", (m_Folder / "missing.jpg").string(), 256, 256).IsNull());
  EXPECT_TRUE(phone().Log().Contains("FileNotFoundException"));
  EXPECT_TRUE(Helper().CallStatic<JavaObject>("loadSampledBitmap", corrupt.string(), 256, 256).IsNull());
  EXPECT_TRUE(Helper().CallStatic<JavaObject>("loadSampledBitmap", nullptr, 256, 256).IsNull());
  JavaObject stream = Resolver().Call<JavaObject>("openInputStream", Uri("file://" + corrupt.string()));
  EXPECT_TRUE(Helper().CallStatic<JavaObject>("decodeBitmap", stream).IsNull());
  EXPECT_TRUE(Helper().CallStatic<JavaObject>("decodeBitmap", nullptr).IsNull());
}

// A small JPEG whose header declares 65500 x 65500 would still be 8188 x 8188 at the smallest
// DCT scale: refused before its pixels are allocated, at every size the home asks for.
TEST_F(BitmapTest, APictureFarLargerThanTheHomeShowsIsRefused) {
  std::ifstream in(Gallery("IMG_20260101_090000.jpg"), std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Looks for the baseline frame header, marker FF C0, starting after the two start bytes. Behind
  // the marker come two bytes of length and one of precision, so height and width fill offsets 5
  // to 8. Odd offsets get FF and even ones DC, making both sides 0xFFDC = 65500. The loop bound
  // keeps offset 8 inside the buffer.
  for (std::size_t i = 2; i + 8 < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) == 0xff && static_cast<unsigned char>(bytes[i + 1]) == 0xc0) {
      for (int k = 5; k <= 8; ++k) bytes[i + static_cast<std::size_t>(k)] = static_cast<char>(k % 2 ? 0xff : 0xdc);
      break;
    }
  }
  const auto bomb = m_Folder / "bomb.jpg";
  std::ofstream(bomb, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  for (int size : {256, 1024}) {
    EXPECT_TRUE(Helper().CallStatic<JavaObject>("loadSampledBitmap", bomb.string(), size, size).IsNull()) << size;
    EXPECT_TRUE(phone().Log().Contains("image too large")) << size;
  }
}

TEST_F(BitmapTest, MediaStoreRowsCarryTheImageSize) {
  JavaObject cursor = Resolver().Call<JavaObject>("query", Uri("content://media/external/images/media"), nullptr,
                                                  "_display_name = ?", std::vector<std::string>{"IMG_20260320_120000.jpg"},
                                                  nullptr);
  // A cursor starts before its first row, so it has to be moved before any column is read.
  ASSERT_TRUE(cursor.Call<bool>("moveToNext"));
  EXPECT_EQ(cursor.Call<std::int32_t>("getInt", cursor.Call<std::int32_t>("getColumnIndex", "width")), 480);
  EXPECT_EQ(cursor.Call<std::int32_t>("getInt", cursor.Call<std::int32_t>("getColumnIndex", "height")), 640);
}

}  // namespace
}  // namespace phone::test
