#pragma once
// Follows a JSON-lines control file: each complete line appended since the last read is applied to the
// phone's control API (or handed to a line handler, for files that carry more than phone events);
// malformed lines are logged and skipped. A line longer than kMaxLineBytes is not
// buffered: it is skipped up to its newline with one error line.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace phone {

class PhoneControl;
class PhoneLog;

class ControlFile {
 public:
  static constexpr std::size_t kMaxLineBytes = 1024 * 1024;

  // Answers whether the line was applied.
  using LineHandler = std::function<bool(const std::string& line)>;

  // `log`, when given, gets the line of a skipped overlong line.
  ControlFile(std::filesystem::path file, PhoneControl& control, PhoneLog* log = nullptr);
  ControlFile(std::filesystem::path file, LineHandler handler, PhoneLog* log = nullptr);

  // Reads what was appended; returns the number of lines applied.
  int ApplyNewLines();

 private:
  int Feed(std::string_view data);
  bool ApplyLine(std::string line);

  std::filesystem::path m_File;
  LineHandler m_Handler;
  PhoneLog* m_Log;
  std::uintmax_t m_Offset = 0;
  std::string m_Partial;
  bool m_SkippingLine = false;
};

}  // namespace phone
