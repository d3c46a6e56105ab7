#pragma once
// The home application's file log ("ai.zelvo.log.Log"): lines are buffered in memory and appended to a
// file in the phone's data folder when the buffer fills or when the app flushes it, as a memory-mapped
// log appender does. Lines written before init are dropped.
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>

namespace phone {

class PhoneLog;

class AppLog {
 public:
  // The buffer is written out once it holds this many bytes.
  static constexpr std::size_t kBufferBytes = 64 * 1024;

  AppLog(std::filesystem::path file, PhoneLog& log);
  ~AppLog();

  void Init();
  bool Initialised() const;
  // level is 'E', 'W' or 'I'.
  void Write(char level, const std::string& tag, const std::string& message);
  // Appends the buffered lines to the file.
  void Flush();

  const std::filesystem::path& File() const { return m_File; }
  std::size_t BufferedBytes() const;

 private:
  void FlushLocked();  // the lock is held

  const std::filesystem::path m_File;
  PhoneLog& m_Log;
  mutable std::mutex m_Mutex;
  bool m_Initialised = false;
  std::string m_Buffer;
};

}  // namespace phone
