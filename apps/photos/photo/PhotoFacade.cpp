/*
 * Hands out gallery pictures as load instructions and moves their textures between an evicting
 * cache and a pinned one. The loader is built on demand with its five caches, and the load and
 * reference methods reach it through GetPhotoTextureLoader, so any of them can bring it into
 * being. A load looks in the pinned cache first and falls back to the loader. The four public
 * reference methods only choose a pair of cache names; IncreaseReference and DecreaseReference do
 * the moving, and calls to them must balance for a texture to return to eviction.
 */
#include "apps/photos/photo/PhotoFacade.h"

#include <exception>

#include "apps/photos/photo/ImageLoadMonitorInstruction.h"
#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "apps/photos/photo/PhotoTextureLoader.h"
#include "apps/photos/photo/PhotoTextureLruCache.h"
#include "apps/photos/photo/PhotoTextureSimpleCache.h"
#include "apps/photos/photo/PhotoTextureSimpleRefCache.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu::photo {

PhotoFacade::PhotoFacade(std::string key) : mvc::Facade(std::move(key)) {}

PhotoFacade::~PhotoFacade() = default;

std::shared_ptr<PhotoFacade> PhotoFacade::GetInstance() { return mvc::Facade::GetInstanceAs<PhotoFacade>(NAME); }

// A constructor that throws leaves m_DataProvider null, so the caller gets null and the next call
// tries again; a provider once made is reused.
std::shared_ptr<NativeGalleryDataProvider> PhotoFacade::GetGalleryDataProvider() {
    if (!m_DataProvider) {
        try {
            m_DataProvider = std::make_shared<NativeGalleryDataProvider>();
        } catch (const std::exception& error) {
            ZVLogger::Error(std::string("[PhotoFacade] no gallery on the phone: ") + error.what());
        }
    }
    return m_DataProvider;
}

// The caches belong to the loader component and are added before the loader is first returned, so
// the lookups by name below find them. A new loader starts with no textures and no reference
// counts.
engine::Ref<PhotoTextureLoader> PhotoFacade::GetPhotoTextureLoader() {
    if (m_PhotoTextureLoader) return m_PhotoTextureLoader;
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(LOADER_OBJECT_NAME);
    m_PhotoTextureLoader = object->AddComponent<PhotoTextureLoader>();
    m_PhotoTextureLoader->MaxParallelRunningCount = 10;
    m_PhotoTextureLoader->AddTextureCache(PhotoTextureLoader::CACHE_ORDINARY,
                                          std::make_unique<PhotoTextureSimpleCache>(PhotoTextureLoader::CACHE_ORDINARY));
    // The thumbnail budget is 134217728 bytes, which is 128 MiB; the one for originals below is
    // 125829120 bytes, or 120 MiB.
    m_PhotoTextureLoader->AddTextureCache(
        PhotoTextureLoader::CACHE_LRU_THUMBNAIL,
        std::make_unique<PhotoTextureLruCache>(PhotoTextureLoader::CACHE_LRU_THUMBNAIL, THUMBNAIL_CACHE_BYTES));
    m_PhotoTextureLoader->AddTextureCache(
        PhotoTextureLoader::CACHE_LRU_ORIGINAL,
        std::make_unique<PhotoTextureLruCache>(PhotoTextureLoader::CACHE_LRU_ORIGINAL, ORIGINAL_CACHE_BYTES));
    // The two reference caches get no byte budget: a texture leaves them when its count falls to
    // zero, not when space runs short.
    m_PhotoTextureLoader->AddTextureCache(
        PhotoTextureLoader::CACHE_LRU_ORIGINAL_REFCOUNT,
        std::make_unique<PhotoTextureSimpleRefCache>(PhotoTextureLoader::CACHE_LRU_ORIGINAL_REFCOUNT));
    m_PhotoTextureLoader->AddTextureCache(
        PhotoTextureLoader::CACHE_LRU_THUMBNAIL_REFCOUNT,
        std::make_unique<PhotoTextureSimpleRefCache>(PhotoTextureLoader::CACHE_LRU_THUMBNAIL_REFCOUNT));
    return m_PhotoTextureLoader;
}

void PhotoFacade::DestroyPhotoTextureLoader() {
    if (!m_PhotoTextureLoader) return;
    // The scene object is reached through the component, so it is destroyed before the reference
    // is cleared. Reference counts go with the caches, and a later load or reference call starts
    // over on a new loader.
    engine::Object::DestroyImmediate(m_PhotoTextureLoader->sceneObject());
    m_PhotoTextureLoader = nullptr;
}

// A pinned thumbnail has been taken out of the LRU cache, so without this first look it would be
// loaded a second time. The pinned texture is returned whatever cache name the caller gave; the
// name matters only for a real load.
std::shared_ptr<ImageLoadMonitorInstruction> PhotoFacade::LoadThumbnail(bool isImage, const std::string& uriString,
                                                                        const std::string& cache) {
    engine::Ref<PhotoTextureLoader> loader = GetPhotoTextureLoader();
    if (IPhotoTextureCache* pinned = loader->GetTextureCache(PhotoTextureLoader::CACHE_LRU_THUMBNAIL_REFCOUNT))
        if (SharedTexture texture = pinned->GetTexture(uriString))
            return ImageLoadMonitorInstruction::Obtain(uriString, texture);
    return loader->LoadImage(isImage, uriString, THUMBNAIL_SIZE, THUMBNAIL_SIZE, cache);
}

std::shared_ptr<ImageLoadMonitorInstruction> PhotoFacade::LoadOriginalImage(bool isImage, const std::string& uriString) {
    engine::Ref<PhotoTextureLoader> loader = GetPhotoTextureLoader();
    if (IPhotoTextureCache* pinned = loader->GetTextureCache(PhotoTextureLoader::CACHE_LRU_ORIGINAL_REFCOUNT))
        if (SharedTexture texture = pinned->GetTexture(uriString))
            return ImageLoadMonitorInstruction::Obtain(uriString, texture);
    return loader->LoadImage(isImage, uriString, ORIGINAL_SIZE, ORIGINAL_SIZE, PhotoTextureLoader::CACHE_LRU_ORIGINAL);
}

void PhotoFacade::IncreaseReference(const std::string& uriString, const char* lruName, const char* refName) {
    engine::Ref<PhotoTextureLoader> loader = GetPhotoTextureLoader();
    auto* refCache = dynamic_cast<PhotoTextureSimpleRefCache*>(loader->GetTextureCache(refName));
    IPhotoTextureCache* lruCache = loader->GetTextureCache(lruName);
    if (!refCache || !lruCache) return;
    // The count rises even when no texture is loaded yet. In that case nothing is pinned, and a
    // later increase for the same URI moves the texture once the LRU cache has it.
    refCache->AddUriCountDic(uriString);
    if (refCache->GetTexture(uriString)) return;
    if (SharedTexture texture = lruCache->GetTexture(uriString)) {
        // The local SharedTexture holds the picture while it changes caches, and clearing the LRU
        // entry keeps it from being held in both.
        refCache->SetTexture(uriString, texture);
        lruCache->SetTexture(uriString, nullptr);
    }
}

void PhotoFacade::DecreaseReference(const std::string& uriString, const char* lruName, const char* refName) {
    engine::Ref<PhotoTextureLoader> loader = GetPhotoTextureLoader();
    auto* refCache = dynamic_cast<PhotoTextureSimpleRefCache*>(loader->GetTextureCache(refName));
    IPhotoTextureCache* lruCache = loader->GetTextureCache(lruName);
    if (!refCache || !lruCache) return;
    refCache->DecreaseUriCountDic(uriString);
    // With two holders, the first decrease leaves a count of 1 and returns here; the second
    // reaches 0 and gives the texture back to the LRU cache, where it can be evicted again. If
    // nothing was pinned there is nothing to move.
    if (refCache->GetUriCount(uriString) > 0) return;
    if (SharedTexture texture = refCache->GetTexture(uriString)) {
        refCache->SetTexture(uriString, nullptr);
        lruCache->SetTexture(uriString, texture);
    }
}

void PhotoFacade::IncreaseThumbnailImageReference(const std::string& uriString) {
    IncreaseReference(uriString, PhotoTextureLoader::CACHE_LRU_THUMBNAIL, PhotoTextureLoader::CACHE_LRU_THUMBNAIL_REFCOUNT);
}

void PhotoFacade::DecreaseThumbnailImageReference(const std::string& uriString) {
    DecreaseReference(uriString, PhotoTextureLoader::CACHE_LRU_THUMBNAIL, PhotoTextureLoader::CACHE_LRU_THUMBNAIL_REFCOUNT);
}

void PhotoFacade::IncreaseOriginalImageReference(const std::string& uriString) {
    IncreaseReference(uriString, PhotoTextureLoader::CACHE_LRU_ORIGINAL, PhotoTextureLoader::CACHE_LRU_ORIGINAL_REFCOUNT);
}

void PhotoFacade::DecreaseOriginalImageReference(const std::string& uriString) {
    DecreaseReference(uriString, PhotoTextureLoader::CACHE_LRU_ORIGINAL, PhotoTextureLoader::CACHE_LRU_ORIGINAL_REFCOUNT);
}

}  // namespace dirudu::photo
