/*
 * Answers picture requests from the named caches first and queues a load only on a miss. When a
 * load finishes, its texture is filed under the cache name the request carried, or under that
 * cache's pin-counted partner, so later requests can be served without loading.
 */
#include "apps/photos/photo/PhotoTextureLoader.h"

#include "apps/photos/photo/IPhotoTextureCache.h"
#include "apps/photos/photo/ImageLoadInstructionAndroid.h"
#include "apps/photos/photo/ImageLoadMonitorInstruction.h"
#include "apps/photos/photo/PhotoTextureSimpleRefCache.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu::photo {

std::shared_ptr<ImageLoadMonitorInstruction> PhotoTextureLoader::LoadImage(bool isImage, const std::string& uri,
                                                                            int width, int height,
                                                                            const std::string& cacheName) {
    if (IPhotoTextureCache* cache = GetTextureCache(cacheName))
        if (SharedTexture texture = cache->GetTexture(uri)) return ImageLoadMonitorInstruction::Obtain(uri, texture);
    // A joined load keeps the size and cache name of its first requester, because these arguments
    // only go into a new instruction.
    std::shared_ptr<ImageLoadInstruction> instruction = GetInstruction(uri);
    if (!instruction) {
        instruction = std::make_shared<ImageLoadInstructionAndroid>(isImage, uri, width, height, cacheName);
        Enqueue(instruction);
    }
    return ImageLoadMonitorInstruction::Obtain(uri, instruction);
}

// The caches own their objects: the returned pointer is good only until the name is given another
// cache or OnDestroy runs.
IPhotoTextureCache* PhotoTextureLoader::GetTextureCache(const std::string& cacheName) const {
    if (cacheName.empty()) return nullptr;
    auto found = m_TextureCaches.find(cacheName);
    return found == m_TextureCaches.end() ? nullptr : found->second.get();
}

void PhotoTextureLoader::AddTextureCache(const std::string& cacheName, std::unique_ptr<IPhotoTextureCache> cache) {
    m_TextureCaches[cacheName] = std::move(cache);
}

void PhotoTextureLoader::ProcessFinishedInstruction(ImageLoadInstruction& instruction) {
    ImageInstructionExecutor::ProcessFinishedInstruction(instruction);
    const SharedTexture texture = instruction.Texture();
    // A load that ended without a texture leaves no cache entry, so a later request tries again.
    if (instruction.CacheName().empty() || !texture) return;
    // A URI a view pinned before its picture came keeps it out of eviction.
    std::string cacheName = instruction.CacheName();
    // A CACHE_LRU_THUMBNAIL load whose URI has a count of 1 goes to CACHE_LRU_THUMBNAIL_REFCOUNT;
    // with a count of 0 it stays put. Other names give an empty string, which finds no cache, so
    // the cast yields null and the name stands.
    const std::string pinned = cacheName == CACHE_LRU_THUMBNAIL  ? CACHE_LRU_THUMBNAIL_REFCOUNT
                               : cacheName == CACHE_LRU_ORIGINAL ? CACHE_LRU_ORIGINAL_REFCOUNT
                                                                 : std::string();
    if (auto* refCache = dynamic_cast<PhotoTextureSimpleRefCache*>(GetTextureCache(pinned)))
        if (refCache->GetUriCount(instruction.Uri()) > 0) cacheName = pinned;
    if (IPhotoTextureCache* cache = GetTextureCache(cacheName)) cache->SetTexture(instruction.Uri(), texture);
}

void PhotoTextureLoader::OnDestroy() {
    ZVLogger::Info("[PhotoTextureLoader] OnDestroy");
    // Nothing starts the queued loads any more: their wait objects finish without a texture.
    AbortPendingInstructions();
    for (auto& [name, cache] : m_TextureCaches) cache->Purge();
    // A load finishing after this finds no cache under its name, so its texture is not kept here.
    m_TextureCaches.clear();
}

}  // namespace dirudu::photo
