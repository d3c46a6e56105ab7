#pragma once
// Follows a JSON-lines control file: each complete line appended since the last read is applied to the
// phone's control API (or handed to a line handler, for files that carry more than phone events);
// malformed lines are logged and skipped.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace phone {

class PhoneControl;

class ControlFile {
 public:
  // Answers whether the line was applied.
  using LineHandler = std::function<bool(const std::string& line)>;

  ControlFile(std::filesystem::path file, PhoneControl& control);
  ControlFile(std::filesystem::path file, LineHandler handler);

  // Reads what was appended; returns the number of lines applied.
  int ApplyNewLines();

 private:
  std::filesystem::path m_File;
  LineHandler m_Handler;
  std::uintmax_t m_Offset = 0;
  std::string m_Partial;
};

}  // namespace phone
