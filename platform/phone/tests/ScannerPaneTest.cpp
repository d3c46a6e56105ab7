/*
 * Tests the scanner pane with PNG files that act as the camera's view. Picture writes a file into
 * the test's folder, ScanImage or a scan_image event hands its path to the phone, and OpenScanner
 * registers a recording callback that receives the decoded text. Both tests set the first picture
 * before the scanner opens, and the first test also changes it while the scanner shows. The second
 * test draws the pane and presses its back button.
 */
#include <fstream>

#include "PhoneTestSupport.h"
#include "imaging/ImageCodec.h"
#include "imaging/tests/QrImages.h"
#include "phone/PhoneControl.h"

namespace phone::test {
namespace {

class ScannerPaneTest : public PhoneTest {
 protected:
  // A PNG file of the picture in the test's folder.
  std::string Picture(const std::string& name, const imaging::Image& image) {
    // The file lies in m_Folder, so TearDown deletes it with the phone's data.
    const auto path = m_Folder / name;
    const auto bytes = imaging::ImageCodec::EncodePng(image);
    // The temporary stream is closed when the statement ends, so the file is complete before its
    // path is returned. Binary mode keeps the PNG bytes from being translated.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    return path.string();
  }
  // Returns the callback and not the fragment, because the tests wait on what the scanner reports.
  std::shared_ptr<RecordingProxy> OpenScanner() {
    auto callback = std::make_shared<RecordingProxy>("ai.zelvo.qrcode.ScanCallback");
    JavaClass("ai.zelvo.qrcode.ScanFragment").CallStatic<JavaObject>("RegisterFragment", Activity(), callback);
    return callback;
  }
};

TEST_F(ScannerPaneTest, TheCameraPictureIsReadOncePerOpeningAndPerPicture) {
  const std::string code = Picture("code.png", imaging::testing::QrImage("https://example.com/room?id=7", 240));
  EXPECT_TRUE(phone().Control().Apply(R"({"event":"scan_image","path":")" + code + R"("})"));
  auto first = OpenScanner();
  EXPECT_TRUE(phone().Screen().ScannerShown());
  ASSERT_TRUE(first->WaitFor(1));
  EXPECT_EQ(first->Calls()[0].method, "onScanResult");
  EXPECT_EQ(first->Calls()[0].args[0].AsString(), "https://example.com/room?id=7");
  // A picture without a code, then another code while the scanner still shows.
  const imaging::Image blank{64, 64, 3, std::vector<uint8_t>(64 * 64 * 3, 255)};
  // True means that the picture was accepted, not that a code was found: the blank one leads to no
  // report, so the next call recorded is the one for other.png.
  EXPECT_TRUE(phone().Control().ScanImage(Picture("blank.png", blank)));
  EXPECT_TRUE(phone().Control().ScanImage(Picture("other.png", imaging::testing::QrImage("plain text", 200))));
  ASSERT_TRUE(first->WaitFor(2));
  EXPECT_EQ(first->Calls()[1].args[0].AsString(), "plain text");
  ASSERT_TRUE(phone().Sync());
  // Waiting for two calls would also pass with more, so the exact count follows the Sync. Reading
  // a picture that still shows a second time would add a call here.
  EXPECT_EQ(first->Calls().size(), 2u);
  EXPECT_FALSE(phone().Control().ScanImage((m_Folder / "missing.png").string()));
  EXPECT_FALSE(phone().Control().Apply(R"({"event":"scan_image","path":""})"));
}

TEST_F(ScannerPaneTest, ThePaneShowsThePictureAndItsBackButtonReportsGoingBack) {
  phone().Control().ScanImage(Picture("code.png", imaging::testing::QrImage("x", 120)));
  auto callback = OpenScanner();
  ASSERT_TRUE(callback->WaitFor(1));
  std::vector<std::uint8_t> rgba;
  const int width = 100, height = 200;
  phone().Screen().Draw(width, height, rgba);
  int black = 0, white = 0;
  const auto& box = PhoneScreen::kScanView;
  // The box holds fractions from the top while the buffer's rows run from the bottom, so its
  // bottom edge gives the first row: an edge at 0.75 would be row 50 of 200.
  for (int y = static_cast<int>((1 - box.bottom) * height); y < static_cast<int>((1 - box.top) * height); ++y)
    for (int x = static_cast<int>(box.left * width); x < static_cast<int>(box.right * width); ++x) {
      // Looking at the red byte is enough, as the code is black on white. More than 100 pixels at
      // each extreme tell a drawn code from a pane of one colour.
      const std::uint8_t value = rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      black += value == 0 ? 1 : 0;
      white += value == 255 ? 1 : 0;
    }
  EXPECT_GT(black, 100);
  EXPECT_GT(white, 100);
  const auto& back = PhoneScreen::kScanBack;
  // Presses and lifts at the button's centre, worked out from the pane's own rectangle so that the
  // test follows the layout if it moves.
  phone().Screen().TouchAt((back.left + back.right) / 2, (back.top + back.bottom) / 2, true);
  phone().Screen().TouchAt((back.left + back.right) / 2, (back.top + back.bottom) / 2, false);
  ASSERT_TRUE(callback->WaitFor(2));
  // Index 1, because the scan result awaited above was the first call.
  EXPECT_EQ(callback->Calls()[1].method, "onBackButtonClick");
  // The controller view coming back ends the scanner.
  JavaClass("ai.zelvo.virtualcontroller.VirtualControllerFragment")
      .CallStatic<JavaObject>("RegistFragment", Activity(),
                              std::make_shared<RecordingProxy>("ai.zelvo.virtualcontroller.ISystemButtonDataReceiver"));
  // Checked without a wait: the scanner must already be gone when RegistFragment returns.
  EXPECT_FALSE(phone().Screen().ScannerShown());
}

}  // namespace
}  // namespace phone::test
