#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace phone {

class PhoneLog;

// The phone's cameras as its camera list names them: each a name, whether it faces the user,
// and the test video it sees (a path relative to the phone's assets folder). Read from the
// "cameras" list of the assets' configuration.json; without that list the phone has a back
// camera "0" and a front camera "1". While the phone runs they are the engine's camera devices.
class PhoneCameras {
 public:
  struct Camera {
    std::string name;
    bool frontFacing = false;
    std::filesystem::path video;
  };

  PhoneCameras(const std::filesystem::path& assetsFolder, PhoneLog& log);
  ~PhoneCameras();

  const std::vector<Camera>& Cameras() const { return m_Cameras; }

 private:
  std::vector<Camera> m_Cameras;
};

}  // namespace phone
