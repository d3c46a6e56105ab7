#pragma once

#include "framework/persistence/IPersistence.h"

namespace dirudu {

// The store as the file "data_persistence_file.json" of the persistent data folder.
class LocalFilePersistence : public IPersistence {
public:
    static constexpr const char* fileName = "data_persistence_file.json";
    // The file of a store that could not be read is renamed with this suffix; the copies kept aside
    // before it are numbered (".bad.1", ".bad.2"), the newest three kept.
    static constexpr const char* asideSuffix = ".bad";

    // The file in the application's persistent data folder (PathUtility::PersistentDataPath).
    LocalFilePersistence();
    // The file in the given folder.
    explicit LocalFilePersistence(const std::string& folder);

    static const std::string& LocalFilePath();

    // Throws, too, for a FIFO, folder or device in the file's place: only a regular file is read.
    std::string DownLoad() override;
    // Writes a temporary file beside the store and renames it over the store, so an
    // interrupted write leaves the previous file whole.
    void Upload(const std::string& val) override;
    void KeepAside() override;

private:
    std::string m_Path;
    static std::string s_LocalFilePath;
};

}  // namespace dirudu
