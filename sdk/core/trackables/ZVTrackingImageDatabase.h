#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace dirudu {

// One image of a tracking database: its name, printed size and editor data.
struct ZVTrackingImageDatabaseEntry {
    std::string Name;
    float Width = 0.0f;
    float Height = 0.0f;
    std::string Quality;
    std::string TextureGUID;

    ZVTrackingImageDatabaseEntry() = default;
    ZVTrackingImageDatabaseEntry(std::string name, float width, float height)
        : Name(std::move(name)), Width(width), Height(height) {}
};

// An image tracking database asset: its images, the native database as a password-protected ZIP
// archive holding a folder named after the GUID, and the GUID that names the unpacked folder
// and keys the native handles. The image list is read under a lock.
class ZVTrackingImageDatabase {
public:
    ZVTrackingImageDatabase(std::string guid, std::vector<ZVTrackingImageDatabaseEntry> images,
                            std::vector<std::uint8_t> rawData);

    // An asset file: {"GUID": "<guid>", "images": [{"Name", "Width", "Height", "Quality",
    // "TextureGUID"}], "rawData": "<archive beside it>"}. Null (logged) for a malformed asset or a
    // GUID not in the GUID form, which would name a folder outside the databases' own.
    static std::shared_ptr<ZVTrackingImageDatabase> Load(const std::filesystem::path& file);

    const std::string GUID;
    const std::vector<std::uint8_t>& RawData() const { return m_RawData; }
    // ZVTools::GetTrackingImageDataGenPath() + GUID + "/", and the folder archives unpack into.
    std::string TrackingImageDataPath() const;
    std::string TrackingImageDataOutPutPath() const;

    int Count() const;
    // std::out_of_range outside the list.
    ZVTrackingImageDatabaseEntry operator[](int index) const;

private:
    mutable std::mutex m_Lock;
    std::vector<ZVTrackingImageDatabaseEntry> m_Images;
    std::vector<std::uint8_t> m_RawData;
};

}  // namespace dirudu
