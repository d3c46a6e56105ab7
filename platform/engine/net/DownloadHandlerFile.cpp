#include "engine/net/DownloadHandlerFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

DownloadHandlerFile::DownloadHandlerFile(std::string path)
    : m_Path(std::move(path)), m_TempPath(m_Path + ".part") {}

DownloadHandlerFile::~DownloadHandlerFile() {
    if (m_File) Abandon();
}

bool DownloadHandlerFile::Prepare() {
    if (m_Path.empty()) {
        m_Error = "Download file path is empty";
        return false;
    }
    std::error_code ec;
    const fs::path parent = fs::path(m_Path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) {
        m_Error = "Cannot create folder " + parent.string() + ": " + ec.message();
        return false;
    }
    m_File.reset(std::fopen(m_TempPath.c_str(), "wb"));
    if (!m_File) {
        m_Error = "Cannot open " + m_TempPath + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void DownloadHandlerFile::Restart() {
    if (!m_File) return;
    m_File.reset();
    m_File.reset(std::fopen(m_TempPath.c_str(), "wb"));
}

bool DownloadHandlerFile::ReceiveData(const char* data, std::size_t size) {
    if (!m_File || std::fwrite(data, 1, size, m_File.get()) != size) {
        m_Error = "Cannot write " + m_TempPath + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool DownloadHandlerFile::Complete() {
    if (!m_File) {
        m_Error = "Cannot write " + m_TempPath;
        return false;
    }
    const bool flushed = std::fflush(m_File.get()) == 0;
    m_File.reset();
    std::error_code ec;
    if (!flushed) {
        m_Error = "Cannot write " + m_TempPath + ": " + std::strerror(errno);
        fs::remove(m_TempPath, ec);
        return false;
    }
    fs::rename(m_TempPath, m_Path, ec);
    if (ec) {
        m_Error = "Cannot move the download to " + m_Path + ": " + ec.message();
        fs::remove(m_TempPath, ec);
        return false;
    }
    return true;
}

void DownloadHandlerFile::Abandon() {
    m_File.reset();
    std::error_code ec;
    fs::remove(m_TempPath, ec);
}

}  // namespace engine
