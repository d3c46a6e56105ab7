#include "phone/ControlFile.h"

#include <algorithm>
#include <fstream>

#include "phone/PhoneControl.h"
#include "phone/PhoneLog.h"

namespace phone {

namespace {
constexpr std::size_t kReadChunk = 64 * 1024;
}

ControlFile::ControlFile(std::filesystem::path file, PhoneControl& control, PhoneLog* log)
    : m_File(std::move(file)),
      m_Handler([&control](const std::string& line) { return control.Apply(line); }),
      m_Log(log) {}

ControlFile::ControlFile(std::filesystem::path file, LineHandler handler, PhoneLog* log)
    : m_File(std::move(file)), m_Handler(std::move(handler)), m_Log(log) {}

int ControlFile::ApplyNewLines() {
  std::error_code ec;
  auto size = std::filesystem::file_size(m_File, ec);
  if (ec) return 0;
  if (size < m_Offset) {  // the file was replaced: start over
    m_Offset = 0;
    m_Partial.clear();
    m_SkippingLine = false;
  }
  if (size == m_Offset) return 0;
  std::ifstream in(m_File, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(m_Offset));
  int applied = 0;
  std::string chunk(kReadChunk, '\0');
  while (m_Offset < size) {
    const auto wanted = static_cast<std::streamsize>(std::min<std::uintmax_t>(kReadChunk, size - m_Offset));
    in.read(chunk.data(), wanted);
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0) break;
    m_Offset += got;
    applied += Feed(std::string_view(chunk.data(), got));
  }
  return applied;
}

int ControlFile::Feed(std::string_view data) {
  int applied = 0;
  while (!data.empty()) {
    const std::size_t newline = data.find('\n');
    const std::string_view piece = data.substr(0, newline);
    if (!m_SkippingLine && m_Partial.size() + piece.size() > kMaxLineBytes) {
      if (m_Log)
        m_Log->E("PhoneControl", "skipped a control line longer than " + std::to_string(kMaxLineBytes) +
                                     " bytes: " + m_Partial.substr(0, 200));
      m_Partial.clear();
      m_SkippingLine = true;
    }
    if (!m_SkippingLine) m_Partial.append(piece);
    if (newline == std::string_view::npos) break;
    data.remove_prefix(newline + 1);
    if (m_SkippingLine) {
      m_SkippingLine = false;
      continue;
    }
    std::string line = std::move(m_Partial);
    m_Partial.clear();
    if (ApplyLine(std::move(line))) ++applied;
  }
  return applied;
}

bool ControlFile::ApplyLine(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.find_first_not_of(" \t") == std::string::npos) return false;
  return m_Handler(line);
}

}  // namespace phone
