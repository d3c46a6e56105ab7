/*
 * Works out the phone's camera list and hands it to the engine as its camera devices for as long
 * as the object lives. The default cameras are in place first, and a "cameras" list in the
 * configuration replaces them as a whole or not at all.
 */
#include "phone/app/PhoneCameras.h"

#include <nlohmann/json.hpp>

#include "engine/video/WebCamTexture.h"
#include "phone/PhoneLog.h"
#include "phone/app/FileUtil.h"
#include "intake/JsonDepth.h"

namespace phone {

namespace {

std::vector<PhoneCameras::Camera> DefaultCameras() {
  return {{"0", false, "../video/sample.mp4"}, {"1", true, "gallery/Camera/VID_20260701_120000.mp4"}};
}

}  // namespace

PhoneCameras::PhoneCameras(const std::filesystem::path& assetsFolder, PhoneLog& log) : m_Cameras(DefaultCameras()) {
  const std::filesystem::path file = assetsFolder / "configuration.json";
  if (const std::optional<std::string> text = ReadFile(file)) {
    const nlohmann::json configuration = intake::TryParseJson(*text);
    // The check for an object is repeated below because end() stands both for "not an object" and
    // for "no such key"; either way the defaults stay, without a warning.
    const auto list = configuration.is_object() ? configuration.find("cameras") : configuration.end();
    if (configuration.is_object() && list != configuration.end()) {
      // Collected aside so that one bad entry leaves the defaults untouched. An empty list is good
      // and gives a phone without cameras.
      std::vector<Camera> cameras;
      bool good = list->is_array();
      for (const auto& entry : good ? *list : nlohmann::json::array()) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("video") ||
            !entry["video"].is_string() || (entry.contains("front") && !entry["front"].is_boolean())) {
          good = false;
          break;
        }
        cameras.push_back({entry["name"].get<std::string>(), entry.value("front", false), entry["video"].get<std::string>()});
      }
      if (good) m_Cameras = std::move(cameras);
      else log.W("Configuration", "the cameras of " + file.string() + " do not read; using the default two");
    }
  }
  // Video paths are joined to the assets folder and tidied as text, without touching the disk:
  // "assets" with "../video/a.mp4" gives "video/a.mp4".
  std::vector<engine::WebCamDevice> devices;
  for (const Camera& camera : m_Cameras)
    devices.push_back({camera.name, camera.frontFacing, (assetsFolder / camera.video).lexically_normal().string()});
  engine::WebCamTexture::SetDevices(std::move(devices));
}

// The device list is set through a static call and would outlast this object, so it is emptied
// here.
PhoneCameras::~PhoneCameras() { engine::WebCamTexture::SetDevices({}); }

}  // namespace phone
