/*
 * Formats each message as a logcat-style line, writes it with a local time stamp to the file
 * opened at construction, and keeps an unstamped copy in memory. The reading methods use the
 * memory copy alone, so they answer even when the file did not open. One mutex guards the stream
 * and the list, which keeps their order the same.
 */
#include "phone/PhoneLog.h"

#include <chrono>
#include <ctime>

namespace phone {

namespace {
char LevelLetter(PhoneLog::Level level) {
  switch (level) {
    case PhoneLog::Level::Debug: return 'D';
    case PhoneLog::Level::Info: return 'I';
    case PhoneLog::Level::Warn: return 'W';
    case PhoneLog::Level::Error: return 'E';
  }
  return 'I';
}
}  // namespace

PhoneLog::PhoneLog(const std::filesystem::path& file) {
  // A failure to make the folder lands in ec instead of throwing; Write then skips a file that did
  // not open.
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  m_File.open(file, std::ios::app);
}

void PhoneLog::Write(Level level, std::string_view tag, std::string_view message) {
  std::string line;
  line.reserve(tag.size() + message.size() + 4);
  line += LevelLetter(level);
  line += '/';
  line += tag;
  line += ": ";
  line += message;

  auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%m-%d %H:%M:%S ", &local);

  std::lock_guard lock(m_Mutex);
  if (m_File) {
    m_File << stamp << line << '\n';
    m_File.flush();
  }
  m_Lines.push_back(std::move(line));
}

std::vector<std::string> PhoneLog::Lines() const {
  std::lock_guard lock(m_Mutex);
  return m_Lines;
}

std::vector<std::string> PhoneLog::LinesFrom(std::size_t first) const {
  std::lock_guard lock(m_Mutex);
  // Keeps the start iterator inside the list: with 3 lines, 2 gives the last one and 3 gives none.
  if (first >= m_Lines.size()) return {};
  return {m_Lines.begin() + static_cast<std::ptrdiff_t>(first), m_Lines.end()};
}

bool PhoneLog::Contains(std::string_view text) const {
  std::lock_guard lock(m_Mutex);
  for (const auto& line : m_Lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace phone
