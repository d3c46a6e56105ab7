#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apps/photos/photo/NativeAddress.h"
#include "home/frame/photos/PhotoInfo.h"

namespace dirudu::photo {

class MockGalleryContentObserver;

// The gallery of a run without a phone (the editor): the .png and .jpg files of the folders of the
// application's "ZVResource/ZelvoPhotos" and the persistent folder's "ZelvoShots", one album per folder
// numbered from 1. It shares no base with the phone's bridge; the photo facade never builds it.
class MockGalleryDataProvider {
public:
    template <class T>
        requires std::derived_from<T, PhotoInfo>
    std::vector<T> GetImageInfos() const {
        std::vector<T> infos;
        const std::vector<std::filesystem::path> folders = GetImageDirectories();
        for (std::size_t j = 0; j < folders.size(); ++j)
            for (const std::filesystem::path& file : PictureFiles(folders[j]))
                infos.push_back(GetImageInfo<T>(file.string(), static_cast<int>(j) + 1, FolderName(folders[j])));
        return infos;
    }

    // The file whose path is exactly the URI without "file://", or none.
    template <class T>
        requires std::derived_from<T, PhotoInfo>
    std::optional<T> GetImageInfo(const std::string& uriString) const {
        std::string path = uriString;
        if (path.starts_with("file://")) path.erase(0, 7);
        const std::vector<std::filesystem::path> folders = GetImageDirectories();
        for (std::size_t j = 0; j < folders.size(); ++j)
            for (const std::filesystem::path& file : PictureFiles(folders[j]))
                if (Normalised(file.string()) == Normalised(path))
                    return GetImageInfo<T>(file.string(), static_cast<int>(j) + 1, FolderName(folders[j]));
        return std::nullopt;
    }

    template <class T>
        requires std::derived_from<T, PhotoInfo>
    static T GetImageInfo(const std::string& file, int bucketId, const std::string& bucketDisplayName) {
        T info;
        FillImageInfo(info, file, bucketId, bucketDisplayName);
        return info;
    }

    // Nothing: the desktop gallery has no videos.
    template <class T>
    std::optional<T> GetVideoInfo(const std::string&) const {
        return std::nullopt;
    }

    // Writes the bytes to "<persistent>/ZelvoShots/<folder>/<name>" and tells the observers. Names that
    // are not a single plain path element are refused (logged).
    void InsertImage(const std::vector<std::uint8_t>& data, const std::string& displayName,
                     const std::string& folderName) const;
    void InsertVideo(const std::string& originFilePath, const std::string& displayName,
                     const std::string& folderName) const;
    void RegisterImagesObserver(MockGalleryContentObserver& observer) const;
    void RegisterVideosObserver(MockGalleryContentObserver& observer) const;
    void UnregisterObserver(MockGalleryContentObserver& observer) const;
    // Always a place: latitude 39.9, longitude 116.4.
    bool GetLatLong(const std::string& uriString, std::array<float, 2>& output) const;
    // Always "Beijing".
    std::optional<NativeAddress> GetAddress(float latitude, float longitude, const std::string& language) const;
    // Posts one main-thread call of OnChange(true, uri) on every registered observer, in order.
    static void NotifyObservers(const std::string& uriString);

    // The first four bytes of the MD5 digest of the text's UTF-8 bytes, little-endian.
    static std::int32_t GenerateImageId(const std::string& str);
    static std::vector<std::filesystem::path> GetImageDirectories();
    static int ObserverCount();

private:
    static std::vector<std::filesystem::path> PictureFiles(const std::filesystem::path& folder);
    static std::string FolderName(const std::filesystem::path& folder);
    static std::string Normalised(std::string path);
    static void FillImageInfo(PhotoInfo& info, const std::string& file, int bucketId, const std::string& bucketDisplayName);
};

}  // namespace dirudu::photo
