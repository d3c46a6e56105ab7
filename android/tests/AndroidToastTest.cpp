/*
 * Shows toasts through AndroidNativeInterface and reads the phone's log to see what was shown,
 * cancelled, placed and timed; Sync comes before each read because the toasts are made on the
 * phone's UI thread.
 */
#include "AndroidTestSupport.h"
#include "android/AndroidNativeInterface.h"

namespace dirudu {
namespace {

using AndroidToastTest = testing::AndroidFixture;

// The exact list also fixes the order, with the cancel before the next show, and shows that the
// newest toast is left alone.
TEST_F(AndroidToastTest, ANewToastCancelsTheOneBeforeOnThePhonesUiThread) {
    Start();
    AndroidNativeInterface::ShowToast("first");
    AndroidNativeInterface::ShowToast("second");
    ASSERT_TRUE(Phone().Sync());
    // The phone refuses toasts made off a looper thread, so these were made on its UI thread.
    EXPECT_EQ(PhoneLines("Toast: "), (std::vector<std::string>{"I/Toast: show (short, gravity 17 at 0,0): first",
                                                             "I/Toast: cancel: first",
                                                             "I/Toast: show (short, gravity 17 at 0,0): second"}));
    EXPECT_TRUE(PhoneLines("FATAL").empty());
    EXPECT_TRUE(PhoneLines("exception in run").empty());
}

TEST_F(AndroidToastTest, GravityOffsetsAndDuration) {
    Start();
    using Gravity = AndroidNativeInterface::ViewGravity;
    AndroidNativeInterface::ShowToast("bottom", Gravity::BOTTOM, 0, 120);
    // The overload with a bool gives a long toast for false, while the one without it gives a
    // short toast. TOP | LEFT reaches the phone as the single number 51.
    AndroidNativeInterface::ShowToast("long", false, Gravity::TOP | Gravity::LEFT, 10, 20);
    ASSERT_TRUE(Phone().Sync());
    const auto shown = PhoneLines("Toast: show");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "I/Toast: show (short, gravity 80 at 0,120): bottom");
    EXPECT_EQ(shown[1], "I/Toast: show (long, gravity 51 at 10,20): long");
}

TEST_F(AndroidToastTest, OffAndroidNoToast) {
    m_HostOptions.platform = engine::RuntimePlatform::LinuxEditor;
    Start();
    AndroidNativeInterface::ShowToast("hidden");
    ASSERT_TRUE(Phone().Sync());
    EXPECT_TRUE(PhoneLines("Toast").empty());
}

}  // namespace
}  // namespace dirudu
