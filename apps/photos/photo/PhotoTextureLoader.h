#pragma once

#include <map>
#include <memory>
#include <string>

#include "apps/photos/photo/ImageInstructionExecutor.h"

namespace dirudu::photo {

class IPhotoTextureCache;
class ImageLoadMonitorInstruction;

// The photo module's texture loader: an executor whose finished loads go into the named caches.
class PhotoTextureLoader : public ImageInstructionExecutor {
public:
    static constexpr const char* CACHE_ORDINARY = "CACHE_ORDINARY";
    static constexpr const char* CACHE_LRU_THUMBNAIL = "CACHE_LRU_THUMBNAIL";
    static constexpr const char* CACHE_LRU_ORIGINAL = "CACHE_LRU_ORIGINAL";
    static constexpr const char* CACHE_LRU_ORIGINAL_REFCOUNT = "CACHE_LRU_ORIGINAL_REFCOUNT";
    static constexpr const char* CACHE_LRU_THUMBNAIL_REFCOUNT = "CACHE_LRU_THUMBNAIL_REFCOUNT";

    // A cached texture at once, else a wait object on the load of the URI (joined when one runs or
    // waits, whatever its size and cache, else a new Android load).
    std::shared_ptr<ImageLoadMonitorInstruction> LoadImage(bool isImage, const std::string& uri, int width, int height,
                                                           const std::string& cacheName);
    // None for an empty or unknown name.
    IPhotoTextureCache* GetTextureCache(const std::string& cacheName) const;
    void AddTextureCache(const std::string& cacheName, std::unique_ptr<IPhotoTextureCache> cache);

    void OnDestroy() override;

protected:
    void ProcessFinishedInstruction(ImageLoadInstruction& instruction) override;

private:
    std::map<std::string, std::unique_ptr<IPhotoTextureCache>> m_TextureCaches;
};

}  // namespace dirudu::photo
