/*
 * Checks the Android service accessors with and without a registered implementation, and the way
 * launch extras treat repeated keys. The first test registers nothing, so its calls give empty,
 * false or zero answers, and five of them must leave a warning. The second registers doubles for
 * the length of an inner block and looks at the accessors inside and after it. The extras test
 * needs no services at all.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/android/AndroidServices.h"
#include "framework/android/IAndroidNativeInterface.h"
#include "framework/android/ILaunchServiceCheck.h"
#include "framework/android/INativeSettings.h"
#include "framework/android/LaunchExtras.h"
#include "framework/tests/android/AndroidDoubles.h"

namespace dirudu {
namespace {

using engine::LogType;

TEST(AndroidServicesTest, UnregisteredCallsAreLoggedAndAnsweredAsOffAndroid) {
    engine::Host host;
    testing::LogCapture log;
    std::shared_ptr<IAndroidNativeInterface> android = AndroidServices::NativeInterface();
    EXPECT_FALSE(android->IsAndroid());
    EXPECT_FALSE(android->GetInstalledApps());
    EXPECT_FALSE(android->GetApplicationLabel("com.example.notes", "en"));
    // The extras go in by pointer, so the comparison after the call shows that an ignored start
    // leaves the caller's list as it was.
    LaunchExtras extras{{"a", "b"}};
    android->StartAppWithArgs("com.example.notes", 0, &extras, true);
    EXPECT_EQ(extras, (LaunchExtras{{"a", "b"}})) << "nothing was started";
    EXPECT_FALSE(AndroidServices::LaunchService()->HasInstance());
    EXPECT_EQ(AndroidServices::Settings()->GetWifiStrength(5), 0);
    EXPECT_EQ(AndroidServices::Settings()->CreateHelper()->GetVolume(3), 0);
    host.RunFrames(1);
    // IsAndroid and HasInstance were also called above, but no warning is expected for them here.
    for (const char* call : {"GetInstalledApps", "GetApplicationLabel", "StartAppWithArgs", "GetWifiStrength", "GetVolume"})
        EXPECT_EQ(log.Count(LogType::Warning,
                            std::string("[AndroidServices] ") + call + ": no Android side registered, ignored"),
                  1)
            << call;
}

TEST(AndroidServicesTest, ARegisteredServiceIsUsedUntilItIsTakenBack) {
    {
        // The doubles end with this block, so the check after it sees what the accessors return
        // once they are gone.
        testing::AndroidDoubles doubles;
        AndroidServices::NativeInterface()->ShowToast("Saved");
        EXPECT_EQ(doubles.android->Toasts(), std::vector<std::string>{"Saved"});
        doubles.launchService->exists = true;
        EXPECT_TRUE(AndroidServices::LaunchService()->HasInstance());
    }
    EXPECT_FALSE(AndroidServices::LaunchService()->HasInstance()) << "the stand-in again";
}

TEST(LaunchExtrasTest, SettingAKeyReplacesItsValueInPlaceOrAddsItLast) {
    // The second "a" overwrites the first one's value and keeps its place: three initialisers give
    // two entries, a=2 and then b without a value.
    LaunchExtras extras{{"a", "1"}, {"b", std::nullopt}, {"a", "2"}};
    EXPECT_EQ(extras.Entries(), (std::vector<LaunchExtras::Entry>{{"a", "2"}, {"b", std::nullopt}}));
    extras.Set("b", std::string("3"));
    extras.Set("c", std::nullopt);
    EXPECT_EQ(extras.Entries(), (std::vector<LaunchExtras::Entry>{{"a", "2"}, {"b", "3"}, {"c", std::nullopt}}));
    // A key stored without a value is still found, with an empty second; only an absent key such
    // as "d" finds nothing.
    ASSERT_TRUE(extras.Find("c"));
    EXPECT_FALSE(extras.Find("c")->second);
    EXPECT_FALSE(extras.Find("d"));
}

}  // namespace
}  // namespace dirudu
