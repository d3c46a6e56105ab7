/*
 * Feeds size changes and finger touches into the phone's screen and reads the effects back where
 * the app would meet them: the Java display, the controller receivers and the drawn pixels. Touch
 * positions are fractions of the screen with v running down, and ControllerLayout::At turns them
 * into buttons and a position in the touch area. Reports to receivers are awaited on recording
 * proxies before they are counted, while sizes and drawn pictures are checked directly after the
 * call.
 */
#include "PhoneTestSupport.h"
#include "phone/PhoneControl.h"
#include "phone/app/PhoneScreen.h"

namespace phone::test {
namespace {

using PhoneScreenTest = PhoneTest;

// Takes the app's route from the activity to the display service and display 0. getRealSize fills
// the Point it is handed, so the size is read from that object and not from a return value.
std::pair<int, int> RealSize() {
  JavaObject display = JavaClass(kPlayerClassName)
                           .GetStatic<JavaObject>("currentActivity")
                           .Call<JavaObject>("getSystemService", "display")
                           .Call<JavaObject>("getDisplay", 0);
  JavaObject point = JavaObject::New("android.graphics.Point");
  display.Call("getRealSize", point);
  return {point.Get<std::int32_t>("x"), point.Get<std::int32_t>("y")};
}

TEST_F(PhoneScreenTest, TheScreenSizeChangesReachTheDisplayAndTheListeners) {
  EXPECT_EQ(RealSize(), std::make_pair(1080, 2400));
  std::vector<std::pair<int, int>> heard;
  // The listener writes to heard by reference, so heard must outlive the registration; the token
  // is what ends it.
  const int token = phone().Screen().AddSizeListener([&](int w, int h) { heard.emplace_back(w, h); });
  EXPECT_TRUE(phone().Control().Apply(R"({"event":"display","width":2400,"height":1080})"));
  EXPECT_EQ(RealSize(), std::make_pair(2400, 1080));
  // The same size again is no change; no size at all is refused.
  EXPECT_TRUE(phone().Control().SetDisplaySize(2400, 1080));
  // Both refusals leave the size at 2400 by 1080 and must not reach the listener, which the check
  // of heard further down proves.
  EXPECT_FALSE(phone().Control().Apply(R"({"event":"display","width":0,"height":1080})"));
  EXPECT_FALSE(phone().Control().Apply(R"({"event":"display","width":"wide","height":1080})"));
  phone().Screen().RemoveSizeListener(token);
  phone().Control().SetDisplaySize(1768, 2208);
  // A single entry shows three things at once: the repeated size was not reported, the refused
  // ones were not, and 1768 by 2208 came after the listener was removed.
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{2400, 1080}}));
  EXPECT_EQ(RealSize(), std::make_pair(1768, 2208));
}

TEST_F(PhoneScreenTest, AFingerOnTheScreenHoldsTheButtonUnderIt) {
  // The touch area runs from u 0.06 to 0.94 and v 0.05 to 0.76, and maps to -1..1 on both axes
  // with y up. Its centre is thus (0.5, 0.405), giving 0, 0. The bottom right corner is taken 1e-4
  // inside the area; that shifts x to about 0.9998, within the tolerance of 1e-3.
  const struct {
    float u, v;
    bool down;
    bool app, touch, home;
    float x, y;
  } cases[] = {
      {0.5f, 0.405f, true, false, true, false, 0, 0},     // the touch area's centre
      {0.06f, 0.05f, true, false, true, false, -1, 1},    // its top left corner
      {0.94f - 1e-4f, 0.76f - 1e-4f, true, false, true, false, 1, -1},
      {0.2f, 0.9f, true, true, false, false, 0, 0},       // app
      {0.5f, 0.9f, true, false, true, false, 0, 0},       // the touch button: a press at the centre
      {0.8f, 0.9f, true, false, false, true, 0, 0},       // home
      {0.5f, 0.78f, true, false, false, false, 0, 0},     // between the area and the buttons
      {0.5f, 0.405f, false, false, false, false, 0, 0},   // lifted
  };
  for (const auto& c : cases) {
    // At is a plain function of position and finger state, so these cases need no touch on the
    // phone and do not affect one another.
    const ControllerButtons b = ControllerLayout::At(c.u, c.v, c.down);
    EXPECT_EQ(b.app, c.app) << c.u << "," << c.v;
    EXPECT_EQ(b.touch, c.touch) << c.u << "," << c.v;
    EXPECT_EQ(b.home, c.home) << c.u << "," << c.v;
    EXPECT_NEAR(b.x, c.x, 1e-3f) << c.u << "," << c.v;
    EXPECT_NEAR(b.y, c.y, 1e-3f) << c.u << "," << c.v;
  }
}

TEST_F(PhoneScreenTest, BothControllerViewsArePushedEveryChangeOfTheFinger) {
  auto sdk = std::make_shared<RecordingProxy>("ai.zelvo.virtualcontroller.ISystemButtonDataReceiver");
  auto extended = std::make_shared<RecordingProxy>("ai.zelvo.extension.virtualcontroller.ISystemButtonDataReceiver");
  JavaObject view = JavaClass("ai.zelvo.virtualcontroller.VirtualControllerFragment")
                        .CallStatic<JavaObject>("RegistFragment", Activity(), sdk);
  // Registering this second view does not end the first: both receivers must get the same two
  // reports.
  JavaClass("ai.zelvo.extension.virtualcontroller.VirtualControllerFragment")
      .CallStatic<JavaObject>("RegistFragment", Activity(), extended, "default");
  phone().Screen().TouchAt(0.2f, 0.9f, true);
  phone().Screen().TouchAt(0.2f, 0.9f, true);  // held: no change, no report
  phone().Screen().TouchAt(0.2f, 0.9f, false);
  ASSERT_TRUE(sdk->WaitFor(2));
  ASSERT_TRUE(extended->WaitFor(2));
  // WaitFor returns once two calls are there and so cannot show that no third follows. The Sync
  // before the exact count is there for the held touch, which must not have been reported.
  ASSERT_TRUE(phone().Sync());
  ASSERT_EQ(sdk->Calls().size(), 2u);
  // The eleven bytes are the app, touch and home flags, then x and y as four-byte floats. The app
  // button sets the first byte alone, and the lift gives eleven zeros.
  EXPECT_EQ(JavaObject(sdk->Calls()[0].args[0].AsRef()).Call<JavaBytes>("getRawData"),
            (JavaBytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(JavaObject(sdk->Calls()[1].args[0].AsRef()).Call<JavaBytes>("getRawData"), JavaBytes(11, 0));
  EXPECT_FALSE(view.Call<JavaObject>("GetSystemButtonState").Call<bool>("GetButtonApp"));
}

TEST_F(PhoneScreenTest, TheDrawnScreenLightsTheHeldButtonAndShowsTheFinger) {
  const int width = 108, height = 240;
  // Turns a position into a pixel of the bottom-up RGBA buffer: (0.8, 0.9) is column 86 of row 24,
  // byte (24 * 108 + 86) * 4 = 10712. u must stay below 1 and v above 0, or the index leaves the
  // row or the buffer.
  const auto pixel = [&](const std::vector<std::uint8_t>& rgba, float u, float v) {
    // Rows from the bottom.
    const int x = static_cast<int>(u * width), y = static_cast<int>((1 - v) * height);
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  std::vector<std::uint8_t> idle, held;
  // Drawn before any touch, this picture is the baseline for the comparisons below.
  phone().Screen().Draw(width, height, idle);
  ASSERT_EQ(idle.size(), static_cast<std::size_t>(width * height * 4));
  phone().Screen().TouchAt(0.8f, 0.9f, true);
  phone().Screen().Draw(width, height, held);
  EXPECT_NE(pixel(held, 0.8f, 0.9f), pixel(idle, 0.8f, 0.9f));  // home lit
  EXPECT_EQ(pixel(held, 0.2f, 0.9f), pixel(idle, 0.2f, 0.9f));  // app not
  EXPECT_NE(pixel(idle, 0.5f, 0.4f), pixel(idle, 0.5f, 0.02f)); // the touch area stands out

  // The finger moves from the home button into the touch area without a lift between.
  phone().Screen().TouchAt(0.3f, 0.3f, true);
  phone().Screen().Draw(width, height, held);
  EXPECT_EQ(pixel(held, 0.3f, 0.3f), (std::array<int, 3>{236, 238, 242}));
  // (0.7, 0.6) lies in the touch area too, so a difference shows that the finger's mark is local
  // and not the whole area lit up.
  EXPECT_NE(pixel(held, 0.7f, 0.6f), pixel(held, 0.3f, 0.3f));
}

}  // namespace
}  // namespace phone::test
