#pragma once
// Follows a JSON-lines control file: each complete line appended since the last read is applied to the
// phone's control API; malformed lines are logged and skipped.
#include <cstdint>
#include <filesystem>
#include <string>

namespace phone {

class PhoneControl;

class ControlFile {
 public:
  ControlFile(std::filesystem::path file, PhoneControl& control);

  // Reads what was appended; returns the number of lines applied.
  int ApplyNewLines();

 private:
  std::filesystem::path m_File;
  PhoneControl& m_Control;
  std::uintmax_t m_Offset = 0;
  std::string m_Partial;
};

}  // namespace phone
