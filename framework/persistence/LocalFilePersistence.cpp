/*
 * Keeps the store's text in one file and replaces it by way of a temporary neighbour. Upload
 * writes and syncs the ".tmp" file, closes it, then renames it over the real one; a failure on the
 * way removes the temporary file and throws. DownLoad separates a missing file, which gives empty
 * text, from an unreadable one, which throws.
 */
#include "framework/persistence/LocalFilePersistence.h"

#include "framework/paths/PathUtility.h"
#include "intake/DamagedFile.h"
#include "intake/RegularFile.h"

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

// unique_ptr does not call its deleter for a null pointer, so a failed fopen causes no fclose.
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
    // Shared by all instances: LocalFilePath gives the path of the one constructed last, and an
    // empty string before the first.
    s_LocalFilePath = m_Path;
}

const std::string& LocalFilePersistence::LocalFilePath() {
    return s_LocalFilePath;
}

std::string LocalFilePersistence::DownLoad() {
    // Only a regular file is read: a FIFO in its place would hold the start for ever.
    intake::FileText read = intake::ReadRegularFile(m_Path);
    if (read.status == intake::FileText::Status::Missing) return {};
    if (!read) throw std::runtime_error("cannot read " + read.error);
    return std::move(read.text);
}

void LocalFilePersistence::Upload(const std::string& val) {
    // Kept in the same folder so that the rename stays within one file system, where it can
    // replace the target in one step.
    const std::string tempPath = m_Path + ".tmp";
    const fs::path folder = fs::path(m_Path).parent_path();
    std::error_code ec;
    // The error is not examined here: if the folder is still missing, the fopen below fails and
    // reports it.
    if (!folder.empty()) fs::create_directories(folder, ec);
    {
        FilePtr file(std::fopen(tempPath.c_str(), "wb"));
        if (!file) throw Failure("cannot create", tempPath, errno);
        // Flushed to the disk before the rename, so the new name never points at a half-written file.
        if (std::fwrite(val.data(), 1, val.size(), file.get()) != val.size() || std::fflush(file.get()) != 0 ||
            ::fsync(::fileno(file.get())) != 0) {
            // Saved first, because closing and removing the file may overwrite errno.
            const int error = errno;
            file.reset();
            fs::remove(tempPath, ec);
            throw Failure("cannot write", tempPath, error);
        }
    }
    fs::rename(tempPath, m_Path, ec);
    if (ec) {
        // A second code keeps the rename's own error in ec for the message below.
        std::error_code ignored;
        fs::remove(tempPath, ignored);
        throw std::runtime_error("cannot replace " + m_Path + ": " + ec.message());
    }
}

void LocalFilePersistence::KeepAside() {
    intake::MoveAside(m_Path);
}

}  // namespace dirudu
