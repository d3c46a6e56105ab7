#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dirudu::samples {

// The capture samples' gallery without a phone: images go to "<persistent>/ZelvoShots/<folder>/<name>",
// replacing a file of that name; videos are ignored.
class MockGalleryDataProvider {
public:
    // A folder or file name that is not one plain path element (a separator, "." or "..") is refused
    // with std::invalid_argument; file-system failures propagate as std::filesystem::filesystem_error
    // or std::ios_base::failure.
    void InsertImage(const std::vector<std::uint8_t>& data, const std::string& displayName,
                     const std::string& folderName) const;
    // Nothing; the file system is not touched.
    void InsertVideo(const std::string& originFilePath, const std::string& displayName,
                     const std::string& folderName) const;
};

}  // namespace dirudu::samples
