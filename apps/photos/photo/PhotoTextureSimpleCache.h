#pragma once

#include <map>
#include <string>

#include "apps/photos/photo/IPhotoTextureCache.h"

namespace dirudu::photo {

// Textures by URI, never evicted (album covers).
class PhotoTextureSimpleCache : public IPhotoTextureCache {
public:
    explicit PhotoTextureSimpleCache(std::string name) : m_Name(std::move(name)) {}

    SharedTexture GetTexture(const std::string& key) override;
    // A later texture replaces the earlier one, which is let go.
    void SetTexture(const std::string& key, const SharedTexture& texture) override;
    void Purge() override { m_TextureMap.clear(); }

    const std::string& Name() const { return m_Name; }
    int Count() const { return static_cast<int>(m_TextureMap.size()); }

private:
    std::string m_Name;
    std::map<std::string, SharedTexture> m_TextureMap;
};

}  // namespace dirudu::photo
