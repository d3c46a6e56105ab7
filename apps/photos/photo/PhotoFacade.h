#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "mvc/Facade.h"

namespace dirudu::photo {

class ImageLoadMonitorInstruction;
class NativeGalleryDataProvider;
class PhotoTextureLoader;

// The photo module's facade ("PhotoModule"): the gallery bridge and the texture loader with its five
// caches, handing out thumbnails (200 x 200) and originals (at most 1024 x 1024) by content URI and
// keeping pinned pictures out of eviction. Main thread.
class PhotoFacade : public mvc::Facade {
public:
    static constexpr const char* NAME = "PhotoModule";
    static constexpr const char* LOADER_OBJECT_NAME = "[PhotoModule] ZELVO.HOME.PHOTO.PhotoTextureLoader";
    static constexpr std::int64_t THUMBNAIL_CACHE_BYTES = 134217728;
    static constexpr std::int64_t ORIGINAL_CACHE_BYTES = 125829120;
    static constexpr int THUMBNAIL_SIZE = 200;
    static constexpr int ORIGINAL_SIZE = 1024;

    explicit PhotoFacade(std::string key);
    ~PhotoFacade() override;

    // The facade of the key, made as a photo facade; none when another kind holds the key.
    static std::shared_ptr<PhotoFacade> GetInstance();

    // Made on the first call, kept for the facade's life. Null (logged) when no phone runs.
    std::shared_ptr<NativeGalleryDataProvider> GetGalleryDataProvider();
    // Made on the first call and again after it was destroyed.
    engine::Ref<PhotoTextureLoader> GetPhotoTextureLoader();
    // Destroys the loader's scene object, which lets every cached and pinned texture go.
    void DestroyPhotoTextureLoader();

    // cache: "CACHE_LRU_THUMBNAIL" (grid cells) or "CACHE_ORDINARY" (album covers).
    std::shared_ptr<ImageLoadMonitorInstruction> LoadThumbnail(bool isImage, const std::string& uriString,
                                                               const std::string& cache);
    std::shared_ptr<ImageLoadMonitorInstruction> LoadOriginalImage(bool isImage, const std::string& uriString);

    void IncreaseThumbnailImageReference(const std::string& uriString);
    void DecreaseThumbnailImageReference(const std::string& uriString);
    void IncreaseOriginalImageReference(const std::string& uriString);
    void DecreaseOriginalImageReference(const std::string& uriString);

private:
    void IncreaseReference(const std::string& uriString, const char* lruName, const char* refName);
    void DecreaseReference(const std::string& uriString, const char* lruName, const char* refName);

    std::shared_ptr<NativeGalleryDataProvider> m_DataProvider;
    engine::Ref<PhotoTextureLoader> m_PhotoTextureLoader;
};

}  // namespace dirudu::photo
