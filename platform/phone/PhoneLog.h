#pragma once
// The phone's log: logcat-style lines ("W/ContentResolver: ..."), kept in memory and appended to a file
// in the phone's data folder so a run can be inspected.
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace phone {

class PhoneLog {
 public:
  enum class Level { Debug, Info, Warn, Error };

  explicit PhoneLog(const std::filesystem::path& file);

  void Write(Level level, std::string_view tag, std::string_view message);
  void I(std::string_view tag, std::string_view message) { Write(Level::Info, tag, message); }
  void W(std::string_view tag, std::string_view message) { Write(Level::Warn, tag, message); }
  void E(std::string_view tag, std::string_view message) { Write(Level::Error, tag, message); }

  // Lines written so far ("I/Tag: message"), for tests and the simulator's console.
  std::vector<std::string> Lines() const;
  // The lines from the first'th on (none when there are no more).
  std::vector<std::string> LinesFrom(std::size_t first) const;
  bool Contains(std::string_view text) const;

 private:
  mutable std::mutex m_Mutex;
  std::ofstream m_File;
  std::vector<std::string> m_Lines;
};

}  // namespace phone
