#include "phone/ControlFile.h"

#include <fstream>

#include "phone/PhoneControl.h"

namespace phone {

ControlFile::ControlFile(std::filesystem::path file, PhoneControl& control)
    : m_File(std::move(file)), m_Handler([&control](const std::string& line) { return control.Apply(line); }) {}

ControlFile::ControlFile(std::filesystem::path file, LineHandler handler)
    : m_File(std::move(file)), m_Handler(std::move(handler)) {}

int ControlFile::ApplyNewLines() {
  std::error_code ec;
  auto size = std::filesystem::file_size(m_File, ec);
  if (ec) return 0;
  if (size < m_Offset) {  // the file was replaced: start over
    m_Offset = 0;
    m_Partial.clear();
  }
  if (size == m_Offset) return 0;
  std::ifstream in(m_File, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(m_Offset));
  std::string chunk(static_cast<std::size_t>(size - m_Offset), '\0');
  in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
  chunk.resize(static_cast<std::size_t>(in.gcount()));
  m_Offset += chunk.size();
  m_Partial += chunk;

  int applied = 0;
  std::size_t start = 0;
  for (std::size_t nl; (nl = m_Partial.find('\n', start)) != std::string::npos; start = nl + 1) {
    std::string line = m_Partial.substr(start, nl - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    if (m_Handler(line)) ++applied;
  }
  m_Partial.erase(0, start);
  return applied;
}

}  // namespace phone
