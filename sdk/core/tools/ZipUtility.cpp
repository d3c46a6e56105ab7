/*
 * Packs files and folders into a ZIP archive through libzip and unpacks one held in memory. Zip
 * walks its list, ZipDirectory recurses and ZipFile adds single entries, all sharing one Writer
 * whose contents must last until the archive is closed. The UnzipFile overloads check their
 * arguments and turn their input into bytes for Unzip, which extracts entry by entry. Within the
 * steps a failure travels as an exception, which is caught, logged and turned into false.
 */
#include "sdk/core/tools/ZipUtility.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <memory>
#include <stdexcept>

#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace fs = std::filesystem;

namespace {

constexpr int kCompressionLevel = 6;
constexpr std::size_t kBlockSize = 1024;

// The text is copied before zip_error_fini, which may free the message that zip_error_strerror
// returned.
std::string LibzipError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// An empty parent adds no slash: "" and "a.txt" give "a.txt", while "docs" and "a.txt" give
// "docs/a.txt".
std::string Join(const std::string& parent, const std::string& name) { return parent.empty() ? name : parent + "/" + name; }

std::vector<std::uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("Could not find file '" + file.string() + "'.");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether `target` names a place inside `root`, lexically and through any links on the way.
bool Inside(const fs::path& root, const fs::path& target) {
    // Compares whole path components, so "/output/a" is not within "/out", though the plain text
    // begins the same.
    auto within = [](const fs::path& base, const fs::path& path) {
        auto b = base.begin(), p = path.begin();
        for (; b != base.end(); ++b, ++p) {
            if (b->empty()) continue;  // a trailing separator
            if (p == path.end() || *p != *b) return false;
        }
        return true;
    };
    const fs::path base = root.lexically_normal();
    const fs::path normal = target.lexically_normal();
    // Normalising folds ".." first: for the root "out", the entry "../x" makes "out/../x", which
    // becomes "x" and fails here.
    if (!within(base, normal) || normal == base) return false;
    std::error_code error;
    const fs::path realBase = fs::weakly_canonical(base, error);
    if (error) return false;
    // weakly_canonical resolves links in the part of the path that exists and keeps the rest, so
    // the parent folder may still be missing. An error counts as outside.
    const fs::path realParent = fs::weakly_canonical(normal.parent_path(), error);
    return !error && within(realBase, realParent);
}

void FinishedOnce(ZipUtility::UnzipCallback* callback, bool result) {
    if (callback) callback->OnFinished(result);
}

// Discards instead of closing, so an archive abandoned on an early return drops its pending
// entries and writes no output.
struct ArchiveCloser {
    void operator()(zip_t* archive) const {
        if (archive) zip_discard(archive);
    }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

}  // namespace

// ------------------------------------------------------------------ callbacks

bool ZipUtility::ZipCallback::OnPreZip(const ZipEntry& entry) {
    if (OnPreZipCallback) OnPreZipCallback(entry);
    return true;
}
void ZipUtility::ZipCallback::OnPostZip(const ZipEntry& entry) {
    if (OnPostZipCallback) OnPostZipCallback(entry);
}
void ZipUtility::ZipCallback::OnFinished(bool result) {
    if (OnFinishedCallback) OnFinishedCallback(result);
}
bool ZipUtility::UnzipCallback::OnPreUnzip(const ZipEntry& entry) {
    if (OnPreZipCallback) OnPreZipCallback(entry);
    return true;
}
void ZipUtility::UnzipCallback::OnPostUnzip(const ZipEntry& entry) {
    if (OnPostZipCallback) OnPostZipCallback(entry);
}
void ZipUtility::UnzipCallback::OnFinished(bool result) {
    if (OnFinishedCallback) OnFinishedCallback(result);
}

// ------------------------------------------------------------------ packing

// The archive being written and the file contents it reads when it is closed.
struct ZipUtility::Writer {
    zip_t* Archive = nullptr;
    std::string Password;
    // A list keeps its elements in place as it grows, so the buffers libzip points to stay valid
    // until the close.
    std::list<std::vector<std::uint8_t>> Contents;

    // Checks the result of adding a file or a folder: a negative index is libzip's failure and
    // must throw before it is cast to an unsigned one.
    zip_int64_t Added(zip_int64_t index, std::time_t time) const {
        if (index < 0) throw std::runtime_error(zip_strerror(Archive));
        zip_file_set_mtime(Archive, static_cast<zip_uint64_t>(index), time, 0);
        return index;
    }
};

bool ZipUtility::Zip(const std::vector<std::string>* fileOrDirectoryArray, const std::string& outputPathName,
                     const std::string& password, ZipCallback* zipCallback) {
    auto finish = [zipCallback](bool result) {
        if (zipCallback) zipCallback->OnFinished(result);
        return result;
    };
    if (fileOrDirectoryArray == nullptr || outputPathName.empty()) return finish(false);

    int code = 0;
    // libzip writes a temporary file and renames it when the archive is closed.
    Archive archive(zip_open(outputPathName.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) {
        ZVDebugger::Error("[ZipUtility.Zip]: " + LibzipError(code));
        return finish(false);
    }
    // Must still be alive at zip_close, when libzip reads the buffers. On an early return it goes
    // before the archive, which is fine because discarding does not read them.
    Writer writer{archive.get(), password, {}};
    for (const std::string& path : *fileOrDirectoryArray) {
        std::error_code error;
        bool done = false;
        // The error_code forms answer false for a missing path instead of throwing, so such a path
        // reaches the last branch.
        if (fs::is_directory(path, error)) {
            // The empty parent makes the last name the top level of the archive: "/data/logs" is
            // stored as "logs/".
            done = ZipDirectory(path, "", writer, zipCallback);
        } else if (fs::is_regular_file(path, error)) {
            done = ZipFile(path, "", writer, zipCallback);
        } else {
            ZVDebugger::Error("[ZipUtility.Zip]: Could not find file '" + path + "'.");
        }
        // A file listed directly must succeed, unlike one met inside a folder, whose failure
        // ZipDirectory passes over.
        if (!done) return finish(false);
    }
    // Reading, compressing and writing happen here, so their errors surface only now. After a
    // failure the handle remains valid for the message and for ArchiveCloser.
    if (zip_close(archive.get()) != 0) {
        ZVDebugger::Error(std::string("[ZipUtility.Zip]: ") + zip_strerror(archive.get()));
        return finish(false);
    }
    // A successful zip_close has already freed the handle; keeping it would make ArchiveCloser
    // free it again.
    archive.release();
    return finish(true);
}

bool ZipUtility::ZipFile(const std::string& filePathName, const std::string& parentRelPath, Writer& zipOutputStream,
                         ZipCallback* zipCallback) {
    try {
        // The time is that of packing, not the file's own. Size stays 0 until the file is read, so
        // OnPreZip sees 0 and OnPostZip the real size.
        ZipEntry entry{Join(parentRelPath, fs::path(filePathName).filename().string()), std::time(nullptr), 0};
        // An entry left out by the callback counts as success, and its file is never read.
        if (zipCallback && !zipCallback->OnPreZip(entry)) return true;
        std::vector<std::uint8_t>& content = zipOutputStream.Contents.emplace_back(ReadAll(filePathName));
        entry.Size = static_cast<std::int64_t>(content.size());
        // The final 0 leaves the buffer's ownership with Writer; libzip only points to it.
        zip_source_t* source = zip_source_buffer(zipOutputStream.Archive, content.data(), content.size(), 0);
        if (!source) throw std::runtime_error(zip_strerror(zipOutputStream.Archive));
        // With the overwrite flag a later file replaces an earlier one of the same name:
        // "/a/x.txt" and "/b/x.txt" both become "x.txt", and the second stays.
        const zip_int64_t added = zip_file_add(zipOutputStream.Archive, entry.Name.c_str(), source,
                                               ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        // libzip takes over the source only when the add succeeds, so a refused one is freed here,
        // before Added throws.
        if (added < 0) zip_source_free(source);
        const auto index = static_cast<zip_uint64_t>(zipOutputStream.Added(added, entry.DateTime));
        zip_set_file_compression(zipOutputStream.Archive, index, ZIP_CM_DEFLATE, kCompressionLevel);
        if (!zipOutputStream.Password.empty() &&
            zip_file_set_encryption(zipOutputStream.Archive, index, ZIP_EM_TRAD_PKWARE,
                                    zipOutputStream.Password.c_str()) != 0)
            throw std::runtime_error(zip_strerror(zipOutputStream.Archive));
        if (zipCallback) zipCallback->OnPostZip(entry);
        return true;
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[ZipUtility.ZipFile]: ") + error.what());
        return false;
    }
}

bool ZipUtility::ZipDirectory(const std::string& path, const std::string& parentRelPath, Writer& zipOutputStream,
                              ZipCallback* zipCallback) {
    try {
        const fs::path folder = fs::path(path).lexically_normal();
        // A trailing slash leaves the file name empty: for "/data/logs/" the parent path supplies
        // "logs".
        const std::string name = (folder.has_filename() ? folder : folder.parent_path()).filename().string();
        const std::string relPath = Join(parentRelPath, name);
        const ZipEntry entry{relPath + "/", std::time(nullptr), 0};
        // Leaving out a folder leaves out everything below it, as its children are not visited.
        if (zipCallback && !zipCallback->OnPreZip(entry)) return true;
        // The folder entry goes in before its children because Unzip creates folders from these
        // entries and needs them before the files inside.
        zipOutputStream.Added(zip_dir_add(zipOutputStream.Archive, relPath.c_str(), ZIP_FL_ENC_UTF_8), entry.DateTime);

        std::vector<fs::path> files;
        std::vector<fs::path> folders;
        // Children that are neither folders nor regular files are passed over.
        for (const fs::directory_entry& child : fs::directory_iterator(folder)) {
            if (child.is_directory()) {
                folders.push_back(child.path());
            } else if (child.is_regular_file()) {
                files.push_back(child.path());
            }
        }
        // The iterator's order is unspecified; sorting makes the entry order repeatable for the
        // same tree.
        std::sort(files.begin(), files.end());
        std::sort(folders.begin(), folders.end());
        // A file that fails is left out; a folder that fails fails this one.
        for (const fs::path& file : files) ZipFile(file.string(), relPath, zipOutputStream, zipCallback);
        for (const fs::path& sub : folders)
            if (!ZipDirectory(sub.string(), relPath, zipOutputStream, zipCallback)) return false;
        // Comes after everything below the folder, so an inner folder's post call precedes the
        // outer one's.
        if (zipCallback) zipCallback->OnPostZip(entry);
        return true;
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[ZipUtility.ZipDirectory]: ") + error.what());
        return false;
    }
}

// ------------------------------------------------------------------ unpacking

bool ZipUtility::UnzipFile(const std::string& filePathName, const std::string& outputPath,
                           const std::string& password, UnzipCallback* unzipCallback) {
    if (filePathName.empty() || outputPath.empty()) {
        // Reported here because Unzip, which reports for the calls that reach it, is not entered.
        FinishedOnce(unzipCallback, false);
        return false;
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadAll(filePathName);
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[ZipUtility.UnzipFile]: ") + error.what());
        FinishedOnce(unzipCallback, false);
        return false;
    }
    return Unzip(bytes, outputPath, password, unzipCallback);
}

bool ZipUtility::UnzipFile(const std::vector<std::uint8_t>* fileBytes, const std::string& outputPath,
                           const std::string& password, UnzipCallback* unzipCallback) {
    if (fileBytes == nullptr || outputPath.empty()) {
        FinishedOnce(unzipCallback, false);
        return false;
    }
    return Unzip(*fileBytes, outputPath, password, unzipCallback);
}

bool ZipUtility::UnzipFile(std::istream* inputStream, const std::string& outputPath, const std::string& password,
                           UnzipCallback* unzipCallback) {
    if (inputStream == nullptr || outputPath.empty()) {
        FinishedOnce(unzipCallback, false);
        return false;
    }
    // Reads from the stream's current position to its end; a ZIP's central directory stands near
    // the end, so all the bytes are gathered first.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(*inputStream),
                                          std::istreambuf_iterator<char>()};
    return Unzip(bytes, outputPath, password, unzipCallback);
}

// Entries are unpacked in archive order, and the first failure ends the loop. Files and folders
// already unpacked stay on disk.
bool ZipUtility::Unzip(const std::vector<std::uint8_t>& bytes, const std::string& outputPath,
                       const std::string& password, UnzipCallback* unzipCallback) {
    bool unpacked = false;
    try {
        fs::create_directories(outputPath);
        zip_error_t error;
        zip_error_init(&error);
        // The bytes are not copied, so they must outlive the archive; the caller's reference sees
        // to that.
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
        if (!archive) {
            // zip_open_from_source owns the source only on success, so after a failure it is freed
            // here.
            if (source) zip_source_free(source);
            const std::string text = zip_error_strerror(&error);
            zip_error_fini(&error);
            throw std::runtime_error(text);
        }
        zip_error_fini(&error);
        if (!password.empty()) zip_set_default_password(archive.get(), password.c_str());

        const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const auto index = static_cast<zip_uint64_t>(i);
            zip_stat_t stat;
            if (zip_stat_index(archive.get(), index, 0, &stat) != 0) throw std::runtime_error(zip_strerror(archive.get()));
            // A stat field holds a value only when its valid bit is set; a missing time or size
            // becomes 0.
            const ZipEntry entry{stat.name ? stat.name : "", (stat.valid & ZIP_STAT_MTIME) ? stat.mtime : 0,
                                 (stat.valid & ZIP_STAT_SIZE) ? static_cast<std::int64_t>(stat.size) : 0};
            if (entry.Name.empty()) continue;
            // Refusing a folder entry also means the folder is not created, so a file in it that
            // is not refused fails the call unless the folder already exists.
            if (unzipCallback && !unzipCallback->OnPreUnzip(entry)) continue;
            const fs::path target = fs::path(outputPath) / entry.Name;
            // Joining an absolute name would replace outputPath altogether, so such names are
            // turned away by their own test.
            if (fs::path(entry.Name).is_absolute() || !Inside(outputPath, target)) {
                ZVDebugger::Warning("[ZipUtility.UnzipFile]: the entry " + entry.Name +
                                    " lies outside the output folder and is left out.");
                continue;
            }
            if (entry.IsDirectory()) {
                // A folder entry ends here, with no OnPostUnzip call.
                fs::create_directories(target);
                continue;
            }
            if (!fs::is_directory(target.parent_path()))
                throw std::runtime_error("Could not find a part of the path '" + target.string() + "'.");
            // The deleter closes the entry when a throw leaves this block early.
            std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), index, 0),
                                                                   &zip_fclose);
            if (!file) throw std::runtime_error(zip_strerror(archive.get()));
            // Written beside the target and renamed once complete, so a failure leaves no half file.
            const fs::path partial = target.string() + ".part";
            try {
                {
                    // The inner scope closes the stream before the rename below.
                    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
                    if (!out) throw std::runtime_error("Could not write '" + target.string() + "'.");
                    char block[kBlockSize];
                    while (true) {
                        // A 2,500-byte entry can arrive as 1,024, 1,024 and 452 bytes, then 0 for
                        // the end; a negative count is an error, such as damaged data.
                        const zip_int64_t read = zip_fread(file.get(), block, kBlockSize);
                        if (read < 0) throw std::runtime_error(zip_file_strerror(file.get()));
                        if (read == 0) break;
                        out.write(block, static_cast<std::streamsize>(read));
                    }
                    // A failed write leaves the stream in a failed state, so this one check also
                    // covers the writes in the loop, before the partial file takes the target's
                    // name.
                    if (!out.flush()) throw std::runtime_error("Could not write '" + target.string() + "'.");
                }
                // Closed by hand to obtain its error code while the rename can still be prevented;
                // release keeps the deleter from closing it twice.
                if (const int closed = zip_fclose(file.release()); closed != 0) throw std::runtime_error(LibzipError(closed));
                fs::rename(partial, target);
            } catch (...) {
                // The error_code form keeps a failed removal from replacing the exception being
                // rethrown.
                std::error_code ignored;
                fs::remove(partial, ignored);
                throw;
            }
            if (unzipCallback) unzipCallback->OnPostUnzip(entry);
        }
        // Reached once every entry has been unpacked or left out; entries left out do not make the
        // result false.
        unpacked = true;
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[ZipUtility.UnzipFile]: ") + error.what());
    }
    // Outside the guarded block: a finished action that throws is not reported a second time.
    FinishedOnce(unzipCallback, unpacked);
    return unpacked;
}

}  // namespace dirudu
