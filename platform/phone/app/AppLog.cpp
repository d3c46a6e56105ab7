#include "phone/app/AppLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "phone/PhoneLog.h"

namespace phone {

namespace {

std::string Timestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  char withMillis[40];
  std::snprintf(withMillis, sizeof withMillis, "%s.%03d", text, static_cast<int>(millis));
  return withMillis;
}

}  // namespace

AppLog::AppLog(std::filesystem::path file, PhoneLog& log) : m_File(std::move(file)), m_Log(log) {}

AppLog::~AppLog() {
  std::lock_guard lock(m_Mutex);
  FlushLocked();
}

void AppLog::Init() {
  std::lock_guard lock(m_Mutex);
  m_Initialised = true;
}

bool AppLog::Initialised() const {
  std::lock_guard lock(m_Mutex);
  return m_Initialised;
}

void AppLog::Write(char level, const std::string& tag, const std::string& message) {
  std::lock_guard lock(m_Mutex);
  if (!m_Initialised) return;
  m_Buffer += "[" + Timestamp() + "][" + level + "][" + tag + "] " + message + "\n";
  if (m_Buffer.size() >= kBufferBytes) FlushLocked();
}

void AppLog::Flush() {
  std::lock_guard lock(m_Mutex);
  FlushLocked();
}

std::size_t AppLog::BufferedBytes() const {
  std::lock_guard lock(m_Mutex);
  return m_Buffer.size();
}

void AppLog::FlushLocked() {
  if (m_Buffer.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(m_File.parent_path(), ec);
  std::ofstream out(m_File, std::ios::binary | std::ios::app);
  out << m_Buffer;
  out.flush();
  if (!out) {
    m_Log.E("xlog", "cannot append to " + m_File.string());
    return;  // kept for the next flush
  }
  m_Buffer.clear();
}

}  // namespace phone
