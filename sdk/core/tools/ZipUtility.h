#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace dirudu {

// ZIP archives with an optional password: entries are deflated (level 6) and, with a password,
// protected by the format's traditional encryption, which only obscures. Everything runs on the
// calling thread, the callbacks too, and every call reports its outcome through OnFinished
// exactly once. Unpacking writes only inside the output folder: entries named outside it (an
// absolute name, "..") are left out.
class ZipUtility {
public:
    // An entry: its path inside the archive ("/" between folders, a trailing "/" for a folder),
    // time and size.
    struct ZipEntry {
        std::string Name;
        std::time_t DateTime = 0;
        std::int64_t Size = 0;
        bool IsDirectory() const { return !Name.empty() && Name.back() == '/'; }
    };

    class ZipCallback {
    public:
        ZipCallback() = default;
        ZipCallback(std::function<void(const ZipEntry&)> pre, std::function<void(const ZipEntry&)> post,
                    std::function<void(bool)> finished)
            : OnPreZipCallback(std::move(pre)), OnPostZipCallback(std::move(post)),
              OnFinishedCallback(std::move(finished)) {}
        explicit ZipCallback(std::function<void(bool)> finished) : OnFinishedCallback(std::move(finished)) {}
        virtual ~ZipCallback() = default;

        // Runs the pre action; an override answers false to leave the entry out.
        virtual bool OnPreZip(const ZipEntry& entry);
        virtual void OnPostZip(const ZipEntry& entry);
        virtual void OnFinished(bool result);

        std::function<void(const ZipEntry&)> OnPreZipCallback;
        std::function<void(const ZipEntry&)> OnPostZipCallback;
        std::function<void(bool)> OnFinishedCallback;
    };

    class UnzipCallback {
    public:
        UnzipCallback() = default;
        UnzipCallback(std::function<void(const ZipEntry&)> pre, std::function<void(const ZipEntry&)> post,
                      std::function<void(bool)> finished)
            : OnPreZipCallback(std::move(pre)), OnPostZipCallback(std::move(post)),
              OnFinishedCallback(std::move(finished)) {}
        explicit UnzipCallback(std::function<void(bool)> finished) : OnFinishedCallback(std::move(finished)) {}
        virtual ~UnzipCallback() = default;

        // Runs the pre action; an override answers false to leave the entry out.
        virtual bool OnPreUnzip(const ZipEntry& entry);
        virtual void OnPostUnzip(const ZipEntry& entry);
        virtual void OnFinished(bool result);

        std::function<void(const ZipEntry&)> OnPreZipCallback;
        std::function<void(const ZipEntry&)> OnPostZipCallback;
        std::function<void(bool)> OnFinishedCallback;
    };

    // Packs the files and folders (folders with everything below them) into outputPathName. False
    // without a list or an output, or when a path is neither a file nor a folder; the archive is
    // then not written.
    static bool Zip(const std::vector<std::string>* fileOrDirectoryArray, const std::string& outputPathName,
                    const std::string& password, ZipCallback* zipCallback);

    // Unpacks an archive file, bytes or stream into outputPath (created when missing). Folders
    // come from folder entries: a file whose folder has no entry before it fails the call. False
    // (logged) for a wrong password, a damaged archive or an unwritable target.
    static bool UnzipFile(const std::string& filePathName, const std::string& outputPath, const std::string& password,
                          UnzipCallback* unzipCallback);
    static bool UnzipFile(const std::vector<std::uint8_t>* fileBytes, const std::string& outputPath,
                          const std::string& password, UnzipCallback* unzipCallback);
    static bool UnzipFile(std::istream* inputStream, const std::string& outputPath, const std::string& password,
                          UnzipCallback* unzipCallback);

private:
    struct Writer;
    static bool ZipFile(const std::string& filePathName, const std::string& parentRelPath, Writer& zipOutputStream,
                        ZipCallback* zipCallback);
    static bool ZipDirectory(const std::string& path, const std::string& parentRelPath, Writer& zipOutputStream,
                             ZipCallback* zipCallback);
    static bool Unzip(const std::vector<std::uint8_t>& bytes, const std::string& outputPath,
                      const std::string& password, UnzipCallback* unzipCallback);
};

}  // namespace dirudu
