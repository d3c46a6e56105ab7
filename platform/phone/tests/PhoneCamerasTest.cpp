#include <filesystem>
#include <fstream>

#include "PhoneTestSupport.h"
#include "engine/video/WebCamTexture.h"
#include "phone/PhoneLog.h"
#include "phone/app/PhoneCameras.h"

namespace phone::test {
namespace {

class PhoneCamerasTest : public PhoneTest {};

TEST_F(PhoneCamerasTest, TheRunningPhonesCamerasAreTheEnginesDevicesEachSeeingAVideo) {
  const std::vector<engine::WebCamDevice> devices = engine::WebCamTexture::devices();
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices[0].name, "0");
  EXPECT_FALSE(devices[0].isFrontFacing);
  EXPECT_EQ(devices[1].name, "1");
  EXPECT_TRUE(devices[1].isFrontFacing);
  for (const engine::WebCamDevice& device : devices) EXPECT_TRUE(std::filesystem::is_regular_file(device.source)) << device.source;
}

TEST_F(PhoneCamerasTest, TheConfigurationsCameraListHoldsAndABadOneGivesTheDefaultTwo) {
  const std::filesystem::path assets = m_Folder / "assets";
  std::filesystem::create_directories(assets);
  PhoneLog log(m_Folder / "cameras.log");
  struct Case {
    const char* configuration;
    std::vector<std::string> names;
  };
  for (const Case& c : {Case{R"({"cameras":[{"name":"wide","video":"a.mp4"},{"name":"selfie","front":true,"video":"b.mp4"},{"name":"tele","video":"c.mp4"}]})",
                             {"wide", "selfie", "tele"}},
                        Case{R"({"cameras":[]})", {}},
                        Case{R"({"cameras":[{"name":"wide"}]})", {"0", "1"}},
                        Case{R"({"cameras":[{"name":"wide","front":"yes","video":"a.mp4"}]})", {"0", "1"}},
                        Case{R"({"locales":["de-DE"]})", {"0", "1"}}}) {
    SCOPED_TRACE(c.configuration);
    std::ofstream(assets / "configuration.json") << c.configuration;
    {
      PhoneCameras cameras(assets, log);
      std::vector<std::string> names;
      for (const engine::WebCamDevice& device : engine::WebCamTexture::devices()) names.push_back(device.name);
      EXPECT_EQ(names, c.names);
      if (c.names.size() == 3u) {
        EXPECT_TRUE(engine::WebCamTexture::devices()[1].isFrontFacing);
        EXPECT_EQ(engine::WebCamTexture::devices()[2].source, (assets / "c.mp4").string());
      }
    }
    EXPECT_TRUE(engine::WebCamTexture::devices().empty()) << "gone with the phone";
  }
}

}  // namespace
}  // namespace phone::test
