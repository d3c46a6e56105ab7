#include <fstream>

#include "PhoneTestSupport.h"
#include "phone/PhoneProfile.h"
#include "phone/content/CompanionSettings.h"
#include "engine/tests/support/TempFolder.h"

namespace phone::test {
namespace {

class MultiScreenPhoneTest : public PhoneTest {
 protected:
  void Configure(PhoneOptions& options) override {
    std::string error;
    ASSERT_TRUE(ApplyProfile(DefaultAssetsFolder() / "profiles" / "MultiScreen.json", options, error)) << error;
  }
};

TEST_F(MultiScreenPhoneTest, TheMultiScreenPhoneHasLGsFeatureItsScreenDrawnByTheAppAndTheVirtualDisplayEdition) {
  EXPECT_TRUE(phone().Options().systemFeatures.count("com.lge.multiscreen"));
  EXPECT_TRUE(phone().Options().engineDrawnScreen);
  EXPECT_EQ(phone().Options().displayHeight, 2460);
  EXPECT_EQ(phone().Companion().Get("CarrierName"), std::optional<std::string>("VD")) << "over the seeded row";
  JavaObject manager = Activity().Call<JavaObject>("getPackageManager");
  EXPECT_TRUE(manager.Call<bool>("hasSystemFeature", std::string("com.lge.multiscreen")));
}

TEST(PhoneProfileTest, AProfileThatDoesNotReadOrHoldsAWrongMemberChangesNothing) {
  const engine::testing::TempFolder folder;
  const std::filesystem::path file = folder.path / "profile.json";
  for (const char* text : {"", "[]", "{\"display\":[1080]}", "{\"display\":[0,2400]}", "{\"display\":[1e9,2400]}",
                           "{\"systemFeatures\":\"com.lge.multiscreen\"}", "{\"systemFeatures\":[1]}",
                           "{\"engineDrawnScreen\":1}", "{\"companionSettings\":{\"CarrierName\":5}}",
                           "{\"engineDrawnScreen\":true,\"display\":[-1,5]}"}) {
    std::ofstream(file) << text;
    PhoneOptions options;
    std::string error;
    EXPECT_FALSE(ApplyProfile(file, options, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_FALSE(options.engineDrawnScreen) << text;
    EXPECT_EQ(options.displayWidth, 1080) << text;
    EXPECT_TRUE(options.systemFeatures.empty()) << text;
  }
  std::filesystem::remove(file);
  PhoneOptions options;
  std::string error;
  EXPECT_FALSE(ApplyProfile(file, options, error)) << "a missing file";
}

}  // namespace
}  // namespace phone::test
