#include "framework/persistence/LocalFilePersistence.h"

#include "framework/paths/PathUtility.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace dirudu {

namespace fs = std::filesystem;

std::string LocalFilePersistence::s_LocalFilePath;

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::runtime_error Failure(const std::string& what, const std::string& path, int error) {
    return std::runtime_error(what + " " + path + ": " + std::system_category().message(error));
}

}  // namespace

LocalFilePersistence::LocalFilePersistence() : LocalFilePersistence(PathUtility::PersistentDataPath()) {}

LocalFilePersistence::LocalFilePersistence(const std::string& folder)
    : m_Path((fs::path(folder) / fileName).string()) {
    s_LocalFilePath = m_Path;
}

const std::string& LocalFilePersistence::LocalFilePath() {
    return s_LocalFilePath;
}

std::string LocalFilePersistence::DownLoad() {
    std::error_code ec;
    if (!fs::exists(m_Path, ec)) return {};
    FilePtr file(std::fopen(m_Path.c_str(), "rb"));
    if (!file) throw Failure("cannot open", m_Path, errno);
    std::string text;
    char buffer[16384];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, count);
    if (std::ferror(file.get())) throw Failure("cannot read", m_Path, errno);
    return text;
}

void LocalFilePersistence::Upload(const std::string& val) {
    const std::string tempPath = m_Path + ".tmp";
    const fs::path folder = fs::path(m_Path).parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    {
        FilePtr file(std::fopen(tempPath.c_str(), "wb"));
        if (!file) throw Failure("cannot create", tempPath, errno);
        // Flushed to the disk before the rename, so the new name never points at a half-written file.
        if (std::fwrite(val.data(), 1, val.size(), file.get()) != val.size() || std::fflush(file.get()) != 0 ||
            ::fsync(::fileno(file.get())) != 0) {
            const int error = errno;
            file.reset();
            fs::remove(tempPath, ec);
            throw Failure("cannot write", tempPath, error);
        }
    }
    fs::rename(tempPath, m_Path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tempPath, ignored);
        throw std::runtime_error("cannot replace " + m_Path + ": " + ec.message());
    }
}

void LocalFilePersistence::KeepAside() {
    std::error_code ec;
    if (!fs::exists(m_Path, ec)) return;
    fs::rename(m_Path, m_Path + asideSuffix, ec);
}

}  // namespace dirudu
