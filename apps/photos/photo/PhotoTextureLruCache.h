#pragma once

#include <cstdint>
#include <string>

#include "apps/photos/photo/IPhotoTextureCache.h"
#include "foundation/collections/LruCache.h"

namespace dirudu::photo {

// Textures by URI within a byte bound (width x height x 4 each); the least recently used go first.
class PhotoTextureLruCache : public LruCache<std::string, SharedTexture>, public IPhotoTextureCache {
public:
    PhotoTextureLruCache(std::string name, std::int64_t maxSize) : LruCache(maxSize), m_Name(std::move(name)) {}

    // A hit becomes the most recently used entry.
    SharedTexture GetTexture(const std::string& key) override;
    // An empty texture removes the key (the texture is not let go: a pin moves it on). A key held
    // already keeps its older texture, and the new one is let go.
    void SetTexture(const std::string& key, const SharedTexture& texture) override;
    // Evicts everything.
    void Purge() override;

    const std::string& Name() const { return m_Name; }

protected:
    // An evicted entry's handle goes with it, so its texture is destroyed at once unless a view still
    // shows it; nothing else is left to collect after a trim.
    int SizeOf(const std::string& key, const SharedTexture& value) override;

private:
    std::string m_Name;
};

}  // namespace dirudu::photo
