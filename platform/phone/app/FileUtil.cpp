#include "phone/app/FileUtil.h"

#include <fstream>

#include "engine/app/DeviceStorage.h"
#include "intake/RegularFile.h"

namespace phone {

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& content, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << content;
    out.flush();
    if (!out) {
      error = "cannot write " + temp.string();
      return false;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  // The phone's own paths: its shared storage lies where the engine has it mounted.
  intake::FileText read = intake::ReadRegularFile(engine::DeviceStorage::Resolve(file.string()));
  if (!read) return std::nullopt;
  return std::move(read.text);
}

}  // namespace phone
