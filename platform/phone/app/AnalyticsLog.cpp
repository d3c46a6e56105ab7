#include "phone/app/AnalyticsLog.h"

namespace phone {

AnalyticsLog::AnalyticsLog(const std::filesystem::path& file) : m_Path(file) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  m_File.open(file, std::ios::app);
}

void AnalyticsLog::Write(const std::string& line, bool always) {
  std::lock_guard lock(m_Mutex);
  if (!m_Enabled && !always) return;
  if (m_File) {
    m_File << line << '\n';
    m_File.flush();
  }
  m_Lines.push_back(line);
}

void AnalyticsLog::SetCollectionEnabled(bool enabled) {
  std::lock_guard lock(m_Mutex);
  m_Enabled = enabled;
}

bool AnalyticsLog::CollectionEnabled() const {
  std::lock_guard lock(m_Mutex);
  return m_Enabled;
}

std::vector<std::string> AnalyticsLog::Lines() const {
  std::lock_guard lock(m_Mutex);
  return m_Lines;
}

}  // namespace phone
