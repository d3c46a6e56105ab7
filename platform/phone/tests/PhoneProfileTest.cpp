/*
 * Checks how a JSON profile becomes PhoneOptions, and how a phone built from such options behaves.
 * The fixture applies the multi-screen profile inside Configure, which PhoneTest::Start calls
 * before it constructs the Phone, so the first two tests look at a running phone. The last two
 * tests call ApplyProfile directly on local options and start no phone. Between them they cover a
 * profile's effect, the separate appConfiguration text, and the rule that a refused profile leaves
 * options and text untouched.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "PhoneTestSupport.h"
#include "phone/PhoneProfile.h"
#include "phone/app/PhoneScreen.h"
#include "phone/content/CompanionSettings.h"
#include "engine/tests/support/TempFolder.h"

namespace phone::test {
namespace {

class MultiScreenPhoneTest : public PhoneTest {
 protected:
  void Configure(PhoneOptions& options) override {
    std::string error;
    // A failed ASSERT leaves this function but not Start, which still builds the phone; gtest then
    // skips the test body because SetUp recorded a fatal failure.
    ASSERT_TRUE(ApplyProfile(DefaultAssetsFolder() / "profiles" / "MultiScreen.json", options, error)) << error;
  }
};

TEST_F(MultiScreenPhoneTest, TheMultiScreenPhoneHasLGsFeatureItsScreenDrawnByTheAppAndTheVirtualDisplayEdition) {
  EXPECT_TRUE(phone().Options().systemFeatures.count("com.lge.multiscreen"));
  EXPECT_TRUE(phone().Options().engineDrawnScreen);
  EXPECT_EQ(phone().Options().displayHeight, 2460);
  EXPECT_EQ(phone().Options().glasses, "Plover") << "glasses whose controller is the phone";
  // Get answers an optional, so a missing row would compare unequal here instead of being
  // dereferenced.
  EXPECT_EQ(phone().Companion().Get("CarrierName"), std::optional<std::string>("VD")) << "over the seeded row";
  // Asks again through the Java package manager, as the app does; the check on Options alone would
  // not show that the feature reaches Java.
  JavaObject manager = Activity().Call<JavaObject>("getPackageManager");
  EXPECT_TRUE(manager.Call<bool>("hasSystemFeature", std::string("com.lge.multiscreen")));
}

// The app draws this phone's screen: a finger anywhere on it is the touch the app reads, over the whole
// screen, where the Android view would have held its buttons.
TEST_F(MultiScreenPhoneTest, AFingerAnywhereOnTheAppDrawnScreenIsATouchOfTheWholeScreen) {
  // Expected positions follow x = 2u - 1 and y = 1 - 2v: u 0.2 gives -0.6 and v 0.9 gives -0.8. v
  // runs down the screen while y runs up. A lifted finger reports 0, 0 wherever it was.
  const struct {
    float u, v;
    bool down;
    float x, y;
  } cases[] = {
      {0.2f, 0.9f, true, -0.6f, -0.8f},   // where the Android view's app button lies: no app press
      {0.8f, 0.9f, true, 0.6f, -0.8f},    // and its home button
      {0.0f, 0.0f, true, -1.0f, 1.0f},    // the top left corner
      {0.5f, 0.78f, true, 0.0f, -0.56f},  // between the Android view's touch area and its buttons
      {0.5f, 0.78f, false, 0.0f, 0.0f},   // lifted
  };
  for (const auto& c : cases) {
    // The cases share one phone and run in order, so the last row lifts the finger that the row
    // before put down at the same point.
    phone().Screen().TouchAt(c.u, c.v, c.down);
    const std::optional<ControllerButtons> b = phone().Screen().Buttons();
    // Must hold before b is dereferenced below. It holds for the lifted finger too: a lift yields
    // released buttons, not an empty optional.
    ASSERT_TRUE(b) << c.u << "," << c.v;
    EXPECT_EQ(b->touch, c.down) << c.u << "," << c.v;
    EXPECT_FALSE(b->app || b->home) << c.u << "," << c.v;
    EXPECT_NEAR(b->x, c.x, 1e-4f) << c.u << "," << c.v;
    EXPECT_NEAR(b->y, c.y, 1e-4f) << c.u << "," << c.v;
  }
}

// The developer's phone carries the app's configuration key that makes developer mode reachable,
// and is the default phone otherwise.
TEST(PhoneProfileTest, TheDeveloperPhoneCarriesTheDebugViewSwitchOfTheAppsConfiguration) {
  PhoneOptions options;
  std::string error, appConfiguration;
  ASSERT_TRUE(ApplyProfile(DefaultAssetsFolder() / "profiles" / "Developer.json", options, error, &appConfiguration))
      << error;
  // Compares parsed JSON, so spacing in the returned text does not matter. The nested braces build
  // an object with one key, not an array.
  EXPECT_EQ(nlohmann::json::parse(appConfiguration), (nlohmann::json{{"enableDebugView", true}}));
  EXPECT_FALSE(options.engineDrawnScreen);
  EXPECT_TRUE(options.companionSettings.empty());
  EXPECT_TRUE(options.systemFeatures.empty());
}

TEST(PhoneProfileTest, AProfileThatDoesNotReadOrHoldsAWrongMemberChangesNothing) {
  const engine::testing::TempFolder folder;
  const std::filesystem::path file = folder.path / "profile.json";
  // The texts cover unparsable input, a wrong top-level type, display sizes of the wrong count or
  // range, members of the wrong type, and glasses names that are empty or hold path pieces. Two of
  // them pair a valid engineDrawnScreen with a bad member, so applying members one by one as they
  // are read would show up as a changed flag.
  for (const char* text : {"", "[]", "{\"display\":[1080]}", "{\"display\":[0,2400]}", "{\"display\":[1e9,2400]}",
                           "{\"systemFeatures\":\"com.lge.multiscreen\"}", "{\"systemFeatures\":[1]}",
                           "{\"engineDrawnScreen\":1}", "{\"companionSettings\":{\"CarrierName\":5}}",
                           "{\"engineDrawnScreen\":true,\"display\":[-1,5]}", "{\"glasses\":\"\"}",
                           "{\"glasses\":\"../Kestrel\"}", "{\"glasses\":\"a\\\\b\"}", "{\"glasses\":\"..\"}",
                           "{\"glasses\":2}",
                           "{\"appConfiguration\":true}",
                           "{\"appConfiguration\":[\"enableDebugView\"],\"engineDrawnScreen\":true}"}) {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // ApplyProfile reads it. Opening it again truncates the text of the case before.
    std::ofstream(file) << text;
    // Fresh options per text, so the 1080 and the empty members checked below are defaults and not
    // leftovers of an earlier case.
    PhoneOptions options;
    std::string error, appConfiguration;
    EXPECT_FALSE(ApplyProfile(file, options, error, &appConfiguration)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_FALSE(options.engineDrawnScreen) << text;
    EXPECT_EQ(options.displayWidth, 1080) << text;
    EXPECT_TRUE(options.systemFeatures.empty()) << text;
    EXPECT_TRUE(options.glasses.empty()) << text;
    EXPECT_TRUE(appConfiguration.empty()) << text;
  }
  std::filesystem::remove(file);
  PhoneOptions options;
  std::string error;
  EXPECT_FALSE(ApplyProfile(file, options, error)) << "a missing file";
}

}  // namespace
}  // namespace phone::test
