#pragma once
// What the analytics proxy receives, written as one JSON line per call to "analytics.jsonl" in the phone's
// data folder so a run can be inspected.
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace phone {

class AnalyticsLog {
 public:
  explicit AnalyticsLog(const std::filesystem::path& file);

  // line is one JSON object; dropped while collection is disabled (except the enable switch itself).
  void Write(const std::string& line, bool always = false);
  void SetCollectionEnabled(bool enabled);
  void SetInitialised() { std::lock_guard lock(m_Mutex); m_Initialised = true; }
  bool Initialised() const { std::lock_guard lock(m_Mutex); return m_Initialised; }
  bool CollectionEnabled() const;
  std::vector<std::string> Lines() const;
  const std::filesystem::path& File() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
  mutable std::mutex m_Mutex;
  std::ofstream m_File;
  bool m_Enabled = true;
  bool m_Initialised = false;
  std::vector<std::string> m_Lines;
};

}  // namespace phone
